/*
 * Writes shapes and their table as a shapefile through shapelib. The geometry goes first, record
 * by record, then the .dbf, whose rows are put together here as raw bytes of fixed width. The
 * caller has to pass as many rows as shapes, in the same order.
 */
#include "sample_town/shapefile_writer.h"

#include "platform/data/error.h"

#include <shapefil.h>

#include <cerrno>
#include <memory>

namespace morvek::sample {
namespace {

bool writeShape(SHPHandle file, int shapeType, const Shape& shape)
{
    // The variants with Z or M values are numbered 10 and 20 higher, so 5, 15 and 25 all count as
    // polygons.
    const bool polygon = shapeType % 10 == SHPT_POLYGON;
    std::vector<int> starts;
    std::vector<double> xs, ys;
    for (QPolygonF part : shape) {
        if (polygon && !part.isClosed())
            part << part.first();
        starts.push_back(int(xs.size()));
        for (const QPointF point : std::as_const(part)) {
            xs.push_back(point.x());
            ys.push_back(point.y());
        }
    }
    const std::unique_ptr<SHPObject, decltype(&SHPDestroyObject)> object(
        SHPCreateObject(shape.isEmpty() ? SHPT_NULL : shapeType, -1, int(starts.size()), starts.data(),
                        nullptr, int(xs.size()), xs.data(), ys.data(), nullptr, nullptr),
        SHPDestroyObject);
    // Turns the rings the way the format wants them, outer ones clockwise and holes the other way,
    // which is why callers need not care.
    SHPRewindObject(file, object.get());
    return SHPWriteObject(file, -1, object.get()) >= 0;
}

bool isNumber(const FieldDesign& field)
{
    return field.kind == FieldKind::Integer || field.kind == FieldKind::Real;
}

void writeTable(const QString& path, const Table& table)
{
    const std::unique_ptr<DBFInfo, decltype(&DBFClose)> file(DBFCreateEx(qUtf8Printable(path), "LDID/87"),
                                                             DBFClose);
    if (!file)
        throw Error::writing(path, errno);
    for (const FieldDesign& field : table.fields)
        DBFAddField(file.get(), qPrintable(field.name), isNumber(field) ? FTDouble : FTString, field.width,
                    field.kind == FieldKind::Real ? 2 : 0);

    for (int row = 0; const QStringList& values : table.rows) {
        // The blank is dBASE's mark for a record that is not deleted. After it the fields follow
        // without separators.
        QByteArray record = " ";
        for (qsizetype i = 0; const FieldDesign& field : table.fields) {
            const QByteArray value = values[i++].toLatin1();
            // Latin-1 takes one byte per letter, so bytes can be held against the width. A longer
            // value would push the later fields out of their columns. In a number field of width
            // 7, "435" gets four blanks in front.
            if (value.size() > field.width)
                throw Error::writing(
                    path, QString("„%1“ passt nicht in das Feld %2.").arg(values[i - 1], field.name));
            record += isNumber(field) ? value.rightJustified(field.width) : value.leftJustified(field.width);
        }
        if (!DBFWriteTuple(file.get(), row++, record.data()))
            throw Error::writing(path, errno);
    }
}

} // namespace

void writeShapefile(const QString& stem, int shapeType, const std::vector<Shape>& shapes, const Table& table)
{
    const QString path = stem + ".shp";
    const std::unique_ptr<SHPInfo, decltype(&SHPClose)> file(SHPCreate(qUtf8Printable(path), shapeType),
                                                             SHPClose);
    if (!file ||
        !std::ranges::all_of(shapes, [&](const Shape& s) { return writeShape(file.get(), shapeType, s); }))
        throw Error::writing(path, errno);
    writeTable(stem + ".dbf", table);
}

} // namespace morvek::sample

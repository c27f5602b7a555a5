#include "platform/data/data_set.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/data/shapelib_files.h"

#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cmath>

namespace morvek {
namespace {

/// Farther out than any projection of the earth reaches, in metres.
constexpr double LargestCoordinate = 1e9;

std::optional<ShapeType> shapeTypeOf(int stored)
{
    switch (stored) {
    case SHPT_NULL:
    case SHPT_POINT:
    case SHPT_POINTZ:
    case SHPT_POINTM:
    case SHPT_MULTIPOINT:
    case SHPT_MULTIPOINTZ:
    case SHPT_MULTIPOINTM:
        return ShapeType::Point;
    case SHPT_ARC:
    case SHPT_ARCZ:
    case SHPT_ARCM:
        return ShapeType::Line;
    case SHPT_POLYGON:
    case SHPT_POLYGONZ:
    case SHPT_POLYGONM:
        return ShapeType::Polygon;
    default:
        return std::nullopt;
    }
}

/// Of a .shp or .shx file, in bytes.
constexpr qint64 HeaderSize = 100;

/// `row` counts from 0.
Error damagedRecord(const QString& path, qint64 row, const QString& how)
{
    return Error::reading(path, QString("Der Datensatz %1 %2.").arg(row + 1).arg(how));
}

/// A .shp or .shx file, mapped rather than read. Its numbers are big-endian.
class ShapeFileBytes {
public:
    explicit ShapeFileBytes(const QString& path) : m_file(path)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            throw Error::reading(path, errno);
        if ((m_size = m_file.size()) < HeaderSize)
            throw Error::reading(path, "Der Dateikopf ist beschädigt.");
        if (!(m_bytes = m_file.map(0, m_size)))
            throw Error::reading(path, errno);
    }

    /// Asking the file would ask the system each time.
    qint64 size() const { return m_size; }
    qint64 number(qint64 at) const { return qFromBigEndian<quint32>(m_bytes + at); }

    /// Stored in 16-bit words; the file length of a header, an offset or a length of a record.
    qint64 bytes(qint64 at) const { return 2 * number(at); }

    /// Whether a record header with this number begins `at` and its record ends within the file.
    bool holdsRecord(qint64 at, qint64 recordNumber) const
    {
        return at + 8 <= m_size && number(at) == recordNumber && at + 8 + bytes(at + 4) <= m_size;
    }

private:
    QFile m_file;
    qint64 m_size = 0;
    const uchar* m_bytes = nullptr;
};

/// Throws unless the index and the .shp file belong together, before shapelib believes either of them: the
/// index is as long as its header says, each record repeats its number and length from the index, and the
/// header of the .shp file counts every record. After the last record the .shp file may hold unused bytes, as
/// shapelib leaves them when it rewrites a smaller last shape in place, but no further record.
void checkAgreement(const QString& shp, const QString& shx)
{
    const ShapeFileBytes index(shx);
    if (index.bytes(24) != index.size() || (index.size() - HeaderSize) % 8 != 0)
        throw Error::reading(shx, "Der Dateikopf ist beschädigt.");

    const ShapeFileBytes shapes(shp);
    const QString indexName = QFileInfo(shx).fileName();
    const qint64 rows = (index.size() - HeaderSize) / 8;
    qint64 end = HeaderSize;
    for (qint64 row = 0; row < rows; ++row) {
        const qint64 offset = index.bytes(HeaderSize + 8 * row),
                     length = index.bytes(HeaderSize + 8 * row + 4);
        if (offset < HeaderSize || offset + 8 + length > shapes.size())
            throw damagedRecord(shp, row, "ist beschädigt oder fehlt");
        if (shapes.number(offset) != row + 1 || shapes.bytes(offset + 4) != length)
            throw damagedRecord(shp, row, QString("passt nicht zum Index „%1“").arg(indexName));
        end = std::max(end, offset + 8 + length);
    }
    if (shapes.holdsRecord(end, rows + 1))
        throw Error::reading(shp, QString("Sie ist länger, als ihr Index „%1“ angibt.").arg(indexName));
    if (shapes.bytes(24) < end || shapes.bytes(24) > shapes.size())
        throw Error::reading(shp, "Der Dateikopf ist beschädigt.");
}

/// The open .shp and .shx files.
class ShapeReader {
public:
    explicit ShapeReader(const QString& DataPath) : m_path(readableFile(DataPath + ".shp"))
    {
        const QString index = readableFile(DataPath + ".shx");
        checkAgreement(m_path, index);
        SAHooks files = shapelibFiles();
        m_shp.reset(SHPOpenLL(qUtf8Printable(m_path), "rb", &files));
        if (!m_shp)
            throw Error::reading(m_path, QString("Ihr Dateikopf oder ihr Index „%1“ ist beschädigt.")
                                             .arg(QFileInfo(index).fileName()));
        if (!shapeTypeOf(m_shp->nShapeType))
            throw Error::reading(m_path, "Sie enthält weder Punkte noch Linien noch Flächen.");
        m_pointsLeft = QFileInfo(m_path).size() / qint64(sizeof(MapPoint));
    }

    ShapeType shapeType() const { return *shapeTypeOf(m_shp->nShapeType); }
    int rowCount() const { return m_shp->nRecords; }

    /// None for a null shape.
    std::vector<std::vector<MapPoint>> partsOf(int row)
    {
        const std::unique_ptr<SHPObject, decltype(&SHPDestroyObject)> shape(SHPReadObject(m_shp.get(), row),
                                                                            SHPDestroyObject);
        if (!shape || (shape->nSHPType != SHPT_NULL && shapeTypeOf(shape->nSHPType) != shapeType()))
            throw damaged(row, "ist beschädigt oder fehlt");
        // A damaged index can name one large shape over and over.
        if ((m_pointsLeft -= shape->nVertices) < 0)
            throw damaged(row, "hat mehr Punkte, als die Datei fassen kann");

        std::vector<std::vector<MapPoint>> parts;
        for (int vertex = 0, nextPart = 1; vertex < shape->nVertices; ++vertex) {
            const MapPoint point{shape->padfX[vertex], shape->padfY[vertex]};
            if (!MapRectangle::around({}, 2 * LargestCoordinate, 2 * LargestCoordinate).contains(point))
                throw damaged(row, "hat ungültige Koordinaten");
            const bool beginsPart = nextPart < shape->nParts && vertex == shape->panPartStart[nextPart];
            if (vertex == 0 || beginsPart)
                parts.emplace_back();
            nextPart += beginsPart;
            parts.back().push_back(point);
        }
        return parts;
    }

private:
    Error damaged(int row, const QString& how) const { return damagedRecord(m_path, row, how); }

    QString m_path;
    std::unique_ptr<SHPInfo, decltype(&SHPClose)> m_shp{nullptr, SHPClose};
    qint64 m_pointsLeft = 0;
};

/// By the even-odd rule, which makes holes of inner rings.
bool holds(const Figure& polygon, MapPoint point)
{
    bool inside = false;
    for (const auto& ring : polygon.parts) {
        MapPoint a = ring.back();
        for (const MapPoint b : ring) {
            if ((a.y > point.y) != (b.y > point.y) &&
                point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
            a = b;
        }
    }
    return inside;
}

} // namespace

DataSet::DataSet(const QString& DataPath) : m_name(QFileInfo(DataPath).fileName())
{
    ShapeReader shapes(DataPath);
    m_shapeType = shapes.shapeType();
    m_records.emplace(DataPath + ".dbf");
    if (const int rows = m_records->rowCount(); rows != shapes.rowCount())
        throw Error::reading(spelledAsOnDisk(DataPath + ".dbf"),
                             QString("Sie hat %1 %2, der Index „%3.shx“ aber %4.")
                                 .arg(QString::number(rows), QString(rows == 1 ? "Datensatz" : "Datensätze"),
                                      m_name, QString::number(shapes.rowCount())));

    for (RecordIndex record = 0; record < m_records->size(); ++record) {
        Figure figure{shapes.partsOf(m_records->rowOf(record)), {}, record};
        for (const auto& part : figure.parts)
            for (const MapPoint point : part) {
                figure.bounds.include(point);
                if (m_shapeType == ShapeType::Point)
                    m_sites.push_back({point, record});
            }
        m_bounds.include(figure.bounds);
        if (m_shapeType != ShapeType::Point && !figure.parts.empty())
            m_figures.push_back(std::move(figure));
    }
}

std::optional<RecordIndex> DataSet::SearchByDistance(MapPoint point, double tolerance) const
{
    const MapRectangle reach = MapRectangle::around(point, 2 * tolerance, 2 * tolerance);
    std::optional<RecordIndex> nearest;
    for (const Site& site : m_sites) {
        if (!reach.contains(site.point))
            continue;
        // Of two houses on one spot the later wins: it is the one drawn on top.
        const double distance = std::hypot(site.point.x - point.x, site.point.y - point.y);
        if (distance <= tolerance) {
            tolerance = distance;
            nearest = site.record;
        }
    }
    return nearest;
}

std::optional<RecordIndex> DataSet::SearchShape(MapPoint point) const
{
    for (const Figure& figure : m_figures)
        if (figure.bounds.contains(point) && holds(figure, point))
            return figure.record;
    return std::nullopt;
}

} // namespace morvek

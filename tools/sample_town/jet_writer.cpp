#include "sample_town/jet_writer.h"

#include <array>
#include <bit>
#include <numeric>
#include <span>
#include <stdexcept>

namespace morvek::sample {
namespace {

constexpr int PageSize = 4096;
constexpr int DataPageHeader = 14;

enum Page { HeaderPage, UsagePage, CatalogueDefinition, CatalogueRows, TableDefinition, FirstTableRows };

/// Little-endian, in `size` bytes.
QByteArray number(quint64 value, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i, value >>= 8)
        bytes += char(value);
    return bytes;
}

QByteArray zeros(qsizetype size)
{
    return QByteArray(size, '\0');
}

QByteArray utf16(const QString& text)
{
    QByteArray bytes;
    for (const QChar letter : text)
        bytes += number(letter.unicode(), 2);
    return bytes;
}

QByteArray wholePage(const QByteArray& start, const QByteArray& end = {})
{
    if (start.size() + end.size() > PageSize)
        throw std::length_error("too much for one page of the database");
    return start + zeros(PageSize - start.size() - end.size()) + end;
}

/// The format masks the settings in its header with RC4 under a key that is the same for all files.
QByteArray masked(QByteArray settings)
{
    constexpr std::array<quint8, 4> Key{0xC7, 0xDA, 0x39, 0x6B};
    std::array<quint8, 256> box;
    std::iota(box.begin(), box.end(), 0);
    quint8 j = 0;
    for (size_t i = 0; i < box.size(); ++i)
        std::swap(box[i], box[j += box[i] + Key[i % Key.size()]]);
    quint8 i = j = 0;
    for (char& byte : settings) {
        j += box[++i];
        std::swap(box[i], box[j]);
        byte = char(byte ^ box[quint8(box[i] + box[j])]);
    }
    return settings;
}

QByteArray headerPage()
{
    constexpr int Jet4 = 1, GeneralSortOrder = 0x409;
    const QByteArray settings =
        zeros(36) + number(1252, 2) + zeros(48) + number(GeneralSortOrder, 4) + zeros(38);
    return wholePage(number(0x100, 4) + "Standard Jet DB" + zeros(1) + number(Jet4, 4) + masked(settings));
}

/// Rows fill a page from its end, and their offsets follow its header.
QByteArray dataPage(int definitionPage, const QByteArrayList& rows)
{
    QByteArray offsets, body;
    for (const QByteArray& row : rows) {
        body.prepend(row);
        offsets += number(PageSize - body.size(), 2);
    }
    const qsizetype free = PageSize - DataPageHeader - offsets.size() - body.size();
    return wholePage(number(0x101, 2) + number(free, 2) + number(definitionPage, 4) + zeros(4) +
                         number(rows.size(), 2) + offsets,
                     body);
}

/// A bit for each of `count` pages from `first` on.
QByteArray usageMap(int first, qsizetype count)
{
    QByteArray bits(count / 8, '\xFF');
    bits += char((1 << count % 8) - 1);
    return zeros(1) + number(first, 4) + bits.leftJustified(64, '\0');
}

/// In bytes; 0 for a field of varying length, or for a yes or no, which lies in the record's null mask.
int fixedSize(FieldKind kind)
{
    return kind == FieldKind::Integer ? 4 : kind == FieldKind::Real ? 8 : 0;
}

bool isVarying(FieldKind kind)
{
    return kind == FieldKind::Text || kind == FieldKind::Memo;
}

/// A column as the records keep it: its bit in the null mask, its place among the offsets of the values of
/// varying length, and the offset of its bytes among the fixed ones. Jet hands them out as columns are added,
/// and takes none of them back when one is deleted, until the file is compacted.
struct Column {
    FieldDesign field;
    int number = 0;
    int varying = 0;
    int offset = 0;
};

const QString& nameOf(const Column& column)
{
    return column.field.name;
}

/// The columns that the table had in any of its designs, in the order in which they were added.
std::vector<Column> columnsEver(const std::vector<Table>& designs)
{
    std::vector<Column> columns;
    int varying = 0, offset = 0;
    for (const Table& design : designs)
        for (const FieldDesign& field : design.fields)
            if (std::ranges::find(columns, field.name, nameOf) == columns.end()) {
                columns.push_back({field, int(columns.size()), varying, offset});
                varying += isVarying(field.kind);
                offset += fixedSize(field.kind);
            }
    return columns;
}

const Column& columnOf(const std::vector<Column>& columns, const FieldDesign& field)
{
    return *std::ranges::find(columns, field.name, nameOf);
}

/// A record as Jet writes it under `design`, when the table had had the first `had` of the columns: it counts
/// them all and keeps the places of the deleted ones, null. One of fewer values was written before the first
/// field that it lacks was added.
QByteArray encodeRow(const std::vector<Column>& columns, qsizetype had, const Table& design,
                     const QStringList& values)
{
    constexpr quint32 InlineMemo = 0x80000000;
    const qsizetype count = values.size() < qsizetype(design.fields.size())
                                ? columnOf(columns, design.fields[size_t(values.size())]).number
                                : had;
    QByteArray row = number(count, 2);
    QByteArray present = zeros((count + 7) / 8);
    QByteArrayList varying;
    for (const Column& column : std::span(columns).first(size_t(count))) {
        // Null where the design has deleted the column.
        const qsizetype at =
            std::ranges::find(design.fields, column.field.name, &FieldDesign::name) - design.fields.begin();
        const QString value = at < values.size() ? values[at] : QString();
        const int i = column.number;
        present[i / 8] = char(present[i / 8] | !value.isEmpty() << i % 8);
        const FieldKind kind = column.field.kind;
        if (kind == FieldKind::Integer)
            row += number(value.toInt(), 4);
        else if (kind == FieldKind::Real)
            row += number(std::bit_cast<quint64>(value.toDouble()), 8);
        else if (kind == FieldKind::Memo && !value.isEmpty())
            varying << number(InlineMemo | 2 * value.size(), 4) + zeros(8) + utf16(value);
        else if (isVarying(kind))
            varying << utf16(value);
    }
    QByteArray offsets = number(row.size(), 2);
    for (const QByteArray& value : varying)
        offsets.prepend(number((row += value).size(), 2));
    return row + offsets + number(varying.size(), 2) + present;
}

/// The records of all designs, the oldest first.
QByteArrayList dataPages(int definitionPage, const std::vector<Table>& designs)
{
    const std::vector<Column> columns = columnsEver(designs);
    QByteArrayList pages, rows;
    qsizetype used = DataPageHeader;
    for (auto design = designs.begin(); design != designs.end(); ++design) {
        const qsizetype had = qsizetype(columnsEver({designs.begin(), design + 1}).size());
        for (const QStringList& values : design->rows) {
            const QByteArray row = encodeRow(columns, had, *design, values);
            if ((used += row.size() + 2) > PageSize) {
                pages << dataPage(definitionPage, std::exchange(rows, {}));
                used = DataPageHeader + row.size() + 2;
            }
            rows << row;
        }
    }
    return pages << dataPage(definitionPage, rows);
}

/// Of the last design, with the places that its columns have in the records of all. `usageRow` is the row of
/// the usage page that lists the table's pages.
QByteArray definitionPage(const std::vector<Table>& designs, char tableType, int usageRow)
{
    constexpr std::array<int, 5> TypeOfKind{0x0A, 0x0C, 0x04, 0x07, 0x01};
    constexpr int Fixed = 1, Nullable = 2, Tag = 0x659, NoPagesRow = 2;
    const std::vector<Column> ever = columnsEver(designs);
    const Table& table = designs.back();
    QByteArray columns, names;
    int index = 0, varying = 0, records = 0;
    for (const FieldDesign& field : table.fields) {
        const Column& column = columnOf(ever, field);
        const bool varies = isVarying(field.kind);
        // Its number, which counts the deleted columns, its place among the offsets, and its place now.
        columns += number(TypeOfKind[size_t(field.kind)], 1) + number(Tag, 4) + number(column.number, 2) +
                   number(column.varying, 2) + number(index, 2) + number(varies ? 0x409 : 0, 4) +
                   number(varies ? Nullable : Fixed | Nullable, 2) + zeros(4) +
                   number(varies ? 0 : column.offset, 2) +
                   number(field.kind == FieldKind::Text ? 510 : fixedSize(field.kind), 2);
        names += number(2 * field.name.size(), 2) + utf16(field.name);
        ++index;
        varying += varies;
    }
    for (const Table& design : designs)
        records += int(design.rows.size());
    // The most columns that a record has, the columns of varying length now, and all columns now.
    const QByteArray body = number(Tag, 4) + number(records, 4) + zeros(20) + tableType +
                            number(ever.size(), 2) + number(varying, 2) + number(index, 2) +
                            zeros(8) /* no indexes */ + number(UsagePage << 8 | usageRow, 4) +
                            number(UsagePage << 8 | NoPagesRow, 4) + columns + names + number(0xFFFF, 2);
    const qsizetype length = 12 + body.size();
    return wholePage(number(0x102, 2) + number(PageSize - length, 2) + zeros(4) + number(length, 4) + body);
}

} // namespace

QByteArray jetDatabase(const QString& tableName, const Table& table, std::vector<Table> earlier)
{
    const QString isTable = "1", isSystemObject = QString::number(INT_MIN);
    const Table catalogue{{{"Id", FieldKind::Integer},
                           {"Name"},
                           {"Type", FieldKind::Integer},
                           {"Flags", FieldKind::Integer},
                           {"LvProp", FieldKind::Memo}},
                          {{QString::number(CatalogueDefinition), "MSysObjects", isTable, isSystemObject, ""},
                           {QString::number(TableDefinition), tableName, isTable, "0", ""}}};
    earlier.push_back(table);
    const QByteArrayList rows = dataPages(TableDefinition, earlier);
    return headerPage() +
           dataPage(0, {usageMap(CatalogueRows, 1), usageMap(FirstTableRows, rows.size()), usageMap(0, 0)}) +
           definitionPage({catalogue}, 'S', 0) + dataPages(CatalogueDefinition, {catalogue}).join() +
           definitionPage(earlier, 'N', 1) + rows.join();
}

} // namespace morvek::sample

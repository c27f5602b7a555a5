#include "sample_town/jet_writer.h"

#include <array>
#include <bit>
#include <numeric>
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

/// In bytes; 0 for a field of varying length.
int fixedSize(FieldKind kind)
{
    return kind == FieldKind::Integer ? 4 : kind == FieldKind::Real ? 8 : 0;
}

QByteArray encodeRow(const Table& table, const QStringList& values)
{
    constexpr quint32 InlineMemo = 0x80000000;
    QByteArray row = number(values.size(), 2);
    QByteArray present = zeros((values.size() + 7) / 8);
    QByteArrayList varying;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString& value = values[i];
        present[i / 8] = char(present[i / 8] | !value.isEmpty() << i % 8);
        const FieldKind kind = table.fields[size_t(i)].kind;
        if (kind == FieldKind::Integer)
            row += number(value.toInt(), 4);
        else if (kind == FieldKind::Real)
            row += number(std::bit_cast<quint64>(value.toDouble()), 8);
        else if (kind == FieldKind::Memo && !value.isEmpty())
            varying << number(InlineMemo | 2 * value.size(), 4) + zeros(8) + utf16(value);
        else
            varying << utf16(value);
    }
    QByteArray offsets = number(row.size(), 2);
    for (const QByteArray& value : varying)
        offsets.prepend(number((row += value).size(), 2));
    return row + offsets + number(varying.size(), 2) + present;
}

QByteArrayList dataPages(int definitionPage, const Table& table)
{
    QByteArrayList pages, rows;
    qsizetype used = DataPageHeader;
    for (const QStringList& values : table.rows) {
        const QByteArray row = encodeRow(table, values);
        if ((used += row.size() + 2) > PageSize) {
            pages << dataPage(definitionPage, std::exchange(rows, {}));
            used = DataPageHeader + row.size() + 2;
        }
        rows << row;
    }
    return pages << dataPage(definitionPage, rows);
}

/// `usageRow` is the row of the usage page that lists the table's pages.
QByteArray definitionPage(const Table& table, char tableType, int usageRow)
{
    constexpr std::array<int, 4> TypeOfKind{0x0A, 0x0C, 0x04, 0x07};
    constexpr int Fixed = 1, Nullable = 2, Tag = 0x659, NoPagesRow = 2;
    QByteArray columns, names;
    int index = 0, varying = 0, offset = 0;
    for (const FieldDesign& field : table.fields) {
        const int size = fixedSize(field.kind);
        columns += number(TypeOfKind[size_t(field.kind)], 1) + number(Tag, 4) + number(index, 2) +
                   number(varying, 2) + number(index, 2) + number(size ? 0 : 0x409, 4) +
                   number(size ? Fixed | Nullable : Nullable, 2) + zeros(4) + number(size ? offset : 0, 2) +
                   number(field.kind == FieldKind::Text ? 510 : size, 2);
        names += number(2 * field.name.size(), 2) + utf16(field.name);
        ++index;
        varying += size == 0;
        offset += size;
    }
    const QByteArray body = number(Tag, 4) + number(table.rows.size(), 4) + zeros(20) + tableType +
                            number(index, 2) + number(varying, 2) + number(index, 2) +
                            zeros(8) /* no indexes */ + number(UsagePage << 8 | usageRow, 4) +
                            number(UsagePage << 8 | NoPagesRow, 4) + columns + names + number(0xFFFF, 2);
    const qsizetype length = 12 + body.size();
    return wholePage(number(0x102, 2) + number(PageSize - length, 2) + zeros(4) + number(length, 4) + body);
}

} // namespace

QByteArray jetDatabase(const QString& tableName, const Table& table)
{
    const QString isTable = "1", isSystemObject = QString::number(INT_MIN);
    const Table catalogue{{{"Id", FieldKind::Integer},
                           {"Name"},
                           {"Type", FieldKind::Integer},
                           {"Flags", FieldKind::Integer},
                           {"LvProp", FieldKind::Memo}},
                          {{QString::number(CatalogueDefinition), "MSysObjects", isTable, isSystemObject, ""},
                           {QString::number(TableDefinition), tableName, isTable, "0", ""}}};
    const QByteArrayList rows = dataPages(TableDefinition, table);
    return headerPage() +
           dataPage(0, {usageMap(CatalogueRows, 1), usageMap(FirstTableRows, rows.size()), usageMap(0, 0)}) +
           definitionPage(catalogue, 'S', 0) + dataPages(CatalogueDefinition, catalogue).join() +
           definitionPage(table, 'N', 1) + rows.join();
}

} // namespace morvek::sample

/*
 * Opens an attribute table through shapelib, checks its header against the file's size and serves
 * its records as decoded values. The constructor lists the rows that are not deleted, and
 * everything else finds its row through that list. Whole columns are decoded on demand and kept,
 * while the fields of a single record are read from the file each time. Const calls share the open
 * file and fill the column cache, so they must not overlap.
 */
#include "platform/data/layer_records.h"

#include "platform/data/code_pages.h"
#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/data/numbers.h"
#include "platform/data/shapelib_files.h"

#include <QFileInfo>

namespace morvek {

/// The open .dbf file, by row and field number.
class LayerRecords::File {
public:
    explicit File(const QString& path) : m_path(readableFile(path))
    {
        SAHooks files = shapelibFiles();
        // The null test comes first because the other checks look into the open table.
        m_dbf.reset(DBFOpenLL(qUtf8Printable(m_path), "rb", &files));
        // Only a table without records may have no fields, as that of an empty layer.
        if (!m_dbf || (fieldCount() == 0 && rowCount() != 0) || !fieldsFitRecord())
            throw Error::reading(m_path, "Der Dateikopf ist beschädigt.");
        // Computed in 64 bits, as rows times row length can exceed an int. A header of 65 bytes
        // and 10 rows of 20 promise 265 bytes; a longer file is accepted.
        const qint64 promised = m_dbf->nHeaderLength + qint64(m_dbf->nRecords) * m_dbf->nRecordLength;
        if (m_dbf->nRecords < 0 || promised > QFileInfo(m_path).size())
            throw truncated();
        m_decoder = decoderOfTable(DBFGetCodePage(m_dbf.get()), m_dbf->iLanguageDriver);
    }

    int rowCount() const { return m_dbf->nRecords; }
    int fieldCount() const { return m_dbf->nFields; }
    // Each row begins with a flag byte, ahead of its first field.
    bool isDeleted(int row) { return *bytesOf(row) == '*'; }

    QString fieldName(int field)
    {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(m_dbf.get(), field, name, nullptr, nullptr);
        return m_decoder(QByteArrayView(name, qstrlen(name)));
    }

    /// Without its padding; valid until another row is read.
    QByteArrayView stored(int row, int field)
    {
        const char* start = bytesOf(row) + m_dbf->panFieldOffset[field];
        // The text ends at a zero byte or at the field's full width, whichever comes first.
        return QByteArrayView(start, qsizetype(qstrnlen(start, m_dbf->panFieldSize[field]))).trimmed();
    }

    Value decode(QByteArrayView stored, int field)
    {
        const char type = m_dbf->pachFieldType[field];
        return type == 'N' || type == 'F' ? Value::ofNumber(QString::fromLatin1(stored))
                                          : Value::ofText(m_decoder(stored));
    }

private:
    bool fieldsFitRecord() const
    {
        // Fields lie end to end, so if the last one ends within the row, the others do too.
        const int last = fieldCount() - 1;
        return last < 0 || m_dbf->panFieldOffset[last] + m_dbf->panFieldSize[last] <= m_dbf->nRecordLength;
    }

    const char* bytesOf(int row)
    {
        const char* bytes = DBFReadTuple(m_dbf.get(), row);
        if (!bytes)
            throw truncated();
        return bytes;
    }

    Error truncated() const { return Error::reading(m_path, "Sie endet vor ihrem letzten Datensatz."); }

    QString m_path;
    std::unique_ptr<DBFInfo, decltype(&DBFClose)> m_dbf{nullptr, DBFClose};
    QStringDecoder m_decoder;
};

LayerRecords::LayerRecords(const QString& path) : m_file(std::make_unique<File>(path))
{
    for (int field = 0; field < m_file->fieldCount(); ++field)
        m_fieldNames << m_file->fieldName(field);
    // Maps record numbers to rows: if row 1 of four is deleted, the list is 0, 2, 3, and record 1
    // stands at row 2.
    for (int row = 0; row < m_file->rowCount(); ++row)
        if (!m_file->isDeleted(row))
            m_rows.push_back(row);
}

// Defined here because destroying `m_file` needs the complete `File`.
LayerRecords::~LayerRecords() = default;

int LayerRecords::rowCount() const
{
    return m_file->rowCount();
}

std::vector<Field> LayerRecords::Fields(RecordIndex record) const
{
    std::vector<Field> fields;
    for (int field = 0; field < m_fieldNames.size(); ++field)
        fields.push_back({m_fieldNames[field], m_file->decode(m_file->stored(rowOf(record), field), field)});
    return fields;
}

const Column* LayerRecords::column(const QString& name) const
{
    const auto found = std::ranges::find_if(
        m_fieldNames, [&](const QString& other) { return other.compare(name, Qt::CaseInsensitive) == 0; });
    if (found == m_fieldNames.end())
        return nullptr;

    const int field = int(found - m_fieldNames.begin());
    // Keyed by field number, so different spellings of a name share one column. Map entries stay
    // in place, so a returned pointer remains valid when other columns are added.
    if (!m_columns.contains(field)) {
        ColumnBuilder builder([&](QByteArrayView stored) { return m_file->decode(stored, field); });
        for (const int row : m_rows)
            builder.add(m_file->stored(row, field));
        // Stored only when complete: if reading a row throws, no partial column stays behind.
        m_columns[field] = std::move(builder).finish();
    }
    return &m_columns[field];
}

std::optional<Statistics> LayerRecords::CalculateStatistics(const QString& field) const
{
    const Column* values = column(field);
    if (!values)
        return std::nullopt;

    std::optional<Statistics> statistics;
    // Distinct values suffice, since repeats change neither the extremes nor wholeness.
    for (const Value& value : values->values)
        if (const auto number = value.number) {
            // The first number serves as both minimum and maximum. For 3 and then 1.5 the result
            // goes from 3, 3, whole to 1.5, 3, not whole.
            const auto [min, max, whole] = statistics.value_or(Statistics{*number, *number});
            statistics = {std::min(min, *number), std::max(max, *number), whole && isWhole(*number)};
        }
    return statistics;
}

} // namespace morvek

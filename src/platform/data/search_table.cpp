#include "platform/data/search_table.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/data/separate_process.h"

#include <QFileInfo>

#include <mdbtools.h>

#include <clocale>

namespace morvek {
namespace {

// What the reading process sends back is a row of texts, each ended by a zero byte: the reason of a failure
// (empty if there is none), one letter per field for its kind, and then the values, record by record.
constexpr char NumberKind = 'N';
constexpr char TextKind = 'T';

constexpr auto Damaged = "Sie ist beschädigt oder keine Access-Datenbank.";

/// Room for the longest memo that can be typed into a database, in UTF-8.
constexpr size_t LongestValue = 256 * 1024;

QByteArray failure(const QString& reason)
{
    return reason.toUtf8() + '\0';
}

char kindOf(const MdbColumn& column)
{
    const auto numberTypes = {MDB_BYTE, MDB_INT, MDB_LONGINT, MDB_MONEY, MDB_FLOAT, MDB_DOUBLE, MDB_NUMERIC};
    return std::ranges::count(numberTypes, column.col_type) ? NumberKind : TextKind;
}

/// Runs in a process of its own, which ends right afterwards; so it frees nothing.
QByteArray readWithLibmdb(const QString& path, const QString& tableName, const QStringList& fields)
{
    std::setlocale(LC_NUMERIC, "C");
    MdbHandle* database = mdb_open(QFile::encodeName(path), MDB_NOFLAGS);
    if (!database || QFileInfo(path).size() % database->fmt->pg_size != 0 ||
        !mdb_read_catalog(database, MDB_TABLE))
        return failure(Damaged);
    mdb_set_bind_size(database, LongestValue);

    MdbTableDef* table = mdb_read_table_by_name(database, tableName.toUtf8().data(), MDB_TABLE);
    if (!table)
        return failure(QString("Die Tabelle „%1“ fehlt oder ist beschädigt.").arg(tableName));
    if (!mdb_read_columns(table))
        return failure(Damaged);

    QByteArray reply(1, '\0');
    std::vector<std::vector<char>> values;
    for (const QString& field : fields) {
        char* value = values.emplace_back(LongestValue).data();
        const int number = mdb_bind_column_by_name(table, field.toUtf8().data(), value, nullptr);
        if (number < 1)
            return failure(QString("In der Tabelle „%1“ fehlt das Feld „%2“.").arg(tableName, field));
        reply += kindOf(*static_cast<MdbColumn*>(g_ptr_array_index(table->columns, number - 1)));
    }
    reply += '\0';

    unsigned records = 0;
    for (mdb_rewind_table(table); mdb_fetch_row(table); ++records)
        for (const auto& value : values)
            reply.append(value.data()).append('\0');
    if (records < table->num_rows)
        return failure(Damaged);
    if (records == 0)
        return failure(QString("Die Tabelle „%1“ enthält keine Datensätze.").arg(tableName));
    return reply;
}

/// Takes the first text off `reply`.
QByteArrayView nextText(QByteArrayView& reply)
{
    const QByteArrayView text = reply.first(qsizetype(qstrnlen(reply.data(), reply.size())));
    reply = reply.sliced(std::min(text.size() + 1, reply.size()));
    return text;
}

} // namespace

SearchTable::SearchTable(const QString& path, const QString& table, const QStringList& fields)
{
    // libmdb believes every count and offset in the file; a damaged one would take the program with it.
    const QString file = readableFile(path);
    const qint64 size = QFileInfo(file).size();
    const Allowance allowance{std::chrono::seconds(2 + size / 4'000'000), 200'000'000 + 8 * size};
    const QByteArray answer = inSeparateProcess(allowance, [&] {
                                  return readWithLibmdb(file, table, fields);
                              }).value_or(failure(Damaged));

    QByteArrayView reply = answer;
    if (const QByteArrayView reason = nextText(reply); !reason.isEmpty() || reply.isEmpty())
        throw Error::reading(file, reason.isEmpty() ? Damaged : QString::fromUtf8(reason));

    std::vector<ColumnBuilder> builders;
    for (const char kind : nextText(reply))
        builders.emplace_back([kind](QByteArrayView stored) {
            return (kind == NumberKind ? Value::ofNumber : Value::ofText)(QString::fromUtf8(stored));
        });
    for (; !reply.isEmpty(); ++m_size)
        for (ColumnBuilder& builder : builders)
            builder.add(nextText(reply));
    for (qsizetype i = 0; i < fields.size(); ++i)
        m_columns[fields[i].toLower()] = std::move(builders[i]).finish();
}

Value SearchTable::value(const QString& field) const
{
    return atEnd() ? Value() : column(field)[m_current];
}

void SearchTable::find(const QString& field, const std::function<bool(const Value&)>& wanted)
{
    const Column& values = column(field);
    while (!atEnd() && !wanted(values[m_current]))
        moveNext();
}

} // namespace morvek

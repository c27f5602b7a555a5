#include "platform/data/search_table.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/data/search_reply.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <future>

namespace morvek {
namespace {

using search_reply::Count;

constexpr auto Damaged = "Sie ist beschädigt oder keine Access-Datenbank.";

/// The loader's exit code for a program whose libraries are missing.
constexpr int NotLoaded = 127;

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer maps anew the room that libmdb takes for each value: the reader then needs about 1 s of
// processor time per megabyte of the file, four times what it is allowed otherwise. Starting takes no longer.
constexpr int SlowDown = 10;
#else
constexpr int SlowDown = 1;
#endif

/// libmdb reads from the environment the encoding of the texts it returns, the code page of Jet 3 files, what
/// it prints for debugging and where it looks for a database. The reader's are fixed, so that it answers in
/// UTF-8 whatever the user has set.
QProcessEnvironment readerEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MDBICONV", "UTF-8");
    environment.insert("MDB_JET3_CHARSET", "CP1252");
    environment.remove("MDBOPTS");
    environment.remove("MDBPATH");
    return environment;
}

/// Takes the parts of the reader's reply off its front. Once a part is missing, the reply is broken and every
/// later part is empty.
class Reply {
public:
    explicit Reply(QByteArrayView bytes) : m_rest(bytes) {}

    bool broken() const { return m_broken; }
    bool atEnd() const { return m_rest.isEmpty(); }
    QByteArrayView rest() const { return m_rest; }

    QByteArrayView bytes(qsizetype size)
    {
        m_broken = m_broken || size > m_rest.size();
        if (m_broken)
            return {};
        const QByteArrayView part = m_rest.first(size);
        m_rest = m_rest.sliced(size);
        return part;
    }

    QByteArrayView text()
    {
        const qsizetype size = m_rest.indexOf('\0');
        const QByteArrayView text = bytes(size < 0 ? m_rest.size() + 1 : size);
        bytes(1);
        return text;
    }

    char letter()
    {
        const QByteArrayView part = bytes(1);
        return part.isEmpty() ? '\0' : part.front();
    }

    Count count()
    {
        Count count = 0;
        if (const QByteArrayView part = bytes(sizeof count); !part.isEmpty())
            std::memcpy(&count, part.data(), sizeof count);
        return count;
    }

private:
    QByteArrayView m_rest;
    bool m_broken = false;
};

/// The kinds and values of the fields as the reader sends them, decoded while it goes on reading.
class Received {
public:
    explicit Received(qsizetype fields) : m_fields(fields) {}

    bool broken() const { return m_broken; }

    /// Takes the complete parts off the front of `pending`, up to the end part.
    void take(QByteArray& pending)
    {
        Reply reply(pending);
        for (Reply part = reply; !m_broken; reply = part) {
            const char letter = part.letter();
            if (part.broken() || letter == search_reply::EndPart)
                break;
            if (letter == search_reply::KindsPart && m_kinds.isEmpty()) {
                const QByteArrayView kinds = part.text();
                if (part.broken())
                    break;
                m_broken = kinds.size() != m_fields || !std::ranges::all_of(kinds, [](char kind) {
                               return kind == search_reply::NumberKind || kind == search_reply::TextKind;
                           });
                m_kinds = kinds.toByteArray();
                m_values.resize(size_t(m_fields));
            } else if (letter == search_reply::ValuePart && !m_kinds.isEmpty()) {
                const Count field = part.count();
                const QByteArrayView value = part.text();
                if (part.broken())
                    break;
                m_broken = field >= Count(m_fields);
                if (!m_broken)
                    m_values[field].push_back((m_kinds[field] == search_reply::NumberKind
                                                   ? Value::ofNumber
                                                   : Value::ofText)(QString::fromUtf8(value)));
            } else {
                m_broken = true;
            }
        }
        pending.remove(0, pending.size() - reply.rest().size());
    }

    /// After the end part: the field's values with the number of each record's value. Nothing if the kinds
    /// never came, or a number lies beyond the values.
    std::optional<Column> column(qsizetype field, QByteArrayView indices)
    {
        if (m_kinds.isEmpty())
            return std::nullopt;
        Column column{std::move(m_values[size_t(field)])};
        column.valueIndexOf.resize(size_t(indices.size()) / sizeof(Count));
        if (!indices.isEmpty())
            std::memcpy(column.valueIndexOf.data(), indices.data(), size_t(indices.size()));
        const auto known = [&](Count index) { return index < column.values.size(); };
        return std::ranges::all_of(column.valueIndexOf, known) ? std::optional(std::move(column))
                                                               : std::nullopt;
    }

private:
    qsizetype m_fields;
    QByteArray m_kinds;
    std::vector<std::vector<Value>> m_values; ///< by field
    bool m_broken = false;
};

} // namespace

QString searchTableReader()
{
    return QCoreApplication::applicationDirPath() + "/morvek_reader";
}

SearchTable::SearchTable(const QString& path, const QString& table, const QStringList& fields,
                         const QString& reader)
{
    const QString file = readableFile(path);
    // Most of a reader's work is converting the values of its fields, so several readers share them out.
    constexpr qsizetype Readers = 3;
    std::vector<std::future<Records>> shares;
    for (qsizetype first = 0; first < std::min(Readers, fields.size()); ++first) {
        QStringList share;
        for (qsizetype field = first; field < fields.size(); field += Readers)
            share << fields[field];
        shares.push_back(std::async(std::launch::async, [=] { return read(file, table, share, reader); }));
    }

    auto records = std::make_shared<Records>();
    records->file = file;
    for (std::future<Records>& share : shares) {
        Records part = share.get();
        if (!records->columns.isEmpty() && part.size != records->size)
            throw Error::reading(file, Damaged);
        records->size = part.size;
        records->columns.insert(part.columns);
    }
    m_records = std::move(records);
}

SearchTable::Records SearchTable::read(const QString& file, const QString& table, const QStringList& fields,
                                       const QString& reader)
{
    const qint64 size = QFileInfo(file).size();
    const std::chrono::seconds processorTime(2 + SlowDown * size / 4'000'000);
    const qint64 bytes = 200'000'000 + 8 * size;
    const auto notStarted = [&] {
        return Error::reading(
            file,
            QString("Das Programm „%1“, das sie liest, fehlt oder lässt sich nicht starten.").arg(reader));
    };

    QProcess process;
    process.setProcessEnvironment(readerEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(reader,
                  QStringList{QString::number(processorTime.count()), QString::number(bytes), file, table} +
                      fields,
                  QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        throw notStarted();

    // A reader that waits uses no processor time, so a bound on the time that passes ends it too.
    const QDeadlineTimer deadline(4 * processorTime);
    Received received(fields.size());
    QByteArray pending;
    qint64 sent = 0; // no more than the reader can hold
    while (!received.broken() && sent <= bytes && process.waitForReadyRead(int(deadline.remainingTime()))) {
        const QByteArray part = process.readAllStandardOutput();
        sent += part.size();
        received.take(pending += part);
    }
    if (received.broken() || sent > bytes ||
        (process.state() != QProcess::NotRunning &&
         !process.waitForFinished(int(deadline.remainingTime())))) {
        process.kill();
        process.waitForFinished(-1);
        throw Error::reading(file, Damaged);
    }
    received.take(pending += process.readAllStandardOutput());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == NotLoaded)
        throw notStarted();

    Reply reply(pending);
    const bool ended = reply.letter() == search_reply::EndPart;
    const QByteArrayView reason = reply.text();
    if (received.broken() || !ended || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != EXIT_SUCCESS)
        throw Error::reading(file, Damaged);
    if (!reason.isEmpty()) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(reason);
        throw Error::reading(file, utf8.hasError() || !reply.atEnd() ? Damaged : text);
    }

    Records records;
    records.size = reply.count();
    for (qsizetype field = 0; field < fields.size(); ++field) {
        std::optional<Column> column =
            received.column(field, reply.bytes(qsizetype(records.size) * qsizetype(sizeof(Count))));
        if (!column)
            throw Error::reading(file, Damaged);
        records.columns[fields[field].toLower()] = std::move(*column);
    }
    if (reply.broken() || !reply.atEnd() || records.size == 0)
        throw Error::reading(file, Damaged);
    return records;
}

Value SearchTable::value(const QString& field) const
{
    return atEnd() ? Value() : column(field)[m_current];
}

void SearchTable::expectEvery(const QString& field, const std::function<bool(const Value&)>& wanted) const
{
    if (!std::ranges::all_of(column(field).values, wanted))
        throw Error::reading(m_records->file, Damaged);
}

void SearchTable::find(const QString& field, const std::function<bool(const Value&)>& wanted)
{
    const Column& values = column(field);
    while (!atEnd() && !wanted(values[m_current]))
        moveNext();
}

} // namespace morvek

#include "platform/data/search_table.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/data/search_reply.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>

#include <cstring>

namespace morvek {
namespace {

using search_reply::Count;

constexpr auto Damaged = "Sie ist beschädigt oder keine Access-Datenbank.";

/// Takes the parts of the reader's reply off its front. Once a part is missing, the reply is broken and every
/// later part is empty.
class Reply {
public:
    explicit Reply(QByteArrayView bytes) : m_rest(bytes) {}

    bool broken() const { return m_broken; }
    bool atEnd() const { return m_rest.isEmpty(); }
    void breakOff() { m_broken = true; }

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

Column columnOf(Reply& reply, RecordIndex records)
{
    const char kind = reply.letter();
    if (kind != search_reply::NumberKind && kind != search_reply::TextKind)
        reply.breakOff();
    const auto decode = kind == search_reply::NumberKind ? Value::ofNumber : Value::ofText;
    const Count distinct = reply.count();
    Column column;
    for (Count value = 0; value < distinct && !reply.broken(); ++value)
        column.values.push_back(decode(QString::fromUtf8(reply.text())));

    const QByteArrayView indices = reply.bytes(qsizetype(records) * qsizetype(sizeof(Count)));
    column.valueIndexOf.resize(size_t(indices.size()) / sizeof(Count));
    if (!indices.isEmpty())
        std::memcpy(column.valueIndexOf.data(), indices.data(), size_t(indices.size()));
    if (!std::ranges::all_of(column.valueIndexOf, [&](Count index) { return index < distinct; }))
        reply.breakOff();
    return column;
}

/// What the reader wrote; empty if it could not finish in time, or failed.
QByteArray answerOf(const QString& reader, const QStringList& arguments, std::chrono::seconds processorTime,
                    const QString& file)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(reader, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        throw Error::reading(
            file,
            QString("Das Programm „%1“, das sie liest, fehlt oder lässt sich nicht starten.").arg(reader));

    // A reader that waits uses no processor time.
    if (!process.waitForFinished(int(std::chrono::milliseconds(4 * processorTime).count()))) {
        process.kill();
        process.waitForFinished(-1);
        return {};
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == EXIT_SUCCESS
               ? process.readAllStandardOutput()
               : QByteArray();
}

} // namespace

QString searchTableReader()
{
    return QCoreApplication::applicationDirPath() + "/morvek_reader";
}

SearchTable::SearchTable(const QString& path, const QString& table, const QStringList& fields,
                         const QString& reader)
{
    const QString file = readableFile(path);
    const qint64 size = QFileInfo(file).size();
    const std::chrono::seconds processorTime(2 + size / 4'000'000);
    const qint64 bytes = 200'000'000 + 8 * size;
    const QByteArray answer = answerOf(
        reader,
        QStringList{QString::number(processorTime.count()), QString::number(bytes), file, table} + fields,
        processorTime, file);

    Reply reply(answer);
    const QByteArrayView reason = reply.text();
    if (!reason.isEmpty() && !reply.broken() && reply.atEnd()) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(reason);
        throw Error::reading(file, utf8.hasError() ? Damaged : text);
    }
    auto records = std::make_shared<Records>();
    records->size = reply.count();
    for (const QString& field : fields)
        records->columns[field.toLower()] = columnOf(reply, records->size);
    if (!reason.isEmpty() || reply.broken() || !reply.atEnd() || records->size == 0)
        throw Error::reading(file, Damaged);
    m_records = std::move(records);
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

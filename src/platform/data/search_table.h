#pragma once

#include "platform/data/column.h"

#include <QStringList>

#include <memory>

namespace morvek {

/// The program beside the running one that reads search tables for it.
QString searchTableReader();

/// Some fields of one table of a Jet database, read-only and in stored order, with a current record.
/// Field names match in any letter case. Copies share the records, each with a current record of its own.
class SearchTable {
public:
    /// Throws unless the table has all `fields` and at least one record. The first record is current.
    SearchTable(const QString& path, const QString& table, const QStringList& fields,
                const QString& reader = searchTableReader());

    /// No record is current: a move or a find has passed the last one.
    bool atEnd() const { return m_current >= m_records->size; }

    /// The current record's value; empty while there is none.
    Value value(const QString& field) const;

    void moveFirst() { m_current = 0; }
    void moveNext() { ++m_current; }

    /// Moves on to the first record, the current one included, whose value is `wanted`.
    void find(const QString& field, const std::function<bool(const Value&)>& wanted);

    /// Throws as for a damaged file unless every record's value is `wanted`: a field of another kind than
    /// its values must have would show them as what they are not.
    void expectEvery(const QString& field, const std::function<bool(const Value&)>& wanted) const;

private:
    struct Records {
        QString file;                   ///< as found
        QHash<QString, Column> columns; ///< by the field's name in lower case
        RecordIndex size = 0;
    };

    /// By one reader, which has `fields` of the table.
    static Records read(const QString& file, const QString& table, const QStringList& fields,
                        const QString& reader);

    const Column& column(const QString& field) const
    {
        return *m_records->columns.constFind(field.toLower());
    }

    std::shared_ptr<const Records> m_records;
    RecordIndex m_current = 0;
};

} // namespace morvek

#pragma once

#include "platform/data/column.h"

#include <QStringList>

namespace morvek {

/// Some fields of one table of a Jet database, read-only and in stored order, with a current record.
/// Field names match in any letter case.
class SearchTable {
public:
    /// Throws unless the table has all `fields` and at least one record. The first record is current.
    SearchTable(const QString& path, const QString& table, const QStringList& fields);

    /// No record is current: a move or a find has passed the last one.
    bool atEnd() const { return m_current >= m_size; }

    /// The current record's value; empty while there is none.
    Value value(const QString& field) const;

    void moveFirst() { m_current = 0; }
    void moveNext() { ++m_current; }

    /// Moves on to the first record, the current one included, whose value is `wanted`.
    void find(const QString& field, const std::function<bool(const Value&)>& wanted);

private:
    const Column& column(const QString& field) const { return *m_columns.constFind(field.toLower()); }

    QHash<QString, Column> m_columns;
    RecordIndex m_size = 0;
    RecordIndex m_current = 0;
};

} // namespace morvek

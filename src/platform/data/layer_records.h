#pragma once

#include "platform/data/column.h"

#include <QStringList>

#include <map>
#include <memory>

namespace morvek {

struct Field {
    QString Name;
    Value value;

    const QString& ValueAsString() const { return value.text; }
};

struct Statistics {
    double Min;
    double Max;
    bool wholeNumbers = true; ///< no value has a fraction
};

/// The attribute table (.dbf) of a data set, without its deleted records. Field names match in any letter
/// case. A column is read on its first use, so that a large register costs only what is looked at.
class LayerRecords {
public:
    explicit LayerRecords(const QString& path);
    ~LayerRecords();

    RecordIndex size() const { return RecordIndex(m_rows.size()); }

    /// Where a record stands in the files, and how many stand there, deleted ones counted.
    int rowOf(RecordIndex record) const { return m_rows[record]; }
    int rowCount() const;

    std::vector<Field> Fields(RecordIndex record) const;

    /// Null for a field that the table lacks.
    const Column* column(const QString& field) const;

    /// Nothing for a field that the table lacks or that holds no number.
    std::optional<Statistics> CalculateStatistics(const QString& field) const;

private:
    class File;

    std::unique_ptr<File> m_file;
    QStringList m_fieldNames;
    std::vector<int> m_rows;
    mutable std::map<int, Column> m_columns;
};

} // namespace morvek

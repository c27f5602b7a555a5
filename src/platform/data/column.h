#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace morvek {

using RecordIndex = std::uint32_t;

/// What one record holds in one field.
struct Value {
    QString text;                 ///< as shown to the user
    std::optional<double> number; ///< also that of a text which spells one
    bool numeric = false;         ///< from a field for numbers

    static Value ofText(const QString& stored);
    /// A blank or unreadable number has neither text nor number.
    static Value ofNumber(const QString& stored);
    /// Something to look for, from a theme or from the user.
    static Value wanted(const QString& text);

    /// Texts match exactly and numbers by value, so 2.00 matches "2"; a blank number matches a blank.
    bool matches(const Value& wanted) const;
};

/// One field of all records, as indices into its distinct values: whatever depends on the value is decided
/// once per value, not once per record.
struct Column {
    std::vector<Value> values;
    std::vector<std::uint32_t> valueIndexOf; ///< by record

    const Value& operator[](RecordIndex record) const { return values[valueIndexOf[record]]; }
};

/// Collects a column record by record and decodes each distinct value once.
class ColumnBuilder {
public:
    using Decoder = std::function<Value(QByteArrayView)>;

    explicit ColumnBuilder(Decoder decode) : m_decode(std::move(decode)) {}

    void add(QByteArrayView stored);
    Column finish() && { return std::move(m_column); }

private:
    Decoder m_decode;
    QHash<QByteArray, std::uint32_t> m_indexOf;
    Column m_column;
};

} // namespace morvek

#include "platform/data/column.h"

#include "platform/data/numbers.h"

namespace morvek {

Value Value::ofText(const QString& stored)
{
    return {stored, parseStoredNumber(stored), false};
}

Value Value::ofNumber(const QString& stored)
{
    const auto number = parseStoredNumber(stored);
    return {number ? formatNumber(*number) : QString(), number, true};
}

Value Value::wanted(const QString& text)
{
    const auto number = parseNumber(text);
    return {text, number ? number : parseStoredNumber(text), false};
}

bool Value::matches(const Value& wanted) const
{
    if (!numeric)
        return text == wanted.text;
    // The text counts too: it is what a query copies from the table, and it may have lost some digits. A
    // blank number has no text, so it matches only a blank.
    return text == wanted.text || (number && number == wanted.number);
}

void ColumnBuilder::add(QByteArrayView stored)
{
    auto known = m_indexOf.constFind(QByteArray::fromRawData(stored.data(), stored.size()));
    if (known == m_indexOf.cend()) {
        known = m_indexOf.insert(stored.toByteArray(), std::uint32_t(m_column.values.size()));
        m_column.values.push_back(m_decode(stored));
    }
    m_column.valueIndexOf.push_back(*known);
}

} // namespace morvek

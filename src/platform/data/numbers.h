#pragma once

#include <QString>

#include <cmath>
#include <optional>

namespace morvek {

/// A finite number as the user writes it. Digit grouping is refused, so a German "2.5" is never read as 25.
std::optional<double> parseNumber(const QString& text);

/// A finite number as data files hold it: always with a point.
std::optional<double> parseStoredNumber(const QString& text);

/// The shortest form in the user's locale, without digit grouping, and from 10^15 on with all its digits.
QString formatNumber(double number);

/// Without a fraction.
inline bool isWhole(double number)
{
    return std::trunc(number) == number;
}

} // namespace morvek

#pragma once

#include <QColor>

#include <compare>

namespace morvek {

/// The length unit of the windows' design and of symbol sizes: a twentieth of a point.
struct Twips {
    double count = 0;

    auto operator<=>(const Twips&) const = default;
    friend constexpr Twips operator-(Twips a, Twips b) { return {a.count - b.count}; }
    friend constexpr Twips operator*(double factor, Twips length) { return {factor * length.count}; }
};

constexpr Twips operator""_twips(unsigned long long count)
{
    return {double(count)};
}

inline constexpr int TwipsPerInch = 1440;

constexpr Twips fromPoints(double points)
{
    return {20 * points};
}

/// Blue in the high byte, red in the low one.
struct Colour {
    quint32 bgr = 0;

    operator QColor() const { return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF)); }
    auto operator<=>(const Colour&) const = default;
};

constexpr Colour operator""_bgr(unsigned long long bgr)
{
    return {quint32(bgr)};
}

/// The one typeface of windows and maps; its metrics are the same on every machine.
inline constexpr auto Typeface = "Liberation Sans";

} // namespace morvek

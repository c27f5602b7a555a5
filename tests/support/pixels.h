#pragma once

#include <QImage>
#include <QSet>

namespace morvek::test {

/// 0xRRGGBB
using Rgb = quint32;

inline constexpr Rgb White = 0xFFFFFF, Black = 0x000000, Red = 0xFF0000, Orange = 0xFF8000, Yellow = 0xFFFF00,
                     Green = 0x00FF00, PaleGreen = 0xC0DCC0, Cyan = 0x00FFFF, Brick = 0x800000,
                     Water = 0xA5FAFA, Sand = 0xFDE2AC;

Rgb colourAt(const QImage& image, QPoint point);
QSet<Rgb> coloursOf(const QImage& image);
int countOf(const QImage& image, Rgb colour);

/// The smallest rectangle around all pixels of that colour, or around all of any other.
QRect boundsOf(const QImage& image, Rgb colour);
QRect boundsWithout(const QImage& image, Rgb colour);

/// The mean difference of two pictures, from 0 to 255, after both were brought to one small size.
double differenceOf(const QImage& a, const QImage& b);

} // namespace morvek::test

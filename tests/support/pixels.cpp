/*
 * Reads colours out of images for tests, as values masked with White so that they compare equal
 * whatever the alpha byte holds. The searches, counts and comparison share one pixel walk, while
 * colourAt reads a single point.
 */
#include "support/pixels.h"

namespace morvek::test {
namespace {

template <class Visitor>
void forEachPixel(const QImage& picture, Visitor visit)
{
    // The cast below needs exactly one 32-bit QRgb per pixel, which this format guarantees for a
    // picture of any depth.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            visit(QPoint(x, y), line[x] & White);
    }
}

QRect boundsWhere(const QImage& image, Rgb colour, bool present)
{
    // A null rectangle united with another gives the other, so the first match sets the bounds;
    // without a match the result stays null.
    QRect bounds;
    forEachPixel(image, [&](QPoint point, Rgb pixel) {
        if ((pixel == colour) == present)
            bounds |= QRect(point, point);
    });
    return bounds;
}

} // namespace

Rgb colourAt(const QImage& image, QPoint point)
{
    return image.pixel(point) & White;
}

QSet<Rgb> coloursOf(const QImage& image)
{
    QSet<Rgb> colours;
    forEachPixel(image, [&](QPoint, Rgb pixel) { colours << pixel; });
    return colours;
}

int countOf(const QImage& image, Rgb colour)
{
    int count = 0;
    forEachPixel(image, [&](QPoint, Rgb pixel) { count += pixel == colour; });
    return count;
}

QRect boundsOf(const QImage& image, Rgb colour)
{
    return boundsWhere(image, colour, true);
}

QRect boundsWithout(const QImage& image, Rgb colour)
{
    return boundsWhere(image, colour, false);
}

double differenceOf(const QImage& a, const QImage& b)
{
    // Both images are stretched to one size so that pictures of different dimensions can be
    // compared point by point.
    const QSize size(120, 80);
    const QImage other = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    forEachPixel(a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                 [&](QPoint point, Rgb pixel) {
                     for (const int shift : {0, 8, 16})
                         sum += std::abs(quint8(pixel >> shift) - quint8(other.pixel(point) >> shift));
                 });
    // The mean per channel over 3 * 120 * 80 = 28800 values: 0 for equal images, 255 for black
    // against white.
    return sum / (3 * size.width() * size.height());
}

} // namespace morvek::test

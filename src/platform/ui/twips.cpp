/*
 * Converts between the design's twips and screen pixels by one shared factor. settleTwips sets it
 * and then the application font; results computed earlier keep the old scale, so it has to run
 * before anything is laid out.
 */
#include "platform/ui/twips.h"

#include <QApplication>

namespace morvek {
namespace {

double settledPixelsPerTwip = 1.0 / 15;

} // namespace

void settleTwips(Place design, QSize room)
{
    constexpr double StillLegible = 1.0 / 24;
    // The tighter direction decides: 12000 by 9000 twips in 1000 by 600 pixels give min(1/12,
    // 1/15) = 1/15. Below 1/24 the design outgrows the room instead.
    settledPixelsPerTwip = std::max(
        StillLegible, std::min(double(room.width()) / design.width, double(room.height()) / design.height));
    QApplication::setFont(designFont());
}

double pixelsPerTwip()
{
    return settledPixelsPerTwip;
}

int toPixels(Twips length)
{
    return qRound(length.count * pixelsPerTwip());
}

QRect toPixels(Place place)
{
    // Edges are rounded, not sizes, so that controls which touch in the design touch on the screen.
    const auto corner = [](int x, int y) { return (QPointF(x, y) * pixelsPerTwip()).toPoint(); };
    // QRect counts its bottom right corner as inside, hence the step back by one pixel.
    return {corner(place.x, place.y), corner(place.x + place.width, place.y + place.height) - QPoint(1, 1)};
}

Twips toTwips(int pixels)
{
    return {pixels / pixelsPerTwip()};
}

QFont designFont(Weight weight, double points)
{
    QFont font(Typeface);
    // The conversion truncates; 0.1 keeps a product just short of a whole number, such as 10.9999,
    // from losing a pixel.
    font.setPixelSize(int(fromPoints(points).count * pixelsPerTwip() + 0.1));
    font.setBold(weight == Weight::Bold);
    return font;
}

} // namespace morvek

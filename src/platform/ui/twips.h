#pragma once

#include "platform/map/units.h"

#include <QFont>
#include <QRect>

namespace morvek {

/// A control's place within its container, in twips.
struct Place {
    int x;
    int y;
    int width;
    int height;
};

enum class Weight { Normal, Bold };

/// Fixes how many pixels a twip is, so that `design` just fits into `room`. Fonts and symbols follow.
void settleTwips(Place design, QSize room);

double pixelsPerTwip();
int toPixels(Twips length);
QRect toPixels(Place place);
Twips toTwips(int pixels);

QFont designFont(Weight weight = Weight::Normal, double points = 8.25);

} // namespace morvek

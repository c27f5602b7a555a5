#pragma once

#include "platform/data/geometry.h"

#include <vector>

namespace morvek {

using Polyline = std::vector<MapPoint>;

/// What lies of a polygon's ring within `window`; where the ring leaves it, the result follows its border.
Polyline clipRing(Polyline ring, const MapRectangle& window);

/// The stretches of a line that lie within `window`.
std::vector<Polyline> clipLine(const Polyline& line, const MapRectangle& window);

} // namespace morvek

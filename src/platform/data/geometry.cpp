/*
 * Computes with map rectangles whose edges belong to them. Scaling and fitting to a ratio rebuild
 * the rectangle about its centre, so they need one that is not empty.
 */
#include "platform/data/geometry.h"

#include <algorithm>

namespace morvek {

MapRectangle MapRectangle::around(MapPoint centre, double width, double height)
{
    return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
}

bool MapRectangle::contains(const MapRectangle& other) const
{
    return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
}

bool MapRectangle::intersects(const MapRectangle& other) const
{
    return other.right >= left && other.left <= right && other.top >= bottom && other.bottom <= top;
}

void MapRectangle::include(MapPoint point)
{
    include({point.x, point.y, point.x, point.y});
}

// Left and bottom of an empty rectangle are plus infinity, right and top minus infinity: the first
// include takes over the other's edges, and including an empty one changes nothing.
void MapRectangle::include(const MapRectangle& other)
{
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

MapRectangle MapRectangle::ScaleRectangle(double factor) const
{
    return around(centre(), width() * factor, height() * factor);
}

MapRectangle MapRectangle::grownBy(double margin) const
{
    return {left - margin, bottom - margin, right + margin, top + margin};
}

MapRectangle MapRectangle::withAspect(double ratio) const
{
    // 100 by 100 becomes 200 by 100 at ratio 2, and 100 by 200 at ratio 0.5.
    const double fittingWidth = std::max(width(), height() * ratio);
    return around(centre(), fittingWidth, fittingWidth / ratio);
}

} // namespace morvek

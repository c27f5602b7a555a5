/*
 * Cuts lines and rings to a rectangular window, one border at a time, with each border working on
 * what the previous one left. A signed depth, positive towards the inside, lets the same code
 * serve all four sides. A ring stays one closed outline, while a line may fall apart into several
 * stretches.
 */
#include "platform/map/clipping.h"

#include <array>
#include <cmath>

namespace morvek {
namespace {

/// One side of the window.
struct Border {
    double MapPoint::*axis;
    double position;
    double inward;

    /// Negative outside.
    double depthOf(MapPoint point) const { return inward * (point.*axis - position); }

    MapPoint crossing(MapPoint a, MapPoint b) const
    {
        // The ends must lie on opposite sides, or the divisor could be zero. Depths of -2 and 6
        // give t = -2 / -8 = 0.25.
        const double t = depthOf(a) / (depthOf(a) - depthOf(b));
        return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
    }
};

std::array<Border, 4> bordersOf(const MapRectangle& window)
{
    return {{{&MapPoint::x, window.left, 1},
             {&MapPoint::x, window.right, -1},
             {&MapPoint::y, window.bottom, 1},
             {&MapPoint::y, window.top, -1}}};
}

/// Shortens the segment to the window; false if nothing of it is left.
bool clipSegment(MapPoint& a, MapPoint& b, const MapRectangle& window)
{
    for (const Border& border : bordersOf(window)) {
        const bool aOutside = border.depthOf(a) < 0;
        const bool bOutside = border.depthOf(b) < 0;
        if (aOutside && bOutside)
            return false;
        if (aOutside || bOutside)
            (aOutside ? a : b) = border.crossing(a, b);
    }
    return true;
}

} // namespace

Polyline clipRing(Polyline ring, const MapRectangle& window)
{
    for (const Border& border : bordersOf(window)) {
        Polyline kept;
        for (size_t i = 0; i < ring.size(); ++i) {
            const MapPoint from = ring[i];
            // The modulo joins the last point to the first, so the ring needs no repeated closing
            // point.
            const MapPoint to = ring[(i + 1) % ring.size()];
            if (border.depthOf(from) >= 0)
                kept.push_back(from);
            if ((border.depthOf(from) >= 0) != (border.depthOf(to) >= 0))
                kept.push_back(border.crossing(from, to));
        }
        ring = std::move(kept);
    }
    return ring;
}

std::vector<Polyline> clipLine(const Polyline& line, const MapRectangle& window)
{
    std::vector<Polyline> stretches;
    for (size_t i = 1; i < line.size(); ++i) {
        MapPoint from = line[i - 1];
        MapPoint to = line[i];
        if (!clipSegment(from, to, window))
            continue;
        // A segment that starts where the last stretch ended continues it; an unclipped shared
        // point is copied unchanged, so exact comparison works.
        if (stretches.empty() || stretches.back().back() != from)
            stretches.push_back({from});
        stretches.back().push_back(to);
    }
    return stretches;
}

} // namespace morvek

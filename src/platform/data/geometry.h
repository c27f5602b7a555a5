#pragma once

#include <limits>

namespace morvek {

/// In map units, which are metres; y grows to the north.
struct MapPoint {
    double x = 0;
    double y = 0;

    bool operator==(const MapPoint&) const = default;
};

/// In map units. A new rectangle is empty and grows by `include`.
struct MapRectangle {
    double left = std::numeric_limits<double>::infinity();
    double bottom = left;
    double right = -left;
    double top = -left;

    static MapRectangle around(MapPoint centre, double width, double height);

    bool isEmpty() const { return left > right; }
    double width() const { return right - left; }
    double height() const { return top - bottom; }
    MapPoint centre() const { return {(left + right) / 2, (bottom + top) / 2}; }

    /// The linear size by which two extents are compared.
    double RectDimension() const { return width(); }

    bool contains(MapPoint p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    bool contains(const MapRectangle& other) const;
    bool intersects(const MapRectangle& other) const;

    void include(MapPoint point);
    void include(const MapRectangle& other);

    /// Scaled about its centre.
    [[nodiscard]] MapRectangle ScaleRectangle(double factor) const;
    [[nodiscard]] MapRectangle grownBy(double margin) const;
    /// The smallest rectangle of that width-to-height ratio which holds this one.
    [[nodiscard]] MapRectangle withAspect(double ratio) const;

    bool operator==(const MapRectangle&) const = default;
};

} // namespace morvek

#pragma once

#include "platform/data/geometry.h"
#include "platform/map/units.h"

#include <QRectF>

namespace morvek {

/// From map units and twips to the units of a paint device, whose y grows downwards.
class ViewTransform {
public:
    /// `extent` fills `area`, which has the same proportions and stands for `designWidth`.
    ViewTransform(const MapRectangle& extent, const QRectF& area, Twips designWidth)
        : m_extent(extent), m_area(area), m_perMetre(area.width() / extent.width()),
          m_perTwip(area.width() / designWidth.count)
    {
    }

    const QRectF& area() const { return m_area; }

    double unitsPerMetre() const { return m_perMetre; }

    double toDevice(Twips length) const { return length.count * m_perTwip; }

    QPointF toDevice(MapPoint point) const
    {
        return {m_area.left() + (point.x - m_extent.left) * m_perMetre,
                m_area.top() + (m_extent.top - point.y) * m_perMetre};
    }

    MapPoint toMap(QPointF point) const
    {
        return {m_extent.left + (point.x() - m_area.left()) / m_perMetre,
                m_extent.top - (point.y() - m_area.top()) / m_perMetre};
    }

    double toMap(Twips length) const { return toDevice(length) / m_perMetre; }

    /// The part of the map that is seen, and `margin` around it.
    MapRectangle extent(Twips margin = {}) const { return m_extent.grownBy(toMap(margin)); }

private:
    MapRectangle m_extent;
    QRectF m_area;
    double m_perMetre;
    double m_perTwip;
};

} // namespace morvek

#pragma once

#include "platform/map/layers.h"
#include "platform/map/view_transform.h"

#include <span>

class QPainter;

namespace morvek {

/// The one drawing path, for screen, paper, metafile and bitmap: the visible layers from the bottom up on a
/// white ground, then their labels, none of which touches a `covered` place. `painter` works in plain device
/// units.
void drawMap(QPainter& painter, const ViewTransform& view, const MapLayerList& layers,
             std::span<const MapRectangle> covered = {});

/// A map as it stands in its window, ready to be drawn at any size.
struct MapPicture {
    const MapLayerList& layers;
    MapRectangle extent;
    Twips designWidth;
    std::vector<MapRectangle> covered; ///< by controls that lie over the map on screen

    double aspect() const { return extent.width() / extent.height(); }
    void draw(QPainter& painter, const QRectF& area) const
    {
        drawMap(painter, {extent, area, designWidth}, layers, covered);
    }
};

} // namespace morvek

#pragma once

#include "platform/map/labels.h"

#include <optional>

class QPainter;

namespace morvek {

/// The one drawing path, for screen, paper, metafile and bitmap: the visible layers from the bottom up on a
/// white ground, then `labels`. `painter` works in plain device units.
void drawMap(QPainter& painter, const ViewTransform& view, const MapLayerList& layers,
             const LabelPlacement& labels);

/// A map as it stands in its window, ready to be drawn at any size.
struct MapPicture {
    const MapLayerList& layers;
    MapRectangle extent;
    Twips designWidth;
    /// As they were placed where the map is seen; without them they are placed for each drawing.
    std::optional<LabelPlacement> labels;

    double aspect() const { return extent.width() / extent.height(); }
    void draw(QPainter& painter, const QRectF& area) const;
};

} // namespace morvek

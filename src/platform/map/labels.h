#pragma once

#include "platform/map/layers.h"
#include "platform/map/view_transform.h"

#include <span>

class QPainter;

namespace morvek {

/// Writes the labels of all visible layers that have a `LabelRenderer`, so that no two overlap and none
/// touches a `covered` place.
void drawLabels(QPainter& painter, const ViewTransform& view, const MapLayerList& layers,
                std::span<const MapRectangle> covered);

} // namespace morvek

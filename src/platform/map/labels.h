#pragma once

#include "platform/map/layers.h"
#include "platform/map/view_transform.h"

class QPainter;

namespace morvek {

/// Writes the labels of all visible layers that have a `LabelRenderer`, so that no two overlap.
void drawLabels(QPainter& painter, const ViewTransform& view, const MapLayerList& layers);

} // namespace morvek

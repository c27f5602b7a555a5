#pragma once

#include "platform/map/symbology.h"
#include "platform/map/view_transform.h"

class QPainter;

namespace morvek {

/// On an image each symbol is drawn once and then stamped; other devices get true shapes.
void drawMarkers(QPainter& painter, const ViewTransform& view, const std::vector<Site>& sites,
                 const Symbology& symbology);

} // namespace morvek

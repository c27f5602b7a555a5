#pragma once

#include "platform/map/drawing.h"

#include <QImage>

namespace morvek {

QImage imageOf(const MapPicture& map, QSize pixels);

void writeBitmap(const MapPicture& map, const QString& path, QSize pixels);

/// `scale` times as large as the map is designed.
void writeMetafile(const MapPicture& map, const QString& path, double scale);

} // namespace morvek

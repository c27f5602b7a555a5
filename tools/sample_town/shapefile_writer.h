#pragma once

#include "sample_town/table.h"

#include <QPolygonF>

namespace morvek::sample {

/// The parts of one record. A polygon's rings may be open and may run either way; none makes a null shape.
using Shape = QList<QPolygonF>;

/// `stem` has no extension; `shapeType` is one of shapelib's. Texts are written in Windows-1252 and must keep
/// to its Latin-1 letters. Throws if a file cannot be written.
void writeShapefile(const QString& stem, int shapeType, const std::vector<Shape>& shapes, const Table& table);

} // namespace morvek::sample

#pragma once

#include "platform/map/symbol.h"

#include <QString>

#include <variant>
#include <vector>

namespace morvek {

/// Every record in its layer's own symbol.
struct LayerSymbol {};

struct Category {
    QString value;
    MapSymbol symbol;
};

/// A symbol per value of a field. On a field that the layer lacks, every record gets the default symbol.
struct CategoryRenderer {
    QString Field;
    std::vector<Category> categories;
    MapSymbol DefaultSymbol = NotDrawn;
};

/// A symbol per class of numbers. A number lies in the class of the first break above it, or in the last
/// class; a record without a number is not drawn. Without breaks the layer's own symbol is drawn.
struct RangeRenderer {
    QString Field;
    std::vector<double> Breaks;
    std::vector<MapSymbol> Symbols; ///< one more than breaks
};

struct LabelFont {
    double Size; ///< points
    bool Bold = false;
};

/// Writes a field's text along each line, or beside each point's own marker, wherever there is room.
struct LabelRenderer {
    QString Field;
    LabelFont TextSymbol;
};

using Renderer = std::variant<LayerSymbol, CategoryRenderer, RangeRenderer, LabelRenderer>;

} // namespace morvek

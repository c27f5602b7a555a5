#pragma once

#include "platform/map/layers.h"

namespace morvek {

/// What a layer's renderer has decided for one drawing: the symbol of each record.
struct Symbology {
    std::vector<MapSymbol> symbols;
    const Column* column = nullptr;    ///< null: every record has symbol 0
    std::vector<size_t> symbolOfValue; ///< by distinct value of the column

    size_t indexOf(RecordIndex record) const
    {
        return column ? symbolOfValue[column->valueIndexOf[record]] : 0;
    }
};

Symbology symbologyOf(const ShapeLayer& layer);

} // namespace morvek

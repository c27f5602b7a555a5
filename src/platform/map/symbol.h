#pragma once

#include "platform/map/units.h"

namespace morvek {

enum class MarkerForm { Kreis, Quadrat, Dreieck };

/// One step of `MapSymbol::Size`.
inline constexpr Twips SymbolUnit = 15_twips;

/// How a record is drawn. Its layer's shape type makes it a marker, a line or a fill.
struct MapSymbol {
    Colour Color = 0xC0C0C0_bgr;
    int Size = 1; ///< a marker's or a line's width in symbol units; 0 draws nothing
    MarkerForm SymbolStyle = MarkerForm::Quadrat;
    bool Outline = true;
    Colour OutlineColor = 0x202020_bgr;

    constexpr MapSymbol withSize(int size) const { return {Color, size, SymbolStyle, Outline, OutlineColor}; }
    constexpr MapSymbol withOutline(Colour colour) const { return {Color, Size, SymbolStyle, true, colour}; }
    constexpr MapSymbol withoutOutline() const { return {Color, Size, SymbolStyle, false, OutlineColor}; }

    auto operator<=>(const MapSymbol&) const = default;
};

inline constexpr MapSymbol NotDrawn{.Size = 0};

constexpr MapSymbol kreis(Colour colour, int size)
{
    return {colour, size, MarkerForm::Kreis};
}

constexpr MapSymbol quadrat(Colour colour, int size)
{
    return {colour, size, MarkerForm::Quadrat};
}

constexpr MapSymbol dreieck(Colour colour, int size)
{
    return {colour, size, MarkerForm::Dreieck};
}

} // namespace morvek

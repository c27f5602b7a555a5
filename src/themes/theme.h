#pragma once

#include "platform/map/renderer.h"
#include "themes/class_limits.h"

namespace morvek {

struct ThemeCategory {
    QString value;
    MapSymbol symbol;
    /// The legend's wording, where it is not the value itself. Neighbours with the same wording share a row.
    QString rowText = value;
};

/// Draws the houses whose field holds one of the values, and no others.
struct ValueMapTheme {
    QString field;
    std::vector<ThemeCategory> categories;

    ValueMapTheme onField(const QString& other) const;
    ValueMapTheme withSize(int size) const;
    ValueMapTheme withForm(MarkerForm form) const;
    ValueMapTheme withColour(const QString& value, Colour colour) const;
};

using ClassSymbols = std::array<MapSymbol, ClassCount>;
using ClassSizes = std::array<int, ClassCount>;

/// Draws a number in seven classes. A value equal to a break lies in the class above it; values below the
/// first break are not drawn.
struct ClassBreakTheme {
    QString field;
    double firstBreak;
    Limits defaultBreaks;
    ClassSymbols symbols;

    ClassBreakTheme onField(const QString& other) const;
    ClassBreakTheme withSize(int size) const;
};

struct LabelTheme {
    QString field;
    double fontSize;
};

using Theme = std::variant<ValueMapTheme, ClassBreakTheme, LabelTheme>;

/// A limit that was typed and is a number replaces its own default break.
Renderer rendererOf(const Theme& theme, const LimitTexts& limits = NoLimits);

/// Squares from cyan to red: the colours of all amounts and counts.
ClassSymbols risingClasses(const ClassSizes& sizes);

} // namespace morvek

#pragma once

#include "themes/theme.h"

namespace morvek {

struct LegendRow {
    MapSymbol symbol;
    QString text;
};

/// What the legend window shows.
struct Legend {
    QString title;
    Twips height; ///< of the window, frame included
    std::vector<LegendRow> rows;
};

/// The theme's own symbols, each beside its value.
Legend legendOf(const ValueMapTheme& theme, const QString& title, Twips height);

/// Seven classes, each beside its text; one without a text can hold no value and shows no symbol.
Legend legendOf(const ClassSymbols& symbols, const QString& title, Twips height, const QStringList& rows);

// What the tax themes and the numeric query have in common.
inline constexpr ClassSizes CountSizes{4, 5, 6, 7, 8, 9, 10};
inline constexpr ClassSizes AmountLegendSizes{4, 5, 6, 7, 8, 9, 12};
inline constexpr Limits CountLimits{2, 3, 4, 5, 6, 7};
inline const QStringList CountRows{"1", "2", "3", "4", "5", "6", "über 6"};

} // namespace morvek

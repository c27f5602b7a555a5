/*
 * Draws tax amounts in seven classes of coloured squares. The themes are constants, while their
 * legends are made on call, because limits typed in the window replace the fixed row texts.
 */
#pragma once

#include "themes/tax_buildings/class_legend.h"

namespace morvek {

// An amount of 99 gets the square of size 4, and 100 already the one of size 6.
inline const ClassBreakTheme SteuerGebThemaHundersterPfennig{
    .field = "Hunderster",
    .firstBreak = 1,
    .defaultBreaks = {100, 500, 750, 1000, 1500, 2000},
    .symbols = risingClasses({4, 6, 7, 8, 9, 10, 11}),
};

inline const ClassBreakTheme SteuerGebThemaHundersterPfennigLand =
    SteuerGebThemaHundersterPfennig.onField("Hunderst_1");

inline Legend PfennigZeichenerklaerung(const WindowTexts& texts)
{
    // The title is the menu entry's present text. While that is still the plain caption, it names
    // no tax, and the column's name is used instead.
    const QString& entry = texts.menus[SteuerGebaeude];
    // The legend has sizes of its own; it matches the map by colour, since both sides get their
    // colours from risingClasses.
    return legendOf(risingClasses(AmountLegendSizes),
                    entry == MenuCaptions[SteuerGebaeude] ? texts.column : entry, 3225_twips,
                    classRows(texts, {"1 - 99", "100- 499", "500 - 749", "750 - 999", "1000 - 1499",
                                      "1500 - 1999", "über 2000"}));
}

inline const ClassBreakTheme SteuerGebThemaSchoss{
    .field = "Schoss",
    .firstBreak = 1,
    .defaultBreaks = {25, 50, 75, 100, 125, 150},
    .symbols = risingClasses(CountSizes),
};

inline Legend SchossZeichenerklaerung(const WindowTexts& texts)
{
    // The fixed rows restate the default breaks: 24 ends the first class and 25 opens the second.
    return legendOf(
        risingClasses(AmountLegendSizes), "Schossveranlagung 1602/03", 3255_twips,
        classRows(texts, {"1 - 24", "25 - 49", "50 - 74", "75 - 99", "100 - 124", "125 - 149", "über 149"}));
}

} // namespace morvek

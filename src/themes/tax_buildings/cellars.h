/*
 * Marks houses by their hall and cellar fields, again as constant themes with legends. Where a
 * field holds a small number, its values are listed one by one with a square for each, while the
 * Doernskell field is drawn in the number classes taken over from buildings.h.
 */
#pragma once

#include "themes/tax_buildings/buildings.h"

namespace morvek {

// The third entry is the legend's wording; without it the row would read "1".
inline const ValueMapTheme SteuerGebThemaSaal{
    .field = "Saal",
    .categories = {{"1", quadrat(0xFFFF00_bgr, 7), "Saal"}},
};

inline const Legend SteuerGebZeichenerklSaal = legendOf(SteuerGebThemaSaal, "Saal", 1000_twips);

// A copy with the same breaks and symbols on another field. A later change to the building count
// theme changes this one too.
inline const ClassBreakTheme SteuerGebThemaDoernskeller = SteuerGebThemaGebaeudeAnzahl.onField("Doernskell");

inline const Legend SteuerGebZeichenerklDoernskeller =
    legendOf(SteuerGebThemaDoernskeller.symbols, "Dörnskeller", 2855_twips, CountRows);

// Values are matched as listed, not as ranges: a house with 3 in this field would get no symbol.
inline const ValueMapTheme SteuerGebThemaGotteskeller{
    .field = "Gotteskell",
    .categories = {{"1", quadrat(0xFFFF00_bgr, 7)}, {"2", quadrat(0xC0DCC0_bgr, 10)}},
};

inline const Legend SteuerGebZeichenerklGotteskeller =
    legendOf(SteuerGebThemaGotteskeller, "Gotteskeller", 1500_twips);

inline const ValueMapTheme SteuerGebThemaKeller{
    .field = "Keller",
    .categories = {{"1", quadrat(0xFFFF00_bgr, 7)},
                   {"2", quadrat(0xC0DCC0_bgr, 10)},
                   {"3", quadrat(0x00FF00_bgr, 12)}},
};

inline const Legend SteuerGebZeichenerklKeller = legendOf(SteuerGebThemaKeller, "Keller", 1855_twips);

// Size grows with the number as well as colour changing, from 4 for one to 12 for six, so the
// amount can be read without the legend.
inline const ValueMapTheme SteuerGebThemaWohnkeller{
    .field = "Wohnkeller",
    .categories = {{"1", quadrat(0xFFFF00_bgr, 4)},
                   {"2", quadrat(0xC0DCC0_bgr, 6)},
                   {"3", quadrat(0x00FF00_bgr, 8)},
                   {"4", quadrat(0x00FFFF_bgr, 9)},
                   {"5", quadrat(0x0080FF_bgr, 10)},
                   {"6", quadrat(0x000080_bgr, 12)}},
};

inline const Legend SteuerGebZeichenerklWohnkeller =
    legendOf(SteuerGebThemaWohnkeller, "Wohnkeller", 2555_twips);
inline const Legend SteuerGebZeichenerklWeinkeller =
    legendOf(SteuerGebThemaWohnkeller, "Weinkeller", 2555_twips);

} // namespace morvek

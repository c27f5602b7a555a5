/*
 * Derives the themes that are drawn on top of one another from the single themes. Each is a
 * changed copy, so the single themes keep their own sizes and colours. The included headers must
 * come first, because these constants are built from theirs.
 */
#pragma once

#include "themes/professions/professions.h"
#include "themes/tax_buildings/buildings.h"
#include "themes/tax_buildings/owners.h"

// The lower a theme lies in its combination, the larger its symbols: each house shows them one within
// another.

namespace morvek {

inline const ValueMapTheme KombiThemaOberberuf2 = Beruf2ThemaObergruppen.withSize(12);
// The source mixes triangles of size 7 with circles of size 6; here only the colour still tells
// the kinds apart.
inline const ValueMapTheme KombiThemaGebaeudeart =
    SteuerGebThemaGebaeudeart.withForm(MarkerForm::Dreieck).withSize(11);
inline const ValueMapTheme KombiThemaGeschlecht = WeitereThemaGeschlecht.withSize(11);
inline const ValueMapTheme KombiThemaPolitAmt = WeitereThemaPolitAmt.withSize(11);
inline const ClassBreakTheme KombiThemaBesitzVon = WeitereThemaBesitzVon.withSize(10);

// Already all triangles through its source. The sizes nest as 6, 9, 11 and 13 from this theme to
// KombiThemaGebZus3.
inline const ValueMapTheme KombiThemaGebaeudeartInnen = KombiThemaGebaeudeart.withSize(6);
inline const ValueMapTheme KombiThemaGebZus1 = SteuerGebThemaGebZus1.withSize(9);
inline const ValueMapTheme KombiThemaGebZus2 = SteuerGebThemaGebZus2.withSize(11);
// "Hof" takes the colour it has in SteuerGebThemaGebaeudeart, and "Scheune/Garten" takes the one
// "Hof" had before.
inline const ValueMapTheme KombiThemaGebZus3 = SteuerGebThemaGebZus3.withSize(13)
                                                   .withColour("Hof", 0xC0DCC0_bgr)
                                                   .withColour("Scheune/Garten", 0x008080_bgr);

} // namespace morvek

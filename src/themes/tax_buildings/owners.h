/*
 * Marks houses by what is known of their owners: offices, sex, the years in which ownership began
 * and ended, and surname. The value themes have constant legends. The legends of the two year
 * themes are functions instead, since their title and rows depend on the window's texts at the
 * time of the call.
 */
#pragma once

#include "themes/tax_buildings/class_legend.h"

namespace morvek {

inline const ValueMapTheme WeitereThemaPolitAmt{
    .field = "PolitAmt1",
    .categories = {{"Bürgermeister", quadrat(0x0000FF_bgr, 7)},
                   {"Ratsherr", quadrat(0x0080FF_bgr, 7)},
                   {"Ratssekretär", quadrat(0x404080_bgr, 7)},
                   {"Hundertmann", quadrat(0x00FFFF_bgr, 7)}},
};

inline const Legend WeitereZeichenerklPolitAmt =
    legendOf(WeitereThemaPolitAmt, "Erstes politisches Amt", 2000_twips);

inline const ValueMapTheme WeitereThemaSonstAmt{
    .field = "SonstAmt1",
    .categories = {{"Mitglied der Schifferkompanie", quadrat(0x404080_bgr, 7)},
                   {"Ältermann der Schifferkompanie", quadrat(0x0000FF_bgr, 7)},
                   {"Korporal der ... Fahne", quadrat(0x00FFFF_bgr, 7)},
                   {"Kapitän der ... Fahne", quadrat(0x0080FF_bgr, 7)},
                   {"Mitglied des Wikergelags", quadrat(0x00FF00_bgr, 7)}},
};

inline const Legend WeitereZeichenerklSonstAmt =
    legendOf(WeitereThemaSonstAmt, "Erstes sonstiges Amt", 2500_twips);

inline const ValueMapTheme WeitereThemaGeschlecht{
    .field = "Geschlecht",
    .categories = {{"Frau", dreieck(0x0000FF_bgr, 7)}, {"Mann", dreieck(0xFFFF00_bgr, 7)}},
};

inline const Legend WeitereZeichenerklGeschlecht = legendOf(WeitereThemaGeschlecht, "Geschlecht", 1500_twips);

// Shared by both year themes and their legends. All squares have size 7, so only the colour tells
// the class, unlike risingClasses, where the size can grow too.
inline constexpr ClassSymbols YearClasses{
    quadrat(0x0000FF_bgr, 7), quadrat(0x000080_bgr, 7), quadrat(0x0080FF_bgr, 7), quadrat(0x00FFFF_bgr, 7),
    quadrat(0x00FF00_bgr, 7), quadrat(0xFFFF00_bgr, 7), quadrat(0xC0DCC0_bgr, 7)};

// The last break is 1599, not 1600: 1598 still falls in the sixth class, while 1599 opens the
// seventh. The row texts "1590 - 1598" and "nach 1598" below follow from that.
inline const ClassBreakTheme WeitereThemaBesitzVon{
    .field = "Besitz_von",
    .firstBreak = 1540,
    .defaultBreaks = {1550, 1560, 1570, 1580, 1590, 1599},
    .symbols = YearClasses,
};

inline Legend WeitereZeichenerklBesitzVon(const WindowTexts& texts)
{
    // The fixed rows spell out the theme's default breaks and must be changed with them; they are
    // used when classRows finds no full set of typed limits.
    return legendOf(YearClasses, texts.menus[WeitereThemen], 3000_twips,
                    classRows(texts, {"1540 - 1549", "1550 - 1559", "1560 - 1569", "1570 - 1579",
                                      "1580 - 1589", "1590 - 1598", "nach 1598"}));
}

// The first class is only five years wide, 1605 to 1609. A house with 1604 is not drawn, and 1610
// already belongs to the second class.
inline const ClassBreakTheme WeitereThemaBesitzBis{
    .field = "Besitz_bis",
    .firstBreak = 1605,
    .defaultBreaks = {1610, 1620, 1630, 1640, 1650, 1660},
    .symbols = YearClasses,
};

inline Legend WeitereZeichenerklBesitzBis(const WindowTexts& texts)
{
    return legendOf(YearClasses, texts.menus[WeitereThemen], 3000_twips,
                    classRows(texts, {"1605 - 1609", "1610 - 1619", "1620 - 1629", "1630 - 1639",
                                      "1640 - 1649", "1650 - 1659", "nach 1659"}));
}

// Has no classes, so typed limits have no effect on it.
inline const LabelTheme WeitereThemaNachnamen{.field = "Nachname", .fontSize = 9};

} // namespace morvek

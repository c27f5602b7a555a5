#pragma once

#include "themes/legend.h"

namespace morvek {

struct SubGroup {
    QString name; ///< as the register spells it
    Colour colour;
    QString rowText = name;
};

/// One of the 29 groups. The first and the second profession are drawn alike, on their own fields.
struct ProfessionGroup {
    QString name;
    MapSymbol symbol; ///< in the overview of all groups; its form tells the sector
    Twips legendHeight;
    std::vector<SubGroup> subGroups;
    QString legendTitle = name;

    ValueMapTheme subGroupTheme(const QString& field) const;
};

/// In the order of the menus and of the overview's legend.
const std::vector<ProfessionGroup>& professionGroups();

ValueMapTheme groupOverview(const QString& field);

inline const ValueMapTheme Beruf1ThemaObergruppen = groupOverview("Oberberuf1");
inline const ValueMapTheme Beruf2ThemaObergruppen = groupOverview("Oberberuf2");
inline const Legend BerufZeichenerklObergruppen =
    legendOf(Beruf1ThemaObergruppen.withSize(7), "Berufsobergruppen", 9966_twips);

} // namespace morvek

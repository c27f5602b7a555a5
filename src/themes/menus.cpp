/*
 * Builds the entries of the five theme menus, each tying a menu text to its map layers, its
 * legend, its effect on the numeric query and, for some, a query column. Small helpers fill in the
 * common shapes, and one builder per menu assembles them. entriesOf gathers the results once and
 * hands out references to them, which legendFor searches by text and column.
 */
#include "themes/menus.h"

#include "themes/professions/professions.h"
#include "themes/tax_buildings/cellars.h"
#include "themes/tax_buildings/combinations.h"
#include "themes/tax_buildings/taxes.h"

namespace morvek {
namespace {

// The menu text doubles as the caption of the one layer. The empty reset leaves all four flags
// false, so the entry keeps the numeric query unless resettingTheQuery overwrites it. An empty
// column never matches in legendFor.
MenuEntry single(const QString& text, const Theme& theme, const std::optional<LegendSource>& legend,
                 const QString& column = {})
{
    return {text, {{text, theme}}, legend, {}, column};
}

// Overwrites the reset of every entry passed in, so an entry that needs a different one can't go
// through here.
std::vector<MenuEntry> resettingTheQuery(std::vector<MenuEntry> entries)
{
    for (MenuEntry& entry : entries)
        entry.numericQuery = QueryReset;
    return entries;
}

// Both profession menus get the same texts and legends; only the fields their themes read differ.
// The entries aren't passed through resettingTheQuery, so a pick here keeps the numeric query.
std::vector<MenuEntry> professionMenu(const ValueMapTheme& overview, const QString& subGroupField)
{
    std::vector<MenuEntry> entries{
        single("Berufsobergruppen insgesamt", overview, BerufZeichenerklObergruppen)};
    for (const ProfessionGroup& group : professionGroups()) {
        const ValueMapTheme theme = group.subGroupTheme(subGroupField);
        // The legend is derived from the same theme that draws the layer, so symbols and rows
        // can't drift apart.
        entries.push_back(single(group.name, theme, legendOf(theme, group.legendTitle, group.legendHeight)));
    }
    return entries;
}

// legend_choice.cpp looks up "Keller" and "Dörnskeller" by these exact texts and rotates the first
// in front of the second. Both must stay, with "Dörnskeller" earlier: it is at index 10 and
// "Keller" at 12, and after the rotation "Keller" is at 10, "Dörnskeller" at 11 and "Gotteskeller"
// at 12.
std::vector<MenuEntry> taxAndBuildingMenu()
{
    return resettingTheQuery({
        single("Hunderster Pfennig (Gesamtvermögen)", SteuerGebThemaHundersterPfennig,
               PfennigZeichenerklaerung, "Hunderster"),
        single("Hunderster Pfennig (ländl. Grundbesitz)", SteuerGebThemaHundersterPfennigLand,
               PfennigZeichenerklaerung, "Hunderst_1"),
        single("Schossveranlagung", SteuerGebThemaSchoss, SchossZeichenerklaerung, "Schoss"),
        single("Gebäudeklasse", SteuerGebThemaGebaeudeklasse, SteuerGebZeichenerklGebaeudeklasse),
        single("Gebäudeart", SteuerGebThemaGebaeudeart, SteuerGebZeichenerklGebaeudeart),
        single("Zusätzliche Gebäude(1)", SteuerGebThemaGebZus1, SteuerGebZeichenerklGebZus1),
        single("Zusätzliche Gebäude(2)", SteuerGebThemaGebZus2, SteuerGebZeichenerklGebZus2),
        single("Zusätzliche Gebäude(3)", SteuerGebThemaGebZus3, SteuerGebZeichenerklGebZus3),
        single("Anzahl der Gebäude", SteuerGebThemaGebaeudeAnzahl, SteuerGebZeichenerklGebaeudeAnzahl,
               "GebartAnz"),
        single("Saal", SteuerGebThemaSaal, SteuerGebZeichenerklSaal, "Saal"),
        single("Dörnskeller", SteuerGebThemaDoernskeller, SteuerGebZeichenerklDoernskeller, "Doernskell"),
        single("Gotteskeller", SteuerGebThemaGotteskeller, SteuerGebZeichenerklGotteskeller, "Gotteskell"),
        single("Keller", SteuerGebThemaKeller, SteuerGebZeichenerklKeller, "Keller"),
        single("Wohnkeller", SteuerGebThemaWohnkeller, SteuerGebZeichenerklWohnkeller, "Wohnkeller"),
    });
}

// "Nachnamen" has no legend, so legendFor passes over it and goes on asking; if nothing later
// matches either, the text that there is no legend appears.
std::vector<MenuEntry> furtherMenu()
{
    return resettingTheQuery({
        single("Erstes politisches Amt", WeitereThemaPolitAmt, WeitereZeichenerklPolitAmt),
        single("Erstes sonstiges Amt", WeitereThemaSonstAmt, WeitereZeichenerklSonstAmt),
        single("Geschlecht", WeitereThemaGeschlecht, WeitereZeichenerklGeschlecht),
        single("Besitz von", WeitereThemaBesitzVon, WeitereZeichenerklBesitzVon, "Besitz_von"),
        single("Besitz bis", WeitereThemaBesitzBis, WeitereZeichenerklBesitzBis, "Besitz_bis"),
        single("Nachnamen", WeitereThemaNachnamen, std::nullopt),
    });
}

// The profession layer comes first and so lies on top of the outer theme. The legend explains the
// profession symbols only, not those of the outer layer.
MenuEntry aroundProfession(const QString& caption, const Theme& outer, NumericReset numericQuery = QueryReset)
{
    return {"Berufsobergr1/" + caption,
            {{"Berufsobergr1", Beruf1ThemaObergruppen}, {caption, outer}},
            BerufZeichenerklObergruppen,
            numericQuery};
}

std::vector<MenuEntry> combinationMenu()
{
    // "Besitz von" spells out its reset because it also closes the class panel, which QueryReset
    // leaves open.
    return {
        aroundProfession("Berufsobergr2", KombiThemaOberberuf2),
        aroundProfession("Gebäudeart", KombiThemaGebaeudeart),
        aroundProfession("Geschlecht", KombiThemaGeschlecht),
        aroundProfession("Erstes pol. Amt", KombiThemaPolitAmt),
        aroundProfession("Besitz von", KombiThemaBesitzVon,
                         {.column = true, .maximum = true, .limits = true, .closesPanel = true}),
        {"Gebäudeart/Zusätzliche Gebäude",
         {{"Gebäudeart", KombiThemaGebaeudeartInnen},
          {"Zusätzliche Gebäude(1)", KombiThemaGebZus1},
          {"Zusätzliche Gebäude(2)", KombiThemaGebZus2},
          {"Zusätzliche Gebäude(3)", KombiThemaGebZus3}},
         SteuerGebZeichenerklGebaeudeart,
         QueryReset},
    };
}

} // namespace

// The references stay valid until the program ends, which legendFor relies on when it collects
// pointers to entries. MenuCount is not a menu and would index past the end.
const std::vector<MenuEntry>& entriesOf(Menu menu)
{
    // The order must follow the enum Menu, since the enumerator is the index: ErsterBeruf is 0,
    // Themenkombinationen 4.
    static const std::array<std::vector<MenuEntry>, MenuCount> menus{
        professionMenu(Beruf1ThemaObergruppen, "Untergr1"),
        professionMenu(Beruf2ThemaObergruppen, "Untergr2"), taxAndBuildingMenu(), furtherMenu(),
        combinationMenu()};
    return menus[menu];
}

} // namespace morvek

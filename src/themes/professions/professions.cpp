/*
 * Holds the table of profession groups with their sub-groups and derives two kinds of map theme
 * from it. groupOverview gives one category per group, and subGroupTheme gives one category per
 * sub-group of a single group. Both read the same table, so an entry added there reaches the
 * overview, the maps and the menus built from it. A group's symbol carries its shape over to its
 * sub-groups, and its outline colour decides whether they are outlined.
 */
#include "themes/professions/professions.h"

namespace morvek {
namespace {

// Used by the group symbols in the table, while the sub-groups on a group's own map are drawn one
// size larger.
constexpr int OverviewSize = 6;
constexpr int SubGroupSize = 7;
// As an outline colour this is also a signal: subGroupTheme compares against it to recognise the
// groups made by noTrade. Changing it in one place only would bring the outlines back on those
// maps.
constexpr Colour White = 0xFFFFFF_bgr;

// The three shape helpers differ only in the symbol function they call. The choice matters beyond
// the overview, because subGroupTheme takes over the style of the group's symbol, though not its
// colour or size.
constexpr MapSymbol primary(Colour colour)
{
    return dreieck(colour, OverviewSize);
}

constexpr MapSymbol craft(Colour colour)
{
    return quadrat(colour, OverviewSize);
}

constexpr MapSymbol service(Colour colour)
{
    return kreis(colour, OverviewSize);
}

/// A group that names no trade recedes: a white outline in the overview, and none on its own map.
constexpr MapSymbol noTrade(Colour colour)
{
    // Starting from service gives these groups the same shape as the service groups, so only the
    // outline sets them apart.
    return service(colour).withOutline(White);
}

} // namespace

// Each entry gives the name, the overview symbol, the legend height, the sub-groups and, where it
// differs from the name, the legend title. Names are the category values and the menu texts, so a
// fuller wording belongs in the title or in a sub-group's third field: "Kommun. Justiz" stays the
// value while its row reads "Kommunale Justiz". Heights are set by hand and don't follow from the
// row count: "Bewirtung" and "Staatliche Verwaltung" both have three sub-groups, but 3255 and 1700
// twips. Adding a sub-group means checking the height too.
const std::vector<ProfessionGroup>& professionGroups()
{
    // clang-format off
    static const std::vector<ProfessionGroup> groups{
        {"Gartenbau", primary(0x008000_bgr), 1255_twips, {
            {"Gartenbau allgemein", 0x008000_bgr}}},
        {"Land- und Viehwirtschaft", primary(0xC0DCC0_bgr), 2255_twips, {
            {"Gutswirtschaft", 0x0000FF_bgr},
            {"Landwirtsch. Teilerwerb", 0x00FF00_bgr, "Landwirtschaftlicher Teilerwerb"},
            {"Tierzucht", 0x000080_bgr}},
            "Gutswirtschaft"},
        {"Forstwirtschaft", primary(0x00FF00_bgr), 1255_twips, {
            {"Forstwirtschaft", 0x00FF00_bgr}}},
        {"Fischwirtschaft", primary(0x00FFFF_bgr), 1255_twips, {
            {"Fischfang", 0x00FFFF_bgr}}},

        {"Bauwesen", craft(0x0080FF_bgr), 2000_twips, {
            {"Hausbau", 0x0000FF_bgr},
            {"Schiffbau", 0xFFFF00_bgr},
            {"Tiefbau", 0x000080_bgr}}},
        {"Bekleidung", craft(0xFF0000_bgr), 3855_twips, {
            {"Accessoireproduktion/Bekleidung", 0x00FFFF_bgr},
            {"Färber", 0x0A00D2_bgr},
            {"Hutmacher", 0x808040_bgr},
            {"Kürscher", 0xFFFF00_bgr},
            {"Pantoffelmacher", 0x0080FF_bgr},
            {"Schneider", 0x0000FF_bgr},
            {"Schuster", 0x000080_bgr},
            {"Stricker", 0x92B35B_bgr},
            {"Tuchbereiter", 0x008000_bgr}}},
        {"Chemisches Gewerbe", craft(0x86A5C4_bgr), 1255_twips, {
            {"Chemische Produktion", 0xC0C0C0_bgr}}},
        {"Druck und Papier", craft(0xFFFFFF_bgr), 1255_twips, {
            {"Buchproduktion", 0xFFFFFF_bgr}}},
        {"Holzverarbeitung", craft(0x00FF00_bgr), 1800_twips, {
            {"Holzgefäßproduktion", 0x0000FF_bgr},
            {"Möbelproduktion", 0x0080FF_bgr},
            {"Transportmittelproduktion", 0x404080_bgr}},
            "Holz- und Knochenverarbeitung"},
        {"Leder/Tierproduktion", craft(0x000080_bgr), 1800_twips, {
            {"Beutelmacher", 0x0000FF_bgr},
            {"Gerber", 0x0080FF_bgr},
            {"Riemer", 0x404080_bgr}},
            "Leder- und Tierproduktion"},
        {"Mechanische Berufe", craft(0xFF00FF_bgr), 1400_twips, {
            {"Instrumentenproduktion", 0x000080_bgr},
            {"Uhrmacher", 0x0080FF_bgr}}},
        {"Metallgewerbe", craft(0x0000FF_bgr), 2000_twips, {
            {"Gießer", 0x808080_bgr},
            {"Münzproduktion", 0x0000FF_bgr},
            {"Nadelhersteller", 0x00FFFF_bgr},
            {"Schmiede/Schlosser", 0x404080_bgr}}},
        {"Nahrung/Genussmittel", craft(0x00FFFF_bgr), 2500_twips, {
            {"Backwarenproduktion", 0x0000FF_bgr},
            {"Fleisch/Wurstwarenproduktion", 0x0080FF_bgr},
            {"Grundstoffe Nahrungs-/Genussmitt.", 0x404080_bgr, "Grundstoffe Nahrungs-/Genussmittel"},
            {"Hauhaltslebensmittelproduktion", 0x00FF00_bgr},
            {"Trinkwarenproduktion", 0x00FFFF_bgr}},
            "Nahrung und Genussmittel"},
        {"Steine und Erden", craft(0x808080_bgr), 2000_twips, {
            {"Stein-/Felsverarbeitung", 0x000080_bgr},
            {"Tonverarbeitung", 0x0080FF_bgr},
            {"Ziegelproduktion", 0x0000FF_bgr}}},
        {"Textil", craft(0xFFFF00_bgr), 2000_twips, {
            {"Garnproduktion", 0x00FFFF_bgr},
            {"Leineweber", 0x00FF00_bgr},
            {"Weber", 0xFFFF00_bgr}}},

        {"Bewirtung", service(0x000080_bgr), 3255_twips, {
            {"Gastwirte", 0x0000FF_bgr},
            {"Herbergierer", 0x0080FF_bgr},
            {"Köche", 0x404080_bgr}}},
        {"Freiberufliche Justiz", service(0x00FF00_bgr), 3855_twips, {
            {"Freiberufliche Advokaten", 0x0000FF_bgr},
            {"Freiberufliche Notare", 0x0080FF_bgr},
            {"Freiberufliche Prokuratoren", 0x404080_bgr},
            {"Sonst. Freiberufliche Justiz", 0x00FF00_bgr, "Sonstige freiberufliche Justiz"}}},
        {"Gesundhetsw./Hygiene/Reinigung", service(0xFFFFFF_bgr), 2855_twips, {
            {"Gesundheitswesen", 0x0000FF_bgr},
            {"Hygiene", 0x0080FF_bgr}},
            "Gesundheitswesen/Hygiene/Reinigung"},
        {"Handel", service(0x0000FF_bgr), 3400_twips, {
            {"Handel/Bekleidung u. Textil", 0xFFFF00_bgr},
            {"Handel/Genussmittel", 0x0000FF_bgr},
            {"Handel/Haushaltswaren", 0x404080_bgr},
            {"Handel/Kunst", 0x000080_bgr},
            {"Handel/Lebensmittel", 0x0080FF_bgr},
            {"Handel/Metallwaren", 0xFF00FF_bgr},
            {"Handel/Naturproduktion", 0x00FF00_bgr},
            {"Handel/Tiere", 0x008080_bgr},
            {"Handel/Unspezifisch", 0xC0C0C0_bgr}}},
        {"Haus- u. Hofhaltung/Dienstboten", service(0xC7B7DD_bgr), 1255_twips, {
            {"Bedienung", 0xC7B7DD_bgr}},
            "Haus- und Hofhaltung, Dienstboten"},
        {"Kommunale Verwaltung", service(0xFF00FF_bgr), 2000_twips, {
            {"Kommun. Justiz", 0x000080_bgr, "Kommunale Justiz"},
            {"Kommun. Kämmerei", 0x0080FF_bgr, "Kommunale Kämmerei"},
            {"Magistrat", 0x0000FF_bgr},
            {"Sonst. Kommun. Verwaltung", 0xFF00FF_bgr, "Sonstige kommunale Verwaltung"}}},
        {"Ordnungskräfte", service(0xFFFF00_bgr), 2000_twips, {
            {"Nacht-/Turmwächter", 0x00FFFF_bgr},
            {"Polizeidiener", 0x0080FF_bgr},
            {"Polizeimeister", 0x0000FF_bgr},
            {"Vögte/Marktüberwachung", 0x00FF00_bgr}}},
        {"Religion", service(0x800080_bgr), 1255_twips, {
            {"Lutheraner", 0xFF00FF_bgr}}},
        {"Staatliche Verwaltung", service(0x00FFFF_bgr), 1700_twips, {
            {"Staatliche Münze", 0x0000FF_bgr},
            {"Statthalter", 0x0080FF_bgr},
            {"Sonst. Staatliche Verwaltung", 0x404080_bgr, "Sonstige staatliche Verwaltung"}}},
        {"Transport/Verkehr", service(0x0080FF_bgr), 2000_twips, {
            {"Binnenschifffahrt", 0xFF00FF_bgr},
            {"Landtransport", 0x0080FF_bgr},
            {"Seeschifffahrt", 0x0000FF_bgr}},
            "Transport und Verkehr"},
        {"Wissensch./Kultur/Unterricht", service(0x804000_bgr), 2255_twips, {
            {"Akademiker/Universität", 0x0000FF_bgr},
            {"Gymnasium", 0x0080FF_bgr},
            {"Kunst", 0xFFFF00_bgr},
            {"Schule/Unterricht", 0x00FFFF_bgr}},
            "Wissenschaft, Kultur und Unterricht"},

        {"Nicht erwerbstätig", noTrade(0x6B97A7_bgr), 1255_twips, {
            {"Kapitalisten", 0x6B97A7_bgr}},
            "Nichterwerbstätig"},
        {"Ungenaue Berufsangaben", noTrade(0xC0C0C0_bgr), 1255_twips, {
            {"Schreiber/Sekretäre", 0xC0C0C0_bgr}}},
        {"Unspezifische Lohnarbeit", noTrade(0x86A5C4_bgr), 1255_twips, {
            {"Arbeitsfrauen/Arbeitsmänner", 0x008080_bgr}}},
    };
    // clang-format on
    return groups;
}

// Builds the map of one group from its sub-groups, read from the given field; the menus pass
// "Untergr1" or "Untergr2". Each category takes its colour from the sub-group and its style from
// the group. For "Nicht erwerbstätig" that is one category, "Kapitalisten", in 0x6B97A7 at size 7,
// with the shape from service and no outline.
ValueMapTheme ProfessionGroup::subGroupTheme(const QString& field) const
{
    // The test looks at the outline and not at the fill, so the white fill of "Druck und Papier"
    // doesn't turn outlines off by itself.
    const bool outlined = symbol.OutlineColor != White;
    ValueMapTheme theme{field};
    // Categories keep the order of the table, and legendOf keeps it for the legend rows. Two
    // neighbouring sub-groups with the same row text would share one row there, showing the first
    // one's symbol.
    for (const SubGroup& subGroup : subGroups)
        theme.categories.push_back(
            {subGroup.name, {subGroup.colour, SubGroupSize, symbol.SymbolStyle, outlined}, subGroup.rowText});
    return theme;
}

// One category per group in table order, with the group's symbol unchanged, so the white outline
// of the noTrade groups shows here. The table is a static inside professionGroups and is built on
// first use, so this also works while globals of other source files are still being initialised.
ValueMapTheme groupOverview(const QString& field)
{
    ValueMapTheme theme{field};
    for (const ProfessionGroup& group : professionGroups())
        theme.categories.push_back({group.name, group.symbol});
    return theme;
}

} // namespace morvek

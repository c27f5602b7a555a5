/*
 * Holds the trades that the register's houses can be given. The table below names a subgroup for
 * each trade, and the group above it is looked up once in professionGroups(), so that the two
 * levels cannot drift apart. describeProfessions() then multiplies a trade's frequency by the pull
 * of its quarter at the plot and draws an index into this list.
 */
#include "sample_town/trades.h"

#include "themes/professions/professions.h"

namespace morvek::sample {
namespace {

// Takes the list by value, fills in the groups and hands it back, so that the finished list can be
// const. A subgroup has to match letter for letter, abbreviations included, as in "Sonst. Kommun.
// Verwaltung". Without a match the trade's group is left as it came, and nothing reports it.
std::vector<Trade> withGroups(std::vector<Trade> trades)
{
    // The count with a projection serves as a test whether the group contains a subgroup of that
    // name. The search does not stop at a match, so if two groups had the same subgroup, the later
    // one would win.
    for (Trade& trade : trades)
        for (const ProfessionGroup& group : professionGroups())
            if (std::ranges::count(group.subGroups, trade.subGroup, &SubGroup::name))
                trade.group = group.name;
    return trades;
}

} // namespace

// The list is built on the first call and then stays unchanged to the end of the program, so
// callers may hold references into it. That matters for the register, which asks for it several
// times per house. Building it this late also keeps professionGroups() from being called while
// static objects of other files are still being set up.
const std::vector<Trade>& trades()
{
    using enum Quarter;
    // A row gives subgroup, trade, old spelling, frequency and, where it has one, the preferred
    // quarter. Frequencies only count relative to each other and need not add up to anything: the
    // Schiffer's 18 becomes about 163 right at the harbour and about 1 far from it. The register
    // compares the names "Schiffer" and "Brauer" literally, for offices and for the Brauhaus, so
    // renaming them here would lose both. Names and spellings must fit 18 characters, subgroups 34
    // and groups 32, or writing the .dbf fails.
    static const std::vector<Trade> all = withGroups({
        {"Gartenbau allgemein", "Gärtner", "gardener", 5, Wall},
        {"Gutswirtschaft", "Gutsherr", "erffgeseten", 2, Market},
        {"Landwirtsch. Teilerwerb", "Ackerbürger", "buwman", 5, Wall},
        {"Tierzucht", "Hirte", "herde", 2, Wall},
        {"Forstwirtschaft", "Holzvogt", "holtvaget", 1, Wall},
        {"Fischfang", "Fischer", "visscher", 9, Harbour},
        {"Hausbau", "Zimmermann", "timmerman", 6},
        {"Hausbau", "Maurer", "murman", 5, Wall},
        {"Schiffbau", "Schiffszimmermann", "schepestimmerman", 6, Harbour},
        {"Tiefbau", "Pflasterer", "stenbrugger", 2, Wall},
        {"Accessoireproduktion/Bekleidung", "Bortenmacher", "bordenmaker", 2},
        {"Färber", "Färber", "varwer", 2, Wall},
        {"Hutmacher", "Hutmacher", "hotfilter", 2},
        {"Kürscher", "Kürschner", "buntmaker", 3, Market},
        {"Pantoffelmacher", "Pantoffelmacher", "tuffelmaker", 2},
        {"Schneider", "Schneider", "schroder", 10},
        {"Schuster", "Schuster", "schomaker", 11},
        {"Stricker", "Strumpfstricker", "hasenknutter", 1},
        {"Tuchbereiter", "Tuchscherer", "wantscherer", 2},
        {"Chemische Produktion", "Seifensieder", "sepenseder", 2, Wall},
        {"Buchproduktion", "Buchbinder", "bokebinder", 2, Market},
        {"Holzgefäßproduktion", "Böttcher", "boddeker", 10, Harbour},
        {"Möbelproduktion", "Tischler", "sniddeker", 4},
        {"Transportmittelproduktion", "Radmacher", "rademaker", 3, MainStreet},
        {"Beutelmacher", "Beutler", "budelmaker", 2},
        {"Gerber", "Lohgerber", "logerwer", 5, Wall},
        {"Riemer", "Riemenschneider", "remensnider", 2},
        {"Instrumentenproduktion", "Kompassmacher", "compasmaker", 1, Harbour},
        {"Uhrmacher", "Uhrmacher", "seyermaker", 1, Market},
        {"Gießer", "Kannengießer", "kannengeter", 3},
        {"Münzproduktion", "Münzer", "munter", 1, Market},
        {"Nadelhersteller", "Nadler", "neteler", 2},
        {"Schmiede/Schlosser", "Schmied", "smit", 8, MainStreet},
        {"Schmiede/Schlosser", "Schlosser", "klensmit", 3},
        {"Backwarenproduktion", "Bäcker", "becker", 9},
        {"Fleisch/Wurstwarenproduktion", "Knochenhauer", "knakenhower", 6},
        {"Grundstoffe Nahrungs-/Genussmitt.", "Müller", "moller", 3, Wall},
        {"Hauhaltslebensmittelproduktion", "Grützmacher", "gruttemaker", 2},
        {"Trinkwarenproduktion", "Brauer", "bruwer", 14, MainStreet},
        {"Stein-/Felsverarbeitung", "Steinmetz", "stenhower", 1},
        {"Tonverarbeitung", "Töpfer", "potter", 2, Wall},
        {"Ziegelproduktion", "Ziegler", "tegeler", 1, Wall},
        {"Garnproduktion", "Reepschläger", "repsleger", 3, Harbour},
        {"Leineweber", "Leineweber", "linnenwever", 8, Wall},
        {"Weber", "Wollweber", "wullenwever", 5},
        {"Gastwirte", "Krüger", "kroger", 5, MainStreet},
        {"Herbergierer", "Herbergswirt", "harbargerer", 2, MainStreet},
        {"Köche", "Garkoch", "garbrader", 2},
        {"Freiberufliche Advokaten", "Advokat", "advocatus", 1, Market},
        {"Freiberufliche Notare", "Notar", "notarius", 2, Market},
        {"Freiberufliche Prokuratoren", "Prokurator", "procurator", 1, Market},
        {"Sonst. Freiberufliche Justiz", "Fürsprecher", "vorsprake", 1},
        {"Gesundheitswesen", "Wundarzt", "arste", 3},
        {"Hygiene", "Bader", "badstover", 2},
        {"Handel/Bekleidung u. Textil", "Gewandschneider", "wantsnider", 5, Market},
        {"Handel/Genussmittel", "Weinhändler", "winman", 2, Market},
        {"Handel/Haushaltswaren", "Krämer", "kramer", 5, MainStreet},
        {"Handel/Kunst", "Bilderhändler", "breffdreger", 1},
        {"Handel/Lebensmittel", "Höker", "hake", 7},
        {"Handel/Metallwaren", "Eisenkrämer", "isernkramer", 2},
        {"Handel/Naturproduktion", "Kornhändler", "kornkoper", 3, Harbour},
        {"Handel/Tiere", "Pferdehändler", "perdekoper", 1, Wall},
        {"Handel/Unspezifisch", "Kaufmann", "kopman", 15, Market},
        {"Bedienung", "Diener", "dener", 2},
        {"Kommun. Justiz", "Gerichtsdiener", "richtedener", 1},
        {"Kommun. Kämmerei", "Kämmereischreiber", "kemerschriver", 1, Market},
        {"Magistrat", "Ratsherr", "radtman", 2, Market},
        {"Sonst. Kommun. Verwaltung", "Waagemeister", "weger", 1},
        {"Nacht-/Turmwächter", "Turmwächter", "tornman", 2, Wall},
        {"Polizeidiener", "Stadtknecht", "stadtknecht", 1},
        {"Polizeimeister", "Wachtmeister", "wachtmester", 1},
        {"Vögte/Marktüberwachung", "Marktvogt", "marcketvaget", 1, Market},
        {"Lutheraner", "Prediger", "predicant", 3},
        {"Staatliche Münze", "Münzmeister", "muntemester", 1, Market},
        {"Statthalter", "Statthalter", "stadtholder", 0.4, Market},
        {"Sonst. Staatliche Verwaltung", "Zöllner", "tolner", 1, Harbour},
        {"Binnenschifffahrt", "Prahmführer", "pramer", 5, Harbour},
        {"Landtransport", "Fuhrmann", "vorman", 7, Wall},
        {"Seeschifffahrt", "Schiffer", "schipper", 18, Harbour},
        {"Seeschifffahrt", "Bootsmann", "bosman", 9, Harbour},
        {"Akademiker/Universität", "Magister", "magister", 2, Market},
        {"Gymnasium", "Rektor", "rector", 1},
        {"Kunst", "Maler", "contrafeyer", 2},
        {"Schule/Unterricht", "Schulmeister", "scholmester", 2},
        {"Kapitalisten", "Rentner", "rentener", 3, Market},
        {"Schreiber/Sekretäre", "Schreiber", "schriver", 3},
        {"Arbeitsfrauen/Arbeitsmänner", "Tagelöhner", "arbeidesman", 14, Wall},
    });
    return all;
}

} // namespace morvek::sample

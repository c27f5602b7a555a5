#include "themes/legend_choice.h"

#include "themes/tax_buildings/cellars.h"

namespace morvek {

const Legend WeitereZeichenerklKeine{"Hierfür gibt es keine Zeichenerklärung!", 800_twips};

namespace {

/// The order of the menu, except that "Keller" is asked before the other cellars.
std::vector<const MenuEntry*> inOrderOfAsking(Menu menu)
{
    std::vector<const MenuEntry*> entries;
    for (const MenuEntry& entry : entriesOf(menu))
        entries.push_back(&entry);
    if (menu == SteuerGebaeude) {
        const auto keller = std::ranges::find(entries, "Keller", &MenuEntry::text);
        std::rotate(std::ranges::find(entries, "Dörnskeller", &MenuEntry::text), keller, keller + 1);
    }
    return entries;
}

} // namespace

Legend legendFor(const WindowTexts& texts)
{
    for (const Menu menu : {ErsterBeruf, ZweiterBeruf, SteuerGebaeude, WeitereThemen, Themenkombinationen}) {
        for (const MenuEntry* entry : inOrderOfAsking(menu)) {
            const bool named = entry->text == texts.menus[menu] ||
                               (!entry->column.isEmpty() && entry->column == texts.column);
            if (named && entry->legend)
                return (*entry->legend)(texts);
        }
        // The one legend that no menu entry leads to.
        if (menu == SteuerGebaeude && texts.column == "Weinkeller")
            return SteuerGebZeichenerklWeinkeller;
    }
    return WeitereZeichenerklKeine;
}

} // namespace morvek

#pragma once

#include "app/layer_switches.h"
#include "app/legend_switch.h"
#include "app/theme_menus.h"
#include "queries/numeric/class_panel.h"
#include "queries/text/text_query.h"

namespace morvek {

/// Every road by which the houses get their symbols, and what each road resets of the others.
class MapContent {
public:
    struct Pieces {
        MapControl& map;
        LayerSwitches& switches;
        ThemeMenus& menus;
        LegendSwitch& legend;
        ClassPanel& classPanel;
    };

    /// Starts with the plain base map.
    MapContent(QWidget* toolbar, const Town& town, const Pieces& pieces);

    void drawTheme(Menu menu, const MenuEntry& entry);
    void AbfragenZeichnen(const std::vector<TextQuery>& queries);
    void drawNumericQuery();
    void drawSearchResult(const CategoryRenderer& result);

    /// The houses without a theme or query. Sets the menus back to their captions and clears the numeric
    /// query's column and maximum, so that a later legend redraw says that there is no legend; the legend
    /// window and the class panel's limits, sizes and colours stay as they are.
    void showBaseMap();

private:
    void removeTheme();
    void drawBaseMap(int houseLayers = 1);

    /// Sets the menus back to their captions, but for `picked`, and resets `numeric` of the numeric query.
    /// Later legend redraws show `legend`, or else the one that the texts select.
    void resetOthers(std::optional<Menu> picked, const NumericReset& numeric,
                     std::optional<Legend> legend = {});
    Legend drawClasses(ClassSettings settings, Statistics statistics);
    void setRenderer(int index, Renderer renderer);

    const Town& m_town;
    Pieces m;
    Button cmdThematikAus1600;
};

} // namespace morvek

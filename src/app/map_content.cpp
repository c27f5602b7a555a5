#include "app/map_content.h"

#include "app/layout.h"
#include "themes/legend_choice.h"

namespace morvek {
namespace {

// What each road resets of the numeric query, beside the map, so that a later legend redraw shows the legend
// of what the map shows. Every road sets the theme menus back to their captions, but for the one a theme is
// picked from; a theme resets what its menu entry says. The numeric query keeps the legend of what it leaves
// on the map, since no text names its classes. The maximum goes with the column that it belongs to.
constexpr NumericReset AfterTextQueries{.column = true, .maximum = true, .closesPanel = true};
constexpr NumericReset AfterNumericQuery{};
constexpr NumericReset AfterSearch{.column = true, .maximum = true};
constexpr NumericReset AfterBaseMap{.column = true, .maximum = true};
constexpr NumericReset AfterRemoval{.column = true, .maximum = true, .closesPanel = true};

} // namespace

MapContent::MapContent(QWidget* toolbar, const Town& town, const Pieces& pieces)
    : m_town(town), m(pieces),
      cmdThematikAus1600(toolbar, "cmdThematikAus1600", onToolbar(10320, 1695), "Thematik entfernen")
{
    removeTheme();
    onClick(cmdThematikAus1600, [this] { removeTheme(); });
}

void MapContent::drawTheme(Menu menu, const MenuEntry& entry)
{
    // Before the other menus are reset: an entry without a legend leaves standing what this redraw shows.
    m.legend.setVisible(true);
    m.legend.tick();
    resetOthers(menu, entry.numericQuery);

    // A single theme only takes over the top house layer.
    if (entry.layers.size() > 1)
        drawBaseMap(int(entry.layers.size()));
    const LimitTexts limits = m.classPanel.settings().limits;
    for (int index = 0; const ThemeLayer& layer : entry.layers) {
        setRenderer(index, rendererOf(layer.theme, limits));
        m.switches.setCaption(index++, layer.caption);
    }
    if (entry.legend)
        m.legend.display(*entry.legend);
}

void MapContent::AbfragenZeichnen(const std::vector<TextQuery>& queries)
{
    drawBaseMap(int(queries.size()));
    for (int index = 0; const TextQuery& query : queries) {
        setRenderer(index, query.renderer());
        m.switches.setCaption(index++, query.caption());
    }
    m.legend.clear();
    resetOthers({}, AfterTextQueries);
}

void MapContent::drawNumericQuery()
{
    const ClassSettings settings = m.classPanel.settings();
    const auto statistics =
        m.map.layers().Item(HouseLayer).data->Records().CalculateStatistics(settings.column);
    // A refusal leaves houses without a theme, whatever the column names.
    Legend shown = WeitereZeichenerklKeine;
    if (!statistics) {
        setRenderer(0, RangeRenderer{settings.column});
        showRefusal("Sie haben einen ungültigen Spaltennamen eingegeben!");
    } else {
        drawBaseMap();
        if (parseLimits(settings.limits))
            shown = drawClasses(settings, *statistics);
        else
            showRefusal(
                "Die Klassengrenzen vollständig angeben oder die Schaltfläche 'Klassengrenzen:0' betätigen!");
    }
    m.switches.setCaption(0, settings.column);
    resetOthers({}, AfterNumericQuery, shown);
    m.legend.InitializeZeichenerklaerung();
}

Legend MapContent::drawClasses(ClassSettings settings, Statistics statistics)
{
    settings.limits = settleLimits(settings.limits, statistics);
    m.classPanel.setLimits(settings.limits);
    m.classPanel.setMaximum(statistics.Max);
    setRenderer(0, QuantitAbfrageZeichnen(settings, statistics));
    Legend legend = QuantitZeichenerklaerung(settings, statistics);
    m.legend.display(legend);
    return legend;
}

void MapContent::drawSearchResult(const CategoryRenderer& result)
{
    drawBaseMap();
    setRenderer(0, result);
    resetOthers({}, AfterSearch);
}

void MapContent::showBaseMap()
{
    drawBaseMap();
    resetOthers({}, AfterBaseMap);
}

void MapContent::removeTheme()
{
    resetOthers({}, AfterRemoval);
    m.legend.clear();
    m.legend.setVisible(false);
    drawBaseMap();
    cmdThematikAus1600.setEnabled(false);
}

void MapContent::drawBaseMap(int houseLayers)
{
    InitializeMap(m.map.layers(), m_town, houseLayers);
    m.switches.mirrorLayers();
    m.map.Refresh();
    cmdThematikAus1600.setEnabled(true);
}

void MapContent::resetOthers(std::optional<Menu> picked, const NumericReset& numeric,
                             std::optional<Legend> legend)
{
    m.menus.reset(picked);
    m.classPanel.reset(numeric);
    m.legend.keep(std::move(legend));
}

void MapContent::setRenderer(int index, Renderer renderer)
{
    m.map.layers().LayerAt(index).renderer = std::move(renderer);
    m.map.Refresh();
    cmdThematikAus1600.setEnabled(true);
}

} // namespace morvek

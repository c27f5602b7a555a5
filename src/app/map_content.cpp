#include "app/map_content.h"

#include "app/layout.h"

namespace morvek {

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

    m.menus.reset(menu);
    if (entry.numericQuery != NumericQuery::Kept) {
        m.classPanel.clearColumn();
        m.classPanel.clearMaximum();
        m.classPanel.setLimits(NoLimits);
    }
    if (entry.numericQuery == NumericQuery::ResetAndClosed)
        m.classPanel.closePanel();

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
    m.menus.reset();
    m.classPanel.closePanel();
    m.classPanel.clearColumn();
    m.classPanel.clearMaximum();
}

void MapContent::drawNumericQuery()
{
    const ClassSettings settings = m.classPanel.settings();
    const auto statistics =
        m.map.layers().Item(HouseLayer).data->Records().CalculateStatistics(settings.column);
    if (!statistics) {
        setRenderer(0, RangeRenderer{settings.column});
        showRefusal("Sie haben einen ungültigen Spaltennamen eingegeben!");
    } else {
        drawBaseMap();
        if (parseLimits(settings.limits))
            drawClasses(settings, *statistics);
        else
            showRefusal(
                "Die Klassengrenzen vollständig angeben oder die Schaltfläche 'Klassengrenzen:0' betätigen!");
    }
    m.switches.setCaption(0, settings.column);
    m.legend.InitializeZeichenerklaerung();
    m.menus.reset();
}

void MapContent::drawClasses(ClassSettings settings, Statistics statistics)
{
    settings.limits = settleLimits(settings.limits, statistics);
    m.classPanel.setLimits(settings.limits);
    m.classPanel.setMaximum(statistics.Max);
    setRenderer(0, QuantitAbfrageZeichnen(settings, statistics));
    m.legend.display(QuantitZeichenerklaerung(settings, statistics));
}

void MapContent::drawSearchResult(const CategoryRenderer& result)
{
    drawBaseMap();
    setRenderer(0, result);
    m.menus.reset();
}

void MapContent::drawBaseMap(int houseLayers)
{
    InitializeMap(m.map.layers(), m_town, houseLayers);
    m.switches.mirrorLayers();
    m.map.Refresh();
    cmdThematikAus1600.setEnabled(true);
}

void MapContent::removeTheme()
{
    m.menus.reset();
    m.classPanel.clearColumn();
    m.classPanel.closePanel();
    m.legend.clear();
    m.legend.setVisible(false);
    drawBaseMap();
    cmdThematikAus1600.setEnabled(false);
}

void MapContent::setRenderer(int index, Renderer renderer)
{
    m.map.layers().LayerAt(index).renderer = std::move(renderer);
    m.map.Refresh();
    cmdThematikAus1600.setEnabled(true);
}

} // namespace morvek

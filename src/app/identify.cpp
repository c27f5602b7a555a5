/*
 * Turns a press on the map into a listed house or, with Shift, into a distance. `DoIdentify` puts
 * the house into the table, and `placeOfListedHouse` reads the coordinates back from there, so it
 * must run second.
 */
#include "app/identify.h"

namespace morvek {

Identify::Identify(MapControl& map, AttributeTable& table, SearchSwitch& search)
    : Map1(map), m_table(table), m_search(search), frameEntfernung(map.parentWidget())
{
}

void Identify::handlePress(const MousePress& press)
{
    if (press.isLeftAlone()) {
        // A click that misses keeps the first house of an earlier click.
        if (DoIdentify(press.position))
            frameEntfernung.setFirstHouse(placeOfListedHouse());
        frameEntfernung.hide();
        m_table.show();
        emit tableShown();
    } else if (press.isLeftWithShift()) {
        // `DoIdentify` stands first so that the house is listed even while the ticked search
        // suppresses the measuring.
        if (DoIdentify(press.position) && !m_search.isTicked())
            frameEntfernung.measureTo(placeOfListedHouse());
    }
}

bool Identify::DoIdentify(QPointF position)
{
    const DataSet& houses = *Map1.layers().LayerAt(0).data;
    const MapPoint point = Map1.ControlToMapPoint(position);
    const bool polygons = houses.shapeType() == ShapeType::Polygon;
    // Polygons are searched by the point itself; other shapes need a tolerance, here 45 twips
    // converted to map units.
    const auto house = polygons ? houses.SearchShape(point)
                                : houses.SearchByDistance(point, Map1.ControlToMapDistance(45_twips));

    Map1.setMapCursor(MapCursor::Identify);
    if (house || polygons)
        Map1.FlashShape(point, 3);
    if (!house) {
        beep();
        m_table.list({});
        return false;
    }
    // Must precede the lookup of "Id", which reads the house just listed.
    m_table.list(houses.Records().Fields(*house));
    if (m_search.isTicked())
        m_search.window().goToHouse(m_table.valueOf("Id").text);
    return true;
}

std::optional<MapPoint> Identify::placeOfListedHouse() const
{
    const auto x = m_table.valueOf("XWert").number;
    const auto y = m_table.valueOf("YWert").number;
    return x && y ? std::optional(MapPoint{*x, *y}) : std::nullopt;
}

} // namespace morvek

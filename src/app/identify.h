#pragma once

#include "app/attribute_table.h"
#include "app/distance_display.h"
#include "app/search_switch.h"
#include "platform/ui/map_control.h"

namespace morvek {

/// The tool "Tabelle zeigen": a click lists a house, and a click with Shift measures from it to a second one.
class Identify : public QObject {
    Q_OBJECT

public:
    Identify(MapControl& map, AttributeTable& table, SearchSwitch& search);

    void handlePress(const MousePress& press);

signals:
    /// After every plain click, whether or not it has found a house.
    void tableShown();

private:
    /// Lists the house at `position`, in the table and in the open search window. False if there is none.
    bool DoIdentify(QPointF position);

    std::optional<MapPoint> placeOfListedHouse() const;

    MapControl& Map1;
    AttributeTable& m_table;
    SearchSwitch& m_search;
    DistanceDisplay frameEntfernung;
};

} // namespace morvek

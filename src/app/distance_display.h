#pragma once

#include "platform/data/geometry.h"
#include "platform/ui/controls.h"

namespace morvek {

/// Tells how far a second house lies from the first. A house's place is unknown if the register gives none.
class DistanceDisplay : public Frame {
public:
    explicit DistanceDisplay(QWidget* window);

    void setFirstHouse(std::optional<MapPoint> place) { m_firstHouse = place; }

    /// Shows the distance, or nothing unless both places are known.
    void measureTo(std::optional<MapPoint> place);

private:
    std::optional<MapPoint> m_firstHouse;
    Label lblEntfernErklaerung1{this, "lblEntfernErklaerung1", {0, 50, 3375, 195}, {}, Weight::Bold};
};

} // namespace morvek

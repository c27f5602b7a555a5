#include "app/distance_display.h"

#include <cmath>

namespace morvek {
namespace {

/// Each square is rounded, and so is the root; halves go to the even neighbour.
double metresBetween(MapPoint a, MapPoint b)
{
    const auto square = [](double length) { return std::nearbyint(length * length); };
    return std::nearbyint(std::sqrt(square(a.x - b.x) + square(a.y - b.y)));
}

} // namespace

DistanceDisplay::DistanceDisplay(QWidget* window) : Frame(window, "frameEntfernung", {7440, 840, 3375, 315})
{
    setAutoFillBackground(true); // in the full-screen layout it lies over the map
    lblEntfernErklaerung1.setColour(QPalette::WindowText, 0x404080_bgr);
    hide();
}

void DistanceDisplay::measureTo(std::optional<MapPoint> place)
{
    const double metres = m_firstHouse && place ? metresBetween(*m_firstHouse, *place) : NAN;
    if (std::isfinite(metres))
        lblEntfernErklaerung1.setText(QString("Die Entfernung beträgt %1 m.").arg(metres, 0, 'f', 0));
    setVisible(std::isfinite(metres));
}

} // namespace morvek

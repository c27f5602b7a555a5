#pragma once

#include "platform/map/layers.h"
#include "platform/map/view_transform.h"

#include <QFont>

#include <span>

class QPainter;

namespace morvek {

/// The labels of all visible layers that have a `LabelRenderer`, so that no two overlap and none touches a
/// `covered` place. They are placed once, with the fonts of the screen, and kept in map units: every device
/// writes the same labels in the same places, only larger or smaller.
class LabelPlacement {
public:
    /// Paper and files have no controls over the map: they add the labels that the covered places kept out.
    enum class For { Screen, Paper };

    struct Label {
        QString text;
        MapPoint start; ///< of its baseline
        double degrees; ///< clockwise from the x axis
        double width;   ///< metres
        double height;  ///< metres, of the font
        size_t font;    ///< one for each labelled layer
    };

    LabelPlacement(const ViewTransform& view, const MapLayerList& layers,
                   std::span<const MapRectangle> covered = {}, For device = For::Screen);

    const std::vector<Label>& labels() const { return m_labels; }

    void draw(QPainter& painter, const ViewTransform& view) const;

private:
    double m_unitsPerMetre;     ///< of the device they were placed for
    std::vector<QFont> m_fonts; ///< in the units of that device
    std::vector<Label> m_labels;
};

} // namespace morvek

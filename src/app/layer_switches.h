#pragma once

#include "platform/ui/map_control.h"

#include <deque>

namespace morvek {

/// The frame "Ebenen". Switch K stands for layer K of the map, and is seen only while there is one.
class LayerSwitches : public GroupFrame {
public:
    LayerSwitches(QWidget* window, MapControl& map);

    /// After the map has got new layers.
    void mirrorLayers();

    void setCaption(int index, const QString& caption);

private:
    void fLayers15();

    MapControl& m_map;
    std::deque<CheckBox> chkLayer;
};

} // namespace morvek

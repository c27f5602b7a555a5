#pragma once

#include "app/base_map.h"
#include "app/layout.h"
#include "platform/ui/map_control.h"

#include <QButtonGroup>

#include <deque>

namespace morvek {

/// All that moves the map: the four tools, the zoom levels and "Gesamtkarte"; and the overview map that
/// follows.
class Navigation : public QObject {
    Q_OBJECT

public:
    Navigation(QWidget* toolbar, MapControl& map, const Town& town);

    /// Acts with the tool that is pressed.
    void handlePress(const MousePress& press);

    void setLayout(const Layout& layout);

signals:
    void identifyRequested(const morvek::MousePress& press);

private:
    /// A tool is known by its pointer.
    MapCursor tool() const { return MapCursor(m_toolGroup.checkedId()); }

    MapControl& Map1;
    std::deque<PictureSwitch> m_tools;
    QButtonGroup m_toolGroup;
    PictureSwitch chkNebenkarte;
    PictureButton cmdGesamtkarte;
    ComboBox cboZoomstufe;
    MapControl Map2;
};

} // namespace morvek

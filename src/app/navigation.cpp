/*
 * Moves the map in answer to the tools, the zoom box and the whole-map button, and marks the
 * visible extent on the overview map. Each tool is filed in the button group under the number of
 * its mouse pointer, so the checked button gives both the pointer to show and the branch that a
 * press takes. Presses come in through handlePress(), which passes those of the identify tool on
 * as a signal.
 */
#include "app/navigation.h"

namespace morvek {
namespace {

struct ZoomLevel {
    const char* text;
    // Scales the full extent, so half the share is twice the zoom: 0.492 for 200 %, 0.246 for 400
    // %.
    double shareOfTown;
};

constexpr ZoomLevel ZoomLevels[] = {
    {" 100%", 1}, {" 125%", 0.785}, {" 150%", 0.657}, {" 200%", 0.492}, {" 400%", 0.246}};

constexpr double ZoomOutFactor = 1.5;

QStringList fZoomstufen()
{
    QStringList texts;
    for (const ZoomLevel& level : ZoomLevels)
        texts << level.text;
    return texts;
}

} // namespace

Navigation::Navigation(QWidget* toolbar, MapControl& map, const Town& town)
    : Map1(map), chkNebenkarte(toolbar, "chkNebenkarte", onToolbar(1760), Picture::Overview, "Nebenkarte"),
      cmdGesamtkarte(toolbar, "cmdGesamtkarte", onToolbar(3960), Picture::WholeMap, "Gesamtkarte"),
      cboZoomstufe(toolbar, "cboZoomstufe", {4680, 43, 1440, 315}, " Zoomstufen", fZoomstufen(),
                   Weight::Bold),
      Map2(map.parentWidget(), "Map2", {120, 1200, 2535, 1545})
{
    const std::tuple<QString, Picture, MapCursor> tools[] = {
        {"Einzoomen", Picture::ZoomIn, MapCursor::ZoomIn},
        {"Auszoomen", Picture::ZoomOut, MapCursor::ZoomOut},
        {"Verschieben", Picture::Pan, MapCursor::Pan},
        {"Tabelle zeigen", Picture::Identify, MapCursor::Identify},
    };
    constexpr int ToolWidth = 345;
    for (const auto& [text, picture, pointer] : tools) {
        // The number of tools made so far gives the place of the next: 0, 345, 690 and 1035.
        m_tools.emplace_back(toolbar, text, onToolbar(int(m_tools.size()) * ToolWidth, ToolWidth), picture,
                             text);
        // The group keeps the button's address, which stays valid because a deque does not move
        // its elements when it grows at the end.
        m_toolGroup.addButton(&m_tools.back(), int(pointer));
    }
    // The group is exclusive, so from here on one tool is checked and tool() has an id to read.
    m_tools.front().setChecked(true);

    InitializeOverview(Map2.layers(), town);
    Map2.setFrameShape(QFrame::Box);
    chkNebenkarte.setChecked(true);
    onToggle(chkNebenkarte, [this](bool ticked) { Map2.setVisible(ticked); });

    on(Map1, &MapControl::mouseMoved, [this] { Map1.setMapCursor(tool()); });
    on(Map1, &MapControl::doubleClicked, [this] { Map1.setMapCursor(MapCursor::Default); });
    on(Map1, &MapControl::rectangleDragged, [this](const MapRectangle& band) { Map1.setExtent(band); });
    on(Map1, &MapControl::afterLayerDrawn, [this](int index) {
        if (index == 0)
            Map2.DrawShape(Map1.Extent(), 0x0000FF_bgr);
    });
    // The box reports an index, and it lists its texts in the order of ZoomLevels, so the same
    // index finds the share.
    on(cboZoomstufe, &ComboBox::picked, [this](int level) {
        Map1.setExtent(Map1.FullMapExtent().ScaleRectangle(ZoomLevels[level].shareOfTown));
    });
    onClick(cmdGesamtkarte, [this] {
        Map1.setExtent(Map1.FullMapExtent());
        cboZoomstufe.setText("100%");
    });
}

void Navigation::handlePress(const MousePress& press)
{
    // Past the identify branch, panning starts when this flag and the left button disagree: the
    // pan tool with the left button alone gives false and true, a zoom tool with another button
    // true and false. A zoom tool with the left button alone goes on to its own branch, and the
    // pan tool with another button does nothing.
    const bool zooms = tool() == MapCursor::ZoomIn || tool() == MapCursor::ZoomOut;
    if (tool() == MapCursor::Identify) {
        emit identifyRequested(press);
    } else if (zooms != press.isLeftAlone()) {
        // The left button of the pan tool, or any other press with a zoom tool.
        Map1.setMapCursor(MapCursor::Pan);
        Map1.PanInteractive();
    } else if (tool() == MapCursor::ZoomIn) {
        cboZoomstufe.setText("Manuell");
        // The band arrives later through rectangleDragged, whose handler sets the extent.
        Map1.DragRectangle();
    } else if (tool() == MapCursor::ZoomOut) {
        Map1.setExtent(Map1.Extent().ScaleRectangle(ZoomOutFactor));
    }
}

void Navigation::setLayout(const Layout& layout)
{
    cboZoomstufe.setVisible(!layout.fullScreen);
    Map2.move(toPixels(layout.map).topLeft());
}

} // namespace morvek

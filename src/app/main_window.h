/*
 * Holds the window's pieces by value, so that the order of the members is the order of
 * construction and, reversed, that of destruction. A piece takes references to members above it;
 * where it needs one further down, it gets a callback instead. Moving a member can therefore break
 * construction as well as the stacking of controls.
 */
#pragma once

#include "app/identify.h"
#include "app/map_content.h"
#include "app/navigation.h"
#include "app/output_buttons.h"
#include "app/scale_display.h"
#include "queries/text/query_panel.h"

namespace morvek {

/// The main window. It lays out its pieces and wires them together; each piece owns its controls.
class FormMorvek1600 : public MainForm {
public:
    /// Shows the window.
    explicit FormMorvek1600(Town town);

private:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void wirePieces();
    void stretchToolbar();
    void switchTo(const Layout& layout);
    WindowTexts windowTexts() const;

    // Stands before the pieces because several read it while they are constructed, and the map
    // content keeps a reference to it.
    Town m_town;
    Printer m_printer;
    int varThemaIndex = 0; ///< of the help window

    // Where controls overlap, the later lies on top.
    Frame Toolbar1{this, "Toolbar1", {0, 0, 15240, 400}};
    ThemeMenus m_menus{this};
    Frame frameAbfragen{this, "frameAbfragen", {120, 7560, 10815, 3375}};
    // The callback reaches m_table, which is constructed further down, so it must not run before
    // the window is complete. The same holds for the class panel.
    QueryPanel m_queryPanel{&frameAbfragen, m_town.Tabelle->Records(),
                            [this] { return m_table.takeChosenRow(); }};
    ClassPanel m_classPanel{&frameAbfragen, [this] { return m_table.takeSelectedRow(); }};
    MapControl Map1{this, "Map1", NormalLayout.map};
    Navigation m_navigation{&Toolbar1, Map1, m_town};
    ScaleDisplay m_scale{&Toolbar1, Map1};
    LayerSwitches frameLayers{this, Map1};
    AttributeTable m_table{this, &Toolbar1};
    SearchSwitch m_search{&Toolbar1, m_town.folder};
    Identify m_identify{Map1, m_table, m_search};
    LegendSwitch m_legend{&Toolbar1, m_town, [this] { return windowTexts(); }};
    OutputButtons m_output{&Toolbar1, *this, m_printer, Map1, m_legend, m_search};
    // Must follow the five pieces that it refers to, since its constructor already resets them and
    // draws the base map.
    MapContent m_content{&Toolbar1, m_town, {Map1, frameLayers, m_menus, m_legend, m_classPanel}};
    PictureButton cmdVollbild{&Toolbar1, "cmdVollbild", onToolbar(4320), Picture::FullScreen, "Vollbild"};
    PictureButton cmdKeinVollbild{&Toolbar1, "cmdKeinVollbild", onToolbar(4320), Picture::NoFullScreen,
                                  "Kein Vollbild"};
    Button cmdHilfe{&Toolbar1, "cmdHilfe", onToolbar(13560, 600), "?"};
    // A child of the window and not of the toolbar, so its geometry is in window coordinates, as
    // stretchToolbar() needs.
    Button cmdEnde{this, "cmdEnde", onToolbar(14160, 1080), "Beenden"};
};

} // namespace morvek

/*
 * Wires the main window's pieces to one another, so that a signal of one becomes a call on
 * another. A press on the map runs through the navigation and, with the identify tool, on to the
 * identify piece. Whatever picks a theme, a query or a search result ends in a draw call of the
 * map content. The two full-screen buttons hand one Layout to the pieces that depend on it, and
 * the legend gets its texts on demand from the menus and the class panel.
 */
#include "app/main_window.h"

#include "windows/help_window.h"

namespace morvek {

FormMorvek1600::FormMorvek1600(Town town)
    : MainForm("formMorvek1600", "  Morvek um 1600: Historisches Informationssystem", {0, 0, 15240, 11010}),
      m_town(std::move(town))
{
    Toolbar1.setColour(QPalette::Window, 0xCBDAE2_bgr);
    Toolbar1.setAutoFillBackground(true);
    stretchToolbar();
    cmdHilfe.setFont(designFont(Weight::Bold, 13.5));
    cmdKeinVollbild.hide();
    m_scale.setLayout(NormalLayout);
    Map1.setFrameShape(QFrame::Box);
    Map1.setFocus();
    wirePieces();
}

void FormMorvek1600::wirePieces()
{
    // The order matters: the folder is current and the legend agrees with its switch before the
    // tool acts on the press.
    on(Map1, &MapControl::mouseDown, [this](const MousePress& press) {
        m_town.folder.makeCurrent();
        m_legend.followSwitch();
        m_navigation.handlePress(press);
    });
    on(m_navigation, &Navigation::identifyRequested,
       [this](const MousePress& press) { m_identify.handlePress(press); });
    on(m_identify, &Identify::tableShown, [this] {
        m_legend.fZeichenerklaerung();
        m_queryPanel.offer();
        m_classPanel.offer();
    });

    on(m_menus, &ThemeMenus::picked,
       [this](Menu menu, const MenuEntry& entry) { m_content.drawTheme(menu, entry); });
    on(m_queryPanel, &QueryPanel::drawRequested,
       [this](const std::vector<TextQuery>& queries) { m_content.AbfragenZeichnen(queries); });
    on(m_queryPanel, &QueryPanel::noQueryPicked, [this] { m_content.showBaseMap(); });
    on(m_classPanel, &ClassPanel::columnTaken, [this] { m_legend.tick(); });
    on(m_classPanel, &ClassPanel::drawRequested, [this] { m_content.drawNumericQuery(); });

    on(m_search, &SearchSwitch::switchedOn, [this] { m_table.hideExplanation(); });
    on(m_search, &SearchSwitch::resultRemoved, [this] { m_content.showBaseMap(); });
    // The table withdraws before the result is drawn, so the two are not up together.
    on(m_search, &SearchSwitch::searched, [this](const CategoryRenderer& result) {
        m_table.withdraw();
        m_content.drawSearchResult(result);
    });

    onClick(cmdVollbild, [this] { switchTo(FullScreenLayout); });
    onClick(cmdKeinVollbild, [this] { switchTo(NormalLayout); });
    onClick(cmdHilfe, [this] { FormHilfe(this, m_town.folder, m_printer, varThemaIndex).exec(); });
    onClick(cmdEnde, [this] { close(); });
}

void FormMorvek1600::switchTo(const Layout& layout)
{
    // Both buttons have the same place on the toolbar, so one is shown exactly when the other is
    // hidden.
    cmdVollbild.setVisible(!layout.fullScreen);
    cmdKeinVollbild.setVisible(layout.fullScreen);
    frameAbfragen.setVisible(!layout.fullScreen);
    frameLayers.setVisible(!layout.fullScreen);
    m_menus.setVisible(!layout.fullScreen);
    m_table.setLayout(layout);
    m_navigation.setLayout(layout);
    // Comes before the map gets its new size, so that a drawing at that size computes the scale
    // bar with the new layout's enlargement.
    m_scale.setLayout(layout);
    Map1.setGeometry(toPixels(layout.map));
    Map1.setFocus();
    m_legend.followSwitch();
}

WindowTexts FormMorvek1600::windowTexts() const
{
    const ClassSettings classes = m_classPanel.settings();
    const auto column = m_town.Tabelle->Records().CalculateStatistics(classes.column);
    // A column without statistics counts as one of whole numbers.
    return {m_menus.texts(), classes.column, classes.limits, !column || column->wholeNumbers};
}

void FormMorvek1600::mousePressEvent(QMouseEvent*)
{
    m_town.folder.makeCurrent();
}

void FormMorvek1600::resizeEvent(QResizeEvent*)
{
    stretchToolbar();
}

void FormMorvek1600::stretchToolbar()
{
    // The bar reaches at least to cmdEnde when the window is narrower than that. With the button's
    // right edge at 950 pixels, a window of 800 gets a bar of 950, and a window of 1200 one of
    // 1200.
    Toolbar1.resize(std::max(width(), cmdEnde.geometry().right()), Toolbar1.height());
}

} // namespace morvek

#pragma once

#include "app/base_map.h"
#include "app/legend_window.h"
#include "themes/menus.h"

namespace morvek {

/// The legend switch on the toolbar, and the window that follows it.
class LegendSwitch {
public:
    LegendSwitch(QWidget* toolbar, const Town& town, std::function<WindowTexts()> windowTexts);

    void setVisible(bool visible) { chkZeichenerkl.setVisible(visible); }

    /// Runs the legend redraw, unless the switch is ticked already.
    void tick() { chkZeichenerkl.setChecked(true); }

    /// Also closes a legend that the numeric query has shown without the switch.
    void clear();

    /// The legend redraw: shows the legend that the main window's texts select, or closes the window while
    /// the switch is cleared.
    void fZeichenerklaerung();

    /// A window that the user has closed comes back, with the redraw, while the switch is ticked.
    void InitializeZeichenerklaerung();

    /// Opens or closes the window by the switch. An open window keeps its legend.
    void followSwitch();

    /// Whatever the switch says.
    void display(const LegendSource& legend) { formZeichen.display(legend(m_windowTexts())); }

    /// What every later redraw shows in place of the legend that the main window's texts select; none lets
    /// them select it again. The numeric query's classes are named by no text.
    void keep(std::optional<Legend> legend) { m_kept = std::move(legend); }

    /// Null, after a message, while the switch is cleared.
    Form* windowToPrint();

private:
    std::function<WindowTexts()> m_windowTexts;
    std::optional<Legend> m_kept;
    PictureSwitch chkZeichenerkl;
    FormZeichen formZeichen;
};

} // namespace morvek

/*
 * Keeps the legend window in step with its toolbar switch. A toggle runs `fZeichenerklaerung`,
 * which shows the kept legend or else asks for the main window's texts at that moment, so the
 * legend fits the theme then selected.
 */
#include "app/legend_switch.h"

#include "app/layout.h"
#include "themes/legend_choice.h"

namespace morvek {

LegendSwitch::LegendSwitch(QWidget* toolbar, const Town& town, std::function<WindowTexts()> windowTexts)
    : m_windowTexts(std::move(windowTexts)),
      chkZeichenerkl(toolbar, "chkZeichenerkl", onToolbar(2160), Picture::Legend, "Zeichenerkläerung"),
      formZeichen(toolbar->window(), town.Zeiche)
{
    chkZeichenerkl.hide();
    onToggle(chkZeichenerkl, [this] { fZeichenerklaerung(); });
}

void LegendSwitch::clear()
{
    chkZeichenerkl.setChecked(false);
    formZeichen.hide();
}

void LegendSwitch::fZeichenerklaerung()
{
    if (chkZeichenerkl.isChecked())
        formZeichen.display(m_kept ? *m_kept : legendFor(m_windowTexts()));
    else
        formZeichen.hide();
}

void LegendSwitch::InitializeZeichenerklaerung()
{
    // An open window is left alone; only a closed one is brought up to date.
    if (!formZeichen.isVisible())
        fZeichenerklaerung();
}

void LegendSwitch::followSwitch()
{
    if (chkZeichenerkl.isChecked())
        InitializeZeichenerklaerung();
    else
        formZeichen.hide();
}

Form* LegendSwitch::windowToPrint()
{
    if (!chkZeichenerkl.isChecked()) {
        showRefusal("Die Zeichenerklärung ist nicht eingeschaltet und kann deshalb nicht gedruckt werden.");
        return nullptr;
    }
    // Reopens and fills a window that the user has closed, so that the caller gets a current
    // legend to print.
    InitializeZeichenerklaerung();
    return &formZeichen;
}

} // namespace morvek

/*
 * Gives Qt's Fusion style a fixed light palette and small parts whose sizes follow the design. Qt
 * calls these overrides as it measures and paints the widgets. Apart from the palette, they settle
 * a few cases themselves and leave the others to QProxyStyle. Lengths in twips pass through
 * toPixels, so they depend on the scale that settleTwips has set.
 */
#include "platform/ui/style.h"

#include "platform/ui/twips.h"

#include <QPainter>
#include <QStyleOption>

namespace morvek {

QPalette Style::standardPalette() const
{
    // Qt derives the remaining roles from these button and window colours; the calls below replace
    // some of them.
    QPalette palette(QColor(0xEFEAE0), QColor(0xF1ECE1));
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, TextColour);
        // The call above sets the role for every colour group, so the grey for disabled controls
        // must come after it.
        palette.setColor(QPalette::Disabled, role, QColor(0x97928A));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF8F5EE));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFFFFE1));
    palette.setColor(QPalette::Highlight, QColor(0x35689C));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Whatever is not marked as set would be filled in from the desktop's theme.
    palette.setResolveMask(~QPalette::ResolveMask());
    return palette;
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // Width and height share one value, which keeps the indicators square. At 15 twips to a
        // pixel, 175 twips are 11.67 and round to 12 pixels.
        return toPixels(175_twips);
    case PM_ScrollBarExtent:
        return toPixels(195_twips);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* result) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_EtchDisabledText)
        return false;
    return QProxyStyle::styleHint(hint, option, widget, result);
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    // The base paints first, because the tint is translucent and must lie over a finished button.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A button that stays pressed must be told from its neighbours at a glance.
    if ((element == PE_PanelButtonTool || element == PE_PanelButtonCommand) && option->state & State_On) {
        QColor tint = option->palette.highlight().color();
        tint.setAlpha(50);
        // Two pixels on each side stay free of the tint, so the button's edge remains visible.
        painter->fillRect(option->rect.adjusted(2, 2, -2, -2), tint);
    }
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                            const QWidget* widget) const
{
    if (control == CC_ComboBox) {
        // Both parts use this width, so they meet without overlapping. With an arrow of 15 pixels
        // in a box 100 wide, the edit field ends at pixel 84 and the arrow starts at 85.
        const int arrow = toPixels(225_twips);
        if (part == SC_ComboBoxArrow)
            return option->rect.adjusted(option->rect.width() - arrow, 0, 0, 0);
        if (part == SC_ComboBoxEditField)
            return option->rect.adjusted(2, 1, -arrow, -1);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

} // namespace morvek

#pragma once

#include "platform/map/units.h"

#include <QProxyStyle>

namespace morvek {

/// The colour of a box's text while it only says what belongs there.
inline constexpr Colour PromptColour = 0xA56E3A_bgr;
inline constexpr Colour TextColour = 0x000000_bgr;

/// The program's look on every desktop: always light, because the design sets dark texts and pale grounds of
/// its own, and with its small parts sized in twips.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    QPalette standardPalette() const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

} // namespace morvek

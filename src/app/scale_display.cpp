/*
 * Derives the zoom from the ratio of the full extent to the visible one whenever the map is about
 * to draw, and shows it as a percentage, a scale and a bar. Each layout has its own pair of text
 * boxes; both pairs are written every time, and setLayout() only chooses which one is seen.
 * Whether the bar can be shown is settled before the drawing and kept in m_barRefused for the
 * message that follows it.
 */
#include "app/scale_display.h"

#include <cmath>

namespace morvek {
namespace {

// At 100 % in the normal layout, a centimetre of the map is 100 m.
constexpr Twips Centimetre = 567_twips;
// Divided by the percentage, it gives the scale's denominator: 1:10000 at 100 %, 1:5000 at 200 %.
constexpr double ScaleAtOnePercent = 1'000'000;

QString wholeNumber(double number)
{
    return QString::number(std::llround(number));
}

// Shortens the distance as the zoom grows, so that the bar stays on the map. In the normal layout
// 100 m would take 18 cm at 1800 %; from there the bar stands for 10 m and starts again at 1.8 cm.
int metresOfBar(double varZoomstufeProzent)
{
    return varZoomstufeProzent < 1800 ? 100 : varZoomstufeProzent < 18000 ? 10 : 1;
}

} // namespace

ScaleDisplay::Readout::Readout(QWidget* toolbar, const QString& nameSuffix, const Layout& layout)
    : enlargement(layout.enlargement), txtProzent(toolbar, "txtProzent" + nameSuffix, {6120, 43, 1215, 315}),
      txtMassstab(toolbar, "txtMassstab" + nameSuffix, {7440, 43, 1095, 315}, {}, Weight::Bold)
{
    for (TextBox* box : {&txtProzent, &txtMassstab}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    txtMassstab.setFrame(false);
    txtMassstab.setColour(QPalette::Base, Qt::transparent);
}

void ScaleDisplay::Readout::write(double varZoomstufeProzent)
{
    // The enlargement raises the percentage and lowers the denominator alike. With an enlargement
    // of 1.5, a zoom of 200 % reads 300% and 1:3333.
    txtProzent.setText(wholeNumber(varZoomstufeProzent * enlargement) + "%");
    txtMassstab.setText("1:" + wholeNumber(ScaleAtOnePercent / varZoomstufeProzent / enlargement));
}

void ScaleDisplay::Readout::setVisible(bool visible)
{
    txtProzent.setVisible(visible);
    txtMassstab.setVisible(visible);
}

ScaleDisplay::ScaleDisplay(QWidget* toolbar, MapControl& map)
    : Map1(map), m_normal(toolbar, "", NormalLayout), m_fullScreen(toolbar, "Vollbild", FullScreenLayout),
      txtMassleiste(map.parentWidget(), "txtMassleiste", {480, 7440, 567, 195}, {}, Weight::Bold),
      m_besideBar(map.parentWidget(), "lblMassleiste", {480, 7440, 567, 195}, {}, Weight::Bold)
{
    txtMassleiste.setAlignment(Qt::AlignCenter);
    txtMassleiste.setAutoFillBackground(true);
    txtMassleiste.setColour(QPalette::Window, 0x000000_bgr);
    txtMassleiste.setColour(QPalette::WindowText, 0xFFFFFF_bgr);
    // The bar and the label beside it lie over the map, so presses on them have to reach it.
    m_besideBar.setAttribute(Qt::WA_TransparentForMouseEvents);
    txtMassleiste.setAttribute(Qt::WA_TransparentForMouseEvents);

    // The bar takes its place before the labels do theirs; a refusal waits until the map is seen.
    on(Map1, &MapControl::aboutToDraw, [this] { followMap(); });
    on(Map1, &MapControl::afterLayerDrawn, [this](int index) {
        // The test for index 0 gives one message for each drawing instead of one for each layer;
        // during panning there is none.
        if (index == 0 && m_barRefused && !Map1.isPanning())
            showRefusal(m_layout.fullScreen
                            ? "Die Maßleiste kann nicht mehr angezeigt werden!"
                            : "Die Maßleiste kann nicht mehr angezeigt werden! Karte verkleinern!");
    });
}

void ScaleDisplay::setLayout(const Layout& layout)
{
    // The bar's length follows this layout only from the next drawing on, while its top moves at
    // once.
    m_layout = layout;
    m_normal.setVisible(!layout.fullScreen);
    m_fullScreen.setVisible(layout.fullScreen);
    txtMassleiste.move(txtMassleiste.x(), toPixels(layout.scaleBarTop));
}

void ScaleDisplay::followMap()
{
    const double extent = Map1.Extent().RectDimension();
    const double ratio = Map1.FullMapExtent().RectDimension() / extent;
    // The texts and the choice of distance use the rounded percentage; the bar's length uses the
    // exact ratio.
    const double varZoomstufeProzent = std::round(100 * ratio);
    m_normal.write(varZoomstufeProzent);
    m_fullScreen.write(varZoomstufeProzent);

    const int metres = metresOfBar(varZoomstufeProzent);
    // At a ratio of 20 and an enlargement of 1 the bar stands for 10 m and is 20 * 10 / 100 = 2 cm
    // long, which is 1134 twips.
    const Twips length = ratio * m_layout.enlargement * metres / 100 * Centimetre;
    // The last range ends where the extent, in map units, is a smaller number than the bar in twips.
    m_barRefused = metres == 1 && extent < length.count;
    // An empty text fits even a bar without length, so a refusal also hides the label beside the
    // bar.
    if (m_barRefused)
        setBar(0_twips, {});
    else
        setBar(length, QString("%1m").arg(metres));
}

void ScaleDisplay::setBar(Twips length, const QString& text)
{
    txtMassleiste.resize(toPixels(length), txtMassleiste.height());
    // Measured after the resizing, since it compares with the bar's new width: a text of 40 pixels
    // goes beside a bar of 30.
    const bool fits = txtMassleiste.fontMetrics().horizontalAdvance(text) <= txtMassleiste.width();
    txtMassleiste.setText(fits ? text : QString());
    m_besideBar.setText(fits ? QString() : text);
    m_besideBar.setVisible(!fits);
    m_besideBar.move(txtMassleiste.geometry().topRight() + QPoint(toPixels(60_twips), 0));
}

} // namespace morvek

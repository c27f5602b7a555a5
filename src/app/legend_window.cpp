/*
 * Shows a legend as rows of text beside a narrow map that draws the symbols. The labels are made
 * once, and `display` refills them and assigns the symbols to the map's points by key.
 */
#include "app/legend_window.h"

namespace morvek {
namespace {

constexpr int RowCount = 29;

/// What a legend's height allows for the title bar and the border.
constexpr Twips FrameHeight = 405_twips;

} // namespace

FormZeichen::FormZeichen(QWidget* owner, std::shared_ptr<const DataSet> Zeiche)
    : Form(owner, "formZeichen", "        Zeichenerklärung")
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowIcon(iconOf(Picture::Legend));
    frameZeichen.setAutoFillBackground(true);
    setColourOf(*this, QPalette::Window, Qt::white);
    MapZeichen.layers().AddLayer({std::move(Zeiche), NotDrawn});
    // The first label stands at 280, the second at 590, and each later one 300 lower, so the third
    // is at 890.
    for (int k = 1; k <= RowCount; ++k)
        lblZ.emplace_back(&frameGesamt, numbered("lblZ", k),
                          Place{555, k == 1 ? 280 : 590 + 300 * (k - 2), 3420, 195});
}

void FormZeichen::display(const Legend& legend)
{
    CategoryRenderer symbols{"Datkey"};
    for (size_t row = 0; row < lblZ.size(); ++row) {
        // Rows beyond the legend are emptied, or texts of a longer one shown before would remain.
        lblZ[row].setText(row < legend.rows.size() ? legend.rows[row].text : QString());
        // Row 0 takes the symbol of the point with Datkey 2.
        if (row < legend.rows.size())
            symbols.categories.push_back({QString::number(row + 2), legend.rows[row].symbol});
    }
    MapZeichen.layers().LayerAt(0).renderer = symbols;
    MapZeichen.Refresh();
    lblTitelZeichenerkl.setText(legend.title);

    setFixedSize(clientSize(3975_twips, legend.height - FrameHeight));
    // Placed only when it opens, so a window that the user has moved stays there.
    if (!isVisible())
        placeFromRight(11100_twips, 1125_twips);
    show();
    raise();
}

} // namespace morvek

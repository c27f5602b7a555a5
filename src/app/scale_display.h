#pragma once

#include "app/layout.h"
#include "platform/ui/map_control.h"

namespace morvek {

/// The zoom percentage, the scale text and the scale bar. They presume a town 1900 m wide.
class ScaleDisplay {
public:
    ScaleDisplay(QWidget* toolbar, MapControl& map);

    void setLayout(const Layout& layout);

private:
    /// The percentage and the scale text of one layout.
    struct Readout {
        Readout(QWidget* toolbar, const QString& nameSuffix, const Layout& layout);

        void write(double varZoomstufeProzent);
        void setVisible(bool visible);

        double enlargement;
        TextBox txtProzent;
        TextBox txtMassstab;
    };

    void followMap();
    void setBar(Twips length, const QString& text);

    MapControl& Map1;
    Layout m_layout = NormalLayout;
    Readout m_normal;
    Readout m_fullScreen;
    Label txtMassleiste;
    Label m_besideBar;         ///< takes the text when the bar is too short for it
    bool m_barRefused = false; ///< at a zoom too great for it
};

} // namespace morvek

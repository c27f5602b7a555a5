/*
 * Keeps one check box per map layer in step with the map, both ways: `mirrorLayers` copies
 * visibility and names to the boxes, and a click on a box writes the visibility of all layers back
 * and redraws.
 */
#include "app/layer_switches.h"

namespace morvek {

LayerSwitches::LayerSwitches(QWidget* window, MapControl& map)
    : GroupFrame(window, "frameLayers", {11040, 400, 4095, 3495}, "Ebenen"), m_map(map)
{
    for (int k = 0; k < 16; ++k) {
        // A deque builds each box in place and does not move it later, which a widget would not
        // permit.
        chkLayer.emplace_back(this, numbered("chkLayer", k), Place{120, 200 + 200 * k, 3900, 200},
                              numbered("Layer", k));
        onClick(chkLayer.back(), [this] { fLayers15(); });
    }
}

void LayerSwitches::mirrorLayers()
{
    MapLayerList& layers = m_map.layers();
    for (int k = 0; k < int(chkLayer.size()); ++k) {
        CheckBox& layerSwitch = chkLayer[size_t(k)];
        layerSwitch.setVisible(k < layers.size());
        if (k < layers.size()) {
            layerSwitch.setChecked(layers.LayerAt(k).Visible);
            setCaption(k, layers.LayerAt(k).LayerName);
        }
    }
}

void LayerSwitches::setCaption(int index, const QString& caption)
{
    CheckBox& layerSwitch = chkLayer[size_t(index)];
    // Shortened first and escaped afterwards: a doubled "&" is drawn as one, so it must not count
    // towards the width or be cut in half.
    QString shown = layerSwitch.fontMetrics().elidedText(caption, Qt::ElideRight, toPixels(3550_twips));
    layerSwitch.setText(shown.replace("&", "&&"));
}

void LayerSwitches::fLayers15()
{
    for (int k = 0; k < m_map.layers().size(); ++k)
        m_map.layers().LayerAt(k).Visible = chkLayer[size_t(k)].isChecked();
    m_map.Refresh();
}

} // namespace morvek

#pragma once

#include "platform/data/data_set.h"
#include "platform/map/renderer.h"

#include <deque>

namespace morvek {

struct ShapeLayer {
    std::shared_ptr<const DataSet> data;
    MapSymbol Symbol;
    QString LayerName = data->name();
    bool Visible = true;
    Renderer renderer;
};

/// The layers of a map. Index 0 is the top layer.
class MapLayerList {
public:
    void AddLayer(ShapeLayer layer) { m_layers.push_front(std::move(layer)); }
    void ClearLayers() { m_layers.clear(); }

    int size() const { return int(m_layers.size()); }
    ShapeLayer& LayerAt(int index) { return m_layers.at(size_t(index)); }
    const ShapeLayer& LayerAt(int index) const { return m_layers.at(size_t(index)); }

    /// The topmost layer of that name, which must exist.
    ShapeLayer& Item(const QString& name);

    /// Of all layers, hidden ones included.
    MapRectangle bounds() const;

private:
    std::deque<ShapeLayer> m_layers;
};

} // namespace morvek

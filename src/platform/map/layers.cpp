/*
 * Looks up layers by name and joins their bounds; an unknown name becomes the index `size()`, at
 * which `at` throws.
 */
#include "platform/map/layers.h"

#include <algorithm>

namespace morvek {

ShapeLayer& MapLayerList::Item(const QString& name)
{
    return LayerAt(int(std::ranges::find(m_layers, name, &ShapeLayer::LayerName) - m_layers.begin()));
}

MapRectangle MapLayerList::bounds() const
{
    MapRectangle all;
    for (const ShapeLayer& layer : m_layers)
        all.include(layer.data->bounds());
    return all;
}

} // namespace morvek

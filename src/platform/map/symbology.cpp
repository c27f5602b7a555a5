/*
 * Works out a layer's symbols once before a drawing, so that finding a record's symbol takes only
 * two array look-ups. `symbologyOf` picks the overload of `decide` for the renderer that the layer
 * holds. The renderers that go by a field pass their rule to `byValue`, which asks it once for
 * each distinct value, not for each record.
 */
#include "platform/map/symbology.h"

#include <algorithm>

namespace morvek {
namespace {

/// `choose` gives a value's index into `symbols`; nothing stands for `otherwise`.
template <class Choice>
Symbology byValue(const Column* column, std::vector<MapSymbol> symbols, MapSymbol otherwise, Choice choose)
{
    if (!column)
        return {{otherwise}};
    Symbology symbology{std::move(symbols), column};
    // An undecided value gets the index just past the given symbols, where `otherwise` is appended
    // after the loop. Appended earlier, it would shift that index by one.
    for (const Value& value : column->values)
        symbology.symbolOfValue.push_back(choose(value).value_or(symbology.symbols.size()));
    symbology.symbols.push_back(otherwise);
    return symbology;
}

Symbology decide(const ShapeLayer& layer, LayerSymbol)
{
    return {{layer.Symbol}};
}

Symbology decide(const ShapeLayer& layer, const CategoryRenderer& renderer)
{
    std::vector<Value> wanted;
    std::vector<MapSymbol> symbols;
    for (const Category& category : renderer.categories) {
        wanted.push_back(Value::wanted(category.value));
        symbols.push_back(category.symbol);
    }
    return byValue(layer.data->Records().column(renderer.Field), symbols, renderer.DefaultSymbol,
                   [&](const Value& value) -> std::optional<size_t> {
                       // The first match wins, so of two categories with the same value the second
                       // has no effect.
                       for (size_t i = 0; i < wanted.size(); ++i)
                           if (value.matches(wanted[i]))
                               return i;
                       return std::nullopt;
                   });
}

Symbology decide(const ShapeLayer& layer, const RangeRenderer& renderer)
{
    const std::vector<double>& breaks = renderer.Breaks;
    if (breaks.empty())
        return decide(layer, LayerSymbol());
    return byValue(layer.data->Records().column(renderer.Field), renderer.Symbols, NotDrawn,
                   [&](const Value& value) -> std::optional<size_t> {
                       if (!value.number)
                           return std::nullopt;
                       // The comparison is strict: with breaks 10 and 20, the number 10 gets index
                       // 1, and 25 finds no break and gets 2, the last symbol.
                       const auto isAbove = [&](double limit) { return limit > *value.number; };
                       return std::ranges::find_if(breaks, isAbove) - breaks.begin();
                   });
}

Symbology decide(const ShapeLayer& layer, const LabelRenderer&)
{
    // A line only guides its label; a point shows where the label belongs.
    return {{layer.data->shapeType() == ShapeType::Line ? NotDrawn : layer.Symbol}};
}

} // namespace

Symbology symbologyOf(const ShapeLayer& layer)
{
    return std::visit([&](const auto& renderer) { return decide(layer, renderer); }, layer.renderer);
}

} // namespace morvek

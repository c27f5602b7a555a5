/*
 * Turns the texts of a query row into a renderer with a single category, with defaults where a
 * text is no entry. marksAnyOf takes the field from that renderer, so both look at the same
 * column.
 */
#include "queries/text/text_query.h"

#include "queries/table_selection.h"

#include <algorithm>

namespace morvek {

CategoryRenderer TextQuery::renderer() const
{
    const MapSymbol symbol{
        .Color = QueryColours[colour == NoColour ? "Rot" : colour].value_or(MapSymbol().Color),
        .Size = QuerySizes[size].value_or(7),
        .SymbolStyle = QueryForms[form].value_or(MarkerForm::Kreis),
    };
    return {field.isEmpty() || field == NoField ? "Einzelber1" : field, {{value, symbol}}};
}

bool TextQuery::marksAnyOf(const LayerRecords& houses) const
{
    const Column* column = houses.column(renderer().Field);
    const Value wanted = Value::wanted(value);
    // A missing column counts as no match, and the null test must come first.
    return column &&
           std::ranges::any_of(column->values, [&](const Value& held) { return held.matches(wanted); });
}

} // namespace morvek

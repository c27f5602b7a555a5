#include "queries/text/text_query.h"

#include "queries/table_selection.h"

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

} // namespace morvek

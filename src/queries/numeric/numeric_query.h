#pragma once

#include "platform/data/layer_records.h"
#include "queries/choices.h"
#include "themes/legend.h"

namespace morvek {

extern const Choices<Colour> NumFarbenTabelle;
extern const Choices<int> NumericSizes;

/// The texts of the class panel, as they stand.
struct ClassSettings {
    QString column;
    LimitTexts limits = NoLimits;
    std::array<QString, ClassCount> sizes;
    std::array<QString, ClassCount> colours;
};

/// The limits with which a column is drawn: presets for small counts, else those typed, each "0" replaced by
/// a computed one. `typed` must be numbers, and so is the result.
LimitTexts settleLimits(LimitTexts typed, Statistics column);

// Both take settled limits. A house lies in the class whose legend row names its value.
Renderer QuantitAbfrageZeichnen(const ClassSettings& settings, Statistics column);
Legend QuantitZeichenerklaerung(const ClassSettings& settings, Statistics column);

} // namespace morvek

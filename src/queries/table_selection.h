#pragma once

#include "platform/data/layer_records.h"

#include <functional>

namespace morvek {

/// How a query panel asks the attribute table for a row; nothing if it has none to give.
using TableSelection = std::function<std::optional<Field>()>;

/// What a box for a field name reads until one is chosen.
inline const QString NoField = "Spaltenname";

} // namespace morvek

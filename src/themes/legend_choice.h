#pragma once

#include "themes/menus.h"

namespace morvek {

/// What the legend window shows where the houses have no legend.
extern const Legend WeitereZeichenerklKeine;

/// The legend of the first theme that a menu or the numeric query's column names, exactly; failing that, one
/// that says there is none.
Legend legendFor(const WindowTexts& texts);

} // namespace morvek

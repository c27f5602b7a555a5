#pragma once

#include "themes/menus.h"

namespace morvek {

/// The legend of the first theme that a menu or the numeric query's column names, exactly; failing that, one
/// that says there is none.
Legend legendFor(const WindowTexts& texts);

} // namespace morvek

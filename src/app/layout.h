#pragma once

#include "platform/ui/twips.h"

namespace morvek {

/// What differs between the main window's two layouts.
struct Layout {
    bool fullScreen;
    double enlargement; ///< of the map
    Place map;
    Twips scaleBarTop;
};

inline constexpr Layout NormalLayout{false, 1.0, {120, 1200, 10773, 6720}, 7440_twips};
inline constexpr Layout FullScreenLayout{true, 1.4, {100, 480, 15082, 9408}, 9450_twips};

/// The place of a picture button on the toolbar.
constexpr Place onToolbar(int x, int width = 375)
{
    return {x, 25, width, 350};
}

} // namespace morvek

#pragma once

#include <QCursor>
#include <QIcon>

namespace morvek {

enum class Picture {
    Town,
    ZoomIn,
    ZoomOut,
    Pan,
    Identify,
    SearchTable,
    Overview,
    Legend,
    Printer,
    Bitmap,
    Metafile,
    WholeMap,
    FullScreen,
    NoFullScreen,
    Facade,
    Block,
};

enum class MapCursor { Default = 0, ZoomIn = 51, ZoomOut = 52, Pan = 53, Identify = 55 };

/// Drawn anew for every size, so it is sharp on every screen.
QIcon iconOf(Picture picture);

QCursor cursorOf(MapCursor pointer, double devicePixelRatio);

} // namespace morvek

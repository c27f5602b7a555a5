#pragma once

#include <shapefil.h>

namespace morvek {

/// Read-only file access for shapelib: file names in any letter case, and nothing printed to the terminal.
SAHooks shapelibFiles();

} // namespace morvek

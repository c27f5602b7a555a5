#pragma once

#include "sample_town/plan.h"

namespace morvek::sample {

/// Writes the nine shapefiles and the search table of the invented town, the same each time.
void writeSampleTown(const QString& folder, int houseCount = UsualHouseCount);

} // namespace morvek::sample

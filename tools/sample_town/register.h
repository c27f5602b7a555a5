#pragma once

#include "sample_town/plan.h"

namespace morvek::sample {

/// The property register: an owner, buildings and taxes for each plot, in the plots' order.
Table inventRegister(const std::vector<Plot>& plots);

/// The fields of the register that the search window shows.
Table searchTableOf(const Table& houses);

} // namespace morvek::sample

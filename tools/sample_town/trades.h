#pragma once

#include <QString>

#include <vector>

namespace morvek::sample {

/// Where in the town a trade gathers.
enum class Quarter { Anywhere, Market, Harbour, Wall, MainStreet };

struct Trade {
    QString subGroup;
    QString name;
    QString spelling; ///< as the register's scribe wrote it
    double frequency;
    Quarter quarter = Quarter::Anywhere;
    QString group; ///< that of the sub-group
};

/// At least one for every sub-group of the professions.
const std::vector<Trade>& trades();

} // namespace morvek::sample

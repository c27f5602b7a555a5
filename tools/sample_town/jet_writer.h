#pragma once

#include "sample_town/table.h"

namespace morvek::sample {

/// A Jet 4 database of one table without indexes. A record must fit into one page.
QByteArray jetDatabase(const QString& tableName, const Table& table);

} // namespace morvek::sample

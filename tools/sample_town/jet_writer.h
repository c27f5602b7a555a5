#pragma once

#include "sample_town/table.h"

namespace morvek::sample {

/// A Jet 4 database of one table without indexes. A record must fit into one page. `earlier` are the designs
/// that the table had before, the oldest first, with the records written under each: Jet keeps those as they
/// were written until the file is compacted. A field keeps its name from design to design.
QByteArray jetDatabase(const QString& tableName, const Table& table, std::vector<Table> earlier = {});

} // namespace morvek::sample

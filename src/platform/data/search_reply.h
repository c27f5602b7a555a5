#pragma once

#include <cstdint>

namespace morvek::search_reply {

// What the reader of the search table writes to its standard output, in the byte order of the machine:
// - the reason of a failure as a text ended by a zero byte, empty if there is none; after a failure nothing
//   follows;
// - the number of records;
// - for each field asked for, in that order: its kind, the number of its distinct values, those values as
// texts
//   ended by zero bytes, and then the index of each record's value among them.
// Numbers are `Count`s; texts are UTF-8.

using Count = std::uint32_t;

constexpr char NumberKind = 'N';
constexpr char TextKind = 'T';

/// The reader's command line: processor seconds and bytes on top of what it holds at its start, the database,
/// the table and its fields.
constexpr int FirstField = 5;

} // namespace morvek::search_reply

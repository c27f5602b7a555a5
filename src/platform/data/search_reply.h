#pragma once

#include <cstdint>

namespace morvek::search_reply {

// What the reader of the search table writes to its standard output while it reads, in parts that each begin
// with their letter. Numbers are `Count`s in the byte order of the machine; texts are UTF-8, each ended by a
// zero byte.
// - The kinds, once the table and its fields are found: a text of one kind per field asked for.
// - A value, for each that a field has not had before: the field's number and the text. The values of a field
//   are thus numbered in the order of their first appearance.
// - The end: the reason of a failure, empty if there is none; after a failure nothing follows. Else the
//   number of records and, for each field, the number of each record's value.

using Count = std::uint32_t;

constexpr char KindsPart = 'K';
constexpr char ValuePart = 'V';
constexpr char EndPart = 'E';

constexpr char NumberKind = 'N';
constexpr char TextKind = 'T';

/// The reader's command line: processor seconds and bytes on top of what it holds at its start, the database,
/// the table and its fields.
constexpr int FirstField = 5;

} // namespace morvek::search_reply

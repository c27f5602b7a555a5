// Reads some fields of one table of a Jet database for the search window. It runs as a program of its own
// because libmdb believes every count and offset in the file: a damaged one takes only this process with it,
// and the limits below keep it from running or growing without end.
//
//     morvek_reader SECONDS BYTES DATABASE TABLE FIELD...

#include "platform/data/search_reply.h"

#include <glib.h> // before mdbtools.h includes it with C linkage
#include <mdbtools.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace morvek::search_reply;

constexpr auto Damaged = "Sie ist beschädigt oder keine Access-Datenbank.";

/// Where libmdb finds the definition of the catalogue of a database's objects.
constexpr unsigned long CataloguePage = 2;

/// Room for the longest memo that can be typed into a database, in UTF-8.
constexpr size_t LongestValue = 256 * 1024;

/// Where the reply goes: libmdb prints its debugging and some warnings on the standard output.
std::FILE* replyChannel = stdout;

/// Bytes; under AddressSanitizer this already holds the reserved shadow memory.
unsigned long long addressSpaceInUse()
{
    unsigned long long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * unsigned(getpagesize());
}

void limit(int resource, unsigned long long amount)
{
    const rlimit bound{rlim_t(amount), rlim_t(amount)};
    setrlimit(resource, &bound);
}

unsigned long long numberOf(const char* text)
{
    unsigned long long number = 0;
    std::from_chars(text, text + std::strlen(text), number);
    return number;
}

/// One field of all records: its distinct values in the order of their first appearance, and an index into
/// them per record.
class Field {
public:
    std::vector<char> bound = std::vector<char>(LongestValue);

    /// Takes the bound value; true if the field has not had it before.
    bool add()
    {
        const std::string_view value(bound.data());
        const size_t hash = std::hash<std::string_view>()(value);
        size_t slot = hash & (m_slots.size() - 1);
        for (; m_slots[slot] != 0; slot = (slot + 1) & (m_slots.size() - 1)) {
            const Count known = m_slots[slot] - 1;
            if (m_hashes[known] == hash &&
                m_distinct.compare(m_starts[known], value.size() + 1, value.data(), value.size() + 1) == 0) {
                m_indices.push_back(known);
                return false;
            }
        }
        m_indices.push_back(Count(m_starts.size()));
        m_slots[slot] = Count(m_starts.size() + 1);
        m_starts.push_back(Count(m_distinct.size()));
        m_hashes.push_back(hash);
        m_distinct.append(value.data(), value.size() + 1);
        if (2 * m_starts.size() > m_slots.size())
            grow();
        return true;
    }

    void expect(size_t records) { m_indices.reserve(records); }

    const std::vector<Count>& indices() const { return m_indices; }

private:
    void grow()
    {
        std::vector<Count> slots(2 * m_slots.size());
        for (Count known = 0; known < m_starts.size(); ++known) {
            size_t slot = m_hashes[known] & (slots.size() - 1);
            while (slots[slot] != 0)
                slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = known + 1;
        }
        m_slots = std::move(slots);
    }

    std::string m_distinct;
    std::vector<Count> m_starts; ///< of each distinct value in `m_distinct`
    std::vector<size_t> m_hashes;
    std::vector<Count> m_slots =
        std::vector<Count>(1024); ///< 1 + the index of a value, or 0 where there is none
    std::vector<Count> m_indices;
};

bool put(const void* data, size_t size)
{
    return std::fwrite(data, 1, size, replyChannel) == size;
}

bool put(char letter)
{
    return put(&letter, 1);
}

bool put(Count count)
{
    return put(&count, sizeof count);
}

bool putText(std::string_view text)
{
    return put(text.data(), text.size()) && put('\0');
}

bool sendEnd(std::string_view reason)
{
    return put(EndPart) && putText(reason);
}

/// How a record stores a field of this type: with a fixed length, with a varying one, or either way; the
/// bytes of a fixed one where the type decides them. Nothing for a type that libmdb does not know.
struct Storage {
    bool fixed = false;
    bool varying = false;
    int size = 0;
};

std::optional<Storage> storageOf(int type)
{
    switch (type) {
    case MDB_BOOL: // in the record's null mask
        return Storage{true, false, 0};
    case MDB_BYTE:
        return Storage{true, false, 1};
    case MDB_INT:
        return Storage{true, false, 2};
    case MDB_LONGINT:
    case MDB_FLOAT:
    case MDB_COMPLEX:
        return Storage{true, false, 4};
    case MDB_MONEY:
    case MDB_DOUBLE:
    case MDB_DATETIME:
        return Storage{true, false, 8};
    case MDB_REPID:
        return Storage{true, false, 16};
    case MDB_NUMERIC:
        return Storage{true, false, 17};
    case MDB_TEXT:
    case MDB_BINARY:
        return Storage{true, true, 0};
    case MDB_OLE:
    case MDB_MEMO:
        return Storage{false, true, 0};
    default:
        return std::nullopt;
    }
}

using Bytes = std::pair<int, int>; ///< from the first to the one after the last

/// Sorts them.
bool overlap(std::vector<Bytes>& places)
{
    std::ranges::sort(places);
    return std::ranges::adjacent_find(places, [](const Bytes& before, const Bytes& after) {
               return after.first < before.second;
           }) != places.end();
}

/// The columns that the table ever had, as its header counts them: deleted ones keep their places in the
/// records written before. Nothing if its page cannot be read.
std::optional<int> columnsEver(MdbHandle& database, const MdbTableDef& table)
{
    if (mdb_read_pg(&database, table.entry->table_pg) != database.fmt->pg_size)
        return std::nullopt;
    return mdb_get_int16(database.pg_buf, database.fmt->tab_num_cols_offset - 4);
}

/// The places among a record's offsets that the table's columns of varying length can have. The header counts
/// the columns that the table has now, but a column keeps its place when one before it is deleted, and an
/// added one takes a place after all that the records have: there are at most as many as these and the
/// deleted columns together.
int varyingPlaces(const MdbTableDef& table, int columnsEver)
{
    return int(table.num_var_cols) + columnsEver - int(table.num_cols);
}

/// Whether the table's columns agree with its header and with each other: each has a type that libmdb knows,
/// stored as that type is, and a place in the record of its own. libmdb reads the records as the columns say,
/// so a single wrong bit there would show one field's values as another's, or as values of another type.
bool consistent(MdbHandle& database, const MdbTableDef& table)
{
    // A column's number counts the deleted columns before it, too.
    const std::optional<int> columns = columnsEver(database, table);
    if (!columns || *columns < int(table.num_cols))
        return false;
    std::vector<char> nullBitUsed(static_cast<size_t>(*columns));
    std::vector<char> varyingUsed(static_cast<size_t>(varyingPlaces(table, *columns)));
    const auto taken = [](std::vector<char>& places, size_t place) {
        return place >= places.size() || std::exchange(places[place], 1);
    };
    std::vector<Bytes> fixedBytes;
    for (guint i = 0; i < table.columns->len; ++i) {
        const auto& column = *static_cast<const MdbColumn*>(g_ptr_array_index(table.columns, i));
        const std::optional<Storage> storage = storageOf(column.col_type);
        if (!storage || taken(nullBitUsed, size_t(column.col_num)))
            return false;
        if (!column.is_fixed && (!storage->varying || taken(varyingUsed, column.var_col_num)))
            return false;
        if (column.is_fixed && (!storage->fixed || (storage->size != 0 && column.col_size != storage->size)))
            return false;
        if (column.is_fixed && column.col_type != MDB_BOOL) {
            if (column.col_size <= 0)
                return false;
            fixedBytes.emplace_back(column.fixed_offset, column.fixed_offset + column.col_size);
        }
    }
    return !overlap(fixedBytes);
}

/// Whether the values of the record read last lie apart, as the columns promise: the fixed place of one that
/// points among the others would show their bytes as its value. A yes or no has no place of its own.
bool apart(const MdbTableDef& table, std::vector<Bytes>& places)
{
    places.clear();
    for (guint i = 0; i < table.columns->len; ++i) {
        const auto& column = *static_cast<const MdbColumn*>(g_ptr_array_index(table.columns, i));
        if (column.col_type != MDB_BOOL && column.cur_value_len > 0)
            places.emplace_back(column.cur_value_start, column.cur_value_start + column.cur_value_len);
    }
    return !overlap(places);
}

// A data page lists the offsets of its rows after their count, and the rows fill it from its end: each row
// ends where the one before it in the list begins, the first at the page's end.

constexpr int OffsetBits = 0x1FFF; ///< of a row's offset; the others are flags
constexpr int PassedOver = 0x4000; ///< the flag of a row that libmdb does not read, as it is deleted

/// Where the row lies on the page read last; nothing where the page has no such row, or where its offsets
/// point outside the page or among the offsets.
std::optional<Bytes> rowOf(MdbHandle& database, int row)
{
    const int counted = database.fmt->row_count_offset, pageSize = int(database.fmt->pg_size);
    const int rows = mdb_get_int16(database.pg_buf, counted);
    const int listEnd = counted + 2 + 2 * rows;
    if (row >= rows || listEnd > pageSize)
        return std::nullopt;
    const int start = mdb_get_int16(database.pg_buf, counted + 2 + 2 * row) & OffsetBits;
    const int end = row == 0 ? pageSize : mdb_get_int16(database.pg_buf, counted + 2 * row) & OffsetBits;
    if (start < listEnd || start > end || end > pageSize)
        return std::nullopt;
    return Bytes(start, end);
}

/// Whether the row that lists the pages of the table defined on that page is there and holds at least the
/// kind of its list. libmdb follows the pointer to it as it is, and takes whatever lies there for the list;
/// it refuses a table whose definition or list lies on a page that it cannot read, or on one of another kind.
bool pagesListed(MdbHandle& database, unsigned long definitionPage)
{
    if (mdb_read_pg(&database, definitionPage) != database.fmt->pg_size ||
        database.pg_buf[0] != MDB_PAGE_TABLE)
        return true;
    const auto pointer = guint32(mdb_get_int32(database.pg_buf, database.fmt->tab_usage_map_offset));
    if (mdb_read_pg(&database, pointer >> 8) != database.fmt->pg_size)
        return true;
    const std::optional<Bytes> row = rowOf(database, int(pointer & 0xFF));
    return row && row->second > row->first;
}

/// Whether the record that lies there on the page read last has the frame of a record of the table, as libmdb
/// reads one of Jet 4: first the count of its columns, which the table must have had; at its end a null bit
/// per column, before them the count of its columns of varying length, and before that one offset more than
/// there are of those, from the record's start: the first after the values of fixed length that libmdb takes,
/// each at or after the one before, and the last, which ends the values, before the offsets.
bool framed(MdbHandle& database, const MdbTableDef& table, int columnsEver, Bytes place)
{
    const auto number = [&](int at) { return mdb_get_int16(database.pg_buf, at); };
    const int size = place.second - place.first;
    const int columns = size >= 2 ? number(place.first) : 0;
    const int nullBits = (columns + 7) / 8;
    if (columns == 0 || columns > columnsEver || size < 2 + nullBits)
        return false;

    int varying = 0, offsetsStart = size - nullBits;
    if (table.num_var_cols > 0) {
        if (size < 2 + nullBits + 2)
            return false;
        varying = number(place.second - nullBits - 2);
        offsetsStart = size - nullBits - 2 - 2 * (varying + 1);
        if (varying > columns || varying > varyingPlaces(table, columnsEver) || offsetsStart < 2)
            return false;
    }
    // libmdb reads a column's null bit by its number, and one beyond the record's bits from whatever follows
    // the record: the record before it on the page, or, past the page, memory that may hold anything.
    const auto holdsValue = [&](const MdbColumn& column) {
        const int at = place.second - nullBits + column.col_num / 8;
        return at >= int(database.fmt->pg_size) || (database.pg_buf[at] >> column.col_num % 8 & 1) != 0;
    };
    // libmdb takes the first of the table's fixed columns, as many as the record has, and the bytes of those
    // that hold a value. A column deleted since the record was written still counts among the record's, and
    // one added since is null in it.
    int fixedEnd = 2, fixedFound = 0;
    for (guint i = 0; i < table.columns->len; ++i) {
        const auto& column = *static_cast<const MdbColumn*>(g_ptr_array_index(table.columns, i));
        if (column.is_fixed && fixedFound++ < columns - varying && column.col_type != MDB_BOOL &&
            holdsValue(column))
            fixedEnd = std::max(fixedEnd, 2 + column.fixed_offset + column.col_size);
    }
    if (table.num_var_cols == 0)
        return fixedEnd <= offsetsStart;
    int previous = fixedEnd;
    for (int i = 0; i <= varying; ++i) {
        const int offset = number(place.second - nullBits - 4 - 2 * i);
        if (offset < previous)
            return false;
        previous = offset;
    }
    return previous <= offsetsStart;
}

/// Whether the rows of every page that reading the table visits lie on their page, and its records each have
/// the frame of a record of the table. libmdb believes a record's counts and offsets: one that begins a few
/// bytes early would show its neighbour's bytes as its values. A record of Jet 3, which keeps its offsets
/// otherwise, is only looked for on its page.
bool recordsFramed(MdbHandle& database, MdbTableDef& table)
{
    if (table.num_rows == 0) // then libmdb reads no page
        return true;
    const std::optional<int> columns = columnsEver(database, table);
    if (!columns)
        return false;
    const bool jet3 = database.f->jet_version == MDB_VER_JET3;
    bool sound = true;
    mdb_rewind_table(&table);
    while (sound && mdb_read_next_dpg(&table)) {
        const int rows = mdb_get_int16(database.pg_buf, database.fmt->row_count_offset);
        for (int row = 0; sound && row < rows; ++row) {
            const std::optional<Bytes> place = rowOf(database, row);
            const int offset = mdb_get_int16(database.pg_buf, database.fmt->row_count_offset + 2 + 2 * row);
            sound =
                place && (jet3 || (offset & PassedOver) != 0 || framed(database, table, *columns, *place));
        }
    }
    mdb_rewind_table(&table);
    return sound;
}

/// The search window shows texts and numbers only.
std::optional<char> kindOf(const MdbColumn& column)
{
    for (const int type : {MDB_BYTE, MDB_INT, MDB_LONGINT, MDB_MONEY, MDB_FLOAT, MDB_DOUBLE, MDB_NUMERIC})
        if (column.col_type == type)
            return NumberKind;
    if (column.col_type == MDB_TEXT || column.col_type == MDB_MEMO)
        return TextKind;
    return std::nullopt;
}

/// Sends the parts of the reply as it reads; false if they could not be written.
bool answer(const char* path, const std::string& tableName, const std::vector<std::string>& fieldNames)
{
    struct stat file {};
    const std::unique_ptr<MdbHandle, decltype(&mdb_close)> database(mdb_open(path, MDB_NOFLAGS), mdb_close);
    if (!database || stat(path, &file) != 0 || file.st_size % database->fmt->pg_size != 0 ||
        !pagesListed(*database, CataloguePage) || !mdb_read_catalog(database.get(), MDB_TABLE))
        return sendEnd(Damaged);
    mdb_set_bind_size(database.get(), LongestValue);

    MdbCatalogEntry* const entry = mdb_get_catalogentry_by_name(database.get(), tableName.c_str());
    if (entry && !pagesListed(*database, entry->table_pg))
        return sendEnd(Damaged);
    const std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)> table(
        entry ? mdb_read_table(entry) : nullptr, mdb_free_tabledef);
    if (!table)
        return sendEnd("Die Tabelle „" + tableName + "“ fehlt oder ist beschädigt.");
    if (!mdb_read_columns(table.get()) || !consistent(*database, *table))
        return sendEnd(Damaged);

    std::vector<Field> fields(fieldNames.size());
    std::string kinds;
    for (size_t i = 0; i < fields.size(); ++i) {
        const int number = mdb_bind_column_by_name(table.get(), const_cast<char*>(fieldNames[i].c_str()),
                                                   fields[i].bound.data(), nullptr);
        if (number < 1)
            return sendEnd("In der Tabelle „" + tableName + "“ fehlt das Feld „" + fieldNames[i] + "“.");
        const std::optional<char> kind =
            kindOf(*static_cast<MdbColumn*>(g_ptr_array_index(table->columns, number - 1)));
        if (!kind)
            return sendEnd(Damaged);
        kinds += *kind;
    }

    if (!recordsFramed(*database, *table))
        return sendEnd(Damaged);

    bool sent = put(KindsPart) && putText(kinds);
    Count records = 0;
    for (Field& field : fields)
        field.expect(table->num_rows);
    std::vector<Bytes> places;
    for (mdb_rewind_table(table.get()); sent && mdb_fetch_row(table.get()); ++records) {
        if (!apart(*table, places))
            return sendEnd(Damaged);
        for (Count i = 0; i < fields.size(); ++i)
            if (fields[i].add())
                sent = sent && put(ValuePart) && put(i) && putText(fields[i].bound.data());
    }
    if (!sent)
        return false;
    if (records != table->num_rows)
        return sendEnd(Damaged);
    if (records == 0)
        return sendEnd("Die Tabelle „" + tableName + "“ enthält keine Datensätze.");

    sent = sendEnd("") && put(records);
    for (const Field& field : fields)
        sent = sent && put(field.indices().data(), field.indices().size() * sizeof(Count));
    return sent;
}

} // namespace

// libmdb takes room for the longest value for every text that it reads, and frees it again. Freed memory that
// AddressSanitizer holds back would count against the allowance.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=64";
}

int main(int argc, char** argv)
{
    if (argc < FirstField)
        return EXIT_FAILURE;
    // The reply leaves by a copy of the standard output, which then goes where the standard error goes.
    replyChannel = fdopen(dup(STDOUT_FILENO), "wb");
    if (!replyChannel || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return EXIT_FAILURE;
    // Set before the file is opened, and on top of what the program and its libraries hold already.
    limit(RLIMIT_CPU, numberOf(argv[1]));
    limit(RLIMIT_AS, addressSpaceInUse() + numberOf(argv[2]));
    prctl(PR_SET_DUMPABLE, 0);
    std::setlocale(LC_NUMERIC, "C");

    const bool sent = answer(argv[3], argv[4], std::vector<std::string>(argv + FirstField, argv + argc));
    return sent && std::fflush(replyChannel) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Reads some fields of one table of a Jet database for the search window. It runs as a program of its own
// because libmdb believes every count and offset in the file: a damaged one takes only this process with it,
// and the limits below keep it from running or growing without end.
//
//     morvek_reader SECONDS BYTES DATABASE TABLE FIELD...

#include "platform/data/search_reply.h"

#include <glib.h> // before mdbtools.h includes it with C linkage
#include <mdbtools.h>

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace morvek::search_reply;

constexpr auto Damaged = "Sie ist beschädigt oder keine Access-Datenbank.";

/// Room for the longest memo that can be typed into a database, in UTF-8.
constexpr size_t LongestValue = 256 * 1024;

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
    char kind = TextKind;

    /// Takes the bound value.
    void add()
    {
        const std::string_view value(bound.data());
        const size_t hash = std::hash<std::string_view>()(value);
        size_t slot = hash & (m_slots.size() - 1);
        for (; m_slots[slot] != 0; slot = (slot + 1) & (m_slots.size() - 1)) {
            const Count known = m_slots[slot] - 1;
            if (m_hashes[known] == hash &&
                m_distinct.compare(m_starts[known], value.size() + 1, value.data(), value.size() + 1) == 0) {
                m_indices.push_back(known);
                return;
            }
        }
        m_indices.push_back(Count(m_starts.size()));
        m_slots[slot] = Count(m_starts.size() + 1);
        m_starts.push_back(Count(m_distinct.size()));
        m_hashes.push_back(hash);
        m_distinct.append(value.data(), value.size() + 1);
        if (2 * m_starts.size() > m_slots.size())
            grow();
    }

    void expect(size_t records) { m_indices.reserve(records); }

    Count distinctValues() const { return Count(m_starts.size()); }
    /// Each ended by a zero byte.
    const std::string& distinct() const { return m_distinct; }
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

/// The reason of a failure, or the fields of all records.
struct Answer {
    std::string reason;
    Count records = 0;
    std::vector<Field> fields;
};

Answer failure(std::string reason)
{
    return {std::move(reason)};
}

char kindOf(const MdbColumn& column)
{
    for (const int type : {MDB_BYTE, MDB_INT, MDB_LONGINT, MDB_MONEY, MDB_FLOAT, MDB_DOUBLE, MDB_NUMERIC})
        if (column.col_type == type)
            return NumberKind;
    return TextKind;
}

Answer read(const char* path, const std::string& tableName, const std::vector<std::string>& fieldNames)
{
    struct stat file {};
    const std::unique_ptr<MdbHandle, decltype(&mdb_close)> database(mdb_open(path, MDB_NOFLAGS), mdb_close);
    if (!database || stat(path, &file) != 0 || file.st_size % database->fmt->pg_size != 0 ||
        !mdb_read_catalog(database.get(), MDB_TABLE))
        return failure(Damaged);
    mdb_set_bind_size(database.get(), LongestValue);

    const std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)> table(
        mdb_read_table_by_name(database.get(), const_cast<char*>(tableName.c_str()), MDB_TABLE),
        mdb_free_tabledef);
    if (!table)
        return failure("Die Tabelle „" + tableName + "“ fehlt oder ist beschädigt.");
    if (!mdb_read_columns(table.get()))
        return failure(Damaged);

    Answer answer{.fields = std::vector<Field>(fieldNames.size())};
    std::vector<Field>& fields = answer.fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const int number = mdb_bind_column_by_name(table.get(), const_cast<char*>(fieldNames[i].c_str()),
                                                   fields[i].bound.data(), nullptr);
        if (number < 1)
            return failure("In der Tabelle „" + tableName + "“ fehlt das Feld „" + fieldNames[i] + "“.");
        fields[i].kind = kindOf(*static_cast<MdbColumn*>(g_ptr_array_index(table->columns, number - 1)));
    }

    for (Field& field : fields)
        field.expect(table->num_rows);
    Count& records = answer.records;
    for (mdb_rewind_table(table.get()); mdb_fetch_row(table.get()); ++records)
        for (Field& field : fields)
            field.add();
    if (records < table->num_rows)
        return failure(Damaged);
    if (records == 0)
        return failure("Die Tabelle „" + tableName + "“ enthält keine Datensätze.");
    return answer;
}

bool put(const void* data, size_t size)
{
    return std::fwrite(data, 1, size, stdout) == size;
}

bool send(const Answer& answer)
{
    bool sent = put(answer.reason.c_str(), answer.reason.size() + 1);
    if (!answer.reason.empty())
        return sent;
    sent = sent && put(&answer.records, sizeof answer.records);
    for (const Field& field : answer.fields) {
        const Count distinct = field.distinctValues();
        sent = sent && put(&field.kind, 1) && put(&distinct, sizeof distinct) &&
               put(field.distinct().data(), field.distinct().size()) &&
               put(field.indices().data(), field.indices().size() * sizeof(Count));
    }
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
    // Set before the file is opened, and on top of what the program and its libraries hold already.
    limit(RLIMIT_CPU, numberOf(argv[1]));
    limit(RLIMIT_AS, addressSpaceInUse() + numberOf(argv[2]));
    prctl(PR_SET_DUMPABLE, 0);
    std::setlocale(LC_NUMERIC, "C");

    const bool sent = send(read(argv[3], argv[4], std::vector<std::string>(argv + FirstField, argv + argc)));
    return sent && std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

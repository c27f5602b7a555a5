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

char kindOf(const MdbColumn& column)
{
    for (const int type : {MDB_BYTE, MDB_INT, MDB_LONGINT, MDB_MONEY, MDB_FLOAT, MDB_DOUBLE, MDB_NUMERIC})
        if (column.col_type == type)
            return NumberKind;
    return TextKind;
}

/// Sends the parts of the reply as it reads; false if they could not be written.
bool answer(const char* path, const std::string& tableName, const std::vector<std::string>& fieldNames)
{
    struct stat file {};
    const std::unique_ptr<MdbHandle, decltype(&mdb_close)> database(mdb_open(path, MDB_NOFLAGS), mdb_close);
    if (!database || stat(path, &file) != 0 || file.st_size % database->fmt->pg_size != 0 ||
        !mdb_read_catalog(database.get(), MDB_TABLE))
        return sendEnd(Damaged);
    mdb_set_bind_size(database.get(), LongestValue);

    const std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)> table(
        mdb_read_table_by_name(database.get(), const_cast<char*>(tableName.c_str()), MDB_TABLE),
        mdb_free_tabledef);
    if (!table)
        return sendEnd("Die Tabelle „" + tableName + "“ fehlt oder ist beschädigt.");
    if (!mdb_read_columns(table.get()))
        return sendEnd(Damaged);

    std::vector<Field> fields(fieldNames.size());
    std::string kinds;
    for (size_t i = 0; i < fields.size(); ++i) {
        const int number = mdb_bind_column_by_name(table.get(), const_cast<char*>(fieldNames[i].c_str()),
                                                   fields[i].bound.data(), nullptr);
        if (number < 1)
            return sendEnd("In der Tabelle „" + tableName + "“ fehlt das Feld „" + fieldNames[i] + "“.");
        kinds += kindOf(*static_cast<MdbColumn*>(g_ptr_array_index(table->columns, number - 1)));
    }

    bool sent = put(KindsPart) && putText(kinds);
    Count records = 0;
    for (Field& field : fields)
        field.expect(table->num_rows);
    for (mdb_rewind_table(table.get()); sent && mdb_fetch_row(table.get()); ++records)
        for (Count i = 0; i < fields.size(); ++i)
            if (fields[i].add())
                sent = sent && put(ValuePart) && put(i) && putText(fields[i].bound.data());
    if (!sent)
        return false;
    if (records < table->num_rows)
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

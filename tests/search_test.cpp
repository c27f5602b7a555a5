/*
 * Tests the search window and the SearchTable behind it, which gets its records from a separate
 * reader process. The fixture writes a small database, works the window through User and reads off
 * the register number and the message. Further tests change single bytes of a database, replace
 * the reader by scripts, or compare its values with those of mdb-export. What they share is the
 * rule that a table is shown correctly or refused with a message, and is not shown with wrong
 * values.
 */
#include "platform/data/files.h"
#include "platform/data/search_table.h"
#include "sample_town/jet_writer.h"
#include "sample_town/register.h"
#include "support/fixtures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>

#include <clocale>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace morvek::test {
namespace {

// What search() returns when nothing more is found: the number of the first record, to which the
// window goes back, followed by the message.
const QString BackAtStart = "435Keine weitere Datensätze gefunden!";

/// Five houses, of which the search table lacks the last.
Table houses()
{
    Table table = sample::inventRegister(sample::drawPlan(10).plots);
    table.rows.resize(5);
    // Sets one column in all rows. The field must exist and there must be a value for each row, as
    // neither is checked.
    const auto fill = [&](const QString& field, const QStringList& values) {
        const auto column =
            std::ranges::find(table.fields, field, &sample::FieldDesign::name) - table.fields.begin();
        for (size_t row = 0; row < table.rows.size(); ++row)
            table.rows[row][column] = values[qsizetype(row)];
    };
    // Two equal names and a longer one that begins with them tell an exact match from a beginning.
    // The third name is made of characters that mean something in queries and patterns.
    fill("Nachname", {"Möller", "Möllerke", "O'B*%_[", "Möller", "Fremd"});
    fill("GebKlasse", {"Haus", "Bude", "Bude", "", "Haus"});
    fill("GebartAend", {"", "", "", "Früher eine Scheune", ""});
    return table;
}

Table searchTable()
{
    // The rows are five at first and the last, "Fremd", is dropped, so house(4) is on the map but
    // has no record.
    Table table = sample::searchTableOf(houses());
    table.rows.pop_back();
    return table;
}

class Search : public testing::Test {
protected:
    // Runs after the members are built, so the User already exists when this database is written.
    // The tests rely on the window reading it when the search is opened.
    void SetUp() override { setDatabase(searchTable()); }

    void setDatabase(const Table& table, const QString& name = "Tabelle")
    {
        writeFile(folder.filePath("Suchtabelle.mdb"), sample::jetDatabase(name, table));
    }

    /// The register number on which the window then stands, and its message.
    QString search()
    {
        // The two texts are joined so that one comparison covers both: "436" means record 436 and
        // no message.
        user.click("cmdSuchen");
        return user.text("lblID") + user.text("lblInfSpaltenName");
    }

    // Declared before `user`, which is started on its path.
    TownFolder folder{houses()};
    User user{folder.path()};
};

TEST_F(Search, StepsThroughBeginningsWhileTheMapMarksExactMatches)
{
    user.pick("cboThemenkombinationen", "Gebäudeart/Zusätzliche Gebäude");
    user.click("chkAccessTabelle");
    user.click("optNachname");
    user.fill("txtSuchbegriff", "Möller");
    // The window stands on 435, itself a "Möller", and the search begins behind it. "Möllerke" at
    // 436 counts since it begins with the term, and the next search goes past 437 to 438.
    EXPECT_EQ(search(), "436");
    // The map marks only the two houses named exactly "Möller". "Möllerke" stays unmarked, and so
    // does the fifth house, which has no record.
    EXPECT_THAT(houseColours(user, 5), ElementsAre(Black, Water, Water, Black, Water));
    // The search takes the place of the combination chosen above, so its list goes back to its
    // title.
    EXPECT_EQ(user.text("cboThemenkombinationen"), "Themenkombinationen");
    EXPECT_EQ(search(), "438");
    EXPECT_EQ(user.text("txtGebartAend") + '|' + user.text("txtGebklasse"), "Früher eine Scheune|");
    EXPECT_EQ(search(), BackAtStart);

    // The search ignores case, and * and _ stand for themselves, so "M_ller" finds nothing. The
    // map compares more strictly: "o'b*%_[" finds record 437, but its house is not marked because
    // the case differs.
    for (const auto& [term, id] : {std::pair("mÖLLERK", QString("436")),
                                   {"o'b*%_[", "437"},
                                   {"*", BackAtStart},
                                   {"M_ller", BackAtStart}}) {
        user.fill("txtSuchbegriff", term);
        EXPECT_EQ(search(), id) << term;
        EXPECT_THAT(houseColours(user, 5), testing::Each(Water)) << term;
    }

    // Removing the result brings back the ordinary colour and disables the button, as nothing is
    // left to remove.
    user.click("cmdSuchergEntfernen");
    EXPECT_THAT(houseColours(user, 5), testing::Each(Brick));
    EXPECT_FALSE(user.find("cmdSuchergEntfernen").isEnabled());
}

TEST_F(Search, WithoutAFieldItMovesOnAndWithoutATermItRefuses)
{
    user.click("chkAccessTabelle");
    user.fill("txtSuchbegriff", "x");
    // No field has been chosen, so the term "x" is not compared with anything and the window just
    // goes from 435 to 436.
    EXPECT_EQ(search(), "436");
    // A click on a box chooses its field and takes its content as the term, here "Bude" of record
    // 436. The next record with it is 437, and the map marks both houses.
    user.click("txtGebklasse");
    EXPECT_EQ(search(), "437");
    EXPECT_THAT(houseColours(user, 4), ElementsAre(Water, Black, Black, Water));

    // Clicking the box of the term leaves it empty. The search then asks for a term and goes back
    // to the first record.
    user.click("txtSuchbegriff");
    EXPECT_EQ(search(), BackAtStart);
    EXPECT_THAT(user.messages(), ElementsAre("Geben Sie einen Suchbegriff ein!"));
}

TEST_F(Search, HidingKeepsItsStateAndClosingDiscardsIt)
{
    user.identify(house(0));
    user.clickRow("Nachname");
    user.click("chkAccessTabelle");
    // Takes "Möller" from record 435 as the term, so the search that follows stops at 436. These
    // two values are looked for again below.
    user.click("txtNachname");
    search();
    EXPECT_FALSE(user.sees("ListView1") || user.sees("lblTabellenerklaerung"));
    user.pick("cbo1600Abfrage", "1 Abfrage");
    // The row chosen before the search would have supplied a column. Now there is none, and the
    // click is answered by a message.
    user.click("txt1600Spaltenname1");
    EXPECT_EQ(user.messages().size(), 1) << "the chosen row is forgotten";

    // The switch only hides the window, so record and term are there again when it returns.
    // "cmdSchließen" discards both, and the window opens at 435 with the term's initial text.
    user.click("chkAccessTabelle");
    EXPECT_FALSE(user.sees("formAccess"));
    user.click("chkAccessTabelle");
    EXPECT_EQ(user.text("lblID") + user.text("txtSuchbegriff"), "436Möller");
    user.click("cmdSchließen");
    user.click("chkAccessTabelle");
    EXPECT_EQ(user.text("lblID") + user.text("txtSuchbegriff"), "435Suchbegriff");
}

TEST_F(Search, IdentifyLooksTheHouseUpHoweverItsNumberIsStored)
{
    for (const FieldKind kind : {FieldKind::Integer, FieldKind::Real, FieldKind::Text}) {
        Table table = searchTable();
        table.fields[0].kind = kind;
        setDatabase(table);
        user.click("chkAccessTabelle");
        user.identify(house(2));
        EXPECT_EQ(user.text("lblID") + user.text("txtNachname"), "437O'B*%_[");
        // The fifth house has no record, so the boxes are emptied rather than left with the values
        // of the house before.
        user.identify(house(4), Qt::ShiftModifier);
        EXPECT_EQ(user.text("lblID") + user.text("txtNachname"), "");

        user.click("optNachname");
        user.fill("txtSuchbegriff", "Mö");
        EXPECT_EQ(search(), BackAtStart) << "the search starts at the first";
        user.click("cmdSchließen");
    }
}

TEST_F(Search, AnUnusableDatabaseIsExplainedAndClearsTheSwitch)
{
    const QString path = folder.filePath("Suchtabelle.mdb");
    Table lacking = searchTable();
    // Renames NACHNAME, one of the fields that the window needs, while the table itself stays
    // sound.
    lacking.fields[3].name = "NAME";
    // Each entry puts the file into its state without regard to the one before. Cutting after 20
    // pages of 4096 bytes leaves whole pages but not all of them, and the last entry has fields
    // but no rows.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { QFile::remove(path); }, "nicht gefunden"},
        {[&] { writeFile(path, ""); }, "beschädigt"},
        {[&] { writeFile(path, readFile(SAMPLE_FOLDER "/Suchtabelle.mdb").first(20 * 4096)); }, "beschädigt"},
        {[&] { setDatabase(searchTable(), "Anders"); }, "Die Tabelle „Tabelle“ fehlt"},
        {[&] { setDatabase(lacking); }, "fehlt das Feld „Nachname“"},
        {[&] { setDatabase({searchTable().fields}); }, "keine Datensätze"},
    };
    // One User serves all the cases, which works because a failed read is tried again at the next
    // click.
    for (const auto& [spoil, reason] : cases) {
        spoil();
        user.click("chkAccessTabelle");
        EXPECT_THAT(user.messages(),
                    ElementsAre(testing::AllOf(Mentions("Suchtabelle.mdb"), Mentions(reason))));
        // The switch must go back by itself, or it would claim that a window is open.
        EXPECT_FALSE(user.find<QAbstractButton>("chkAccessTabelle").isChecked() || user.sees("formAccess"));
    }
}

/// Little-endian.
qsizetype numberAt(const QByteArray& file, qsizetype at, int size)
{
    qsizetype value = 0;
    // Goes from the last byte to the first, so the bytes 34 12 give 0x1234. Without the cast to
    // quint8, a byte from 0x80 on could be negative and set all the higher bits.
    for (int byte = size; byte-- > 0;)
        value = value << 8 | quint8(file[at + byte]);
    return value;
}

/// Where a Jet 4 file keeps what the reader believes of the table that has the field VORNAME.
struct TableLayout {
    qsizetype firstRecordCount = -1;      ///< of the table's first data page, two bytes
    QList<qsizetype> recordOffsets;       ///< of all its records in the order of its pages, two bytes each
    qsizetype pagesRow = -1;              ///< the page and row that list the table's pages, four bytes
    qsizetype cataloguePagesRow = -1;     ///< the same for the catalogue of the tables
    QHash<QString, qsizetype> definition; ///< of each column, by its name
};

TableLayout layoutOf(const QByteArray& file)
{
    // Reads only as much of the format as the tests change. Offsets within a page are added to the
    // start of that page, so the results are places in the whole file.
    constexpr qsizetype Page = 4096, ColumnSize = 25, PagesRow = 55, Catalogue = 2;
    const auto number = [&](qsizetype at, int size) { return numberAt(file, at, size); };
    TableLayout layout;
    layout.cataloguePagesRow = Catalogue * Page + PagesRow;
    qsizetype definitionPage = -1;
    // A definition page has 2 as its first byte. The name is searched as UTF-16, and its length of
    // 14 is given because the zero bytes within would otherwise end it after the "V".
    for (qsizetype page = 0; page < file.size() && definitionPage < 0; page += Page)
        if (file[page] == 2 && file.mid(page, Page).contains(QByteArray("V\0O\0R\0N\0A\0M\0E\0", 14)))
            definitionPage = page;
    layout.pagesRow = definitionPage + PagesRow;
    // The header, a 12-byte entry per index, the columns, and their names.
    const qsizetype columns = definitionPage + 63 + 12 * number(definitionPage + 51, 4);
    const qsizetype count = number(definitionPage + 45, 2);
    // The names follow the last column in the same order, each behind its length in two bytes.
    // That length counts bytes, so the number of characters is half of it, and `name` has to move
    // on by the length and the two bytes before it.
    for (qsizetype column = 0, name = columns + count * ColumnSize; column < count; ++column) {
        const qsizetype size = number(name, 2);
        layout.definition[QString::fromUtf16(reinterpret_cast<const char16_t*>(file.data() + name + 2),
                                             size / 2)] = columns + column * ColumnSize;
        name += 2 + size;
    }
    // Data pages have 1 as their first byte and the number of their table's definition page at
    // byte 4. This keeps the records of other tables out.
    for (qsizetype page = 0; page < file.size(); page += Page)
        if (file[page] == 1 && number(page + 4, 4) == definitionPage / Page) {
            // Set once, at the first such page. The offsets of that page's records are therefore
            // also the first in recordOffsets.
            if (layout.firstRecordCount < 0)
                layout.firstRecordCount = page + 12;
            for (qsizetype record = 0; record < number(page + 12, 2); ++record)
                layout.recordOffsets << page + 14 + 2 * record;
        }
    return layout;
}

TEST_F(Search, ATableThatContradictsItselfIsDamaged)
{
    const QByteArray sound = readFile(SAMPLE_FOLDER "/Suchtabelle.mdb");
    const TableLayout layout = layoutOf(sound);
    // Stops the test if the table was not found as expected. The cases would otherwise write to
    // places that mean nothing.
    ASSERT_EQ(layout.definition.size(), 23);
    ASSERT_GT(layout.firstRecordCount, 0);
    // Places in a column's definition, and types.
    constexpr int Type = 0, NullBit = 5, VaryingPlace = 7, FixedPlace = 21;
    constexpr char Single = 0x06, Date = 0x08, Object = 0x0B;
    // An unknown column would give 0 and thus a place in the first page, so the names must be
    // spelt as in the file.
    const auto at = [&](const char* column, int place) { return layout.definition.value(column) + place; };
    const auto copy = [](QByteArray& file, qsizetype from, qsizetype to) {
        file.replace(to, 2, file.mid(from, 2));
    };
    // Adds to a number of two bytes and writes both back, so that a carry is not lost: 0x0100 less
    // 2 becomes 0x00FE.
    const auto add = [](QByteArray& file, qsizetype at, int amount) {
        const qsizetype value = numberAt(file, at, 2) + amount;
        file[at] = char(value);
        file[at + 1] = char(value >> 8);
    };
    // The page that holds the lists of pages has three rows, and a pointer can name 256.
    constexpr char MissingRow = char(0xFF);
    Table numbers = searchTable();
    numbers.fields[16].kind = FieldKind::Integer;
    // The pages stay readable in nearly all of these cases, and what is wrong is that two
    // statements in the file do not fit together. A reader that believed either of them would show
    // plausible but false values.
    const std::pair<const char*, std::function<void(QByteArray&)>> cases[] = {
        {"a record more on the first page",
         [&](QByteArray& file) {
             // Setting the lowest clear bit raises the count without touching the higher bits: 4
             // becomes 5, and 5 becomes 7.
             char& count = file[layout.firstRecordCount];
             count = char(count | (~count & (count + 1))); // its lowest bit that is not set
         }},
        {"VORNAME read from NACHNAME's place",
         [&](QByteArray& file) { copy(file, at("NACHNAME", VaryingPlace), at("VORNAME", VaryingPlace)); }},
        {"VORNAME with POLITAMT1's null bit",
         [&](QByteArray& file) { copy(file, at("POLITAMT1", NullBit), at("VORNAME", NullBit)); }},
        {"ID read from GRUND_ID's place",
         [&](QByteArray& file) { copy(file, at("GRUND_ID", FixedPlace), at("ID", FixedPlace)); }},
        {"ID read from where the texts begin, after GRUND_ID",
         [&](QByteArray& file) { file[at("ID", FixedPlace)] = char(file[at("GRUND_ID", FixedPlace)] + 4); }},
        {"ID read as a fraction", [&](QByteArray& file) { file[at("ID", Type)] = Single; }},
        {"NACHNAME read as a date", [&](QByteArray& file) { file[at("NACHNAME", Type)] = Date; }},
        {"NACHNAME read as an object", [&](QByteArray& file) { file[at("NACHNAME", Type)] = Object; }},
        {"GEBKLASSE of numbers", [&](QByteArray& file) { file = sample::jetDatabase("Tabelle", numbers); }},
        {"the 100th record begins two bytes early, in the null bits of the one before it",
         [&](QByteArray& file) { add(file, layout.recordOffsets[99], -2); }},
        {"the first record begins beyond its page",
         [&](QByteArray& file) { add(file, layout.recordOffsets[0], 4096); }},
        {"the catalogue's pages listed in a row that is missing",
         [&](QByteArray& file) { file[layout.cataloguePagesRow] = MissingRow; }},
        {"the table's pages listed in a row that is missing",
         [&](QByteArray& file) { file[layout.pagesRow] = MissingRow; }},
    };
    for (const auto& [name, spoil] : cases) {
        // Starts from the sound file each time, so a case has its own change and no other.
        QByteArray file = sound;
        spoil(file);
        writeFile(folder.filePath("Suchtabelle.mdb"), file);
        // The reader answers, rather than dying of it.
        EXPECT_NO_THROW(run(searchTableReader(), {"10", "200000000", folder.filePath("Suchtabelle.mdb"),
                                                  "Tabelle", "ID", "NACHNAME"}))
            << name;
        // A run of its own for each, as a run keeps the table that it has read.
        User fresh(folder.path());
        fresh.click("chkAccessTabelle");
        EXPECT_THAT(fresh.messages(),
                    ElementsAre(testing::AllOf(Mentions("Suchtabelle.mdb"), Mentions("beschädigt"))))
            << name;
        // Only for the message of a failure: what the window shows if it opens after all.
        const auto shown = [&] {
            QStringList texts;
            for (const char* box : {"lblID", "txtVorname", "txtNachname", "txtGebklasse"})
                texts << fresh.text(box);
            return texts.join(", ");
        };
        EXPECT_FALSE(fresh.sees("formAccess")) << name << ": shows " << qUtf8Printable(shown());
    }

    // The counterpart to the cases: the unchanged file opens without a message, so the refusals
    // above come from the changes.
    writeFile(folder.filePath("Suchtabelle.mdb"), sound);
    User fresh(folder.path());
    fresh.click("chkAccessTabelle");
    EXPECT_THAT(fresh.messages(), IsEmpty());
    EXPECT_EQ(fresh.text("lblID"), "435");
    EXPECT_NE(fresh.text("txtVorname"), "");
}

// Tries each of the 16 bits of each record's offset on the first page. A flip may go unnoticed
// only if the whole reply stays the same byte for byte.
TEST(SearchReader, AFlippedBitInARecordsOffsetLeavesTheAnswerAsItIsOrIsRefused)
{
    const QByteArray sound = readFile(SAMPLE_FOLDER "/Suchtabelle.mdb");
    const TableLayout layout = layoutOf(sound);
    const QTemporaryDir folder;
    // The readers' replies, each of a reader of its own, all at once.
    const auto answers = [&](const QByteArrayList& files) {
        // Held by pointer because a QProcess can be neither copied nor moved, which a growing
        // vector would otherwise need.
        std::vector<std::unique_ptr<QProcess>> readers;
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString path = folder.filePath(QString::number(i));
            writeFile(path + ".mdb", files[i]);
            QProcess& reader = *readers.emplace_back(std::make_unique<QProcess>());
            // The reply goes to a file, so a reader never waits for this test to empty a pipe
            // while others are being started or waited for.
            reader.setStandardOutputFile(path + ".reply");
            // Asks for all the columns, so that a wrong value in any of them shows up in the
            // reply.
            reader.start(searchTableReader(),
                         QStringList{"10", "200000000", path + ".mdb", "Tabelle"} + layout.definition.keys());
        }
        QByteArrayList replies;
        // Only now is anything waited for, after all the readers have been started. The replies
        // come back in the order of the files, whichever reader ends first.
        for (qsizetype i = 0; i < files.size(); ++i) {
            readers[size_t(i)]->waitForFinished(-1);
            EXPECT_EQ(readers[size_t(i)]->exitStatus(), QProcess::NormalExit);
            replies << readFile(folder.filePath(QString::number(i) + ".reply"));
        }
        return replies;
    };
    // The replies are compared by their end, because records may already have been written before
    // the reader comes upon the damage.
    const QByteArray refusal = "ESie ist beschädigt oder keine Access-Datenbank." + QByteArray(1, '\0');
    const QByteArray right = answers({sound}).front();
    ASSERT_TRUE(right.startsWith('K') && !right.endsWith(refusal));

    // In the records of the first page.
    QStringList wrong;
    int refused = 0;
    for (qsizetype record = 0; record < numberAt(sound, layout.firstRecordCount, 2); ++record) {
        QByteArrayList files;
        for (int bit = 0; bit < 16; ++bit) {
            files << sound;
            // Bit 10, for example, lies in the second byte of the offset as 1 << 2. XOR turns the
            // bit over whatever it was.
            files.back()[layout.recordOffsets[record] + bit / 8] ^= char(1 << bit % 8);
        }
        const QByteArrayList given = answers(files);
        for (int bit = 0; bit < 16; ++bit) {
            refused += given[bit].endsWith(refusal);
            // A reply that is neither a refusal nor the right one is the failure looked for: a
            // table with wrong values that nobody would notice.
            if (!given[bit].endsWith(refusal) && given[bit] != right)
                wrong << QString("record %1, bit %2").arg(record).arg(bit);
        }
    }
    EXPECT_THAT(wrong, IsEmpty());
    // Without a single refusal the flips would have missed the offsets and the test would prove
    // nothing.
    EXPECT_GT(refused, 0);
}

TEST_F(Search, TheTableIsReadOnceButAFailedReadIsTriedAgain)
{
    const QString path = folder.filePath("Suchtabelle.mdb");
    const QByteArray database = readFile(path);
    QFile::remove(path);
    user.click("chkAccessTabelle");
    EXPECT_THAT(user.messages(), ElementsAre(Mentions("nicht gefunden")));

    // The same User finds the table now, so the failure before was not remembered.
    writeFile(path, database);
    user.click("chkAccessTabelle");
    user.click("txtNachname");
    EXPECT_EQ(search(), "436");
    user.click("cmdSchließen");

    // After one successful read neither a deleted file nor one with another table makes a
    // difference. The window opens without a message at the first record, with the initial text as
    // its term.
    for (const auto& spoil : std::initializer_list<std::function<void()>>{
             [&] { QFile::remove(path); }, [&] { setDatabase(searchTable(), "Anders"); }}) {
        spoil();
        user.click("chkAccessTabelle");
        EXPECT_THAT(user.messages(), IsEmpty());
        EXPECT_EQ(user.text("lblID") + user.text("txtNachname") + user.text("txtSuchbegriff"),
                  "435MöllerSuchbegriff");
        user.click("cmdSchließen");
    }
}

/// While it lives, another thread holds the C library's lock of the locales: inside newlocale(), it waits for
/// the writer of a locale file that is a pipe.
class LocalesLocked {
public:
    LocalesLocked()
    {
        // newlocale() below looks for the file LC_CTYPE in a folder with the name of the locale,
        // under the path that LOCPATH gives.
        QDir(m_folder.path()).mkdir("xx_XX");
        mkfifo(QFile::encodeName(m_pipe), 0600);
        // Has to be set before the thread starts, as newlocale() reads it there.
        qputenv("LOCPATH", QFile::encodeName(m_folder.path()));
        m_thread = std::thread([this] {
            // The kernel's number of the thread, which /proc uses for its folders. std::thread
            // does not supply it.
            m_id = gettid();
            if (const locale_t locale = newlocale(LC_CTYPE_MASK, "xx_XX", nullptr))
                freelocale(locale);
        });
        // Its only wait is in opening the pipe, with the lock held.
        const QByteArray waiting = QByteArray::number(SYS_openat) + ' ';
        QElapsedTimer clock;
        clock.start();
        // Ends as soon as the thread is seen waiting, or after ten seconds. In the latter case
        // held() stays false, which the test checks before it relies on the lock. An m_id of 0
        // means that the thread has not yet begun.
        while (!held() && clock.elapsed() < 10'000)
            m_held = m_id && readFile(QString("/proc/self/task/%1/syscall").arg(m_id)).startsWith(waiting);
        // The thread has read the variable by now. Taken back here, it is not inherited by
        // processes that the test starts later.
        qunsetenv("LOCPATH");
    }

    // The thread waits until the pipe has a writer, so it has to be given one before it can be
    // joined. O_NONBLOCK keeps open() from waiting in turn if no reader is there.
    ~LocalesLocked()
    {
        // With a writer, the thread reads an empty file, which is no locale.
        close(open(QFile::encodeName(m_pipe), O_WRONLY | O_NONBLOCK));
        // A std::thread that is still joinable when it is destroyed ends the program.
        m_thread.join();
    }

    bool held() const { return m_held; }

private:
    QTemporaryDir m_folder;
    // Built from m_folder, which must therefore be declared first.
    QString m_pipe = m_folder.filePath("xx_XX/LC_CTYPE");
    // Atomic because the new thread writes it while the constructor keeps reading it.
    std::atomic<pid_t> m_id = 0;
    bool m_held = false;
    std::thread m_thread;
};

TEST_F(Search, OpensWhileAnotherThreadHoldsALock)
{
    // Lives to the end of the test, so whatever needs that lock in this process during the click
    // would wait in vain. The first record on show proves that opening gets by without it.
    const LocalesLocked locked;
    ASSERT_TRUE(locked.held());
    user.click("chkAccessTabelle");
    EXPECT_THAT(user.messages(), IsEmpty());
    EXPECT_EQ(user.text("lblID") + user.text("txtNachname"), "435Möller");
}

TEST(SearchReader, OneThatFailsOrAnswersWronglyLeavesTheTableDamaged)
{
    const QTemporaryDir folder;
    const QString reader = folder.filePath("reader");
    const QString damaged = "Sie ist beschädigt oder keine Access-Datenbank.";
    // The real reader, but needing a library that no machine has.
    const QString unloadable = folder.filePath("unloadable");
    // Both names have the same length, so the rest of the program file stays where it was and only
    // loading the library fails.
    writeFile(unloadable, readFile(searchTableReader()).replace("libmdb.so", "libmdX.so"));
    QFile::setPermissions(unloadable, QFile::ReadOwner | QFile::ExeOwner);
    // The first script gives a complete reply and the second a message of the reader's own, which
    // is passed on. Several others spoil these two: one byte changed or added, the parts in
    // another order, an exit code of 1 after a proper message, or a byte that is not UTF-8. None
    // of them may yield a value. A reader that sleeps or is killed counts as damage too, while one
    // that cannot start gets a message of its own.
    const std::pair<QByteArray, QString> cases[] = {
        {R"(printf 'KT\0V\0\0\0\0Haus\0E\0\1\0\0\0\0\0\0\0')", "Haus"},
        {R"(printf 'ENur so.\0')", "Nur so."},
        {R"(printf 'KT\0V\0\0\0\0Haus\0E\0\1\0\0\0\1\0\0\0')", damaged},
        {R"(printf 'KT\0V\0\0\0\0Haus\0E\0\1\0\0\0\0\0\0\0\0')", damaged},
        {R"(printf 'V\0\0\0\0Haus\0KT\0E\0\1\0\0\0\0\0\0\0')", damaged},
        {R"(printf 'ENur so.\0'; exit 1)", damaged},
        {R"(printf 'E\377\0')", damaged},
        {"head -c 100000 /dev/urandom", damaged},
        {"kill -SEGV $$", damaged},
        {"exec sleep 100", damaged},
        {R"(shift 2; exec ")" + QFile::encodeName(searchTableReader()) + R"(" 2 300000 "$@")", damaged},
        {R"(MDBOPTS=debug_all exec ")" + QFile::encodeName(searchTableReader()) + R"(" "$@")", "Haus"},
        {R"(exec ")" + QFile::encodeName(unloadable) + R"(" "$@")", "fehlt oder lässt sich nicht starten."},
    };
    for (const auto& [script, result] : cases) {
        writeFile(reader, "#!/bin/sh\n" + script + '\n');
        // Written anew in each round, so the owner keeps the right to write besides those to read
        // and execute.
        QFile::setPermissions(reader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString error = errorOf([&] {
            // If the constructor throws, the comparison below is skipped and the error is checked
            // instead. If it does not throw although an error was expected, the value differs from
            // that message and the comparison fails.
            const SearchTable table(SAMPLE_FOLDER "/Suchtabelle.mdb", "Tabelle", {"GebKlasse"}, reader);
            EXPECT_EQ(table.value("GebKlasse").text, result) << script.constData();
        });
        EXPECT_TRUE(error.isEmpty() || (error.contains("Suchtabelle.mdb") && error.endsWith(result)))
            << qUtf8Printable(error);
    }

    // With no reader at all, the message has to name the database and also the program that was
    // looked for.
    const QString missing = folder.filePath("morvek_reader");
    EXPECT_THAT(errorOf([&] { SearchTable(SAMPLE_FOLDER "/Suchtabelle.mdb", "Tabelle", {"ID"}, missing); }),
                testing::AllOf(Mentions("Suchtabelle.mdb"), Mentions(missing)));
}

TEST(SearchReader, AnswersAsMdbExportWhateverTheEnvironmentSays)
{
    const QString database = SAMPLE_FOLDER "/Suchtabelle.mdb";
    // A record a row, its values apart by the unit separator.
    QStringList exported = run("mdb-export", {"-Q", "-d", "\x1f", "-R", "\x1e", database, "Tabelle"})
                               .split('\x1e', Qt::SkipEmptyParts);
    // The first row holds the names of the fields. Taking it off leaves the records alone in
    // `exported`.
    const QStringList fields = exported.takeFirst().split('\x1f');
    ASSERT_EQ(fields.size(), 23);

    // Both variables can influence what programs built on this library print. The export above ran
    // before either was set, so it serves as the measure for both.
    for (const auto& [name, value] : {std::pair("MDBICONV", "ISO-8859-1"), {"MDBOPTS", "debug_all"}}) {
        qputenv(name, value);
        // An ASSERT leaves the function at once. The guard takes the variable back even then, so
        // that it does not reach other tests.
        const auto unset = qScopeGuard([name] { qunsetenv(name); });
        std::optional<SearchTable> table;
        ASSERT_EQ(errorOf([&] { table.emplace(database, "Tabelle", fields); }), "") << name;
        QStringList differing;
        for (const QString& record : exported) {
            const QStringList values = record.split('\x1f');
            ASSERT_EQ(values.size(), fields.size());
            for (qsizetype field = 0; field < fields.size(); ++field)
                if (table->value(fields[field]).text != values[field])
                    differing << fields[field] + ": " + table->value(fields[field]).text + " ≠ " +
                                     values[field];
            table->moveNext();
        }
        // The table must end together with the export. A surplus record would not show in the
        // comparison of values.
        EXPECT_TRUE(table->atEnd()) << name;
        EXPECT_THAT(differing, IsEmpty()) << name << ", " << differing.size() << " values";
    }
}

/// The records of the table `Tabelle` as mdb-export exports them, a list of values each, after its field
/// names.
QList<QStringList> exportedRecords(const QString& database)
{
    QStringList lines =
        run("mdb-export", {"-Q", "-d", "\x1f", "-R", "\x1e", database, "Tabelle"}).split('\x1e');
    lines.removeLast(); // after the last separator
    QList<QStringList> records;
    // Empty parts are kept, so a record with empty values still has one value for each field.
    for (const QString& line : lines)
        records << line.split('\x1f');
    return records;
}

/// Where the table read, from its current record on, shows other values of the `shown` fields than the
/// `records` that mdb-export exported with `fields`.
QStringList differencesOf(SearchTable& read, const QStringList& shown, const QStringList& fields,
                          const QList<QStringList>& records)
{
    // Moves the table on by one for each record compared. Afterwards it stands at its end if both
    // have the same number of records, which the callers check with atEnd(). Each shown field must
    // occur in `fields`, as its position there finds the exported value.
    QStringList differing;
    for (const QStringList& record : records) {
        for (const QString& field : shown)
            if (read.value(field).text != record[fields.indexOf(field)])
                differing << field + ": " + read.value(field).text + " ≠ " + record[fields.indexOf(field)];
        read.moveNext();
    }
    return differing;
}

TEST(SearchReader, ReadsUnusualTablesAsMdbExportDoes)
{
    const QTemporaryDir folder;
    const QString database = folder.filePath("Suchtabelle.mdb");
    // One memo of 2021 characters and eight text fields without a value. The length is chosen so
    // that the record takes up the page to the last byte, which the assertion below confirms.
    Table full{{{"M", FieldKind::Memo}}, {{QString(2021, 'm')}}};
    for (int i = 1; i <= 8; ++i)
        full.fields.push_back({QString("T%1").arg(i)});
    full.rows.front().resize(9);
    // After the header, the catalogue in three pages and the table's definition.
    ASSERT_EQ(numberAt(sample::jetDatabase("Tabelle", full), 5 * 4096 + 2, 2), 0) << "free bytes";
    // Rows may be shorter than the list of fields. In the third case two values stand for four
    // fields, as in records written before the last two existed.
    const std::pair<const char*, Table> cases[] = {
        {"no field of varying length",
         {{{"A", FieldKind::Integer}, {"B", FieldKind::Real}}, {{"1", "2.5"}, {"", "-3"}, {"", ""}}}},
        {"no field of fixed length", {{{"T"}, {"M", FieldKind::Memo}}, {{"a", ""}, {"", ""}, {"", "Notiz"}}}},
        {"records from before the last two fields were added",
         {{{"A", FieldKind::Integer}, {"B"}, {"C"}, {"D", FieldKind::Integer}}, {{"1", "x"}, {"2", ""}}}},
        {"a record that fills its page", full},
    };
    for (const auto& [name, table] : cases) {
        writeFile(database, sample::jetDatabase("Tabelle", table));
        QList<QStringList> exported = exportedRecords(database);
        const QStringList fields = exported.takeFirst();
        // mdb-export has to see all the rows itself, or agreeing with it would say little.
        ASSERT_EQ(exported.size(), qsizetype(table.rows.size())) << name;
        std::optional<SearchTable> read;
        ASSERT_EQ(errorOf([&] { read.emplace(database, "Tabelle", fields); }), "") << name;
        const QStringList differing = differencesOf(*read, fields, fields, exported);
        EXPECT_TRUE(read->atEnd()) << name;
        EXPECT_THAT(differing, IsEmpty()) << name;
    }
}

TEST(SearchReader, ReadsTablesWhoseColumnsChangedAfterTheirRecordsWereWrittenAsMdbExportDoes)
{
    // A deleted column leaves its number and its place behind in old records. The histories check
    // that a column added later does not take over such a value.
    const QTemporaryDir folder;
    const QString database = folder.filePath("Suchtabelle.mdb");
    using Field = sample::FieldDesign;
    const Field id{"ID", FieldKind::Integer}, old{"ALT", FieldKind::Integer},
        added{"NEU", FieldKind::Integer}, real{"NR", FieldKind::Real}, yes{"JA", FieldKind::YesNo},
        name{"NAME"}, first{"VORNAME"}, place{"ORT"}, note{"BEM", FieldKind::Memo};
    struct History {
        const char* name;
        /// In turn, with the records written under each; the last is the table's now.
        std::vector<Table> designs;
        QStringList exported; ///< by mdb-export, a record a line
    };
    // In the first history ALT is 7 in the old record and NEU is added after ALT has gone. The old
    // record must read "1,Möller," with NEU empty and not 7. A yes or no that a record lacks is
    // exported as 0, and one that is set as 1.
    const History histories[] = {
        {"a number deleted and another added",
         {{{id, old, name}, {{"1", "7", "Möller"}}}, {{id, name, added}, {{"2", "Fremd", "9"}}}},
         {"1,Möller,", "2,Fremd,9"}},
        {"a number deleted, then a text and a number added",
         {{{id, old, name}, {{"1", "7", "Möller"}}},
          {{id, name, place, added}, {{"2", "Fremd", "Hier", "9"}}}},
         {"1,Möller,,", "2,Fremd,Hier,9"}},
        {"a text deleted and another added",
         {{{id, first, name}, {{"1", "Hans", "Möller"}}}, {{id, name, place}, {{"2", "Fremd", "Hier"}}}},
         {"1,Möller,", "2,Fremd,Hier"}},
        {"a yes or no deleted and a number added",
         {{{id, yes, name}, {{"1", "ja", "Möller"}}}, {{id, name, added}, {{"2", "Fremd", "9"}}}},
         {"1,Möller,", "2,Fremd,9"}},
        {"a number deleted, then a number and a yes or no added",
         {{{id, old, name}, {{"1", "7", "Möller"}}}, {{id, name, added, yes}, {{"2", "Fremd", "9", "ja"}}}},
         {"1,Möller,,0", "2,Fremd,9,1"}},
        {"the first number and the first text deleted, and others added",
         {{{real, first, id, note}, {{"2.5", "Hans", "1", "Möller"}}},
          {{id, note, added, place}, {{"2", "Fremd", "9", "Hier"}}}},
         {"1,Möller,,", "2,Fremd,9,Hier"}},
        {"all texts deleted",
         {{{id, first, name}, {{"1", "Hans", "Möller"}}}, {{id, added}, {{"2", "9"}}}},
         {"1,", "2,9"}},
        {"all texts deleted, then a number and a text added",
         {{{id, first, name}, {{"1", "Hans", "Möller"}}}, {{id, added, place}, {{"2", "9", "Hier"}}}},
         {"1,,", "2,9,Hier"}},
        {"a number added and deleted again, and another added",
         {{{id, name}, {{"1", "Möller"}}},
          {{id, name, old}, {{"2", "Fremd", "7"}}},
          {{id, name, added}, {{"3", "Dritt", "9"}}}},
         {"1,Möller,", "2,Fremd,", "3,Dritt,9"}},
    };
    for (const auto& [history, designs, exported] : histories) {
        // The last design is the table as it is now. Those before it go in separately, each with
        // the records written under it.
        writeFile(database,
                  sample::jetDatabase("Tabelle", designs.back(), {designs.begin(), designs.end() - 1}));
        QList<QStringList> records = exportedRecords(database);
        const QStringList fields = records.takeFirst();
        QStringList lines;
        for (const QStringList& record : records)
            lines << record.join(',');
        // Holds mdb-export to the lines written down above before it is used as the measure for
        // the reader.
        ASSERT_EQ(lines, exported) << history;

        // The search window shows no yes or no.
        QStringList shown;
        // Only `shown` leaves the yes or no out. `fields` keeps it, so that the positions in the
        // exported records stay right.
        for (const Field& field : designs.back().fields)
            if (field.kind != FieldKind::YesNo)
                shown << field.name;
        std::optional<SearchTable> read;
        ASSERT_EQ(errorOf([&] { read.emplace(database, "Tabelle", shown); }), "") << history;
        const QStringList differing = differencesOf(*read, shown, fields, records);
        EXPECT_TRUE(read->atEnd()) << history;
        EXPECT_THAT(differing, IsEmpty()) << history;
    }

    // But refuses a table where libmdb shows a value for NEU in the first record, which was written before.
    const std::vector<Table>& replaced = histories[0].designs;
    QByteArray claimed = sample::jetDatabase("Tabelle", replaced.back(), {replaced.front()});
    // Bits count columns in the order of their creation, deleted ones included: ID 0, ALT 1, NAME
    // 2, NEU 3.
    claimed[6 * 4096 - 1] |= 1 << 3; // NEU's null bit: the record ends the first page of records, the sixth
    const QStringList six{"A", "B", "C", "D", "E", "F"};
    // Two numbers and six texts make eight columns in both designs, but NEU is the ninth ever
    // created. The null bits of the two old records therefore do not reach as far as NEU.
    Table eight{{id, old}, {QStringList{"1", "7"} + six, QStringList{"2", "8"} + six}};
    Table later{{id}, {QStringList{"3"} + six + QStringList{"9"}}};
    for (const QString& text : six) {
        eight.fields.push_back({text});
        later.fields.push_back({text});
    }
    later.fields.push_back(added);
    const std::pair<const char*, QByteArray> wrong[] = {
        {"its null bit says that it has one, in the bytes of its text", claimed},
        {"records of eight columns before, whose null bits have none for NEU: libmdb reads the first's from "
         "beyond its page",
         sample::jetDatabase("Tabelle", later, {eight})},
    };
    for (const auto& [history, file] : wrong) {
        writeFile(database, file);
        // Confirms that the file is the case intended: mdb-export does show something for NEU in
        // the first record. Index 0 holds the names of the fields.
        EXPECT_NE(exportedRecords(database)[1].last(), "") << history;
        // Only the two numbers are asked for, so the refusal has to come from NEU and not from one
        // of the texts.
        const QString error = errorOf([&] { SearchTable(database, "Tabelle", {"ID", "NEU"}); });
        EXPECT_THAT(error, Mentions("beschädigt")) << history;
    }
}

TEST(SearchReader, ReadsTheTableOfALargeTownInTheTimeItIsAllowed)
{
    // The table of 20,000 plots is read through the ordinary constructor, with whatever limits it
    // sets for the reader. A reader too slow for them makes the assertion on errorOf() fail.
    const Table houses = sample::searchTableOf(sample::inventRegister(sample::drawPlan(20'000).plots));
    const QTemporaryDir folder;
    const QString database = folder.filePath("Suchtabelle.mdb");
    writeFile(database, sample::jetDatabase("Tabelle", houses));
    QStringList fields;
    for (const sample::FieldDesign& field : houses.fields)
        fields << field.name;

    std::optional<SearchTable> table;
    ASSERT_EQ(errorOf([&] { table.emplace(database, "Tabelle", fields); }), "");
    // Goes to the last record by its ID. Comparing all its fields shows that the reply arrived
    // whole, to its very end.
    table->find("ID", [&](const Value& id) { return id.text == houses.rows.back().first(); });
    QStringList last;
    for (const QString& field : fields)
        last << table->value(field).text;
    EXPECT_EQ(last, houses.rows.back());
    // One step beyond the last record must reach the end, so no further record follows it.
    table->moveNext();
    EXPECT_TRUE(table->atEnd());
}

} // namespace
} // namespace morvek::test

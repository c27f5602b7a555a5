/*
 * Checks how shapefiles are read, first through DataSet alone and then through the whole program.
 * The DataSetTest cases have ogr2ogr turn a few CSV lines into a shapefile, change single bytes or
 * names where needed, and open the result anew. The MixedFiles cases start from a complete sample
 * folder, swap or patch one of its files and start a User on it, which either runs without
 * messages or fails with an error. The offsets used follow the published layouts of .shp, .shx and
 * .dbf, so they hold only for the shape types and field counts written here.
 */
#include "platform/data/data_set.h"
#include "platform/data/files.h"
#include "support/fixtures.h"

#include <QtEndian>

#include <shapefil.h>

namespace morvek::test {
namespace {

/// Shapefiles as another program writes them.
class DataSetTest : public testing::Test {
protected:
    /// `rows` are lines of WKT;Name;Zahl.
    void write(const QString& rows, const QStringList& options = {})
    {
        writeFile(file("in.csv"), ("WKT;Name;Zahl\n" + rows).toUtf8());
        // The .csvt file gives the columns their types. Without it ogr2ogr would take Zahl for
        // text, and there would be no numeric column to test.
        writeFile(file("in.csvt"), "WKT,String(20),Real(8.2)");
        // Several tests write more than once in one folder. A .cpg file left from an earlier round
        // would decide how the next one is decoded.
        for (const char* old : {"t.shp", "t.shx", "t.dbf", "t.cpg"})
            QFile::remove(file(old));
        // Leaving out the WKT column makes Name field 0, which firstName() reads, and Zahl field
        // 1.
        run("ogr2ogr", QStringList{file("t.shp"), file("in.csv"), "-oo", "KEEP_GEOM_COLUMNS=NO"} + options);
    }

    void patch(const QString& name, qsizetype offset, const QByteArray& bytes)
    {
        // Overwrites as many bytes as it is given, so the file keeps its length and all later
        // offsets stay valid.
        writeFile(file(name), readFile(file(name)).replace(offset, bytes.size(), bytes));
    }

    QString file(const QString& name) const { return m_folder.filePath(name); }
    // Reads the files again at each call, so a test can patch them between two calls.
    DataSet open() const { return DataSet(file("t")); }
    QString firstName() const { return open().Records().Fields(0)[0].ValueAsString(); }

private:
    QTemporaryDir m_folder;
};

TEST_F(DataSetTest, ReadsEveryKindOfShapeInEveryDimension)
{
    // The same flat coordinates are written as plain shapes and with Z, M or both, and have to
    // read alike.
    for (const QString dimension : {"XY", "XYZ", "XYM", "XYZM"}) {
        SCOPED_TRACE(qPrintable(dimension));
        const QStringList options{"-dim", dimension};

        // The middle record has no shape. It gives no site but keeps its number, so the second
        // site belongs to record 2, not 1.
        write("POINT (1 2);a;1\n;null;2\nPOINT (3 4);c;3\n", options);
        const DataSet points = open();
        ASSERT_EQ(points.sites().size(), 2);
        EXPECT_EQ(points.sites()[1].point, (MapPoint{3, 4}));
        EXPECT_EQ(points.sites()[1].record, 2);

        // One record with two separate lines has to stay one figure with two parts, of 2 and 3
        // points.
        write("MULTILINESTRING ((0 0,1 1),(5 5,6 5,7 9));a;1\n", options);
        const DataSet lines = open();
        EXPECT_THAT(lines.figures().at(0).parts, ElementsAre(testing::SizeIs(2), testing::SizeIs(3)));
        EXPECT_EQ(lines.bounds(), (MapRectangle{0, 0, 7, 9}));

        // One record holds a square with a hole from 3 to 6 and a triangle apart from it. (1, 1)
        // lies in the square, (21, 1) in the triangle and (4, 4) in the hole.
        write("MULTIPOLYGON (((0 0,9 0,9 9,0 9,0 0),(3 3,3 6,6 6,6 3,3 3)),((20 0,29 0,20 9,20 0)));a;1\n",
              options);
        const DataSet polygons = open();
        EXPECT_TRUE(polygons.SearchShape({1, 1}));
        EXPECT_TRUE(polygons.SearchShape({21, 1}));
        EXPECT_FALSE(polygons.SearchShape({4, 4})) << "in the hole";
    }
}

TEST_F(DataSetTest, DecodesTextByCpgFileThenByCodePageByteThenAsWindows1252)
{
    const QString name = "Kürschner Gießer";
    // With a plain name ogr2ogr writes the encoding to a .cpg file; with LDID/n it sets the code
    // page byte in the header of the .dbf instead.
    for (const QString encoding : {"UTF-8", "CP850", "ISO-8859-1", "LDID/1", "LDID/2", "LDID/87"}) {
        write("POINT (1 2);" + name + ";1\n", {"-lco", "ENCODING=" + encoding});
        EXPECT_EQ(firstName(), name) << qPrintable(encoding);
    }

    // The low and high quotation marks exist in Windows-1252 but not in ISO-8859-1 or code page
    // 850, so a wrong choice of encoding shows in the text.
    write("POINT (1 2);„" + name + "“;1\n", {"-lco", "ENCODING=CP1252"});
    // Byte 29 is the code page byte. It now contradicts the .cpg file, which has to win in every
    // spelling below, even with a line end behind it.
    patch("t.dbf", 29, "\x02");
    for (const char* spelling : {"1252", "ANSI 1252\r\n", "windows-1252"}) {
        writeFile(file("t.cpg"), spelling);
        EXPECT_EQ(firstName(), "„" + name + "“") << spelling;
    }
    QFile::remove(file("t.cpg"));
    // A zero byte names no code page, and without a .cpg file only the fallback is left. The byte
    // array is built by length because a literal "\0" would count as empty.
    patch("t.dbf", 29, QByteArray(1, '\0'));
    EXPECT_EQ(firstName(), "„" + name + "“");
}

TEST_F(DataSetTest, FindsFilesAndFieldsInAnyLetterCase)
{
    // The umlaut takes two bytes in UTF-8, so it reads correctly only if the renamed .cpg file is
    // found as well.
    write("POINT (1 2);Ärger;1\n", {"-lco", "ENCODING=UTF-8"});
    for (const auto& [from, to] :
         {std::pair("t.shp", "T.Shp"), {"t.shx", "T.SHX"}, {"t.dbf", "t.dBf"}, {"t.cpg", "T.Cpg"}})
        QFile::rename(file(from), file(to));
    EXPECT_EQ((*open().Records().column("nAME"))[0].text, "Ärger");
}

TEST_F(DataSetTest, DeletedRecordsAndBlankNumbersDoNotCount)
{
    write("POINT (0 0);weg;99\nPOINT (1 0);leer;\nPOINT (2 0);zwei;2\nPOINT (3 0);viel;7.5\n");
    // The header has 32 bytes, 32 more for each of the two fields and one end mark, so byte 97 is
    // the deletion flag of the first record. An asterisk there marks it as deleted.
    patch("t.dbf", 32 + 2 * 32 + 1, "*");
    // The decimal sign in the .dbf is a point whatever the locale, while the texts shown and typed
    // use the German comma.
    const WithLocale german("de_DE");
    const DataSet data = open();

    // The deleted point at x = 0 would make this 0, and its 99 would be the maximum below. A blank
    // counted as 0 would be the minimum.
    EXPECT_EQ(data.bounds().left, 1);
    const auto statistics = data.Records().CalculateStatistics("Zahl");
    EXPECT_EQ(std::pair(statistics->Min, statistics->Max), std::pair(2.0, 7.5));
    EXPECT_FALSE(data.Records().CalculateStatistics("Name"));

    // The deleted record takes no place in the column: index 0 is "leer", 1 is "zwei" and 2 is
    // "viel".
    const Column& numbers = *data.Records().column("Zahl");
    EXPECT_TRUE(numbers[0].matches(Value::wanted("")));
    EXPECT_FALSE(numbers[0].matches(Value::wanted("0")));
    EXPECT_TRUE(numbers[1].matches(Value::wanted("2")));
    EXPECT_EQ(numbers[2].text, "7,5");
    // Numbers are compared by value, so "7,50" matches 7.5 although the text shown is "7,5".
    EXPECT_TRUE(numbers[2].matches(Value::wanted("7,50")));
}

TEST_F(DataSetTest, SearchByDistanceGivesTheNearestWithinTheTolerance)
{
    write("POINT (0 0);a;1\nPOINT (2 0);b;1\nPOINT (4 0);c;1\n");
    // The distances are 2.4, 0.4 and 1.6, so all three points are within 10 and the nearest has to
    // win over the first.
    EXPECT_EQ(open().SearchByDistance({2.4, 0}, 10), 1);
    // The point at (2, 0) is less than 1 away along either axis but about 1.27 in a straight line,
    // so a square search area would wrongly take it.
    EXPECT_FALSE(open().SearchByDistance({2.9, 0.9}, 1));
}

TEST_F(DataSetTest, DamageIsReportedWithFileAndReason)
{
    const auto cut = [&](const QString& name) {
        // Eight bytes are the last y coordinate in the .shp, the whole entry of record 2 in the
        // .shx, and a piece of the last record in the .dbf.
        QFile::resize(file(name), QFileInfo(file(name)).size() - 8);
    };
    // Byte 4 of the .dbf is the low byte of its record count. Byte 112 of the .shp is the x of the
    // first point, behind 100 bytes of file header, 8 of record header and 4 of shape type; eight
    // bytes of FF make it not a number.
    const struct {
        std::function<void()> damage;
        const char* file;
        const char* reason;
    } cases[] = {
        {[&] { QFile::remove(file("t.shx")); }, "t.shx", "nicht gefunden"},
        {[&] { QFile::remove(file("t.dbf")); }, "t.dbf", "nicht gefunden"},
        {[&] { cut("t.shp"); }, "t.shp", "Datensatz 2 ist beschädigt"},
        {[&] { cut("t.shx"); }, "t.shx", "beschädigt"},
        {[&] { cut("t.dbf"); }, "t.dbf", "endet vor"},
        {[&] { patch("t.dbf", 4, "\x01"); }, "t.dbf", "Sie hat 1 Datensatz, der Index „t.shx“ aber 2."},
        {[&] { patch("t.shp", 112, QByteArray(8, '\xFF')); }, "t.shp", "ungültige Koordinaten"},
    };
    for (const auto& [damage, name, reason] : cases) {
        // Each damage needs intact files to start from, so they are written again in every round.
        write("POINT (1 2);a;1\nPOINT (3 4);b;2\n");
        damage();
        EXPECT_THAT(errorOf([&] { open(); }), testing::AllOf(Mentions(name), Mentions(reason)));
    }
}

/// Writes `value` big-endian at `offset`, as the headers of .shp and .shx files hold their numbers.
void patchWord(const QString& path, qsizetype offset, quint32 value)
{
    // The byte array below refers to this variable without copying it, so it has to live until
    // replace() has taken the bytes over.
    const quint32 stored = qToBigEndian(value);
    writeFile(path, readFile(path).replace(
                        offset, 4, QByteArray::fromRawData(reinterpret_cast<const char*>(&stored), 4)));
}

/// Rewrites the last shape of `shp` with its first two points, in place, as shapelib does with a smaller
/// shape; returns where the unused bytes behind it begin.
qint64 shortenLastShape(const QString& shp)
{
    // Closing the handle when the function returns completes the headers on disk, so callers may
    // read or patch the file straight away.
    const std::unique_ptr<SHPInfo, decltype(&SHPClose)> shapes(SHPOpen(qUtf8Printable(shp), "rb+"), SHPClose);
    const int last = shapes->nRecords - 1;
    const std::unique_ptr<SHPObject, decltype(&SHPDestroyObject)> shape(SHPReadObject(shapes.get(), last),
                                                                        SHPDestroyObject);
    const std::unique_ptr<SHPObject, decltype(&SHPDestroyObject)> shorter(
        SHPCreateSimpleObject(shape->nSHPType, 2, shape->padfX, shape->padfY, nullptr), SHPDestroyObject);
    SHPWriteObject(shapes.get(), last, shorter.get());
    // The offset is that of the record header, which takes 8 bytes, and the size is already that
    // of the shortened shape.
    return qint64(shapes->panRecOffset[last]) + 8 + shapes->panRecSize[last];
}

TEST(MixedFiles, AShapefileThatShapelibRewroteInPlaceIsReadWhole)
{
    const TownFolder folder;
    const QString streets = folder.filePath("Strassenname.shp");
    // Makes sure that unused bytes really are left at the end; without them the test would prove
    // nothing.
    EXPECT_LT(shortenLastShape(streets), QFileInfo(streets).size());
    // ogrinfo counts from 0, so 106 is the last of 107 streets. It confirms independently that the
    // line now has exactly two points.
    EXPECT_THAT(run("ogrinfo", {"-al", "-fid", "106", streets}).toStdString(),
                testing::ContainsRegex(R"(LINESTRING \([^,)]+,[^,)]+\))"));

    User user(folder.path());
    EXPECT_THAT(user.messages(), IsEmpty());
    const DataSet read(folder.filePath("Strassenname"));
    ASSERT_EQ(read.figures().size(), 107);
    EXPECT_THAT(read.figures().back().parts, ElementsAre(testing::SizeIs(2)));
}

TEST(MixedFiles, TheProgramRefusesFilesThatDoNotBelongTogetherAndNamesTheOne)
{
    const TownFolder otherTown(numbersIn("Zahl", QStringList(2300, "1"))); // 100 houses more than ours
    const auto replacedBy = [](const QString& other) {
        return [other](const QString& path) {
            // QFile::copy does not overwrite, so the old file has to go first.
            QFile::remove(path);
            QFile::copy(other, path);
        };
    };
    // The houses are points: record k (from 0) of Tabelle.shp begins at byte 100 + 28 k.
    const auto patched = [](qsizetype offset, quint32 value) {
        // Offset and value are captured by copy, as the function runs long after this one has
        // returned.
        return [=](const QString& path) { patchWord(path, offset, value); };
    };
    // A point record is 8 bytes of header and 20 of content. Its first word is the number, 5 for k
    // = 4, and its second the length in 16-bit words, 10; the cases put 6 and 14 there. Byte 24 of
    // a file header holds the file length, also in 16-bit words, and is made to claim 2201
    // records.
    const struct {
        const char* file;
        std::function<void(const QString& path)> mixUp;
        const char* reason;
    } cases[] = {
        {"Tabelle.shp", replacedBy(otherTown.filePath("Tabelle.shp")),
         "länger, als ihr Index „Tabelle.shx“ angibt"},
        {"Wasser.shp", replacedBy(SAMPLE_FOLDER "/Wohnblock.shp"),
         "Datensatz 1 passt nicht zum Index „Wasser.shx“"},
        {"Tabelle.shp", patched(100 + 28 * 4, 6), "Datensatz 5 passt nicht zum Index „Tabelle.shx“"},
        {"Tabelle.shp", patched(100 + 28 * 4 + 4, 14), "Datensatz 5 passt nicht zum Index „Tabelle.shx“"},
        {"Tabelle.shp", patched(24, (100 + 28 * 2201) / 2), "Der Dateikopf ist beschädigt"},
        // A null shape numbered 108 among the bytes that shapelib left unused.
        {"Strassenname.shp",
         [](const QString& path) {
             const qint64 unused = shortenLastShape(path);
             // 108 is the number that would follow the 107 streets, and a length of 2 words leaves
             // room for a shape type alone. The bytes thus look like a genuine further record that
             // the index does not know.
             patchWord(path, unused, 108);
             patchWord(path, unused + 4, 2);
         },
         "länger, als ihr Index „Strassenname.shx“ angibt"},
        // shapelib would ask for 16 bytes a record before it found that there are none.
        {"Tabelle.shx",
         [](const QString& path) {
             QFile::resize(path, 100);
             // The file now consists of its header, which claims 256 million entries of 8 bytes.
             // The sum of 2,048,000,100 still fits an int.
             patchWord(path, 24, (100 + 8 * 256'000'000) / 2);
         },
         "Der Dateikopf ist beschädigt"},
    };
    for (const auto& [file, mixUp, reason] : cases) {
        SCOPED_TRACE(reason);
        const TownFolder folder;
        mixUp(folder.filePath(file));
        const QString error = errorOf([&] { User user(folder.path()); });
        // The closing quotation mark ties the sentence to the file at fault, since the reason may
        // also name its index.
        EXPECT_THAT(error, testing::AllOf(Mentions(QString(file) + "“ kann nicht gelesen werden."),
                                          Mentions(reason)));
    }
}

TEST(MixedFiles, AnEmptyLayerIsLeftOutOfTheMap)
{
    const TownFolder folder;
    // Replaces the water layer by a valid shapefile without records, which ogrinfo confirms below.
    sample::writeShapefile(folder.filePath("Wasser"), SHPT_POLYGON, {}, {});
    EXPECT_THAT(run("ogrinfo", {"-al", "-so", folder.filePath("Wasser.shp")}), Mentions("Feature Count: 0"));

    User user(folder.path());
    EXPECT_THAT(user.messages(), IsEmpty());
    const QImage map = user.look("Map1");
    EXPECT_EQ(countOf(map, Water), 0);
    // The other layers are still drawn, so the missing water does not come from an empty map.
    EXPECT_TRUE(coloursOf(map).contains(QSet{Green, Sand, Brick}));
}

} // namespace
} // namespace morvek::test

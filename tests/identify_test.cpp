/*
 * Clicks on houses of a map through a simulated user and checks what the table of fields, the
 * explanation line, the text window and the distance line then show. The fixture writes a small
 * town to a folder and opens it, so its tests name houses by their row index. Two tests stand
 * outside it: one opens the sample folder, the other a town whose house is a polygon. What one
 * click leaves behind affects the next, so the order of steps within a test matters.
 */
#include "support/fixtures.h"

#include <QTextEdit>
#include <QTreeWidget>

#include <shapefil.h>

namespace morvek::test {
namespace {

/// A register whose fields stand in no usual order.
class Identify : public testing::Test {
protected:
    QString distance() { return user.sees("frameEntfernung") ? user.text("lblEntfernErklaerung1") : "none"; }

    // The coordinates are the first and the last column, so they have to be found by name. Row 1
    // lies 400 and 300 away from row 0, row 2 lies 1.5 away, row 3 lacks one coordinate, and the
    // squares for row 4 no longer fit into 32 bits.
    TownFolder folder{{{{"ywert", FieldKind::Real},
                        {"VorhEig", FieldKind::Text, 80},
                        {"Blockbild"},
                        {"PolitAmt2"},
                        {"bauzust"},
                        {"XWert", FieldKind::Real}},
                       {{"100", R"({a} \b <i>b</i>)", "", "", "", "100"},
                        {"500", R"({\rtf1 Größe {\b fett}})", "", "", "", "400"},
                        {"100", "", "", "", "", "101.5"},
                        {"", "", "", "", "", "7"},
                        {"400100", "", "", "", "", "300100"}}}};
    // Has to stay below folder: members are built in this order, and the folder must exist before
    // it is opened.
    User user{folder.path()};
};

TEST(IdentifyOnSample, ListsAllFieldsOfTheHouseAndOffersTheQueries)
{
    User user(SAMPLE_FOLDER);
    const MapPoint place = user.map().layers().LayerAt(0).data->sites().front().point;
    user.identify(place);
    EXPECT_EQ(user.find<QTreeWidget>("ListView1").topLevelItemCount(), 47);
    EXPECT_EQ(user.tableValue("Id"), "435");
    EXPECT_NEAR(user.tableValue("XWert").toDouble(), place.x, 0.01);
    for (const char* shown : {"cbo1600Abfrage", "txtQuantitAbfrage", "cmdFassadenbild"})
        EXPECT_TRUE(user.sees(shown)) << shown;
}

TEST_F(Identify, AMissEmptiesTheTable)
{
    user.identify(house(0));
    // The hit before it has filled the table, so the zero rows below are the work of the miss.
    user.identify(OpenWater);
    auto& table = user.find<QTreeWidget>("ListView1");
    EXPECT_TRUE(table.isVisible() && !table.isEnabled());
    EXPECT_EQ(table.topLevelItemCount(), 0);
}

TEST_F(Identify, RowsAreExplainedByTheirExactName)
{
    user.identify(house(0));
    user.clickRow("PolitAmt2");
    EXPECT_EQ(user.text("lblTabellenerklaerung"), "Zweites politisches Amt");
    // Comes after a row that has an explanation, so the empty text also shows that the old one is
    // cleared.
    user.clickRow("bauzust");
    EXPECT_EQ(user.text("lblTabellenerklaerung"), "");
    user.clickRow("Blockbild");
    EXPECT_EQ(user.text("lblTabellenerklaerung"), "Ausschnitt aus der Karte Ebbings");
    user.click("cmdFassadenbild");
    EXPECT_EQ(user.messages(), QStringList(2, "Bilder werden nur in der CD-ROM-Version gezeigt!"));
}

TEST_F(Identify, LongTextIsRichOnlyIfItIsRtf)
{
    // The first text has braces, a backslash command and HTML tags but no RTF header, so it must
    // appear letter for letter.
    for (const auto& [index, text, bold] :
         {std::tuple(0, R"({a} \b <i>b</i>)", false), {1, "Größe fett", true}}) {
        user.identify(house(index));
        // Stated before the click on the row, because the window is handled while that click is
        // still being carried out.
        user.expectModal([&](QDialog& window) {
            EXPECT_EQ(window.windowTitle(), "Vorherige Eigentümer");
            auto& box = user.find<QTextEdit>("RTF2");
            EXPECT_EQ(box.toPlainText(), text);
            // The bold word stands last, so the weight is read at the end of the text.
            box.moveCursor(QTextCursor::End);
            EXPECT_EQ(box.fontWeight() == QFont::Bold, bold);
            user.click("cmdSchliessen");
            EXPECT_FALSE(window.isVisible());
        });
        user.clickRow("VorhEig");
        EXPECT_EQ(user.text("lblTabellenerklaerung"), "Vorherige Gebäudeeigentümer");
    }
}

TEST_F(Identify, ShiftClickMeasuresFromTheLastHouseFound)
{
    user.identify(house(1), Qt::ShiftModifier);
    EXPECT_EQ(distance(), "none");
    EXPECT_EQ(user.tableValue("XWert"), "400");

    user.identify(house(0));
    user.identify(OpenWater);
    // All are measured from house 0: neither the miss nor an earlier shift-click moves the start.
    // Measured from house 1, house 2 would be 499 m away instead of 1.
    const std::pair<int, const char*> cases[] = {{1, "Die Entfernung beträgt 500 m."},
                                                 {2, "Die Entfernung beträgt 1 m."}, // 1.5² rounds to 2
                                                 {3, "none"},
                                                 {4, "Die Entfernung beträgt 500000 m."}};
    for (const auto& [index, text] : cases) {
        user.identify(house(index), Qt::ShiftModifier);
        EXPECT_EQ(distance(), text);
    }
    user.identify(house(0));
    EXPECT_EQ(distance(), "none");
    user.click("chkAccessTabelle");
    user.identify(house(1), Qt::ShiftModifier);
    EXPECT_EQ(distance(), "none") << "while the search window is open";
}

TEST_F(Identify, InFullScreenTheTableLiesOverTheMapUntilItIsSentAway)
{
    user.click("cmdVollbild");
    user.identify(house(0));
    user.clickRow("PolitAmt2");
    EXPECT_EQ(user.text("lblTabellenerklaerung"), "Zweites politisches Amt");
    user.click("cmdInformationUnsichtbar");
    EXPECT_FALSE(user.sees("ListView1") || user.sees("lblTabellenerklaerung") ||
                 user.sees("cmdInformationUnsichtbar"));
}

TEST(IdentifyOnOwnTown, FindsHousesThatArePolygons)
{
    const TownFolder folder;
    // Written before the User opens the folder. The click at 540, 540 falls in the middle of the
    // square, far from its outline.
    sample::writeShapefile(folder.filePath("Tabelle"), SHPT_POLYGON, {{QRectF(500, 500, 80, 80)}},
                           numbersIn("Id", {"7"}));
    User user(folder.path());
    user.identify({540, 540});
    EXPECT_EQ(user.tableValue("Id"), "7");
}

} // namespace
} // namespace morvek::test

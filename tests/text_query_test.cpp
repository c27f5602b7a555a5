/*
 * Tests how rows of text queries are filled from the table of a chosen house and drawn as layers
 * on the map. Clicking a table row and then a field box takes over field and value, and a numbered
 * button draws that query row and those before it. Results are read from the colours at the
 * fixture's four houses, where Water means that nothing is drawn.
 */
#include "queries/text/text_query.h"
#include "support/fixtures.h"

namespace morvek::test {
namespace {

const auto AsksForARow = Mentions("Danach klicken Sie in die Tabelle!");

class TextQueries : public testing::Test {
protected:
    // Declared before the user, who works on this folder and must be gone before it is. 2.00 and 2
    // are equal as numbers, Wüster Platz and wüster Platz differ as texts.
    TownFolder folder{{{{"Einzelber1"}, {"Vorname"}, {"Keller", FieldKind::Real}, {"GebZus3"}},
                       {{"Ölmüller", "Hans", "2.00", ""},
                        {"Schiffer", "Hans", "1", "Wüster Platz"},
                        {"Schiffer", "A&<b>", "2", ""},
                        {"Bader", "Ilse", "", "wüster Platz"}}}};
    User user{folder.path()};
};

TEST_F(TextQueries, RowsTakenFromTheTableAreDrawnOneAboveTheOther)
{
    user.pick("cboSteuerGebaude", "Keller");
    user.identify(house(1));
    user.pick("cbo1600Abfrage", "3 Abfragen");
    EXPECT_TRUE(user.sees("cmd1600Abfrage3") && !user.sees("cmd1600Abfrage4"));
    user.clickRow("Einzelber1");
    user.click("txt1600Spaltenname1");
    user.clickRow("Vorname");
    user.click("txt1600Spaltenname2");
    user.pick("cboSymbolFarbe2", "Gelb");
    user.fill("txt1600Abfrage3", "ölmüller");

    user.click("cmd1600Abfrage2");
    // House 1 is both Schiffer and Hans and shows the red of row 1, so the first row lies on top;
    // house 0 is Hans alone and shows the yellow of row 2.
    EXPECT_THAT(houseColours(user, 4), ElementsAre(Yellow, Red, Red, Water));
    EXPECT_THAT(user.switches().first(3),
                ElementsAre("Einzelber1: Schiffer", "Vorname: Hans", "Grundstücksgrenzen 1780"));
    EXPECT_EQ(user.text("txt1600Abfrage3"), "ölmüller");
    EXPECT_EQ(user.text("cboSteuerGebaude"), "Steuer/Gebäude");
    EXPECT_THAT(user.legend(), IsEmpty());

    user.click("cmd1600Abfrage3");
    user.click("chkLayer0");
    user.click("chkLayer1");
    // With the two upper layers off, row 3 shows by itself. It was given no field, yet it finds
    // house 0, the one whose Einzelber1 is Ölmüller.
    EXPECT_THAT(houseColours(user, 4), ElementsAre(Red, Water, Water, Water));
    EXPECT_EQ(user.text("chkLayer2"), "Spaltenname: Ölmüller");
    EXPECT_THAT(user.messages(), IsEmpty());
}

TEST_F(TextQueries, AValueThatHousesHoldIsDrawnAsItStands)
{
    // A text that some house holds keeps its case, as wüster Platz does for house 3. One that no
    // house holds gets a capital first letter, so wüster platz becomes Wüster platz and matches
    // nothing.
    const struct {
        int chosen;
        const char* field;
        const char* typed; ///< nothing: as the table gave it
        const char* drawn;
        std::vector<Rgb> colours;
    } cases[] = {
        {3, "GebZus3", nullptr, "wüster Platz", {Water, Water, Water, Red}},
        {3, "GebZus3", "Wüster Platz", "Wüster Platz", {Water, Red, Water, Water}},
        {3, "GebZus3", "wüster platz", "Wüster platz", {Water, Water, Water, Water}},
        {0, "GebZus3", nullptr, "", {Red, Water, Red, Water}},
        {3, "Keller", nullptr, "", {Water, Water, Water, Red}}, // a blank number
        {2, "Keller", nullptr, "2", {Red, Water, Red, Water}},  // also 2.00
    };
    for (const auto& [chosen, field, typed, drawn, colours] : cases) {
        user.identify(house(chosen));
        user.clickRow(field);
        user.pick("cbo1600Abfrage", "1 Abfrage");
        user.click("txt1600Spaltenname1");
        if (typed)
            user.fill("txt1600Abfrage1", typed);
        user.click("cmd1600Abfrage1");
        EXPECT_THAT(houseColours(user, 4), testing::ElementsAreArray(colours)) << field << ' ' << drawn;
        EXPECT_EQ(user.text("txt1600Abfrage1") + '|' + user.text("chkLayer0"),
                  QString(drawn) + '|' + field + ": " + drawn);
    }
}

TEST_F(TextQueries, EightRowsFillAllSwitchesUntilNoQueryIsPicked)
{
    user.identify(house(2));
    user.pick("cbo1600Abfrage", "8 Abfragen");
    user.clickRow("Keller");
    user.click("txt1600Spaltenname8");
    user.clickRow("Vorname");
    user.click("txt1600Spaltenname7");
    user.fill("txt1600Spaltenname1", "Unbekannt");
    user.click("cmd1600Abfrage8");
    EXPECT_THAT(houseColours(user, 4), ElementsAre(Red, Water, Red, Water));
    // Eight queries and eight other layers make 16; without queries one layer of houses replaces
    // the eight, which leaves 9.
    EXPECT_EQ(user.switches().size(), 16);
    EXPECT_EQ(user.text("chkLayer6"), "Vorname: A&&<b>") << "which shows one ampersand";

    user.pick("cbo1600Abfrage", "Keine Abfrage");
    EXPECT_THAT(houseColours(user, 4), testing::Each(Brick));
    EXPECT_EQ(user.switches().size(), 9);
    EXPECT_FALSE(user.sees("frm1600Abfrage"));
}

TEST_F(TextQueries, FieldBoxComplainsOncePerEntryUntilARowIsChosen)
{
    user.identify(house(0));
    user.pick("cbo1600Abfrage", "2 Abfragen");
    user.fill("txt1600Spaltenname1", "Vorname");
    user.click("txt1600Spaltenname1");
    // messages() empties the list, so each check counts what came since the one before. Filling
    // the box and clicking it again is one entry, as the focus stayed there.
    EXPECT_THAT(user.messages(), ElementsAre(AsksForARow));

    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.text("txt1600Abfrage1"), "");
    user.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_THAT(user.messages(), ElementsAre(AsksForARow));

    user.clickRow("Keller");
    user.identify(OpenWater);
    user.click("txt1600Spaltenname1");
    EXPECT_THAT(user.messages(), ElementsAre(AsksForARow)) << "the table is empty";
    EXPECT_EQ(user.text("txt1600Spaltenname1"), "Vorname");
}

TEST_F(TextQueries, FocusThatComesBackChangesNothing)
{
    user.pick("cboSteuerGebaude", "Keller");
    user.identify(house(0));
    user.clickRow("Vorname");
    user.pick("cbo1600Abfrage", "1 Abfrage");
    // The row Vorname stays chosen meanwhile, so a box that took it over again on return would
    // lose the typed text.
    for (const char* box : {"txt1600Spaltenname1", "txt1600Abfrage1"}) {
        user.fill(box, "getippt");
        user.click("lblZ1");
        user.click(box);
        EXPECT_EQ(user.text(box), "getippt");
    }
}

TEST(TextQuery, TextsThatAreNoEntriesLeaveTheDefaults)
{
    const auto symbolOf = [](const QString& form, const QString& size, const QString& colour) {
        return TextQuery{"", "", form, size, colour}.renderer().categories.at(0).symbol;
    };
    // In _bgr constants red is the lowest byte, so 0x0000FF is red. The caption Farbe gives red,
    // while rot in lower case is no entry and leaves MapSymbol's own colour.
    EXPECT_EQ(symbolOf("Form", "Größe", "Farbe"), kreis(0x0000FF_bgr, 7));
    EXPECT_EQ(symbolOf("Dreieck", "6", "Blau"), dreieck(0xFFFF00_bgr, 10));
    EXPECT_EQ(symbolOf("Stern", "8", "rot"), kreis(MapSymbol().Color, 7));
}

} // namespace
} // namespace morvek::test

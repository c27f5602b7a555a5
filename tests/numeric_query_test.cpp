/*
 * Checks the query that sorts houses into seven classes by a number column, from the six typed
 * limits to the symbols on the map and the rows of the legend. The first test calls the functions
 * that settle, parse and describe limits directly; the others go through the windows. There a
 * column is taken from the table of an identified house, limits, colours and sizes are set, and a
 * button draws. Most checks compare the legend row whose symbol a house wears with the row its
 * value belongs to, also after redraws, refusals and other themes.
 */
#include "platform/ui/style.h"
#include "queries/numeric/numeric_query.h"
#include "support/fixtures.h"

namespace morvek::test {
namespace {

TEST(NumericLimits, AreSettledAndWrittenInTheUsersLocale)
{
    // A typed 0 asks for a computed limit: k times 14 percent of the span, added to the lowest
    // value and rounded. For 1540 to 1600 the step is 8.4, so the limits run 1548, 1557, 1565 and
    // so on. From -100 to 100 the step is 28, and the lowest value is not added.
    const struct {
        const char* locale;
        Statistics column;
        const char* typed;
        const char* settled;
        const char* secondRow;
    } cases[] = {
        {"de_DE", {0, 8}, "9 9 9 9 9 9", "2 3 4 5 6 7", "2"},
        {"de_DE", {0, 100}, "0 0 0 0 0 0", "14 28 42 56 70 84", "15 - 28"},
        {"de_DE", {1540, 1600}, "0 0 0 0 0 0", "1548 1557 1565 1574 1582 1590", "1549 - 1557"},
        {"en_US", {7, 10}, "0 0 0 0 0 0", "7 8 8 9 9 10", "8 - 8"},
        {"en_US", {-100, 100}, "0 0 0 0 0 0", "28 56 84 112 140 168", "29 - 56"},
        {"en_US", {0, 9}, "2 3 4 5 6 7", "2 3 4 5 6 7", "3 - 3"},
        {"en_US", {0, 9.5}, "2 3 4 5 6 07", "1 3 4 5 7 8", "2 - 3"},
        {"de_DE", {0, 10000}, "2,5 0 9000 0 00 8", "2,5 2800 9000 5600 00 8", "über 2,5 - 2800"},
        {"en_US", {0, 10000}, "1000.14 0 0 0 0 0", "1000.14 2800 4200 5600 7000 8400", "über 1000.14 - 2800"},
    };
    for (const auto& [locale, column, typed, settled, secondRow] : cases) {
        // Has to exist before the limits are handled, since the comma or point is read and written
        // by this locale.
        const WithLocale user(locale);
        ClassSettings settings;
        std::ranges::copy(QString(typed).split(' '), settings.limits.begin());
        settings.limits = settleLimits(settings.limits, column);
        EXPECT_THAT(settings.limits, testing::ElementsAreArray(QString(settled).split(' '))) << typed;
        // Rows count from 0, so this is the second class, the first whose lower end depends on
        // another limit.
        EXPECT_EQ(QuantitZeichenerklaerung(settings, column).rows[1].text, secondRow) << typed;
    }
    // Group separators, infinity and blanks are no limits, although a tolerant number parser might
    // accept some of them.
    for (const auto& [locale, text] :
         {std::pair("de_DE", "2.500"), {"en_US", "2,500"}, {"en_US", "inf"}, {"en_US", " "}}) {
        const WithLocale user(locale);
        EXPECT_FALSE(parseLimits({text, "0", "0", "0", "0", "0"})) << text;
    }
}

class NumericQuery : public testing::Test {
protected:
    // The order matters: identifying fills the table, the click on a row selects the column, and
    // the click into the box takes its name over.
    void takeColumn(const QString& field)
    {
        user.identify(house(0));
        user.clickRow(field);
        user.click("txtQuantitAbfrage");
    }

    void draw() { user.click("cmdQuantitAbfrZeichnen"); }

    // House a has zeros and house g empty cells, which must stay undrawn. Wenig and Halb end at 8
    // and Neun at 9, on either side of the rule for small columns. Gleich has no span at all.
    // Riesig spans 2e308, more than a double can hold.
    TownFolder folder{{{{"Vorname"},
                        {"Schoss", FieldKind::Real},
                        {"Wenig", FieldKind::Real},
                        {"Bruch", FieldKind::Real},
                        {"Halb", FieldKind::Real},
                        {"Neun", FieldKind::Real},
                        {"Gleich", FieldKind::Real},
                        {"Eng", FieldKind::Real},
                        {"Gross", FieldKind::Real},
                        {"Riesig", FieldKind::Real}},
                       {{"a", "0", "0", "0", "0", "0", "12", "100", "0", "-1e308"},
                        {"b", "1", "1", "1", "1", "1", "12", "101", "1120000000000000", "1"},
                        {"c", "15", "2", "14.5", "1.5", "2", "12", "102", "2000000000000000", "1e20"},
                        {"d", "16", "6", "28", "6.5", "3", "12", "103", "4000000000000000", "1e308"},
                        {"e", "29", "7", "50.25", "7", "5", "12", "103", "", ""},
                        {"f", "105", "8", "100", "8", "9", "12", "100", "", ""},
                        {"g", "", "", "", "", "", "", "", "", ""}}}};
    User user{folder.path()};
};

TEST_F(NumericQuery, EachHouseLiesInTheClassWhoseRowNamesIt)
{
    takeColumn("Wenig");
    draw();
    // Limits 2 to 7 are exclusive here: 6 still lies below 7 and has its own row, while 7 and 8
    // share the last.
    EXPECT_THAT(rowsOfHouses(user, 7), ElementsAre("", "1", "2", "6", "über 6", "über 6", ""));

    // The first limit is computed as 14.7 and shown as 15.
    takeColumn("Schoss");
    draw();
    // 15 belongs to the first class because the rounded limit counts; measured against 14.7 it
    // would fall into the second. The last limit is 88.2, shown as 88.
    EXPECT_THAT(rowsOfHouses(user, 7),
                ElementsAre("", "1 - 15", "1 - 15", "16 - 29", "16 - 29", "über 88", ""));
    EXPECT_EQ(user.legend().first() + ' ' + user.text("chkLayer0") + ' ' + user.text("lblMaximum2"),
              "Schoss Schoss 105");

    user.fill("txtKlasse1", "100");
    user.fill("txtKlasse2", "3");
    draw();
    // A house takes the first class whose limit it does not exceed. With 100 in front, 16 and 29
    // stay in class 1 although they are above the second limit of 3, and 105 passes all six.
    EXPECT_THAT(houseColours(user, 6), ElementsAre(Water, Cyan, Cyan, Cyan, Cyan, Red))
        << "limits out of order";
    EXPECT_THAT(user.messages(), IsEmpty());
}

TEST_F(NumericQuery, RowsNameWhatTheyHoldWhateverTheLimitsAndValues)
{
    // The typed limits and expected rows below use a decimal comma.
    const WithLocale german("de_DE");
    // Numbers from 10^15 on, with all their digits.
    const auto digits = [](const QString& lead, int count) { return lead.leftJustified(count, '0'); };
    const struct {
        const char* column;
        const char* limits;
        QStringList rows;
    } cases[] = {
        {"Schoss",
         "10,5 20,5 30 40 50 60",
         {"", "1 - 10,5", "über 10,5 - 20,5", "über 10,5 - 20,5", "über 20,5 - 30", "über 60", ""}},
        {"Bruch",
         "0 0 0 0 0 0",
         {"", "1 - 14", "über 14 - 28", "über 14 - 28", "über 42 - 56", "über 84", ""}},
        {"Halb", "0 0 0 0 0 0", {"", "1 - unter 2", "1 - unter 2", "6 - unter 7", "ab 7", "ab 7", ""}},
        // Limits 1 3 4 5 6 8: the first class holds its limit.
        {"Neun", "0 0 0 0 0 0", {"", "1 - 1", "2 - 3", "2 - 3", "5 - 5", "über 8", ""}},
        {"Neun", "2 3 4 5 6 7", {"", "1 - 2", "1 - 2", "3 - 3", "5 - 5", "über 7", ""}},
        // Limits that coincide or fall leave classes that hold nothing.
        {"Gleich", "0 0 0 0 0 0", {"1 - 12", "1 - 12", "1 - 12", "1 - 12", "1 - 12", "1 - 12", ""}},
        {"Eng",
         "0 0 0 0 0 0",
         {"1 - 100", "101 - 101", "102 - 102", "103 - 103", "103 - 103", "1 - 100", ""}},
        {"Schoss", "20 10 5 30 30 25", {"", "1 - 20", "1 - 20", "1 - 20", "21 - 30", "über 30", ""}},
        // Values below 1 are not drawn.
        {"Schoss", "0,5 20 20 30 40 50", {"", "1 - 20", "1 - 20", "1 - 20", "über 20 - 30", "über 50", ""}},
        {"Schoss", "0,5 0,5 0,5 0,5 0,5 0,5", {"", "ab 1", "ab 1", "ab 1", "ab 1", "ab 1", ""}},
        {"Gross",
         "0 0 0 0 0 0",
         {"", "560000000000001 - 1120000000000000", "1680000000000001 - 2240000000000000",
          "über 3360000000000000", "", "", ""}},
        // Beyond 2^53 one more is the same number.
        {"Riesig",
         "0 0 0 0 0 0",
         {"", "1 - " + digits("28", 308), "1 - " + digits("28", 308),
          "über " + digits("8399999999999999", 308) + " - " + digits("112", 309), "", "", ""}},
    };
    const auto drawCase = [this](const auto& which) {
        takeColumn(which.column);
        // Fills the boxes from txtKlasse1 on, one for each part of the string.
        for (int k = 1; const QString& limit : QString(which.limits).split(' '))
            user.fill(numbered("txtKlasse", k++), limit);
        draw();
    };
    // A row without a text has no symbol beside it.
    const auto emptyRowsWithSymbols = [this] {
        QList<int> rows;
        for (int row = 1; row <= int(ClassCount); ++row)
            if (user.text(numbered("lblZ", row)).isEmpty() && legendColour(user, row) != White)
                rows << row;
        return rows;
    };
    for (const auto& which : cases) {
        drawCase(which);
        EXPECT_THAT(rowsOfHouses(user, 7), testing::ElementsAreArray(which.rows))
            << which.column << ' ' << which.limits;
        EXPECT_THAT(emptyRowsWithSymbols(), IsEmpty()) << which.column << ' ' << which.limits;
    }
    EXPECT_THAT(user.messages(), IsEmpty());
    // The last case's maximum and rows, without an exponent.
    EXPECT_EQ(user.text("lblMaximum2"), digits("1", 309));
    EXPECT_EQ(
        user.legend().mid(1, 3),
        QStringList({"1 - " + digits("28", 308), "über " + digits("28", 308) + " - " + digits("56", 308),
                     "über " + digits("56", 308) + " - " + digits("8399999999999999", 308)}));

    // No row names a range that no value can fall in.
    drawCase(cases[6]);
    EXPECT_THAT(user.legend(),
                ElementsAre("Eng", "1 - 100", "101 - 101", "102 - 102", "103 - 103", "über 103"));

    // A later redraw shows them again, not the tax legend of the column.
    drawCase(cases[0]);
    user.identify(house(1));
    EXPECT_EQ(user.legend().first(), "Schoss");
    EXPECT_THAT(rowsOfHouses(user, 7), testing::ElementsAreArray(cases[0].rows));

    // The tax legend of a column that is taken but not drawn reads its limits alike.
    user.pick("cboWeitereThemen16Jh", "Geschlecht");
    takeColumn("Schoss");
    // Equal pairs leave classes 2, 4 and 6 empty, and rows 1, 3, 5 and 7 keep their texts.
    for (int k = 1; const char* limit : {"10", "10", "20", "20", "30", "30"})
        user.fill(numbered("txtKlasse", k++), limit);
    user.identify(house(1));
    EXPECT_THAT(user.legend(),
                ElementsAre("Schossveranlagung 1602/03", "1 - 10", "11 - 20", "21 - 30", "über 30"));
    EXPECT_EQ(user.text("lblZ2") + user.text("lblZ4") + user.text("lblZ6"), "");
    EXPECT_THAT(emptyRowsWithSymbols(), IsEmpty());
}

TEST_F(NumericQuery, ChosenSizesAndColoursReachMapAndLegend)
{
    takeColumn("Wenig");
    user.pick("cboNumFarbe1", "Schwarz");
    // Size 0 leaves a class undrawn: house 2 then shows the water beneath it, and its legend
    // symbol is blank.
    user.pick("cboQuantitGroesse2", "0");
    draw();
    EXPECT_THAT(houseColours(user, 3), ElementsAre(Water, Black, Water));
    EXPECT_EQ(std::pair(legendColour(user, 1), legendColour(user, 2)), std::pair(Black, White));

    // Resets limits and sizes but not colours: the second class is visible again in its own
    // colour, while the first stays black.
    user.click("cmdKlassenZurück");
    EXPECT_EQ(user.text("txtKlasse6"), "0");
    draw();
    EXPECT_THAT(houseColours(user, 3), ElementsAre(Water, Black, PaleGreen));
}

TEST_F(NumericQuery, LegendAppearsAlsoWhileTheSwitchIsCleared)
{
    user.pick("cboBerufe16Jh", "Handel");
    takeColumn("Wenig");
    // Picking the theme has brought up the legend and its switch. Clearing the switch hides the
    // legend, and drawing has to bring it back.
    user.click("chkZeichenerkl");
    draw();
    EXPECT_EQ(user.legend().value(0), "Wenig");
    EXPECT_EQ(user.text("cboBerufe16Jh"), "Erster Beruf");
    user.click("cmdThematikAus1600");
    EXPECT_FALSE(user.sees("formZeichen") || user.sees("frmKlassen"));
}

TEST_F(NumericQuery, BadColumnsAndLimitsAreRefused)
{
    takeColumn("Schoss");
    // A theme is on the map when the query is refused, so layers and switches have to be taken
    // down together.
    user.pick("cboThemenkombinationen", "Berufsobergr1/Geschlecht");
    // The first column exists but holds text, the second does not exist; both get the same
    // message.
    for (const char* column : {"Vorname", "Unbekannt"}) {
        user.fill("txtQuantitAbfrage", column);
        draw();
        EXPECT_THAT(user.messages(), ElementsAre("Sie haben einen ungültigen Spaltennamen eingegeben!"));
        EXPECT_EQ(user.switches().size(), user.map().layers().size());
    }
    takeColumn("Schoss");
    for (const char* limit : {"", "viel"}) {
        user.fill("txtKlasse3", limit);
        draw();
        EXPECT_THAT(user.messages(), ElementsAre(Mentions("Die Klassengrenzen vollständig angeben")));
        // Brick is a house without a theme, so a refused query leaves no class drawn for any of
        // the seven.
        EXPECT_THAT(houseColours(user, 7), testing::Each(Brick));
    }
}

TEST_F(NumericQuery, BoxesSpeakUpOncePerEntry)
{
    user.identify(OpenWater);
    user.click("txtQuantitAbfrage");
    // The second click finds the focus already in the box and must not repeat the message.
    user.click("txtQuantitAbfrage");
    EXPECT_THAT(user.messages(), ElementsAre("In der Tabelle eine Spalte auswählen!"));
    EXPECT_FALSE(user.sees("frmKlassen"));

    takeColumn("Schoss");
    EXPECT_EQ(user.legend().value(0), "Schossveranlagung 1602/03");
    user.click("txtKlasse1");
    // This label belongs to the legend window. Going there and back takes the focus away without
    // leaving the box for another control.
    user.click("lblZ1");
    user.click("txtKlasse1");
    user.type("1");
    EXPECT_THAT(user.messages(), IsEmpty()) << "a visit to another window does not leave the box";
    // Tab really leaves the box, and now the entry is checked.
    user.press(Qt::Key_Tab);
    EXPECT_THAT(user.messages(), ElementsAre("Dieser Wert muß größer als 1 sein!"));
    // The refused 1 stays for correction. The second box, just entered, is empty, while the third,
    // not yet visited, still holds its 0.
    EXPECT_EQ(user.text("txtKlasse1") + '|' + user.text("txtKlasse2") + '|' + user.text("txtKlasse3"),
              "1||0");
}

TEST(NumericQueryLegend, EveryRedrawShowsWhatTheQueryDrewOrTheMapThatItsRefusalLeft)
{
    // Some of these column names also belong to themes with a legend of their own, which a redraw
    // must not put in place of the query's. For Besitz_bis the limits are 1608, 1617, 1625, 1634,
    // 1642 and 1650, so 1612 falls into the second class and 1645 into the sixth.
    const TownFolder folder({{{"Besitz_bis", FieldKind::Real},
                              {"Keller", FieldKind::Real},
                              {"Wohnkeller", FieldKind::Real},
                              {"Schoss", FieldKind::Real}},
                             {{"1600", "1", "1", "10"},
                              {"1612", "2", "2", "40"},
                              {"1620", "3", "3", "80"},
                              {"1631", "5", "4", "120"},
                              {"1645", "9", "7", "150"},
                              {"1660", "0", "0", "200"}}});
    User user(folder.path());
    user.pick("cboWeitereThemen16Jh", "Geschlecht"); // shows the legend switch

    enum Refusal { None, EmptyLimit, UnknownColumn };
    const struct {
        const char* column;
        QStringList colours; // of the classes from the first on
        Refusal refusal = None;
    } queries[] = {
        {"Besitz_bis"},
        {"Keller"},
        {"Wohnkeller"},
        {"Schoss", {"Rot", "Schwarz", "Grau", "Gelb", "Orange", "Braun", "Blau"}},
        {"Besitz_bis", {}, EmptyLimit},
        {"Weinkeller", {}, UnknownColumn},
    };
    // Ways to make the legend appear anew without running the query again.
    const std::pair<const char*, std::function<void()>> redraws[] = {
        {"identify", [&] { user.identify(house(2)); }},
        {"legend switch",
         [&] {
             user.click("chkZeichenerkl");
             user.click("chkZeichenerkl");
         }},
        {"print",
         [&] {
             // Registered first, because the click on the next line opens the dialog that it
             // accepts.
             user.expectModal(&QDialog::accept);
             user.click("cmdDrucken");
             user.click("Command2");
         }},
    };
    // What a redraw must leave as it was: the texts, the drawn symbols, and the row that each
    // house's symbol matches.
    struct Seen {
        QStringList legend;
        std::vector<QImage> symbols;
        QStringList houses; ///< the legend row of each
    };
    const auto see = [&] {
        Seen seen{user.legend()};
        // Entry 0 is the heading, which has no symbol.
        for (int row = 1; row < seen.legend.size(); ++row)
            seen.symbols.push_back(user.legendSymbol(row));
        seen.houses = rowsOfHouses(user, 6);
        return seen;
    };

    for (const auto& query : queries) {
        SCOPED_TRACE(query.column);
        user.identify(house(0));
        // This name is not in the table and can only be typed; the others are taken from their
        // row.
        if (query.refusal == UnknownColumn) {
            user.fill("txtQuantitAbfrage", query.column);
        } else {
            user.clickRow(query.column);
            user.click("txtQuantitAbfrage");
        }
        // Clears the limits that the query before it has left in the boxes. It has to come before
        // the emptied box below, or it would fill that again.
        user.click("cmdKlassenZurück");
        for (int k = 1; const QString& colour : query.colours)
            user.pick(numbered("cboNumFarbe", k++), colour);
        if (query.refusal == EmptyLimit)
            user.fill("txtKlasse3", "");
        user.click("cmdQuantitAbfrZeichnen");
        // Also catches messages from the redraws of the query before, as the list was last emptied
        // here.
        EXPECT_EQ(user.messages().size(), query.refusal == None ? 0 : 1);

        // A refusal leaves houses without a theme.
        Seen drawn{{"Hierfür gibt es keine Zeichenerklärung!"}, {}, QStringList(6, "in no row")};
        if (query.refusal == None) {
            // The picture right after drawing is the measure for all three redraws, which follow
            // one another without a new query.
            drawn = see();
            EXPECT_EQ(drawn.legend.value(0), query.column);
            EXPECT_FALSE(drawn.houses.contains("in no row")) << qPrintable(drawn.houses.join('|'));
        }
        for (const auto& [name, redraw] : redraws) {
            redraw();
            const Seen redrawn = see();
            EXPECT_EQ(redrawn.legend, drawn.legend) << name;
            EXPECT_EQ(redrawn.houses, drawn.houses) << name;
            EXPECT_TRUE(redrawn.symbols == drawn.symbols) << name;
        }
    }
    EXPECT_THAT(user.messages(), IsEmpty());
}

TEST_F(NumericQuery, OtherRoadsResetTheirShareOfIt)
{
    // A query of the other kind needs two steps: choosing how many there are, then running the
    // first.
    const auto query = [this] {
        user.pick("cbo1600Abfrage", "1 Abfrage");
        user.click("cmd1600Abfrage1");
    };
    // The states list the column box, the first limit, the maximum and whether the class frame is
    // open. Before each road they are Wenig, 2, 8 and open. A jobs theme leaves all that alone,
    // the other themes set the limit back to 0, and removing the theme or running the other query
    // keeps the 2 but closes the frame.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[this] { user.pick("cboBerufe2", "Handel"); }, "Wenig|2|8|open"},
        {[this] { user.pick("cboWeitereThemen16Jh", "Geschlecht"); }, "Spaltenname|0||open"},
        {[this] { user.pick("cboWeitereThemen16Jh", "Besitz bis"); }, "Spaltenname|0||open"},
        {[this] { user.pick("cboSteuerGebaude", "Saal"); }, "Spaltenname|0||open"},
        {[this] { user.pick("cboThemenkombinationen", "Berufsobergr1/Besitz von"); },
         "Spaltenname|0||closed"},
        {[this] { user.click("cmdThematikAus1600"); }, "Spaltenname|2||closed"},
        {query, "Spaltenname|2||closed"},
        {[this] { user.pick("cbo1600Abfrage", "Keine Abfrage"); }, "Spaltenname|2||open"},
    };
    for (const auto& [road, state] : cases) {
        // Taking and drawing again restores the same start, so no case depends on what the road
        // before it has reset.
        takeColumn("Wenig");
        draw();
        road();
        const QStringList seen{user.text("txtQuantitAbfrage"), user.text("txtKlasse1"),
                               user.text("lblMaximum2"), user.sees("frmKlassen") ? "open" : "closed"};
        EXPECT_EQ(seen.join('|'), state);
        const QColor written = user.find("txtQuantitAbfrage").palette().color(QPalette::Text);
        // The prompt colour goes with the prompt text in both directions: a real column name must
        // not keep it, and the prompt must not lose it.
        EXPECT_EQ(written == QColor(PromptColour), seen[0] == "Spaltenname") << state;
    }
}

} // namespace
} // namespace morvek::test

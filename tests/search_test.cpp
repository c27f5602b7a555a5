#include "platform/data/files.h"
#include "sample_town/jet_writer.h"
#include "sample_town/register.h"
#include "support/fixtures.h"

namespace morvek::test {
namespace {

const QString BackAtStart = "435Keine weitere Datensätze gefunden!";

/// Five houses, of which the search table lacks the last.
Table houses()
{
    Table table = sample::inventRegister(sample::drawPlan(10).plots);
    table.rows.resize(5);
    const auto fill = [&](const QString& field, const QStringList& values) {
        const auto column =
            std::ranges::find(table.fields, field, &sample::FieldDesign::name) - table.fields.begin();
        for (size_t row = 0; row < table.rows.size(); ++row)
            table.rows[row][column] = values[qsizetype(row)];
    };
    fill("Nachname", {"Möller", "Möllerke", "O'B*%_[", "Möller", "Fremd"});
    fill("GebKlasse", {"Haus", "Bude", "Bude", "", "Haus"});
    fill("GebartAend", {"", "", "", "Früher eine Scheune", ""});
    return table;
}

Table searchTable()
{
    Table table = sample::searchTableOf(houses());
    table.rows.pop_back();
    return table;
}

class Search : public testing::Test {
protected:
    void SetUp() override { setDatabase(searchTable()); }

    void setDatabase(const Table& table, const QString& name = "Tabelle")
    {
        writeFile(folder.filePath("Suchtabelle.mdb"), sample::jetDatabase(name, table));
    }

    /// The register number on which the window then stands, and its message.
    QString search()
    {
        user.click("cmdSuchen");
        return user.text("lblID") + user.text("lblInfSpaltenName");
    }

    TownFolder folder{houses()};
    User user{folder.path()};
};

TEST_F(Search, StepsThroughBeginningsWhileTheMapMarksExactMatches)
{
    user.pick("cboThemenkombinationen", "Gebäudeart/Zusätzliche Gebäude");
    user.click("chkAccessTabelle");
    user.click("optNachname");
    user.fill("txtSuchbegriff", "Möller");
    EXPECT_EQ(search(), "436");
    EXPECT_THAT(houseColours(user, 5), ElementsAre(Black, Water, Water, Black, Water));
    EXPECT_EQ(user.text("cboThemenkombinationen"), "Themenkombinationen");
    EXPECT_EQ(search(), "438");
    EXPECT_EQ(user.text("txtGebartAend") + '|' + user.text("txtGebklasse"), "Früher eine Scheune|");
    EXPECT_EQ(search(), BackAtStart);

    for (const auto& [term, id] : {std::pair("mÖLLERK", QString("436")),
                                   {"o'b*%_[", "437"},
                                   {"*", BackAtStart},
                                   {"M_ller", BackAtStart}}) {
        user.fill("txtSuchbegriff", term);
        EXPECT_EQ(search(), id) << term;
        EXPECT_THAT(houseColours(user, 5), testing::Each(Water)) << term;
    }

    user.click("cmdSuchergEntfernen");
    EXPECT_THAT(houseColours(user, 5), testing::Each(Brick));
    EXPECT_FALSE(user.find("cmdSuchergEntfernen").isEnabled());
}

TEST_F(Search, WithoutAFieldItMovesOnAndWithoutATermItRefuses)
{
    user.click("chkAccessTabelle");
    user.fill("txtSuchbegriff", "x");
    EXPECT_EQ(search(), "436");
    user.click("txtGebklasse");
    EXPECT_EQ(search(), "437");
    EXPECT_THAT(houseColours(user, 4), ElementsAre(Water, Black, Black, Water));

    user.click("txtSuchbegriff");
    EXPECT_EQ(search(), BackAtStart);
    EXPECT_THAT(user.messages(), ElementsAre("Geben Sie einen Suchbegriff ein!"));
}

TEST_F(Search, HidingKeepsItsStateAndClosingDiscardsIt)
{
    user.identify(house(0));
    user.clickRow("Nachname");
    user.click("chkAccessTabelle");
    user.click("txtNachname");
    search();
    EXPECT_FALSE(user.sees("ListView1") || user.sees("lblTabellenerklaerung"));
    user.pick("cbo1600Abfrage", "1 Abfrage");
    user.click("txt1600Spaltenname1");
    EXPECT_EQ(user.messages().size(), 1) << "the chosen row is forgotten";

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
    lacking.fields[3].name = "NAME";
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { QFile::remove(path); }, "nicht gefunden"},
        {[&] { writeFile(path, ""); }, "beschädigt"},
        {[&] { writeFile(path, readFile(SAMPLE_FOLDER "/Suchtabelle.mdb").first(20 * 4096)); }, "beschädigt"},
        {[&] { setDatabase(searchTable(), "Anders"); }, "Die Tabelle „Tabelle“ fehlt"},
        {[&] { setDatabase(lacking); }, "fehlt das Feld „Nachname“"},
        {[&] { setDatabase({searchTable().fields}); }, "keine Datensätze"},
    };
    for (const auto& [spoil, reason] : cases) {
        spoil();
        user.click("chkAccessTabelle");
        EXPECT_THAT(user.messages(),
                    ElementsAre(testing::AllOf(Mentions("Suchtabelle.mdb"), Mentions(reason))));
        EXPECT_FALSE(user.find<QAbstractButton>("chkAccessTabelle").isChecked() || user.sees("formAccess"));
    }
}

} // namespace
} // namespace morvek::test

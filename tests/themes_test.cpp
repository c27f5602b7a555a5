/*
 * Checks that the colours drawn at houses agree with the rows of the legend, for themes picked
 * from the menus and for class limits. Tests with a User pick entries and compare the map with the
 * legend window; others call the functions that build a legend or a renderer directly. Legends are
 * also followed through redraws, where the title depends on the texts left in the menus and on the
 * chosen column. Index 0 of a legend list is its title, so rows count from 1.
 */
#include "platform/map/markers.h"
#include "support/fixtures.h"
#include "themes/legend_choice.h"

#include <QPainter>
#include <QWheelEvent>

namespace morvek::test {
namespace {

// In the order of MenuCaptions, which the first test reads with the same index.
const QStringList Menus{"cboBerufe16Jh", "cboBerufe2", "cboSteuerGebaude", "cboWeitereThemen16Jh",
                        "cboThemenkombinationen"};
const QString NoLegend = "Hierfür gibt es keine Zeichenerklärung!";

/// The colours that the top layer shows at its houses, drawn so large that no symbol covers another house.
QSet<Rgb> coloursAtHouses(MapControl& map)
{
    const ShapeLayer& layer = map.layers().LayerAt(0);
    // 3800 by 2370 pixels for 1900 by 1185 map units is 2 pixels per unit both ways, so nothing is
    // distorted and a house at x 100 is sampled at 200.
    QImage image(3800, 2370, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const ViewTransform view({0, 0, 1900, 1185}, image.rect(), image.width() * SymbolUnit);
    QPainter painter(&image);
    drawMarkers(painter, view, layer.data->sites(), symbologyOf(layer));

    QSet<Rgb> colours;
    for (const Site& site : layer.data->sites()) {
        const QPointF centre = view.toDevice(site.point);
        // A house that the theme leaves out stays transparent and a blended edge is not fully
        // opaque, so neither adds a colour. The mask drops the alpha byte: 0xFFFF0000 becomes Red.
        if (const QRgb pixel = image.pixel(int(centre.x()), int(centre.y())); qAlpha(pixel) == 255)
            colours << (pixel & White);
    }
    return colours;
}

TEST(Themes, EveryEntryDrawsHousesInTheColoursOfItsLegend)
{
    User user(SAMPLE_FOLDER);
    user.click("chkLayer0");
    const QImage withoutHouses = user.look("Map1");
    user.click("chkLayer0");

    int entries = 0;
    for (const QString& menu : Menus)
        for (int index = 0; index < user.find<QComboBox>(menu).count(); ++index, ++entries) {
            const QString entry = user.find<QComboBox>(menu).itemText(index);
            SCOPED_TRACE(qUtf8Printable(menu + ": " + entry));
            user.pick(menu, entry);
            EXPECT_NE(user.look("Map1"), withoutHouses);
            // A combination's entry names two themes and the top switch the first, so
            // Berufsobergr1/Berufsobergr2 need only start with the caption.
            EXPECT_TRUE(entry.startsWith(user.text("chkLayer0")));
            for (qsizetype other = 0; other < Menus.size(); ++other)
                EXPECT_EQ(user.text(Menus[other]),
                          Menus[other] == menu ? entry : MenuCaptions[size_t(other)]);
            // This entry brings no legend of its own, so there is nothing to compare.
            if (entry == "Nachnamen")
                continue;

            QSet<Rgb> explained;
            const QStringList legend = user.legend();
            for (int row = 1; row < legend.size(); ++row) {
                explained << legendColour(user, row);
                EXPECT_TRUE(
                    user.find("formZeichen").rect().contains(user.find(numbered("lblZ", row)).geometry()));
            }
            // Equal sets fail both ways: on a drawn colour without a row and on a row whose colour
            // no house shows.
            EXPECT_EQ(coloursAtHouses(user.map()), explained);

            user.click("chkZeichenerkl");
            EXPECT_THAT(user.legend(), IsEmpty());
            user.click("chkZeichenerkl");
            EXPECT_EQ(user.legend(), legend) << "the redraw finds the same legend";
        }
    // Guards the loops above, which would pass without a single check if the menus were empty.
    EXPECT_EQ(entries, 86);
}

TEST(Themes, EveryValueAndClassOccursInTheSampleTown)
{
    const auto houses = std::make_shared<DataSet>(SAMPLE_FOLDER "/Tabelle");
    for (const Menu menu : {ErsterBeruf, ZweiterBeruf, SteuerGebaeude, WeitereThemen})
        for (const MenuEntry& entry : entriesOf(menu)) {
            // symbolOfValue holds indexes into symbols, so a count of 0 marks a symbol that no
            // value leads to. Entries without a column are skipped, and symbols that are not drawn
            // may go unused.
            const Symbology symbology =
                symbologyOf({houses, {}, {}, true, rendererOf(entry.layers[0].theme)});
            for (size_t index = 0; symbology.column && index < symbology.symbols.size(); ++index)
                EXPECT_TRUE(symbology.symbols[index] == NotDrawn ||
                            std::ranges::count(symbology.symbolOfValue, index))
                    << qUtf8Printable(entry.text) << ' ' << index;
        }
}

TEST(Themes, AValueOnABreakLiesInTheClassWhoseRowNamesIt)
{
    // Each row belongs to the house at the same place in the list. A value on a break opens the
    // upper class: with Schoss, 24 is still in 1 - 24 and 25 starts 25 - 49, while 0.5 lies below
    // the first class and is not drawn.
    const struct {
        const char* menu;
        const char* entry;
        Table houses;
        QStringList rows; // empty: not drawn
    } cases[] = {
        {"cboSteuerGebaude",
         "Schossveranlagung",
         numbersIn("Schoss", {"", "0.5", "1", "24", "25", "26", "149", "150"}),
         {"", "", "1 - 24", "1 - 24", "25 - 49", "25 - 49", "125 - 149", "über 149"}},
        {"cboSteuerGebaude",
         "Hunderster Pfennig (Gesamtvermögen)",
         numbersIn("HUNDERSTER", {"99", "100", "1999", "2000"}),
         {"1 - 99", "100- 499", "1500 - 1999", "über 2000"}},
        {"cboSteuerGebaude",
         "Dörnskeller",
         numbersIn("Doernskell", {"0", "1", "2", "6", "7"}),
         {"", "1", "2", "6", "über 6"}},
        {"cboSteuerGebaude", "Keller", numbersIn("Keller", {"0", "2.00", "3", "4"}), {"", "2", "3", ""}},
        {"cboWeitereThemen16Jh",
         "Besitz von",
         numbersIn("Besitz_von", {"1539", "1540", "1598", "1599"}),
         {"", "1540 - 1549", "1590 - 1598", "nach 1598"}},
    };
    for (const auto& [menu, entry, houses, rows] : cases) {
        const TownFolder folder(houses);
        User user(folder.path());
        user.pick(menu, entry);
        EXPECT_EQ(rowsOfHouses(user, int(rows.size())), rows) << entry;
    }
}

TEST(Themes, CombinationNestsItsSymbolsAndASingleThemeTakesOverTheTopLayer)
{
    const TownFolder folder(
        {{{"Oberberuf1"}, {"Oberberuf2"}, {"Geschlecht"}}, {{"Bewirtung", "Textil", "Frau"}}});
    User user(folder.path());
    user.pick("cboThemenkombinationen", "Berufsobergr1/Berufsobergr2");
    EXPECT_THAT(user.switches().first(3),
                ElementsAre("Berufsobergr1", "Berufsobergr2", "Grundstücksgrenzen 1780"));
    EXPECT_EQ(user.colourAt(house(0)), legendColour(user, int(user.legend().indexOf("Bewirtung"))));
    EXPECT_GT(countOf(user.look("Map1"), Cyan), 50);

    // A single theme replaces the top layer and leaves the second as it is, so hiding the top one
    // bares the cyan of Textil at the centre.
    user.pick("cboWeitereThemen16Jh", "Geschlecht");
    EXPECT_THAT(user.switches().first(2), ElementsAre("Geschlecht", "Berufsobergr2"));
    EXPECT_EQ(user.colourAt(house(0)), Red);
    user.click("chkLayer0");
    EXPECT_EQ(user.colourAt(house(0)), Cyan);
}

TEST(Themes, OnlyAPickFromTheListDrawsATheme)
{
    User user(SAMPLE_FOLDER);
    auto& menu = user.find<QComboBox>("cboBerufe16Jh");
    user.fill("cboBerufe16Jh", "Handel");
    user.press(Qt::Key_Return);
    // One notch down, sent straight to the box while it has the focus, where a plain combo box
    // would move to the next entry.
    QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&menu, &wheel);
    user.press(Qt::Key_Tab);
    user.fill("cboBerufe16Jh", "Neu");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.text("chkLayer0"), "Tabelle");
    // An editable combo box normally adds typed text on Return; the count shows that Neu was not
    // added.
    EXPECT_EQ(menu.count(), 30);
}

TEST(Legend, SymbolsStandLevelWithTheirRowsAndAShortLegendLeavesNothingOfALongOne)
{
    User user(SAMPLE_FOLDER);
    user.pick("cboBerufe16Jh", "Berufsobergruppen insgesamt");
    for (int row = 5; row <= 29; ++row) { // the triangles above stand on their centre of gravity
        const QImage symbol = user.legendSymbol(row);
        EXPECT_NEAR(QRectF(boundsWithout(symbol, White)).center().y(), symbol.height() / 2.0, 1.5) << row;
    }
    user.pick("cboBerufe2", "Bewirtung");
    EXPECT_THAT(user.legend(), ElementsAre("Bewirtung", "Gastwirte", "Herbergierer", "Köche"));
    // Three rows follow the title here, so strip 4, filled by the long legend before, must be
    // blank.
    EXPECT_EQ(coloursOf(user.legendSymbol(4)), QSet{White});
    EXPECT_EQ(user.find("formZeichen").height(), toPixels(3255_twips - 405_twips));
}

TEST(Legend, SurnamesLeaveItStandingUntilTheNextRedraw)
{
    User user(SAMPLE_FOLDER);
    user.pick("cboSteuerGebaude", "Saal");
    user.pick("cboWeitereThemen16Jh", "Nachnamen");
    user.click(user.map(), {500, 300});
    EXPECT_THAT(user.legend(), ElementsAre("Saal", "Saal"));

    user.find("formZeichen").close();
    user.click(user.map(), {500, 300});
    EXPECT_THAT(user.legend(), ElementsAre(NoLegend)) << "a press on the map loads the window anew";

    user.pick("cboSteuerGebaude", "Saal");
    user.pick("cboWeitereThemen16Jh", "Nachnamen");
    user.identify({900, 650});
    EXPECT_THAT(user.legend(), ElementsAre(NoLegend));
}

TEST(Legend, LaterRedrawsShowTheLegendOfWhatTheMapShows)
{
    User user(SAMPLE_FOLDER);
    const MapPoint someHouse = user.map().layers().LayerAt(0).data->sites().front().point;
    const auto pick = [&](const char* menu, const char* entry) {
        // Menu and entry are copied, because they are parameters that are gone when the returned
        // step runs; the user is shared by reference.
        return [=, &user] { user.pick(menu, entry); };
    };
    const auto search = [&] {
        user.click("chkAccessTabelle");
        user.click("optNachname");
        user.fill("txtSuchbegriff", "M");
        user.click("cmdSuchen");
        user.click("cmdSchließen");
    };
    const auto noQuery = pick("cbo1600Abfrage", "Keine Abfrage");
    const std::pair<std::function<void()>, QString> roads[] = {
        {pick("cboWeitereThemen16Jh", "Geschlecht"), "Geschlecht"},
        {pick("cboWeitereThemen16Jh", "Erstes politisches Amt"), "Erstes politisches Amt"},
        {pick("cboWeitereThemen16Jh", "Erstes sonstiges Amt"), "Erstes sonstiges Amt"},
        {pick("cboWeitereThemen16Jh", "Nachnamen"), NoLegend},
        {search, NoLegend},
        {noQuery, NoLegend},
        {[&] {
             pick("cboBerufe2", "Handel")();
             noQuery();
         },
         NoLegend},
    };
    for (const auto& [road, title] : roads) {
        // One User walks all roads in turn, so each begins with a new quantity query on Schoss
        // instead of what the road before it left.
        user.identify(someHouse);
        user.clickRow("Schoss");
        user.click("txtQuantitAbfrage");
        user.click("cmdQuantitAbfrZeichnen");
        road();
        user.identify(someHouse);
        EXPECT_EQ(user.legend().value(0), title);
        user.click("chkZeichenerkl");
        user.click("chkZeichenerkl");
        EXPECT_EQ(user.legend().value(0), title) << "ticked again";
    }
    EXPECT_THAT(user.messages(), IsEmpty());
}

TEST(Legend, RedrawAsksMenusAndColumnInItsOrder)
{
    // Menus and columns are not asked in two blocks but interleaved: the column Weinkeller loses
    // to the menu's Wohnkeller and wins over Geschlecht, which in turn wins over the column
    // Besitz_von. A text that is no entry is passed over, so textil lets Handel through.
    const struct {
        std::map<Menu, QString> menus;
        QString column;
        QString title;
    } cases[] = {
        {{{ErsterBeruf, "Textil"}, {ZweiterBeruf, "Handel"}}, "Schoss", "Textil"},
        {{{ErsterBeruf, "textil"}, {ZweiterBeruf, "Handel"}, {SteuerGebaeude, "Saal"}}, "", "Handel"},
        {{}, "Hunderst_1", "Hunderst_1"},
        {{{SteuerGebaeude, "Saal"}}, "Hunderster", "Saal"},
        {{{SteuerGebaeude, "Gebäudeart"}}, "Saal", "Gebäudeart"},
        {{{SteuerGebaeude, "Dörnskeller"}}, "Keller", "Keller"},
        {{{SteuerGebaeude, "Wohnkeller"}}, "Weinkeller", "Wohnkeller"},
        {{{WeitereThemen, "Geschlecht"}}, "Weinkeller", "Weinkeller"},
        {{{WeitereThemen, "Geschlecht"}}, "Besitz_von", "Geschlecht"},
        {{{Themenkombinationen, "Berufsobergr1/Besitz von"}}, "Besitz_bis", "Weitere Themen"},
        {{{WeitereThemen, "Nachnamen"}, {Themenkombinationen, "Berufsobergr1/Besitz von"}},
         "",
         "Berufsobergruppen"},
        {{}, "", NoLegend},
    };
    for (const auto& [menus, column, title] : cases) {
        WindowTexts texts{.column = column};
        for (const auto& [menu, text] : menus)
            texts.menus[menu] = text;
        EXPECT_EQ(legendFor(texts).title, title);
    }
}

TEST(Legend, TypedLimitsCountOnlyIfTheyAreNumbers)
{
    const WithLocale german("de_DE");
    // Shows the second class. The typed limits are dropped for the built-in 100- 499 if one of
    // them is blank or no number, or if the first is 0; 1999,5 counts because of the German
    // decimal comma.
    const auto secondRow = [](const LimitTexts& limits) {
        return legendFor({.column = "Hunderster", .limits = limits}).rows[1].text;
    };
    EXPECT_EQ(secondRow({"1999,5", "3000", "0", "0", "0", "0"}), "über 1999,5 - 3000");
    EXPECT_EQ(secondRow({"0", "7", "8", "9", "10", "11"}), "100- 499");
    EXPECT_EQ(secondRow({"50", "60", "", "80", "90", "99"}), "100- 499");
    EXPECT_EQ(secondRow({"50", "viel", "70", "80", "90", "99"}), "100- 499");

    const ClassBreakTheme theme{"Zahl", 1, CountLimits};
    // Here each limit is judged by itself: 1,5 becomes 1.5, while a blank, x and 0 keep the
    // defaults 3, 4 and 5. 00 is not the text 0 and counts as the number 0.
    EXPECT_THAT(std::get<RangeRenderer>(rendererOf(theme, {"1,5", "", "x", "0", "00", "9"})).Breaks,
                ElementsAre(1, 1.5, 3, 4, 5, 0, 9));
}

} // namespace
} // namespace morvek::test

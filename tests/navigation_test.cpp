/*
 * Moves about the map as a user would and checks extent, percentage, scale, scale bar, overview
 * and layer switches, mostly by comparing images of the map before and after. The fixture opens a
 * plain town and offers shortcuts for zooming by rubber band, clicking the map and setting an
 * exact percentage. At 100 percent the scale is 1:10000, so the scale number is a million divided
 * by the percentage. Reading the user's messages also empties them, which is why the tests can
 * count those of one step.
 */
#include "support/fixtures.h"

#include <QTest>

namespace morvek::test {
namespace {

// In the order of the switches on the start map: entry 8, the water, belongs to chkLayer8.
const QStringList BaseSwitches{"Tabelle",           "Grundstücksgrenzen 1780",
                               "Straßennamen",      "Stadtmauer",
                               "Besondere Gebäude", "Teilstädte",
                               "Wohnblock",         "Grünfläche",
                               "Wasserflächen"};

class Navigation : public testing::Test {
protected:
    /// A rubber band about the middle of the map, which enlarges by `factor`.
    void zoomIn(double factor)
    {
        const QPoint centre = user.map().rect().center();
        // The band is only 6 pixels high, so its width has to decide the zoom. On a map 800 wide,
        // factor 8 gives a band of 100.
        const QPoint half(qRound(user.map().width() / factor / 2), 3);
        user.click("Einzoomen");
        user.drag(centre - half, centre + half);
    }

    void clickMap() { user.click(user.map(), {500, 300}); }

    void zoomTo(double percent)
    {
        // A larger percentage means a smaller extent: 200 percent shows half the width of the
        // town. Setting it directly hits values that a rubber band, bound to whole pixels, would
        // miss.
        user.map().setExtent(user.map().FullMapExtent().ScaleRectangle(100 / percent));
        settle();
    }

    TownFolder folder;
    User user{folder.path()};
};

TEST_F(Navigation, StartsOnTheWholeTown)
{
    EXPECT_TRUE(coloursOf(user.look("Map1")).contains(QSet{Water, Green, Sand, Brick, Rgb(0x808080)}));
    EXPECT_EQ(user.switches(), BaseSwitches);
    EXPECT_EQ(user.text("txtProzent") + ' ' + user.text("txtMassstab"), "100% 1:10000");
    EXPECT_FALSE(user.find("cmdThematikAus1600").isEnabled());
    for (const char* hidden :
         {"chkZeichenerkl", "ListView1", "cbo1600Abfrage", "txtQuantitAbfrage", "formZeichen"})
        EXPECT_FALSE(user.sees(hidden)) << hidden;
}

TEST_F(Navigation, LayerSwitchesWorkByMouseAndKeyboardUntilTheThemeIsRemoved)
{
    const QImage start = user.look("Map1");
    user.click("chkLayer8");
    EXPECT_EQ(countOf(user.look("Map1"), Water), 0);
    // The click has left the focus on the switch, so the space bar turns the same layer on again.
    user.press(Qt::Key_Space);
    EXPECT_EQ(user.look("Map1"), start);

    user.click("chkLayer5");
    EXPECT_TRUE(coloursOf(user.look("Map1")).contains(QSet<Rgb>{0xE8F5AF, 0xFDCEAC, 0xFDECAC, 0xA2F7B9}));

    user.pick("cboThemenkombinationen", "Gebäudeart/Zusätzliche Gebäude");
    // The theme puts three layers in front, so the water moves from switch 8 to 11.
    user.click("chkLayer11");
    EXPECT_EQ(countOf(user.look("Map1"), Water), 0);

    user.click("cmdThematikAus1600");
    // Equal to the very first image although switches 5 and 11 were changed, so removing the theme
    // resets the layers too.
    EXPECT_EQ(user.look("Map1"), start);
    EXPECT_EQ(user.switches(), BaseSwitches);
    EXPECT_EQ(user.text("cboThemenkombinationen"), "Themenkombinationen");
    EXPECT_FALSE(user.sees("formZeichen") || user.sees("chkZeichenerkl") ||
                 user.find("cmdThematikAus1600").isEnabled());
}

TEST_F(Navigation, RubberBandIsSeenAndZoomsButAClickDoesNot)
{
    const QImage before = user.look("Map1");
    clickMap();
    EXPECT_EQ(user.look("Map1"), before);

    // Taken before the drag, since the same pixel means another place once the extent has changed.
    const MapPoint middle = user.map().ControlToMapPoint({500, 350});
    // Drawn from lower right to upper left, so the corners arrive in reverse order. The check runs
    // while the button is still down, when the band is visible.
    user.drag({600, 400}, {400, 300}, Qt::LeftButton, [&] { EXPECT_NE(user.look("Map1"), before); });
    // The band is 200 wide: a map of 1000 would end at 500 percent. chopped(1) takes off the
    // percent sign.
    EXPECT_NEAR(user.text("txtProzent").chopped(1).toInt(), 100.0 * user.map().width() / 200, 0.5);
    EXPECT_EQ(user.text("cboZoomstufe"), "Manuell");
    EXPECT_LE((user.pixelOf(middle) - user.map().rect().center()).manhattanLength(), 2);
}

TEST_F(Navigation, PanningFollowsThePointer)
{
    const struct {
        const char* tool;
        Qt::MouseButton button;
        bool pans;
    } cases[] = {{"Verschieben", Qt::LeftButton, true},
                 {"Verschieben", Qt::RightButton, false},
                 {"Einzoomen", Qt::RightButton, true},
                 {"Auszoomen", Qt::RightButton, true},
                 {"Tabelle zeigen", Qt::RightButton, false}};
    for (const auto& [tool, button, pans] : cases) {
        // Puts the extent back, so that one case does not start from where the last one ended.
        user.click("cmdGesamtkarte");
        user.click(tool);
        const QRect part(400, 250, 200, 150);
        const QImage before = user.look("Map1").copy(part);
        // The drag below goes 60 to the right and 40 down. Where the tool pans, the piece of map
        // must turn up shifted by just that much; otherwise it must stay in place.
        const QPoint moved = pans ? QPoint(60, 40) : QPoint();
        const auto check = [&] {
            EXPECT_LT(differenceOf(user.look("Map1").copy(part.translated(moved)), before), 1);
        };
        SCOPED_TRACE(tool);
        // The check runs during the drag and again after the release, so the map has to follow at
        // once and must not jump back.
        user.drag({500, 300}, {560, 340}, button, check);
        check();
    }
}

TEST_F(Navigation, ADoubleClickCountsTwiceAndHidesTheToolsPointerUntilTheNextMove)
{
    QWindow* const window = user.window().windowHandle();
    user.click("Auszoomen");
    QTest::mouseDClick(window, Qt::LeftButton, {}, {500, 400});
    settle();
    // Two steps of 1.5: 100 becomes 67 and then 44.
    EXPECT_EQ(user.text("txtProzent"), "44%");
    EXPECT_EQ(user.map().cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(window, {510, 400});
    EXPECT_EQ(user.map().cursor().pixmap().toImage(), cursorOf(MapCursor::ZoomOut, 1).pixmap().toImage());
}

TEST_F(Navigation, ZoomLevelsStartFromTheWholeTownAndTheOverviewFramesThem)
{
    // If the level counted from the current view, the pick below would end near 1600 percent.
    zoomIn(8);
    user.pick("cboZoomstufe", " 200%");
    EXPECT_EQ(user.text("txtProzent") + ' ' + user.text("txtMassstab"), "203% 1:4926");
    const QImage overview = user.look("Map2");
    // The frame covers the share of the town that is in view: 1 / 2.03 is about 0.492.
    EXPECT_NEAR(boundsOf(overview, Red).width(), 0.492 * overview.width(), 4);
    EXPECT_NEAR(boundsOf(overview, Red).center().x(), overview.width() / 2, 2);

    user.click("chkLayer0");
    user.click("cmdGesamtkarte");
    EXPECT_EQ(user.text("txtProzent"), "100%") << "also with the top layer hidden";
    user.click("chkNebenkarte");
    EXPECT_FALSE(user.sees("Map2"));
}

TEST_F(Navigation, ZoomingEndsAtItsLimitsAndAlwaysLeadsBack)
{
    user.click("Auszoomen");
    QStringList steps;
    // Thirty steps of 1.5 would lead far below 1 percent and be shown as 0, so the last value
    // shows the lower limit.
    for (int click = 0; click < 30; ++click) {
        clickMap();
        steps << user.text("txtProzent");
    }
    EXPECT_THAT(steps.first(3), ElementsAre("67%", "44%", "30%"));
    EXPECT_EQ(steps.last(), "1%");
    EXPECT_THAT(user.messages(), IsEmpty());

    // Four bands would already pass the upper limit when starting from 1 percent; the rest push
    // against it.
    for (int band = 0; band < 12; ++band)
        zoomIn(50);
    EXPECT_EQ(user.text("txtMassstab"), "1:1");
    user.click("Auszoomen");
    clickMap();
    // A million percent, which is 1:1, divided by 1.5. The way back starts at the limit itself and
    // not at some value beyond it.
    EXPECT_EQ(user.text("txtProzent"), "666667%");
}

TEST_F(Navigation, ScaleBarChangesItsUnitAndComplainsOncePerDrawing)
{
    // The values lie on both sides of the switch at 1800 and just below 18000, where the bar gives
    // up.
    for (const auto& [percent, text] : {std::pair(1799, "100m"), {1800, "10m"}, {17999, "10m"}}) {
        zoomTo(percent);
        EXPECT_EQ(user.text("txtMassleiste"), text) << percent;
    }
    EXPECT_THAT(user.messages(), IsEmpty());

    zoomTo(18000);
    // A mere repaint of the window must not add a second message to the one from the zoom.
    user.window().update();
    settle();
    EXPECT_THAT(user.messages(),
                ElementsAre("Die Maßleiste kann nicht mehr angezeigt werden! Karte verkleinern!"));
    EXPECT_EQ(user.find("txtMassleiste").width(), 0);
    user.drag({500, 300}, {560, 340}, Qt::RightButton);
    // The drag moves the map on its way and at its end, yet one message is all that may come of
    // it.
    EXPECT_EQ(user.messages().size(), 1);
    user.click("chkNebenkarte"); // the map only draws its labels anew where the overview lay
    user.click("chkNebenkarte");
    EXPECT_THAT(user.messages(), IsEmpty());
    user.click("cmdVollbild");
    EXPECT_THAT(user.messages(), ElementsAre("Die Maßleiste kann nicht mehr angezeigt werden!"));

    user.click("Auszoomen");
    clickMap();
    EXPECT_THAT(user.messages(), IsEmpty());
    EXPECT_EQ(user.text("txtMassleiste"), "10m");
}

TEST_F(Navigation, ExtentSurvivesFullScreenAndANewBaseMap)
{
    zoomIn(4);
    const MapRectangle extent = user.map().Extent();
    const int percent = user.text("txtProzent").chopped(1).toInt();

    user.click("cmdVollbild");
    // Full screen shows the same extent 1.4 times as large: 400 percent becomes 560 and 1:2500
    // becomes 1:1786.
    EXPECT_EQ(user.text("txtProzentVollbild"), QString("%1%").arg(qRound(percent * 1.4)));
    EXPECT_EQ(user.text("txtMassstabVollbild"), QString("1:%1").arg(qRound(1e6 / percent / 1.4)));
    for (const char* hidden :
         {"txtProzent", "frameLayers", "frameAbfragen", "cboBerufe2", "cboZoomstufe", "cmdVollbild"})
        EXPECT_FALSE(user.sees(hidden)) << hidden;

    user.click("cmdKeinVollbild");
    user.pick("cboThemenkombinationen", "Berufsobergr1/Geschlecht");
    // Compared exactly, as neither the way back from full screen nor the new theme may shift the
    // extent by rounding.
    EXPECT_EQ(user.map().Extent(), extent);
    EXPECT_TRUE(user.sees("ListView1"));
}

TEST(Scale, HousesAHundredMetresApartLieOneBarApart)
{
    const TownFolder folder({{{"Geschlecht"}}, {{"Frau"}, {"Mann"}}});
    User user(folder.path());
    user.pick("cboWeitereThemen16Jh", "Geschlecht");
    const auto check = [&] {
        const QImage map = user.look("Map1");
        // Left edge is compared with left edge, so the width of equal symbols cancels out and the
        // distance between the houses remains.
        EXPECT_NEAR(boundsOf(map, Cyan).left() - boundsOf(map, Red).left(),
                    user.find("txtMassleiste").width(), 1);
    };
    check();
    user.click("cmdVollbild");
    check();
    user.drag(user.pixelOf({700, 120}), user.pixelOf({950, 20}));
    check();
    user.click("cmdKeinVollbild");
    check();
}

TEST_F(Navigation, EndingClosesEveryWindow)
{
    user.pick("cboBerufe16Jh", "Handel");
    user.click("chkAccessTabelle");
    user.expectModal(&QDialog::accept);
    user.click("cmdDrucken");
    // Stops the test if a window did not open, since the loop below would then prove nothing about
    // it.
    ASSERT_TRUE(user.sees("formZeichen") && user.sees("formAccess") && user.sees("PrinterForm"));

    user.click("cmdEnde");
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << qPrintable(window->objectName());
}

} // namespace
} // namespace morvek::test

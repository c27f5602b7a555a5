/*
 * Puts the program through use and data that nobody planned. A Monkey picks visible controls and
 * places on the map by the throw of a Dice and works them through User, while the test checks
 * after each step that the layer switches agree with the layers. The second test overwrites or
 * cuts short one data file at a time and starts the program on it, which must end in a usable map
 * or in a message that names the file. Both Dice are built from fixed numbers written in the
 * tests.
 */
#include "platform/data/files.h"
#include "sample_town/dice.h"
#include "sample_town/sample_town.h"
#include "support/fixtures.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QTreeWidget>

#include <optional>

#include <sys/resource.h>

namespace morvek::test {
namespace {

using sample::Dice;

// Typed into the text fields and lists. Numbers with a comma and with a point, a huge one, "nan",
// names of fields and characters that mean something in markup or in a query all have to be taken
// as mere text.
const QStringList Junk{"",    "0", "1",      "-5",    "7",        "1e308", "2,5",     "2.5",
                       "nan", " ", "Schoss", "XWert", "Nachname", "Haus",  "&<b>'%1", "ß"};

/// Uses whatever is visible and enabled, with no plan at all.
class Monkey {
public:
    // The handler keeps a pointer to this Monkey, so the object must stay where it was built. The
    // test therefore constructs it in place inside an optional.
    Monkey(User& user, Dice& dice) : m_user(user), m_dice(dice)
    {
        onClick(user.find<QAbstractButton>("cmdEnde"), [this] { m_ended = true; });
    }

    /// By "Beenden", which keys can reach: Tab onto it, and Return.
    bool ended() const { return m_ended; }

    void step()
    {
        // A modal window blocks the rest, so while one is open the controls are taken from it and
        // the map is left alone.
        QWidget* const modal = QApplication::activeModalWidget();
        if (!modal && m_dice.chance(0.3))
            return useMap();

        // Any action may open a window; only one can be waiting for it.
        if (!std::exchange(m_awaitsWindow, true))
            m_user.expectModal([this](QDialog& dialog) { visit(dialog); });
        QList<QWidget*> controls = (modal ? *modal : m_user.window()).findChildren<QWidget*>();
        // User finds most controls by their object name, so those without one are of no use here.
        // "cmdEnde" of the main window is left out too, which leaves the keyboard as the way to
        // it.
        controls.removeIf([](const QWidget* control) {
            const QString name = control->objectName();
            return !control->isVisible() || !control->isEnabled() || name.isEmpty() ||
                   name.startsWith("qt_") || control->inherits("QLabel") ||
                   (name == "cmdEnde" && !control->window()->isModal());
        });
        // A window may have no control left after the filter, and then there is nothing to pick
        // from.
        if (!controls.isEmpty())
            use(*m_dice.pick(controls));
    }

private:
    QPoint somewhereIn(const QWidget& control)
    {
        return {m_dice.roll(1, control.width() - 1), m_dice.roll(1, control.height() - 1)};
    }

    // Both points are drawn before it is decided which of them is used. The house is taken from
    // the first layer and may lie outside the visible part of the map, in which case the click
    // goes to the random point instead.
    void useMap()
    {
        MapControl& map = m_user.map();
        const auto button = m_dice.chance(0.8) ? Qt::LeftButton : Qt::RightButton;
        const QPoint from = somewhereIn(map);
        const QPoint house = m_user.pixelOf(m_dice.pick(map.layers().LayerAt(0).data->sites()).point);
        if (m_dice.chance(0.4))
            m_user.drag(from, m_dice.chance(0.5) ? somewhereIn(map) : from + QPoint(9, 9), button);
        else
            m_user.click(map, map.rect().contains(house) ? house : from,
                         m_dice.chance(0.2) ? Qt::ShiftModifier : Qt::NoModifier, button);
    }

    void use(QWidget& control)
    {
        auto* const list = qobject_cast<QComboBox*>(&control);
        // Something else may lie over the centre of the field. Text is then not typed into it.
        const bool covered =
            control.window()->childAt(control.mapTo(control.window(), control.rect().center())) != &control;
        if (control.isWindow()) {
            control.close();
        } else if (list && m_dice.chance(0.85)) {
            // An entry of the list is chosen in 85 of 100 cases. In the others the list falls
            // through to the next branch and gets junk typed into it like a text field.
            m_user.pick(list->objectName(), list->itemText(m_dice.roll(0, list->count() - 1)));
        } else if (list || (control.inherits("QLineEdit") && !covered)) {
            m_user.fill(control.objectName(), m_dice.pick(Junk));
            m_user.press(m_dice.pick(std::array{Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_End}));
        } else if (control.inherits("QAbstractButton") && control.objectName() != "cmdEnde") {
            m_user.click(control.objectName());
        } else if (control.inherits("QAbstractScrollArea")) {
            m_user.click(control, somewhereIn(control));
        }
    }

    void visit(QDialog& dialog)
    {
        // Cleared first, because the steps below may open a further window and need to register a
        // visitor for it. step() and visit() thus call each other, one level deeper for each
        // window.
        m_awaitsWindow = false;
        if (auto* setUp = qobject_cast<QPrintDialog*>(&dialog)) {
            // Printing goes to a PDF in the temporary folder, so that a random walk needs no
            // printer.
            setUp->findChild<QLineEdit*>("filename")->setText(m_prints.filePath("druck.pdf"));
            setUp->accept();
        } else if (!dialog.inherits("QFileDialog")) {
            // A step may close the dialog, which ends the visit early.
            for (int steps = m_dice.roll(0, 6); steps > 0 && dialog.isVisible(); --steps)
                step();
        }
    }

    User& m_user;
    Dice& m_dice;
    // True from the moment a visitor is registered until a window has called it, so that no second
    // one is registered meanwhile.
    bool m_awaitsWindow = false;
    bool m_ended = false;
    QTemporaryDir m_prints;
};

TEST(Robustness, RandomUseKeepsTheSwitchesTrueToTheLayers)
{
    const TownFolder folder;
    Dice dice(1600);
    std::optional<User> user;
    std::optional<Monkey> monkey;
    // The different numbers of layers seen so far. Queries add layers, so the variety tells how
    // far the walk has got.
    QSet<int> layerCounts;
    for (int step = 0; step < 4000; ++step) {
        // "Beenden" ends the program, and the walk goes on in a new one.
        if (!monkey || monkey->ended()) {
            // The Monkey refers to the User, so it has to go before emplace() destroys the old
            // one.
            monkey.reset();
            user.emplace(folder.path());
            monkey.emplace(*user, dice);
        }
        monkey->step();
        // After the end there is no window worth comparing. The next round starts a new program.
        if (monkey->ended())
            continue;
        MapLayerList& layers = user->map().layers();
        layerCounts << layers.size();
        ASSERT_EQ(user->switches().size(), layers.size()) << "step " << step;
        for (int k = 0; k < layers.size(); ++k)
            ASSERT_EQ(user->find<QCheckBox>(numbered("chkLayer", k)).isChecked(), layers.LayerAt(k).Visible)
                << "step " << step;
        // A cursor that was set for the time of an action must have been taken back by its end.
        ASSERT_FALSE(QApplication::overrideCursor()) << "step " << step;
    }
    EXPECT_GE(layerCounts.size(), 6) << "the walk has hardly reached the queries";
}

QByteArray damaged(QByteArray bytes, Dice& dice)
{
    const QByteArrayList absurdities{"\xFF\xFF\xFF\x7F",
                                     "\x7F\xFF\xFF\xFF",
                                     "\xFF\xFF\xFF\xFF",
                                     QByteArray(4, '\0'),
                                     QByteArray::fromHex("00000080"),
                                     QByteArray::fromHex("00e1f502"),
                                     QByteArray::fromHex("000000000000f87f"),  // not a number
                                     QByteArray::fromHex("000000000000f0ff"),  // minus infinity
                                     QByteArray::fromHex("ffffffffffffef7f"),  // the largest double
                                     QByteArray::fromHex("0000000065cdbd41")}; // far away, but possible
    // Cuts the file to a random length, at least one byte short and possibly to nothing.
    if (dice.chance(0.2))
        return bytes.first(dice.roll(0, int(bytes.size()) - 1));
    for (int wounds = dice.roll(1, 4); wounds > 0; --wounds) {
        // Mostly where the counts are: near the start of the file, or of one of a database's first pages.
        const int page = bytes.contains("Standard Jet DB") ? 4096 * dice.roll(0, 6) : 0;
        const int reach = dice.pick(std::array{16, 180, int(bytes.size())});
        // The place wraps round at the end of the file and is rounded down to a multiple of 4,
        // where numbers of four bytes tend to lie: page 8192 and a reach of 183 give 8375, hence
        // 8372.
        const qsizetype at = (page + dice.roll(0, reach)) % bytes.size() / 4 * 4;
        const QByteArray wound =
            dice.chance(0.7) ? dice.pick(absurdities) : QByteArray(1, char(dice.roll(0, 255)));
        bytes.replace(at, wound.size(), wound);
    }
    return bytes;
}

TEST(Robustness, DamagedFilesGiveAMapOrAMessage)
{
    const TownFolder folder;
    sample::writeSampleTown(folder.path(), 60);
    Dice dice(1594);
    int started = 0, refused = 0;
    for (const QString name :
         {"Tabelle.shp", "Tabelle.shx", "Tabelle.dbf", "Wasser.shp", "Wohnblock.dbf", "Strassenname.shp",
          "Strassenname.shx", "Zeiche.shp", "Suchtabelle.mdb", "Hilfe.rtf"}) {
        const QString path = folder.filePath(name);
        const QByteArray whole = readFile(path);
        // Each round damages the whole file afresh, so the wounds of one round do not add up with
        // those of another.
        for (int round = 0; round < (name.endsWith("mdb") ? 80 : 30); ++round) {
            SCOPED_TRACE(qPrintable(name + ' ' + QString::number(round)));
            writeFile(path, damaged(whole, dice));
            const QString error = errorOf([&] {
                User user(folder.path());
                user.pick("cboBerufe16Jh", "Berufsobergruppen insgesamt");
                user.click("chkLayer2");
                user.identify({900, 700});
                user.click("chkAccessTabelle");
                user.expectModal([](QDialog&) {});
                user.click("cmdHilfe");
                EXPECT_THAT(user.messages(), testing::Each(Mentions(name)));
                // Counted last, so a program that throws anywhere before this is counted under
                // `refused` alone.
                ++started;
            });
            refused += !error.isEmpty();
            EXPECT_TRUE(error.isEmpty() || error.contains(QFileInfo(name).baseName()))
                << qUtf8Printable(error);
        }
        // Put back before the next name, so that a message can only be about the one file damaged
        // at the time.
        writeFile(path, whole);
    }
    // Of the 350 rounds, more than 50 must start and more than 50 must be refused. Otherwise the
    // damage would be too mild or too gross to test both ways.
    EXPECT_GT(std::min(started, refused), 50);

    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // This is the peak of the whole process. A count read from a damaged file and used unchecked
    // as a size would drive it up.
    EXPECT_LT(usage.ru_maxrss, 1'000'000) << "kilobytes";
}

} // namespace
} // namespace morvek::test

/*
 * Opens the windows of the program in states that show much text and measures whether each text
 * has room. One helper works out the size a control needs, the other compares it with the part of
 * the control that lies inside its window. The tests drive a simulated user over the sample folder
 * and hand the window to the second helper, directly or as the handler of a modal dialog.
 */
#include "app/field_explanations.h"
#include "support/fixtures.h"

#include <QAction>
#include <QScreen>

namespace morvek::test {
namespace {

/// How wide and high a control must be to show its text.
QSize roomNeeded(const QWidget& control)
{
    // Size 0 as a flag means plain measuring, in which line breaks in the label still count.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->fontMetrics().size(0, label->text());
    if (control.inherits("QCheckBox") || control.inherits("QRadioButton"))
        return {control.sizeHint().width(), control.fontMetrics().height()};
    // With this flag the ampersand that marks a shortcut is not measured, as it is not drawn
    // either.
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) + QSize(4, 0);
    if (const auto* box = qobject_cast<const QLineEdit*>(&control); box && !box->isReadOnly())
        return box->fontMetrics().size(0, box->text()) + QSize(4, 0);
    // A width of zero tells the caller to skip the control; an empty text has the same effect.
    return {0, 0};
}

void expectNothingClipped(const QWidget& window)
{
    EXPECT_TRUE(window.screen()->geometry().contains(window.geometry())) << qPrintable(window.objectName());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QSize needed = roomNeeded(*control);
        // findChildren also descends into child windows, whose controls are not to be measured
        // against this window's edges.
        if (!control->isVisible() || control->window() != &window || needed.width() == 0)
            continue;
        const QString name = control->objectName() + " " + control->property("text").toString();
        // Cuts the control down to what the window shows: one 100 wide that starts 60 before the
        // right edge counts as 60.
        const QSize seen = (QRect(control->mapTo(&window, QPoint()), control->size()) & window.rect()).size();
        EXPECT_GE(seen.width(), needed.width()) << qUtf8Printable(name);
        EXPECT_GE(seen.height() + 1, needed.height())
            << qUtf8Printable(name); // a font's height includes some air
    }
}

TEST(Layout, NoTextOfTheMainWindowIsClipped)
{
    User user(SAMPLE_FOLDER);
    const MapPoint place = user.map().layers().LayerAt(0).data->sites().front().point;
    user.identify(place);
    user.identify(place, Qt::ShiftModifier);
    user.pick("cbo1600Abfrage", "8 Abfragen");
    user.click("txtQuantitAbfrage");
    user.pick("cboNumFarbe1", "Dunkelgrün");
    user.pick("cboSymbolFarbe", "Schwarz");
    user.pick("cboSymbolForm", "Quadrat");
    expectNothingClipped(user.window());

    auto& label = user.find<QLabel>("lblTabellenerklaerung");
    // The label shows one explanation at a time, so the text of each field is measured without
    // clicking through the rows.
    for (const Field& field : user.map().layers().LayerAt(0).data->Records().Fields(0))
        EXPECT_LE(label.fontMetrics().horizontalAdvance(explanationOf(field.Name)), label.width());

    user.click("cmdVollbild");
    user.identify(place);
    expectNothingClipped(user.window());
}

TEST(Layout, NoLegendIsClipped)
{
    User user(SAMPLE_FOLDER);
    for (const char* menu :
         {"cboBerufe16Jh", "cboSteuerGebaude", "cboWeitereThemen16Jh", "cboThemenkombinationen"})
        for (int index = 0; index < user.find<QComboBox>(menu).count(); ++index) {
            user.pick(menu, user.find<QComboBox>(menu).itemText(index));
            // The main window is measured as well, since picking a theme also changes its layer
            // switches.
            expectNothingClipped(user.find("formZeichen"));
            expectNothingClipped(user.window());
        }
}

TEST(Layout, NoTextOfASideWindowIsClipped)
{
    User user(SAMPLE_FOLDER);
    user.click("chkAccessTabelle");
    user.click("cmdSuchen");
    expectNothingClipped(user.find("formAccess"));

    user.expectModal(&QDialog::accept);
    user.click("cmdDrucken");
    user.click("Check1");
    expectNothingClipped(user.find("PrinterForm"));

    user.expectModal(expectNothingClipped);
    user.click("cmdJpg");
    // The help window opens a second dialog from its menu, so the handler for that one is
    // registered inside the first handler, just before the trigger.
    user.expectModal([&](QDialog& help) {
        expectNothingClipped(help);
        user.expectModal(expectNothingClipped);
        help.findChild<QAction*>("mnuDrucken")->trigger();
    });
    user.click("cmdHilfe");
}

} // namespace
} // namespace morvek::test

/*
 * Offers to print the map, the legend window, the search window or the whole main window. The form
 * is hidden rather than closed, so its settings are still there when it is shown again. The main
 * window, printer and map are kept by reference in the handlers and must outlive it.
 */
#include "windows/print_window.h"

#include "platform/ui/dialogs.h"

#include <QScreen>

namespace morvek {

PrinterForm::PrinterForm(Form& mainWindow, Printer& printer, const MapControl& map, const Windows& windows)
    : Form(&mainWindow, "PrinterForm", "  Drucken")
{
    setFixedSize(clientSize(6015_twips, 3045_twips));
    move(mainWindow.screen()->availableGeometry().topLeft());
    lblDrucker.setText(
        lblDrucker.fontMetrics().elidedText(printer.driverName(), Qt::ElideRight, lblDrucker.width()));
    Command1.setDefault(true);
    optQuerformat.setChecked(true);
    Check1.setLayoutDirection(Qt::RightToLeft); // the box stands to the right of its caption
    // Sets the starting state by hand, to match the unticked box; later changes come through the
    // toggle handler.
    offerPrintFile(false);

    // Builds a click handler that asks for the window only when clicked. If there is none at that
    // moment, nothing is printed and this form stays open.
    const auto printImageOf = [this, &printer](const std::function<Form*()>& window) {
        return [this, &printer, window] {
            if (Form* const form = window()) {
                form->PrintWindowImage(printer);
                hide();
            }
        };
    };
    onClick(Command1, [this, &printer, &map] {
        // A file name left in Text1 counts only while the box is ticked; otherwise an empty name
        // is passed.
        map.PrintMap(printer, Check1.isChecked() ? Text1.text() : QString(), optQuerformat.isChecked());
        hide();
    });
    onClick(cmdZeichenerklDrucken, printImageOf(windows.legend));
    onClick(cmdSuchfelder, printImageOf(windows.search));
    onClick(cmdGesamtFensterDrucken, [&mainWindow, &printer] { mainWindow.PrintWindowImage(printer); });
    onClick(Command2, [this] { hide(); });
    onToggle(Check1, [this](bool ticked) { offerPrintFile(ticked); });
    onClick(Command3, [this] {
        Text1.setText(askForSaveFile(*this, {"Print to File", "Print File (*.prn)", "prn", "ohnename.prn"}));
    });
}

void PrinterForm::offerPrintFile(bool offered)
{
    for (QWidget* control : std::initializer_list<QWidget*>{&Text1, &Command3}) {
        control->setEnabled(offered);
        control->setVisible(offered);
    }
}

} // namespace morvek

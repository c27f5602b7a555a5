/*
 * Runs the three output buttons. Printing goes through the printer setup to a print window that is
 * made once and then shown again, while each bitmap export makes a window of its own. The handlers
 * refer to the constructor's arguments, which must therefore outlive the buttons.
 */
#include "app/output_buttons.h"

#include "app/layout.h"
#include "platform/ui/dialogs.h"
#include "windows/export_window.h"

namespace morvek {

OutputButtons::OutputButtons(QWidget* toolbar, Form& window, Printer& printer, const MapControl& map,
                             LegendSwitch& legend, SearchSwitch& search)
    : cmdDrucken(toolbar, "cmdDrucken", onToolbar(2520), Picture::Printer, "Drucken"),
      cmdJpg(toolbar, "cmdJpg", onToolbar(2880), Picture::Bitmap, "In Bmp exportieren"),
      cmdMetafile(toolbar, "cmdMetafile", onToolbar(3240), Picture::Metafile, "In Metafile exportieren")
{
    // Callbacks instead of pointers, because the search window is made on first use and made anew
    // after it was closed.
    const PrinterForm::Windows printable{.legend = [&legend] { return legend.windowToPrint(); },
                                         .search = [&search] { return &search.window(); }};
    // The callbacks are captured by copy, as the local variable ends with the constructor.
    onClick(cmdDrucken, [&, printable] {
        if (!setUpPrinter(window, printer))
            return;
        if (!m_printWindow)
            m_printWindow.emplace(window, printer, map, printable);
        m_printWindow->show();
        m_printWindow->activateWindow();
        legend.fZeichenerklaerung();
    });
    onClick(cmdJpg, [&] { FormMorvek1600Jpeg(&window, map).exec(); });
    onClick(cmdMetafile, [&] { exportAsMetafile(window, map); });
}

} // namespace morvek

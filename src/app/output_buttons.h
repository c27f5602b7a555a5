/*
 * Keeps the print window beside the output buttons, so that it lasts from one printing to the
 * next.
 */
#pragma once

#include "app/legend_switch.h"
#include "app/search_switch.h"
#include "platform/output/printer.h"
#include "windows/print_window.h"

namespace morvek {

/// The toolbar's buttons for printing and export.
class OutputButtons {
public:
    OutputButtons(QWidget* toolbar, Form& window, Printer& printer, const MapControl& map,
                  LegendSwitch& legend, SearchSwitch& search);

private:
    PictureButton cmdDrucken;
    PictureButton cmdJpg;
    PictureButton cmdMetafile;
    // Empty until the printer has been set up for the first time.
    std::optional<PrinterForm> m_printWindow;
};

} // namespace morvek

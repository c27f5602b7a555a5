#pragma once

#include "platform/ui/form.h"
#include "platform/ui/map_control.h"

namespace morvek {

/// Prints the map and the images of three windows. It is only ever hidden, so its choices last.
class PrinterForm : public Form {
public:
    /// Each gives its window ready to be printed, or says why it cannot and gives null.
    struct Windows {
        std::function<Form*()> legend;
        std::function<Form*()> search;
    };

    PrinterForm(Form& mainWindow, Printer& printer, const MapControl& map, const Windows& windows);

private:
    void offerPrintFile(bool offered);

    Label lblStandarddrucker{
        this, "lblStandarddrucker", {120, 120, 1680, 195}, "Standarddrucker:", Weight::Bold};
    Label lblDrucker{this, "lblDrucker", {1800, 120, 4150, 195}, {}, Weight::Bold};
    Button Command1{this, "Command1", {120, 480, 2415, 435}, "&Karte drucken", Weight::Bold};
    OptionButton optQuerformat{this, "optQuerformat", {2760, 572, 1320, 250}, "Querformat", Weight::Bold};
    OptionButton optHochformat{this, "optHochformat", {4320, 572, 1320, 250}, "Hochformat", Weight::Bold};
    CheckBox Check1{this, "Check1", {3030, 1080, 2850, 300}, "Karte in Verzeichnis drucken:", Weight::Bold};
    TextBox Text1{this, "Text1", {3030, 1440, 2445, 330}, "dateiname.prn"};
    Button Command3{this, "Command3", {3030, 1800, 2445, 330}, "Verzeichnis wählen", Weight::Bold};
    Button cmdZeichenerklDrucken{
        this, "cmdZeichenerklDrucken", {120, 1080, 2415, 435}, "&Zeichenerklärung drucken", Weight::Bold};
    Button cmdSuchfelder{this, "cmdSuchfelder", {120, 1560, 2415, 435}, "&Suchtabelle drucken", Weight::Bold};
    Button cmdGesamtFensterDrucken{
        this, "cmdGesamtFensterDrucken", {120, 2040, 2415, 435}, "&Bildschirm drucken", Weight::Bold};
    Button Command2{this, "Command2", {120, 2520, 2415, 435}, "Schließen", Weight::Bold};
};

} // namespace morvek

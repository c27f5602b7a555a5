#pragma once

#include "platform/output/printer.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace morvek {

/// Asks before the help text is printed, and prints it.
class FrmMeldung : public Form {
public:
    FrmMeldung(QWidget* owner, Printer& printer, const PrintJob& helpText);

private:
    void keyPressEvent(QKeyEvent* event) override;

    Label lblMeldung{this, "lblMeldung", {30, 60, 1965, 285}, "Hilfetext jetzt drucken?"};
    Button cmdOK{this, "cmdOK", {0, 390, 1005, 405}, "&OK"};
    Button cmdAbbrechen{this, "cmdAbbrechen", {1020, 390, 1005, 405}, "&Abbrechen"};
};

} // namespace morvek

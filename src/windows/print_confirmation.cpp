/*
 * Asks for a yes before the help text goes to the printer. OK prints and closes, Abbrechen only
 * closes.
 */
#include "windows/print_confirmation.h"

#include "platform/ui/dialogs.h"

namespace morvek {

FrmMeldung::FrmMeldung(QWidget* owner, Printer& printer, const PrintJob& helpText)
    : Form(owner, "frmMeldung", "Drucker")
{
    setMinimumSize(clientSize(2025_twips, 795_twips));
    resize(minimumSize());
    lblMeldung.setFont(designFont(Weight::Normal, 9));
    cmdOK.setDefault(true);

    onClick(cmdAbbrechen, [this] { close(); });
    // The job is copied into the handler, so it does not depend on the caller's argument; the
    // printer is a reference and must outlive the form.
    onClick(cmdOK, [this, &printer, helpText] {
        try {
            printOn(printer, helpText);
        } catch (const Error& error) {
            showNotice(QString("Fehler : %1\r\n").arg(error.number()) + error.message(), "Fehler");
        }
        // Reached after a failed print too, once the notice has been dismissed.
        close();
    });
}

// Unlike the other forms, this one closes on Esc.
void FrmMeldung::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}

} // namespace morvek

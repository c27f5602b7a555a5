/*
 * Shows one long text under the given title in a window of fixed size, which its button closes.
 */
#include "app/long_text_window.h"

namespace morvek {

FormBelastung::FormBelastung(QWidget* owner, const QString& title, const QString& text)
    : Form(owner, "formBelastung", title)
{
    setFixedSize(clientSize(5175_twips, 3150_twips));
    placeFromRight(10065_twips, 1125_twips);
    RTF2.setRichText(richTextOf(text));
    onClick(cmdSchliessen, [this] { close(); });
}

} // namespace morvek

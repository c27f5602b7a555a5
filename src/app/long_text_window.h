#pragma once

#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"

namespace morvek {

/// Shows one long text of a house.
class FormBelastung : public Form {
public:
    FormBelastung(QWidget* owner, const QString& title, const QString& text);

private:
    Button cmdSchliessen{this, "cmdSchliessen", {1560, 2820, 1575, 300}, "Schliessen", Weight::Bold};
    RichTextBox RTF2{this, "RTF2", {0, 0, 5175, 2775}};
};

} // namespace morvek

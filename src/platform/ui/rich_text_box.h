#pragma once

#include "platform/output/printer.h"
#include "platform/ui/controls.h"

#include <QTextEdit>

namespace morvek {

/// Read-only rich text. Positions count the characters of its plain text from 0.
class RichTextBox : public Control<QTextEdit> {
public:
    RichTextBox(QWidget* container, const QString& name, Place place);

    void setRichText(RichText text);

    int length() const;
    int selectionStart() const { return textCursor().selectionStart(); }

    /// Clears the selection and scrolls to the caret.
    void setSelectionStart(int position);

    /// Selects the first hit from `start` on, in any letter case, and brings it to the top line. Without a
    /// hit nothing changes.
    void find(const QString& text, int start, QTextDocument::FindFlags flags = {});

    /// Of the selection, or of the whole text if nothing is selected.
    PrintJob printJob() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollTo(int position);
    void keepPages();

    RichText m_text;
};

} // namespace morvek

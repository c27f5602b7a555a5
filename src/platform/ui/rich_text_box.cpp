#include "platform/ui/rich_text_box.h"

#include "platform/output/text_document.h"

#include <QScrollBar>

namespace morvek {

RichTextBox::RichTextBox(QWidget* container, const QString& name, Place place)
    : Control(container, name, place)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTabStopDistance(toPixels(720_twips));
    document()->setDocumentMargin(toPixels(120_twips));
}

void RichTextBox::setRichText(RichText text)
{
    m_text = std::move(text);
    fillDocument(*document(), m_text, pixelsPerTwip());
    setSelectionStart(0);
}

int RichTextBox::length() const
{
    return document()->characterCount() - 1;
}

void RichTextBox::setSelectionStart(int position)
{
    QTextCursor caret(document());
    caret.setPosition(std::min(position, length()));
    setTextCursor(caret);
}

void RichTextBox::find(const QString& text, int start, QTextDocument::FindFlags flags)
{
    const QTextCursor hit = document()->find(text, start, flags);
    if (hit.isNull())
        return;
    setTextCursor(hit);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect().top());
}

PrintJob RichTextBox::printJob() const
{
    return textJob(m_text, selectionStart(), textCursor().selectionEnd());
}

} // namespace morvek

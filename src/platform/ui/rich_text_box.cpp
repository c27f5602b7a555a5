#include "platform/ui/rich_text_box.h"

#include "platform/output/text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>

namespace morvek {
namespace {

/// Qt lays out a text without pages as one page 2^23 pixels high, and stops answering at a line that would
/// cross its end. On pages of this height, which nobody sees, the text goes on below.
constexpr qreal PageHeight = 1 << 20;

} // namespace

RichTextBox::RichTextBox(QWidget* container, const QString& name, Place place)
    : Control(container, name, place)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTabStopDistance(toPixels(720_twips));
    document()->setDocumentMargin(toPixels(120_twips));
    // The box drops the pages whenever the width that it shows changes; they come back before the layout
    // gets far.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &RichTextBox::keepPages, Qt::QueuedConnection);
}

void RichTextBox::setRichText(RichText text)
{
    m_text = std::move(text);
    fillDocument(*document(), m_text, pixelsPerTwip());
    keepPages();
    setSelectionStart(0);
}

// A new width lays the text out again without pages, down to what the box shows: from the top, so that it
// stays within the first page. Then the box goes back to the same place in the text.
void RichTextBox::resizeEvent(QResizeEvent* event)
{
    const bool scrolled = verticalScrollBar()->value() > 0;
    const int top = scrolled ? cursorForPosition({0, 0}).position() : 0;
    verticalScrollBar()->setValue(0);
    Control<QTextEdit>::resizeEvent(event);
    keepPages();
    if (scrolled)
        scrollTo(top);
}

// Laid out anew, the text may take or drop a scroll bar, for whose width the box sets the pages aside again.
// Until the box is shown it has no width. Qt then lays out only the start of the text, but on pages it would
// lay out all of it, in vain, since the box lays the text out anew when it is shown.
void RichTextBox::keepPages()
{
    if (document()->pageSize().width() <= 0)
        return;
    for (int tries = 0; tries < 3 && document()->pageSize().height() != PageHeight; ++tries)
        document()->setPageSize({document()->pageSize().width(), PageHeight});
}

void RichTextBox::scrollTo(int position)
{
    QTextCursor place(document());
    place.setPosition(position);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect(place).top());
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
    scrollTo(hit.position());
}

PrintJob RichTextBox::printJob() const
{
    return textJob(m_text, selectionStart(), textCursor().selectionEnd());
}

} // namespace morvek

/*
 * Adapts Qt's widgets to named controls placed on a container. The constructors pass name, place
 * and weight to a shared base and then set what differs from Qt's defaults; the overrides change
 * how keys, mouse and wheel act. Setting a text in the edit fields also moves the cursor to its
 * start, so that a long one shows its beginning.
 */
#include "platform/ui/controls.h"

#include <QKeyEvent>
#include <QPainter>

namespace morvek {

void setColourOf(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette colours = widget.palette();
    colours.setColor(role, colour);
    widget.setPalette(colours);
}

GroupFrame::GroupFrame(QWidget* container, const QString& name, Place place, const QString& caption)
    : Frame(container, name, place, Weight::Bold)
{
    // The caption has no field of its own: painting reads it back from here.
    setAccessibleName(caption);
}

void GroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int gap = toPixels(60_twips);
    const QRect caption(2 * gap, 0, fontMetrics().horizontalAdvance(accessibleName()), toPixels(200_twips));
    painter.drawText(caption, Qt::AlignVCenter, accessibleName());
    // Cuts the caption and a gap on both sides out of the frame's line. The text must be drawn
    // before this, or it would be clipped too.
    painter.setClipRegion(QRegion(rect()) - caption.adjusted(-gap, 0, gap, 0));
    painter.setPen(palette().mid().color());
    // The top edge runs through the middle of the caption. The outline covers one pixel more than
    // its rectangle to the right and below, hence -1.
    painter.drawRect(rect().adjusted(0, caption.center().y(), -1, -1));
}

Label::Label(QWidget* container, const QString& name, Place place, const QString& text, Weight weight)
    : Control(container, name, place, weight)
{
    // Otherwise QLabel would guess the format and could read a text with tags as rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
}

Button::Button(QWidget* container, const QString& name, Place place, const QString& caption, Weight weight)
    : Captioned(container, name, place, caption, weight)
{
    // In a dialog, Qt would otherwise let this button take an Enter pressed in another control.
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // Enter clicks the focused button although it is not auto-default; Space is left to Qt.
    if (isEnter(*event))
        click();
    else
        QPushButton::keyPressEvent(event);
}

PictureButton::PictureButton(QWidget* container, const QString& name, Place place, Picture picture,
                             const QString& toolTip)
    : Control(container, name, place)
{
    setIcon(iconOf(picture));
    setIconSize(QSize(1, 1) * toPixels(270_twips));
    setToolTip(toolTip);
    setAutoRaise(true);
    // Tool buttons by default take the focus by Tab only, not by a click.
    setFocusPolicy(Qt::StrongFocus);
}

PictureSwitch::PictureSwitch(QWidget* container, const QString& name, Place place, Picture picture,
                             const QString& toolTip)
    : PictureButton(container, name, place, picture, toolTip)
{
    setCheckable(true);
}

TextBox::TextBox(QWidget* container, const QString& name, Place place, const QString& text, Weight weight)
    : Control(container, name, place, weight)
{
    setText(text);
}

void TextBox::setText(const QString& text)
{
    QLineEdit::setText(text);
    // While the user is in the field, the cursor stays where QLineEdit puts it, at the end.
    if (!hasFocus())
        setCursorPosition(0);
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    // Qt goes first, so that cursor and selection are up to date when the signal's receivers run.
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

ComboBox::ComboBox(QWidget* container, const QString& name, Place place, const QString& text,
                   const QStringList& entries, Weight weight)
    : Control(container, name, place, weight)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    addItems(entries);
    setMaxVisibleItems(count());
    // Comes after the entries, because filling an empty box selects its first one.
    setText(text);

    // Qt would pick the entry that a typed text spells as soon as the field is left.
    disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
    // Sent only for the user's choice, even of the same entry again, and not when setText changes
    // the index.
    connect(this, &QComboBox::activated, this, [this](int entry) {
        lineEdit()->setCursorPosition(0);
        emit picked(entry);
    });
}

void ComboBox::setText(const QString& text)
{
    // Deselecting empties the edit field, so it must precede the new text. The index stays -1 even
    // if the text equals an entry.
    setCurrentIndex(-1);
    setEditText(text);
    lineEdit()->setCursorPosition(0);
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(*event))
        emit enterPressed();
    else
        QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // Turning the wheel over the box leaves the entry alone and passes the event to the parent.
    event->ignore();
}

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QString numbered(const QString& name, int number)
{
    return name + QString::number(number);
}

// The first keeps the bare name: "Row" gives "Row" for 1 and "Row2" for 2.
QString numberedFromSecond(const QString& name, int number)
{
    return number == 1 ? name : numbered(name, number);
}

} // namespace morvek

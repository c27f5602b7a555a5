/*
 * Shows modal message boxes that share one helper, and swaps the pointer for an hourglass during
 * long work.
 */
#include "platform/ui/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace morvek {
namespace {

/// Qt would put the program's name in the place of an empty title.
constexpr auto NoTitle = " ";

int ask(QMessageBox::Icon icon, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    QMessageBox box(icon, title, QString(text).remove('\r'), buttons, QApplication::activeWindow());
    // Texts with angle brackets appear as written instead of being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok);
    return box.exec();
}

} // namespace

void showRefusal(const QString& text)
{
    ask(QMessageBox::Critical, NoTitle, text);
}

void showNotice(const QString& text, const QString& title)
{
    ask(QMessageBox::NoIcon, title, text);
}

bool confirm(const QString& question)
{
    // Closing the box or pressing Escape counts as No.
    return ask(QMessageBox::Question, NoTitle, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void beep()
{
    QApplication::beep();
}

Hourglass::Hourglass()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass()
{
    // Qt stacks override cursors, so nested hourglasses each take back their own.
    QApplication::restoreOverrideCursor();
}

} // namespace morvek

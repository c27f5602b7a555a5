#include "platform/ui/form.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace morvek {

Form::Form(QWidget* owner, const QString& name, const QString& caption, Qt::WindowFlags frame)
    : QDialog(owner, frame)
{
    setObjectName(name);
    setWindowTitle(caption);
}

void Form::PrintWindowImage(Printer& printer)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // maps that wait to be drawn
    printOn(printer, imageJob(grab().toImage(), toTwips(width())));
}

void Form::followFocus(bool userChoseIt)
{
    TextBox* const box = qobject_cast<TextBox*>(focusWidget());
    if (box == m_enteredBox)
        return;
    TextBox* const former = std::exchange(m_enteredBox, userChoseIt ? box : nullptr);
    if (former && former->isVisible())
        emit former->left();
    if (box && userChoseIt)
        emit box->entered();
}

void Form::placeFromRight(Twips x, Twips y)
{
    constexpr Twips DesignScreenWidth = 15360_twips;
    const QWidget& owner = *parentWidget();
    const QRect room = owner.screen()->availableGeometry();
    const int frameHeight = owner.frameGeometry().height() - owner.height() + toPixels(90_twips);
    const int top = std::min(toPixels(y), room.height() - height() - frameHeight);
    move(room.right() - toPixels(DesignScreenWidth - x), room.top() + std::max(0, top));
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(event);
}

MainForm::MainForm(const QString& name, const QString& caption, Place designArea)
    : Form(nullptr, name, caption, Qt::Window)
{
    setGeometry(screen()->availableGeometry()); // for a desktop that cannot maximise
    showMaximized();
    const QDeadlineTimer patience(std::chrono::seconds(2));
    while (!windowHandle()->isExposed() && !patience.hasExpired()) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    QGuiApplication::sync();
    settleTwips(designArea, size());
}

void MainForm::paintEvent(QPaintEvent*)
{
    // Parchment that darkens downwards. In plain bands, which are many times faster than a gradient.
    constexpr int Bands = 28;
    const QColor top = palette().window().color();
    const int bandHeight = height() / Bands + 1;
    QPainter painter(this);
    for (int band = 0; band < Bands; ++band)
        painter.fillRect(0, band * bandHeight, width(), bandHeight,
                         QColor(top.red() - band * 2 / 5, top.green() - band * 3 / 5, top.blue() - band));
}

void MainForm::closeEvent(QCloseEvent* event)
{
    Form::closeEvent(event);
    for (Form* other : findChildren<Form*>())
        other->close();
}

} // namespace morvek

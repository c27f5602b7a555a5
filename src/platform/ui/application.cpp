/*
 * Sets up Qt's look and language once, then watches event delivery. Events pass through the
 * override of notify, which leaves the handling to Qt and, after a click or Tab on a widget in a
 * form, tells that form.
 */
#include "platform/ui/application.h"

#include "platform/ui/form.h"
#include "platform/ui/pictures.h"
#include "platform/ui/style.h"

#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QToolTip>

namespace morvek {
namespace {

bool isClick(const QEvent& event)
{
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

bool isTab(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setAttribute(Qt::AA_DontUseNativeDialogs);
    setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The program keeps no settings, but Qt's file dialog would store its own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
    if (m_german.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_german);
    setStyle(new Style);
    // The style must be set by now, as both palettes derive from it.
    setPalette(style()->standardPalette());
    QToolTip::setPalette(palette());
    setWindowIcon(iconOf(Picture::Town));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const bool click = isClick(*event);
    if (!(click || isTab(*event)) || !receiver->isWidgetType())
        return QApplication::notify(receiver, event);

    // Looked up before delivery, since handling the event may delete the receiver or the form; the
    // guarded pointer then turns null.
    const QPointer form = qobject_cast<Form*>(static_cast<QWidget*>(receiver)->window());
    const bool handled = QApplication::notify(receiver, event);
    // True after Tab, but after a click only if the clicked widget holds the form's focus. The
    // receiver is compared, not dereferenced.
    if (form)
        form->followFocus(!click || form->focusWidget() == receiver);
    return handled;
}

} // namespace morvek

/*
 * Drives the main window by synthetic mouse and key events, then runs the event loop so that the
 * effects are there when a method returns. The same object filters the application's events: a
 * modal dialog or a menu that appears has its answer scheduled on a zero timer, which runs while
 * the input that opened it is still being processed. Texts of messages gather in one list, and the
 * two queues of handlers are used up from the front, so a handler must be queued before the input
 * that opens its window.
 */
#include "support/user.h"

#include "app/main_window.h"

#include <QMenu>
#include <QTest>

namespace morvek::test {
namespace {

void activate(QWidget& window)
{
    window.activateWindow();
    settle();
}

QTreeWidgetItem& rowOf(QTreeWidget& table, const QString& field)
{
    const auto rows = table.findItems(field, Qt::MatchExactly);
    if (rows.isEmpty())
        throw std::runtime_error("the table has no row " + field.toStdString());
    return *rows.first();
}

} // namespace

void settle()
{
    // One round for the drawing, one for what it reports, one for painting.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    // Objects passed to deleteLater() stay alive through processEvents() when no event loop runs,
    // so their deletion is sent here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

User::User(const QString& folder)
{
    // Installed before the window exists, so that a dialog opened while it is being built is
    // answered too.
    qApp->installEventFilter(this);
    m_window = std::make_unique<FormMorvek1600>(Town(ProgramFolder(folder)));
    activate(*m_window);
}

User::~User()
{
    m_window.reset();
    settle();
}

QWidget& User::findWidget(const QString& name)
{
    QWidget* const widget = m_window->findChild<QWidget*>(name);
    if (!widget)
        throw std::runtime_error("there is no control " + name.toStdString());
    return *widget;
}

bool User::sees(const QString& name)
{
    const auto* widget = m_window->findChild<QWidget*>(name);
    return widget && widget->isVisible();
}

QString User::text(const QString& name)
{
    const QWidget& control = find(name);
    return control.property(control.inherits("QComboBox") ? "currentText" : "text").toString();
}

QImage User::look(const QString& name)
{
    return find(name).grab().toImage();
}

void User::click(const QString& name)
{
    click(find(name));
}

void User::click(QWidget& control)
{
    QPoint where = control.rect().center();
    // Aims 6 pixels in from the left edge, or from the right in a right-to-left layout, because
    // the middle of a wide control may be empty space.
    if (control.inherits("QCheckBox") || control.inherits("QRadioButton"))
        where.setX(control.isRightToLeft() ? control.width() - 6 : 6);
    click(control, where);
}

void User::click(QWidget& control, QPoint where, Qt::KeyboardModifiers keys, Qt::MouseButton button)
{
    QWidget& window = *control.window();
    if (!control.isVisible())
        throw std::runtime_error(control.objectName().toStdString() + " is hidden");
    activate(window);
    QTest::mouseClick(window.windowHandle(), button, keys, control.mapTo(&window, where));
    settle();
}

void User::drag(QPoint from, QPoint to, Qt::MouseButton button, const std::function<void()>& midway)
{
    QWindow* const handle = m_window->windowHandle();
    // Positions are relative to the map. A drag from (10, 10) to (50, 30) passes through (30, 20)
    // first, so the program sees it under way before it ends.
    const QPoint origin = map().pos();
    QTest::mousePress(handle, button, {}, origin + from);
    for (const QPoint step : {(from + to) / 2, to}) {
        QTest::mouseMove(handle, origin + step);
        settle();
    }
    if (midway)
        midway();
    QTest::mouseRelease(handle, button, {}, origin + to);
    settle();
}

void User::press(Qt::Key key, Qt::KeyboardModifiers keys)
{
    QTest::keyPress(QGuiApplication::focusWindow(), key, keys);
    if (QWindow* const window = QGuiApplication::focusWindow()) // the press may have closed it
        QTest::keyRelease(window, key, keys);
    settle();
}

void User::type(const QString& text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), Qt::Key_unknown, letter, {});
    settle();
}

void User::fill(const QString& name, const QString& text)
{
    QWidget& box = find(name);
    // A quarter of the way in, which keeps clear of the arrow at the right end of a combo box.
    click(box, {box.width() / 4, box.height() / 2});
    activate(*box.window());
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    type(text);
}

void User::pick(const QString& comboBox, const QString& entry)
{
    openListAt(comboBox, entry);
    confirmList();
}

void User::openListAt(const QString& comboBox, const QString& entry)
{
    auto& box = find<QComboBox>(comboBox);
    const int index = box.findText(entry);
    const QPoint arrow(box.width() - 6, box.height() / 2);
    const qsizetype messagesBefore = m_messages.size();
    click(box, arrow);
    if (m_messages.size() > messagesBefore) // the box that was left has complained, which closes the list
        click(box, arrow);
    if (index < 0 || !box.view()->isVisible())
        throw std::runtime_error("cannot pick " + entry.toStdString());
    // Entry 2 is reached by Home, Down, Down, so the entry that was current on opening does not
    // matter.
    QTest::keyClick(box.view(), Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        QTest::keyClick(box.view(), Qt::Key_Down);
    settle();
}

void User::confirmList()
{
    QTest::keyClick(QApplication::activePopupWidget()->findChild<QAbstractItemView*>(), Qt::Key_Return);
    settle();
}

QPoint User::pixelOf(MapPoint point)
{
    // Map y grows upwards and pixel y downwards, hence top minus y. With 1900 map units across 950
    // pixels, a point 101 units from the left falls in pixel 50.
    const MapRectangle extent = map().Extent();
    return {qFloor((point.x - extent.left) / extent.width() * map().width()),
            qFloor((extent.top - point.y) / extent.height() * map().height())};
}

void User::identify(MapPoint house, Qt::KeyboardModifiers keys)
{
    click("Tabelle zeigen");
    click(map(), pixelOf(house), keys);
}

void User::clickRow(const QString& field)
{
    auto& table = find<QTreeWidget>("ListView1");
    // Scrolled first, because the item's rectangle is relative to the viewport and would lie
    // outside it for a row out of sight.
    table.scrollToItem(&rowOf(table, field));
    click(*table.viewport(), table.visualItemRect(&rowOf(table, field)).topLeft() + QPoint(20, 5));
}

QString User::tableValue(const QString& field)
{
    return rowOf(find<QTreeWidget>("ListView1"), field).text(1);
}

QStringList User::legend()
{
    if (!sees("formZeichen"))
        return {};
    QStringList lines{text("lblTitelZeichenerkl")};
    for (int row = 1; row <= 29; ++row)
        lines << text(numbered("lblZ", row));
    // Blank rows close up, so an index in this list equals the label's number only while no label
    // before it is blank.
    lines.removeAll("");
    return lines;
}

QImage User::legendSymbol(int row)
{
    const QRect label = find(numbered("lblZ", row)).geometry();
    return find("formZeichen").grab({0, label.top(), label.left(), label.height()}).toImage();
}

QStringList User::switches()
{
    QStringList captions;
    // isHidden() tells whether the switch itself was hidden, so one in a window that is not shown
    // still counts.
    for (int k = 0; k < 16; ++k)
        if (!find(numbered("chkLayer", k)).isHidden())
            captions << text(numbered("chkLayer", k));
    return captions;
}

bool User::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    // The timer fires once the dialog's own event loop runs, and is dropped if the dialog is
    // destroyed before.
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
        QTimer::singleShot(0, dialog, [this, dialog] { handle(*dialog); });
    else if (auto* menu = qobject_cast<QMenu*>(watched))
        QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Escape); });
    return false;
}

void User::handle(QDialog& dialog)
{
    const QPointer<QWidget> owner = dialog.parentWidget() ? dialog.parentWidget()->window() : m_window.get();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        m_messages << box->text();
        if (!m_messageHandlers.empty()) {
            // Taken off the queue before it runs, because the handler may itself open another
            // message, which needs the next one.
            const auto handler = std::move(m_messageHandlers.front());
            m_messageHandlers.pop_front();
            activate(*box);
            handler(*box);
        }
        if (box->isVisible())
            (box->button(answer) ? box->button(answer) : box->button(QMessageBox::Ok))->click();
    } else if (m_modalHandlers.empty()) {
        m_messages << "unexpected window " + dialog.windowTitle();
        dialog.reject();
    } else {
        const auto handler = std::move(m_modalHandlers.front());
        m_modalHandlers.pop_front();
        activate(dialog);
        handler(dialog);
        if (dialog.isVisible())
            dialog.reject();
    }
    // What a window manager would do.
    if (owner)
        owner->activateWindow();
}

} // namespace morvek::test

#pragma once

#include "platform/ui/map_control.h"
#include "support/pixels.h"

#include <QApplication>
#include <QMessageBox>

#include <deque>

namespace morvek::test {

/// Starts the program and uses it as a person would. Input goes to the windows, so it reaches only controls
/// that are visible, enabled and on top. Every message is read and dismissed, and every menu that Qt opens of
/// its own, such as a scroll bar's, is left with Esc; a control that is not found throws.
class User : public QObject {
public:
    explicit User(const QString& folder);
    ~User() override;

    QWidget& window() { return *m_window; }

    template <class Widget = QWidget>
    Widget& find(const QString& name)
    {
        return dynamic_cast<Widget&>(findWidget(name));
    }

    /// False also for a window that does not exist.
    bool sees(const QString& name);
    QString text(const QString& name);
    QImage look(const QString& name);

    /// In its middle; a check box or an option button on its box.
    void click(const QString& name);
    void click(QWidget& control);
    void click(QWidget& control, QPoint where, Qt::KeyboardModifiers keys = {},
               Qt::MouseButton button = Qt::LeftButton);
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              const std::function<void()>& midway = {});

    /// Into whichever control has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers keys = {});
    void type(const QString& text);

    /// Clicks into a box and replaces its text.
    void fill(const QString& name, const QString& text);

    void pick(const QString& comboBox, const QString& entry);

    /// A pick in two halves, so that the second can be timed.
    void openListAt(const QString& comboBox, const QString& entry);
    void confirmList();

    MapControl& map() { return find<MapControl>("Map1"); }
    QPoint pixelOf(MapPoint point);
    Rgb colourAt(MapPoint point) { return test::colourAt(look("Map1"), pixelOf(point)); }

    /// With the tool "Tabelle zeigen".
    void identify(MapPoint house, Qt::KeyboardModifiers keys = {});
    void clickRow(const QString& field);
    QString tableValue(const QString& field);

    /// The title and the rows that are written.
    QStringList legend();
    QImage legendSymbol(int row);

    /// The captions of the visible layer switches.
    QStringList switches();

    /// What to do in the next modal window that is no message. One that nobody expects is closed, and counts
    /// as a message.
    void expectModal(std::function<void(QDialog&)> handler) { m_modalHandlers.push_back(std::move(handler)); }

    /// What to do in the next message instead of answering it. It counts as a message all the same.
    void expectMessage(std::function<void(QMessageBox&)> handler)
    {
        m_messageHandlers.push_back(std::move(handler));
    }

    /// Those since the last call.
    QStringList messages() { return std::exchange(m_messages, {}); }

    QMessageBox::StandardButton answer = QMessageBox::No;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void handle(QDialog& dialog);
    QWidget& findWidget(const QString& name);

    std::deque<std::function<void(QDialog&)>> m_modalHandlers;
    std::deque<std::function<void(QMessageBox&)>> m_messageHandlers;
    QStringList m_messages;
    std::unique_ptr<QWidget> m_window;
};

/// Lets the program finish what the last input has started.
void settle();

} // namespace morvek::test

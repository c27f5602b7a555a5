#pragma once

#include "platform/ui/twips.h"

#include <QDialog>
#include <QPointer>

namespace morvek {

class Printer;
class TextBox;

/// A window laid out in twips. `show()` opens it modeless and `exec()` modal. It stays above its owner.
class Form : public QDialog {
    Q_OBJECT

public:
    static constexpr Qt::WindowFlags Plain = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    static constexpr Qt::WindowFlags Closable = Plain | Qt::WindowCloseButtonHint;

    Form(QWidget* owner, const QString& name, const QString& caption, Qt::WindowFlags frame = Closable);

    void PrintWindowImage(Printer& printer);

    /// Called after every click and Tab, which alone enter and leave a text box. Qt's focus events would not
    /// do: they also come when a window gives the focus back, or when the focused control is hidden.
    void followFocus(bool userChoseIt);

protected:
    static QSize clientSize(Twips width, Twips height) { return {toPixels(width), toPixels(height)}; }

    /// Keeps the distance from the screen's right edge that `x` gives on the design screen.
    void placeFromRight(Twips x, Twips y);

    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<TextBox> m_enteredBox;
};

/// The maximised main window. It shows itself at once: its size settles the twip before any control is made.
class MainForm : public Form {
protected:
    MainForm(const QString& name, const QString& caption, Place designArea);

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace morvek

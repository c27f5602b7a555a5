#pragma once

#include "platform/ui/messages.h"
#include "platform/ui/pictures.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// The standard controls. Each is a member of the window or piece that it belongs to, and starts visible.

namespace morvek {

void setColourOf(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

/// A Qt widget with its name and its place.
template <class Widget>
class Control : public Widget {
public:
    Control(QWidget* container, const QString& name, Place place, Weight weight = Weight::Normal)
        : Widget(container)
    {
        this->setObjectName(name);
        this->setGeometry(toPixels(place));
        this->setFont(designFont(weight));
        this->show();
    }

    void setColour(QPalette::ColorRole role, const QColor& colour) { setColourOf(*this, role, colour); }
};

using Frame = Control<QWidget>;

/// A frame with a border, whose caption stands in its first 200 twips.
class GroupFrame : public Frame {
public:
    GroupFrame(QWidget* container, const QString& name, Place place, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Its text is plain, whatever it looks like.
class Label : public Control<QLabel> {
public:
    Label(QWidget* container, const QString& name, Place place, const QString& text = {},
          Weight weight = Weight::Normal);
};

/// A control that shows a caption: a button, a check box or an option button.
template <class Widget>
class Captioned : public Control<Widget> {
public:
    Captioned(QWidget* container, const QString& name, Place place, const QString& caption,
              Weight weight = Weight::Normal)
        : Control<Widget>(container, name, place, weight)
    {
        this->setText(caption);
    }
};

using CheckBox = Captioned<QCheckBox>;
using OptionButton = Captioned<QRadioButton>;

/// Enter presses it while it has the focus, or if it is its window's default button.
class Button : public Captioned<QPushButton> {
public:
    Button(QWidget* container, const QString& name, Place place, const QString& caption,
           Weight weight = Weight::Normal);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class PictureButton : public Control<QToolButton> {
public:
    PictureButton(QWidget* container, const QString& name, Place place, Picture picture,
                  const QString& toolTip);
};

/// A picture button that stays pressed.
class PictureSwitch : public PictureButton {
public:
    PictureSwitch(QWidget* container, const QString& name, Place place, Picture picture,
                  const QString& toolTip);
};

class TextBox : public Control<QLineEdit> {
    Q_OBJECT

public:
    TextBox(QWidget* container, const QString& name, Place place, const QString& text = {},
            Weight weight = Weight::Normal);

    /// A text too long for the box shows its beginning.
    void setText(const QString& text);

signals:
    /// The user has come into the box, or gone out of it, by a click or by Tab.
    void entered();
    void left();

    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

/// A list with an edit field, whose text need not be an entry.
class ComboBox : public Control<QComboBox> {
    Q_OBJECT

public:
    ComboBox(QWidget* container, const QString& name, Place place, const QString& text,
             const QStringList& entries, Weight weight = Weight::Normal);

    QString text() const { return currentText(); }
    void setText(const QString& text);

signals:
    /// Only by the list or the arrow keys; never by typing, Enter or the wheel.
    void picked(int entry);

    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

template <class Handler>
void onClick(const QAbstractButton& button, Handler handler)
{
    on(button, &QAbstractButton::clicked, handler);
}

/// Also when the program changes the value.
template <class Handler>
void onToggle(const QAbstractButton& button, Handler handler)
{
    on(button, &QAbstractButton::toggled, handler);
}

bool isEnter(const QKeyEvent& event);

/// "txtKlasse" and 3 give "txtKlasse3".
QString numbered(const QString& name, int number);

/// As `numbered`, for the families whose first member has no number.
QString numberedFromSecond(const QString& name, int number);

} // namespace morvek

#include "platform/ui/dialogs.h"

#include "platform/data/error.h"
#include "platform/ui/messages.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaProperty>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <cups/ppd.h>

namespace morvek {
namespace {

/// While the print set-up is open, the print system is asked first, on a connection that waits seconds only,
/// wherever an input may make the set-up act: Qt's set-up then asks it itself on libcups' default connection,
/// on which each of several requests waits a minute. It is asked once for each input, as the input begins,
/// and not for one that only cancels. Where it does not answer, the input is dropped and the set-up closes as
/// after a cancel, with every window of its own.
class AnswerFirst : public QObject {
public:
    explicit AnswerFirst(QDialog& setUp) : m_setUp(setUp) { qApp->installEventFilter(this); }

    AnswerFirst(const AnswerFirst&) = delete;
    ~AnswerFirst() override { qApp->removeEventFilter(this); }

    /// Throws where the print system has not answered.
    void expectAnswered() const
    {
        if (m_failure)
            throw *m_failure;
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)
            m_answered = false; // the input has ended
        if (!isInput(*event) || !inSetUp(receiver))
            return false;
        if (m_failure)
            return true; // it is closing
        if (m_answered || !begins(*receiver, *event) || cancels(*receiver, *event))
            return false;
        try {
            Printer::expectAnswer();
            // What the same input delivers next, to the receiver's parents or as its shortcut, asks nothing;
            // a wheel step has no release that ends it.
            m_answered = true;
            QMetaObject::invokeMethod(
                this, [this] { m_answered = false; }, Qt::QueuedConnection);
            return false;
        } catch (const Error& failure) {
            m_failure = failure;
        }
        close();
        return true;
    }

    static bool isInput(const QEvent& event)
    {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
        }
    }

    /// Whether the event begins an input on which the set-up may act: a press of a mouse button, a wheel
    /// step, a shortcut, or a key that no text box takes. A release ends what its press began, and a key that
    /// a text box leaves goes on to the widgets around it. The keys of a shortcut are first offered to the
    /// focus, where an open list takes Enter.
    static bool begins(const QObject& receiver, const QEvent& event)
    {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
            return true;
        case QEvent::ShortcutOverride:
            return receiver.isWidgetType() &&
                   static_cast<const QWidget&>(receiver).window()->windowType() == Qt::Popup;
        case QEvent::KeyPress:
            return !receiver.inherits("QLineEdit") && !receiver.inherits("QAbstractSpinBox") &&
                   !isModifier(static_cast<const QKeyEvent&>(event).key());
        default:
            return false;
        }
    }

    /// Such as the Alt of Alt+F4, which the window manager takes: by itself it acts on nothing.
    static bool isModifier(int key)
    {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
               key == Qt::Key_Meta;
    }

    /// Whether the input only cancels: Esc, which closes an open list and rejects a window, and in one of
    /// Qt's questions picks its no; a click on a button that its box gives the role of rejecting, or in a
    /// question the role of saying no, by the mouse, by a key that clicks it, or by its shortcut.
    static bool cancels(const QObject& receiver, const QEvent& event)
    {
        if (event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride) {
            const auto& key = static_cast<const QKeyEvent&>(event);
            if (key.matches(QKeySequence::Cancel)) {
                const auto* message = qobject_cast<const QMessageBox*>(
                    receiver.isWidgetType() ? static_cast<const QWidget&>(receiver).window() : nullptr);
                return !message || isQuestion(*message);
            }
            if (!clicks(receiver, key.key()))
                return false;
        }
        const auto* button = qobject_cast<const QAbstractButton*>(&receiver);
        const auto* box = button ? qobject_cast<const QDialogButtonBox*>(button->parent()) : nullptr;
        if (!box)
            return false;
        const QDialogButtonBox::ButtonRole role = box->buttonRole(const_cast<QAbstractButton*>(button));
        const auto* message = qobject_cast<const QMessageBox*>(box->window());
        return role == QDialogButtonBox::RejectRole ||
               (role == QDialogButtonBox::NoRole && message && isQuestion(*message));
    }

    /// Whether the key clicks the button that has the focus, as Qt's buttons take keys.
    static bool clicks(const QObject& button, int key)
    {
        const auto* push = qobject_cast<const QPushButton*>(&button);
        return key == Qt::Key_Space || key == Qt::Key_Select ||
               ((key == Qt::Key_Return || key == Qt::Key_Enter) && push &&
                (push->autoDefault() || push->isDefault()));
    }

    static bool isQuestion(const QMessageBox& message) { return message.icon() == QMessageBox::Question; }

    /// The set-up, or a part or a window of it, such as the list of a box or the printer's properties.
    bool inSetUp(const QObject* object) const
    {
        while (object && object != &m_setUp)
            object = object->parent();
        return object;
    }

    /// Its open lists first, then its windows over it, then itself.
    void close() const
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            if (!inSetUp(popup) || !popup->close())
                break;
        while (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (window == &m_setUp || !inSetUp(window))
                break;
            window->reject();
            if (window->isVisible())
                break;
        }
        m_setUp.reject();
    }

    QDialog& m_setUp;
    bool m_answered = false; ///< for the input under way, until it ends or the event loop turns
    std::optional<Error> m_failure;
};

/// The application font in points while it lives. Qt's print set-up draws the sample text of its page preview
/// at a quarter of the application font's point size, which a font in pixels lacks.
class FontInPoints {
public:
    explicit FontInPoints(const QWidget& screen) : m_before(QApplication::font())
    {
        if (m_before.pixelSize() <= 0)
            return;
        QFont font = m_before;
        font.setPointSizeF(m_before.pixelSize() * 72.0 / screen.logicalDpiY());
        QApplication::setFont(font);
    }

    FontInPoints(const FontInPoints&) = delete;
    ~FontInPoints() { QApplication::setFont(m_before); }

private:
    const QFont m_before;
};

/// The driver's option that a control of Qt's printer properties shows, if it shows one.
const ppd_option_t* driverOptionOf(const QWidget& control)
{
    const QVariant option = control.property("_q_ppd_option");
    // Qt's type and ours are alike in name only.
    return option.metaType().name() == QByteArrayView(QMetaType::fromType<const ppd_option_t*>().name())
               ? *static_cast<const ppd_option_t* const*>(option.constData())
               : nullptr;
}

/// The name under which a control of the printer's properties keeps its value: that of the driver's option
/// that it shows, else its own. Empty for what shows no choice.
QString keyOf(const QWidget& control)
{
    if (const ppd_option_t* const option = driverOptionOf(control))
        return QString::fromLatin1(option->keyword);
    const bool named = !control.objectName().isEmpty() && !control.objectName().startsWith("qt_");
    return named && control.metaObject()->userProperty().isValid() ? control.objectName() : QString();
}

/// A driver's option keeps its choice as the driver names it; another control its value.
QVariant valueOf(const QWidget& control)
{
    if (const ppd_option_t* const option = driverOptionOf(control))
        return QByteArray(
            option->choices[static_cast<const QComboBox&>(control).currentData().toInt()].choice);
    return control.metaObject()->userProperty().read(&control);
}

void setValue(QWidget& control, const QVariant& value)
{
    if (const ppd_option_t* const option = driverOptionOf(control)) {
        auto& box = static_cast<QComboBox&>(control);
        for (int entry = 0; entry < box.count(); ++entry)
            if (value.toByteArray() == option->choices[box.itemData(entry).toInt()].choice)
                box.setCurrentIndex(entry);
    } else {
        control.metaObject()->userProperty().write(&control, value);
    }
}

/// The controls of the printer's properties that show a choice.
QList<QWidget*> keptControlsOf(const QDialog& properties)
{
    QList<QWidget*> kept = properties.findChildren<QWidget*>();
    kept.removeIf([](const QWidget* control) { return keyOf(*control).isEmpty(); });
    return kept;
}

QVariantHash valuesOf(const QDialog& properties)
{
    QVariantHash values;
    for (const QWidget* control : keptControlsOf(properties))
        values.insert(keyOf(*control), valueOf(*control));
    return values;
}

void setValues(QDialog& properties, const QVariantHash& values)
{
    for (QWidget* control : keptControlsOf(properties))
        if (const auto value = values.find(keyOf(*control)); value != values.end())
            setValue(*control, *value);
}

/// What Qt's print set-up does. It opens the printer's properties on the printer's default paper and driver
/// options, and applies those on OK where the properties stay closed. These show the paper last chosen and
/// what was last chosen among the printer's properties, else the colour that the printer prints in, when they
/// open, and what they showed then after a cancel in them. Where they stay closed, the same is applied.
class SetUp : public QObject {
public:
    SetUp(QPrintDialog& dialog, Printer& printer, const QPageSize& paper)
        : m_dialog(dialog), m_printer(printer), m_paper(paper)
    {
        dialog.installEventFilter(this);
    }

    /// After OK: keeps what was chosen among the properties for the printer, or applies what was chosen last
    /// where they stayed closed.
    void accepted()
    {
        QPrinter& settings = m_printer.settings();
        const QString printer = settings.printerName();
        QDialog* const properties = propertiesOf(m_dialog);
        const bool onPrinter = !printer.isEmpty(); // else into a PDF file
        if (onPrinter && seen()) {
            m_printer.propertiesChosen[printer] = valuesOf(*properties);
        } else if (const auto chosen = m_printer.propertiesChosen.find(printer);
                   onPrinter && properties && chosen != m_printer.propertiesChosen.end()) {
            setValues(*properties, *chosen);
            m_dialog.accept(); // Qt takes the properties' values where their own OK does
        }
        const auto hasPaper = [&](const QPageSize& size) { return size.isEquivalentTo(m_paper); };
        if (!seen() && (!settings.outputFileName().isEmpty() ||
                        std::ranges::any_of(QPrinterInfo(settings).supportedPageSizes(), hasPaper)))
            settings.setPageSize(m_paper);
    }

    /// Whether it has asked a question, which it does before it accepts a file that exists.
    bool asked() const { return m_asked; }

private:
    static constexpr const char* Shown = "morvekShown";
    static constexpr const char* WhenShown = "morvekWhenShown";

    /// Those of the printer chosen last; Qt makes them when they first open or on OK.
    static QDialog* propertiesOf(const QPrintDialog& dialog)
    {
        for (QDialog* child : dialog.findChildren<QDialog*>())
            if (child->inherits("QPrintPropertiesDialog"))
                return child;
        return nullptr;
    }

    /// Whether the properties that Qt applies on OK have been shown.
    bool seen() const
    {
        const QDialog* const properties = propertiesOf(m_dialog);
        return properties && properties->property(Shown).toBool();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            QObject* const child = static_cast<QChildEvent*>(event)->child();
            if (child->inherits("QPrintPropertiesDialog"))
                child->installEventFilter(this);
            m_asked = m_asked || child->inherits("QMessageBox");
        } else if (event->type() == QEvent::Show && watched->inherits("QPrintPropertiesDialog")) {
            shown(static_cast<QDialog&>(*watched));
        }
        return false;
    }

    void shown(QDialog& properties)
    {
        if (!properties.property(Shown).toBool()) {
            properties.setProperty(Shown, true);
            const auto* printers = m_dialog.findChild<QComboBox*>("printers");
            const QString printer = printers ? printers->currentText() : QString();
            if (const auto chosen = m_printer.propertiesChosen.find(printer);
                chosen != m_printer.propertiesChosen.end())
                setValues(properties, *chosen);
            else if (const auto colour = colourChoiceOf(printer))
                setValues(properties, {{QString::fromLatin1(colour->option), colour->choice}});
            if (auto* paper = properties.findChild<QComboBox*>("pageSizeCombo"))
                for (int entry = paper->count() - 1; entry >= 0; --entry) // the first of sizes alike
                    if (paper->itemData(entry).value<QPageSize>().isEquivalentTo(m_paper))
                        paper->setCurrentIndex(entry);
            // Qt's cancel goes back to the printer's defaults.
            connect(&properties, &QDialog::rejected, this,
                    [&properties] { setValues(properties, properties.property(WhenShown).toHash()); });
        }
        properties.setProperty(WhenShown, valuesOf(properties));
    }

    /// None where the print system has stopped answering since the input that opened the properties: nothing
    /// may be thrown through Qt's handlers, and the print that follows says why.
    std::optional<Printer::DriverChoice> colourChoiceOf(const QString& printer) const
    {
        try {
            return m_printer.colourChoice(printer);
        } catch (const Error&) {
            return {};
        }
    }

    QPrintDialog& m_dialog;
    Printer& m_printer;
    const QPageSize m_paper;
    bool m_asked = false;
};

/// Qt's set-up, which checks a list of pages written into it against the list that the printer had before,
/// and so refuses every list on a printer that had none: here it checks the list written.
class PrinterSetUp : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void accept() override
    {
        const QPageRanges before = printer()->pageRanges();
        const auto* pages = findChild<QRadioButton*>("pagesRadioButton");
        const auto* list = findChild<QLineEdit*>("pagesLineEdit");
        if (pages && list && pages->isChecked())
            printer()->setPageRanges(QPageRanges::fromString(list->text()));
        QPrintDialog::accept();
        if (result() != Accepted) // refused, or closed from within one of its messages
            printer()->setPageRanges(before);
    }
};

} // namespace

QString askForSaveFile(QWidget& owner, const SaveRequest& request)
{
    QFileDialog dialog(&owner, request.title, QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QString("%1 (*.%2)").arg(request.typeName, request.extension));
    if (request.addsExtension)
        dialog.setDefaultSuffix(request.extension);
    dialog.selectFile(request.proposal);
    dialog.resize(toPixels(9000_twips), toPixels(6000_twips));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool setUpPrinter(QWidget& owner, Printer& printer)
{
    Printer::expectAnswer(); // the dialog lists the printers
    PrinterSetUp dialog(&printer.settings(), &owner);
    dialog.setWindowTitle("Druckereinrichtung");
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    // This dialog prints nothing yet, so its button must not say so.
    for (const auto* buttons : dialog.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly))
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
            accept->setText("OK");
    const FontInPoints samePixels(dialog);
    // Qt's dialog offers a printer even where the last print went to a PDF file. The file is the last entry
    // of its list, which it fills as it shows.
    if (!printer.settings().outputFileName().isEmpty())
        QTimer::singleShot(0, &dialog, [&dialog] {
            if (auto* printers = dialog.findChild<QComboBox*>("printers"))
                printers->setCurrentIndex(printers->count() - 1);
        });
    SetUp setUp(dialog, printer, printer.settings().pageLayout().pageSize());
    // Qt's dialog shows the settings' colour mode for a PDF file; a printer takes its own after OK.
    const QPrinter::ColorMode before = printer.settings().colorMode();
    printer.settings().setColorMode(printer.fileColourMode());
    const AnswerFirst answered(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!accepted)
        printer.settings().setColorMode(before);
    answered.expectAnswered();
    if (!accepted)
        return false;
    setUp.accepted();
    printer.takeColourMode();
    const QString file = printer.settings().outputFileName();
    printer.agreedToReplace = setUp.asked() && QFileInfo::exists(file) ? file : QString();
    // Qt hands the range of pages to the print system, which lays it out only in the filters of a driver.
    const auto* range = dialog.findChild<QRadioButton*>("printRange");
    const auto* from = dialog.findChild<QSpinBox*>("from");
    const auto* to = dialog.findChild<QSpinBox*>("to");
    if (range && range->isChecked() && from && to) {
        printer.settings().setPrintRange(QPrinter::PageRange);
        printer.settings().setFromTo(from->value(), std::max(from->value(), to->value()));
    }
    return true;
}

void printOn(Printer& printer, const PrintJob& job)
{
    const QString file = printer.settings().outputFileName();
    const bool agreed = std::exchange(printer.agreedToReplace, {}) == file;
    if (QFileInfo::exists(file) && !agreed &&
        !confirm(QString("Soll die Datei „%1“ ersetzt werden?").arg(file)))
        return;
    const Hourglass hourglass;
    printer.print(job);
}

} // namespace morvek

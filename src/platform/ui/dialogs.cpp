#include "platform/ui/dialogs.h"

#include "platform/ui/messages.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace morvek {
namespace {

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
    QPrintDialog dialog(&printer.settings(), &owner);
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
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // For a printer, Qt takes the colour mode from the driver's options, not from the choice that it shows.
    if (const auto* grey = dialog.findChild<QRadioButton*>("grayscale"))
        printer.settings().setColorMode(grey->isChecked() ? QPrinter::GrayScale : QPrinter::Color);
    return true;
}

void printOn(Printer& printer, const PrintJob& job)
{
    const QString file = printer.settings().outputFileName();
    if (QFileInfo::exists(file) && !confirm(QString("Soll die Datei „%1“ ersetzt werden?").arg(file)))
        return;
    const Hourglass hourglass;
    printer.print(job);
}

} // namespace morvek

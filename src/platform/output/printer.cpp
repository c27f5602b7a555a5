#include "platform/output/printer.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/output/text_document.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QTextCursor>
#include <QTextDocument>

#include <cups/cups.h>

namespace morvek {
namespace {

/// Just beyond the half inch that some printers cannot reach.
constexpr double MarginMillimetres = 13;

/// The largest rectangle of these proportions, at most `widest`, in the middle of the page.
QRectF centredOn(const QPaintDevice& page, double aspect, double widest)
{
    const double width = std::min({widest, double(page.width()), page.height() * aspect});
    return {(page.width() - width) / 2, (page.height() - width / aspect) / 2, width, width / aspect};
}

/// The options that Qt's engine hands to CUPS with a job, as names and values in turn.
constexpr auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

/// Unless told otherwise, a colour printer may print in grey; its set-up dialog asks for colour only where
/// the user picks it among the driver's options.
void askForColour(QPrinter& printer)
{
    if (printer.colorMode() != QPrinter::Color ||
        !QPrinterInfo(printer).supportedColorModes().contains(QPrinter::Color))
        return;
    QStringList options = printer.printEngine()->property(CupsOptions).toStringList();
    if (const qsizetype at = options.indexOf("print-color-mode"); at % 2 == 0)
        options.remove(at, 2);
    options.append({"print-color-mode", "color"});
    printer.printEngine()->setProperty(CupsOptions, options);
}

void run(const PrintJob& job, QPagedPaintDevice& pages)
{
    pages.setPageOrientation(job.orientation);
    pages.setPageMargins(QMarginsF() + MarginMillimetres, QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&pages))
        throw Error::printing("Der Drucker nimmt den Auftrag nicht an.");
    painter.setTransform({}); // a QPrinter remembers the last one of its previous job
    job.paint(painter, pages);
}

} // namespace

PrintJob mapJob(const MapPicture& map, bool landscape)
{
    return {landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
            [map](QPainter& painter, QPagedPaintDevice& page) {
                map.draw(painter, centredOn(page, map.aspect(), page.width()));
            }};
}

PrintJob imageJob(const QImage& image, Twips designWidth)
{
    const double aspect = double(image.width()) / image.height();
    constexpr Twips UprightPageWidth = 10400_twips;
    return {designWidth > UprightPageWidth ? QPageLayout::Landscape : QPageLayout::Portrait,
            [=](QPainter& painter, QPagedPaintDevice& page) {
                painter.setRenderHint(QPainter::LosslessImageRendering);
                painter.drawImage(
                    centredOn(page, aspect, designWidth.count * page.logicalDpiX() / TwipsPerInch), image);
            }};
}

PrintJob textJob(const RichText& text, int start, int end)
{
    return {QPageLayout::Portrait, [=](QPainter& painter, QPagedPaintDevice& pages) {
                // Laid out in twips, whatever the printer's resolution.
                QTextDocument document;
                fillDocument(document, text, 1);
                if (start != end) {
                    QTextCursor outside(&document);
                    outside.setPosition(end);
                    outside.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
                    outside.removeSelectedText();
                    outside.setPosition(0);
                    outside.setPosition(start, QTextCursor::KeepAnchor);
                    outside.removeSelectedText();
                }
                const double scale = double(pages.logicalDpiX()) / TwipsPerInch;
                QTextOption option = document.defaultTextOption();
                option.setUseDesignMetrics(true);
                option.setTabStopDistance(TwipsPerInch / 2);
                document.setDefaultTextOption(option);
                document.setDocumentMargin(TwipsPerInch / 2);
                document.setPageSize(QSizeF(pages.width(), pages.height()) / scale);

                QRectF page({}, document.pageSize());
                for (int number = 0; number < document.pageCount(); ++number) {
                    if (number > 0)
                        pages.newPage();
                    page.moveTop(number * page.height());
                    painter.setTransform(QTransform::fromScale(scale, scale).translate(0, -page.top()));
                    document.drawContents(&painter, page);
                }
            }};
}

QPrinter& Printer::settings()
{
    if (!m_settings)
        m_settings.emplace(QPrinter::HighResolution);
    return *m_settings;
}

QString Printer::driverName()
{
    if (!settings().outputFileName().isEmpty())
        return "PDF-Datei";
    const QString driver = QPrinterInfo::printerInfo(settings().printerName()).makeAndModel();
    return driver.isEmpty() ? settings().printerName() : driver;
}

void Printer::print(const PrintJob& job)
{
    QPrinter& printer = settings();
    if (!printer.outputFileName().isEmpty())
        return printToFile(job, printer.outputFileName());
    if (printer.printerName().isEmpty())
        throw Error::printing("Es ist kein Drucker eingerichtet.");

    printer.setDocName("Morvek um 1600");
    askForColour(printer);
    run(job, printer);
    // Qt hands the job to CUPS and does not look at the answer.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw Error::printing(QString("Der Drucker „%1“ nimmt den Auftrag nicht an: %2")
                                  .arg(printer.printerName(), QString::fromUtf8(cupsLastErrorString())));
}

void Printer::printToFile(const PrintJob& job, const QString& path)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter pages(&document);
    pages.setPageSize(settings().pageLayout().pageSize());
    run(job, pages);
    writeFile(path, document.data());
}

} // namespace morvek

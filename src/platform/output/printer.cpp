#include "platform/output/printer.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/output/text_document.h"

#include <QDir>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <set>
#include <span>
#include <sys/mman.h>
#include <unistd.h>

namespace morvek {
namespace {

/// Just beyond the half inch that some printers cannot reach.
constexpr double MarginMillimetres = 13;

/// The longest that the print system may keep the program waiting for one answer or for taking one part of a
/// job. A scheduler on this machine answers within milliseconds, one across a network within a second; one
/// that has not answered in ten has stopped, and every window would stop with it.
constexpr int AnswerSeconds = 10;

/// A connection of our own to the print system, on which no wait lasts longer than `AnswerSeconds`. Qt's
/// calls use the default one, on which each of its many requests waits half a minute and more.
class Connection {
public:
    /// Without a print system to connect to, the connection is empty.
    Connection()
        : m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              AnswerSeconds * 1000, nullptr),
                 httpClose)
    {
        if (m_http)
            httpSetTimeout(m_http.get(), AnswerSeconds, &giveUp, &m_late);
    }

    Connection(const Connection&) = delete;

    explicit operator bool() const { return bool(m_http); }
    http_t* get() const { return m_http.get(); }

    /// Throws unless the print system answers a question of no weight.
    void expectAnswer() const
    {
        ippDelete(cupsDoRequest(get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
        expectAnswered();
    }

    /// Throws if a request on it gave up waiting.
    void expectAnswered() const
    {
        if (m_late)
            throw Error::printing(
                QString("Das Drucksystem hat in %1 Sekunden nicht geantwortet.").arg(AnswerSeconds));
    }

private:
    static int giveUp(http_t*, void* late)
    {
        *static_cast<bool*>(late) = true;
        return 0;
    }

    bool m_late = false;
    std::unique_ptr<http_t, decltype(&httpClose)> m_http;
};

/// The largest rectangle of these proportions, at most `widest`, in the middle of the page.
QRectF centredOn(const QPaintDevice& page, double aspect, double widest)
{
    const double width = std::min({widest, double(page.width()), page.height() * aspect});
    return {(page.width() - width) / 2, (page.height() - width / aspect) / 2, width, width / aspect};
}

/// The options that the set-up dialog chose for CUPS, as names and values in turn. The key is Qt's private
/// one for them, unchanged since Qt 4.2.
constexpr auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QStringList cupsOptionsOf(const QPrinter& printer)
{
    return printer.printEngine()->property(CupsOptions).toStringList();
}

/// The value of one of those, if it is named.
std::optional<QString> cupsOptionOf(const QPrinter& printer, QStringView name)
{
    const QStringList options = cupsOptionsOf(printer);
    for (qsizetype at = 0; at + 1 < options.size(); at += 2)
        if (options[at] == name)
            return options[at + 1];
    return {};
}

/// Those that choose pages: the program lays the pages out itself, since a queue without driver runs no
/// filter that would.
constexpr std::array<QStringView, 2> PageOptions{u"page-ranges", u"page-set"};

/// Keywords of the driver options that choose between colour and grey, and words of their grey choices.
constexpr std::array ColourOptions{"ColorModel", "ColorMode"};
constexpr std::array GreyWords{"gray", "grey", "mono", "black"};

// CUPS 2.4 has no other reader of a driver's options; Qt's set-up dialog reads them so too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

using Driver = std::unique_ptr<ppd_file_t, decltype(&ppdClose)>;

/// The printer's driver file, null for a queue without one, and none where the print system does not hand it
/// out. It is read into memory, so that it needs no folder for temporary files.
std::optional<Driver> driverOf(const QString& printer)
{
    const Connection connection;
    const int copy = connection ? memfd_create("driver", MFD_CLOEXEC) : -1;
    if (copy < 0)
        return {};
    const http_status_t status =
        cupsGetFd(connection.get(), "/printers/" + QUrl::toPercentEncoding(printer) + ".ppd", copy);
    lseek(copy, 0, SEEK_SET);
    const std::unique_ptr<cups_file_t, decltype(&cupsFileClose)> file(cupsFileOpenFd(copy, "r"),
                                                                      cupsFileClose);
    if (!file)
        close(copy); // else closing the file closes it
    connection.expectAnswered();
    if (status == HTTP_STATUS_NOT_FOUND)
        return Driver(nullptr, ppdClose);
    Driver driver(file && status == HTTP_STATUS_OK ? ppdOpen2(file.get()) : nullptr, ppdClose);
    if (!driver)
        return {};
    return driver;
}

bool isGrey(const QByteArray& choice)
{
    return std::ranges::any_of(GreyWords, [&](const char* word) { return choice.toLower().contains(word); });
}

/// The mode that a choice among the driver's options prints in, as its code tells the page device, or as the
/// driver's settings for Ghostscript do: grey for the grey process colour model or one of the raster's grey
/// colour spaces (white, black, sGray), colour for another model or space. A choice of the options in
/// `ColourOptions` whose code says neither is grey where its name says so. None for a choice that does not
/// touch the colour.
std::optional<QPrinter::ColorMode> modeOf(ppd_file_t& driver, const ppd_option_t& option,
                                          const ppd_choice_t& choice)
{
    static const QRegularExpression model(R"(ProcessColorModel\W*Device(\w+))");
    static const QRegularExpression space(R"(cupsColorSpace\W*(\d+))");
    QString code = QString::fromLatin1(choice.code ? choice.code : "");
    if (const ppd_attr_t* const setting = ppdFindAttr(&driver, "FoomaticRIPOptionSetting",
                                                      QByteArray(option.keyword) + '=' + choice.choice);
        setting && setting->value)
        code += QString::fromLatin1(setting->value).remove("&&\n"); // its lines go on after "&&"
    if (const auto found = model.match(code); found.hasMatch())
        return found.captured(1) == "Gray" ? QPrinter::GrayScale : QPrinter::Color;
    if (const auto found = space.match(code); found.hasMatch())
        return std::set{CUPS_CSPACE_W, CUPS_CSPACE_K, CUPS_CSPACE_SW}.contains(
                   cups_cspace_t(found.captured(1).toInt()))
                   ? QPrinter::GrayScale
                   : QPrinter::Color;
    if (std::ranges::count(ColourOptions, QByteArrayView(option.keyword)))
        return isGrey(choice.choice) ? QPrinter::GrayScale : QPrinter::Color;
    return {};
}

/// The driver's own choice of `mode` in its option that chooses the colour, where that option's default is
/// the other. A job's "print-color-mode" does not reach such a driver: CUPS derives only grey choices from
/// it.
std::optional<Printer::DriverChoice> colourChoiceOf(ppd_file_t& driver, QPrinter::ColorMode mode)
{
    for (const char* keyword : ColourOptions) {
        ppd_option_t* const option = ppdFindOption(&driver, keyword);
        const ppd_choice_t* const byDefault = option ? ppdFindChoice(option, option->defchoice) : nullptr;
        if (!byDefault || modeOf(driver, *option, *byDefault) == mode)
            continue;
        for (const ppd_choice_t& choice : std::span(option->choices, option->num_choices))
            if (modeOf(driver, *option, choice) == mode)
                return Printer::DriverChoice{keyword, choice.choice};
    }
    return {};
}

/// The mode that the driver's options in force print in, where one of them touches the colour: grey if one
/// of them asks for grey. `chosen` names the choice of an option that is not at its default.
std::optional<QPrinter::ColorMode>
colourModeInForceOf(ppd_file_t& driver,
                    const std::function<std::optional<QString>(const char* option)>& chosen)
{
    std::optional<QPrinter::ColorMode> mode;
    for (ppd_option_t* option = ppdFirstOption(&driver); option && mode != QPrinter::GrayScale;
         option = ppdNextOption(&driver)) {
        const std::optional<QString> named = chosen(option->keyword);
        if (const ppd_choice_t* const choice =
                ppdFindChoice(option, named ? named->toLatin1().constData() : option->defchoice))
            if (const auto each = modeOf(driver, *option, *choice))
                mode = each;
    }
    return mode;
}

/// Where nothing was chosen: colour, unless the driver prints only grey.
QPrinter::ColorMode defaultColourModeOf(const std::optional<Driver>& driver)
{
    return !driver || !*driver || (*driver)->color_device ? QPrinter::Color : QPrinter::GrayScale;
}

#pragma GCC diagnostic pop

/// What Qt's own engine asks of CUPS with a job but the pages, the colour mode, and on a colour printer the
/// driver's colour choice unless grey was chosen.
class JobOptions {
public:
    JobOptions(QPrinter& printer, QPageLayout::Orientation orientation)
    {
        add("media", printer.pageLayout().pageSize().key().toUtf8());
        if (printer.copyCount() > 1) {
            add("copies", QByteArray::number(printer.copyCount()));
            add("Collate", printer.collateCopies() ? "True" : "False");
        }
        QPrinter::DuplexMode duplex = printer.duplex();
        if (duplex == QPrinter::DuplexAuto)
            duplex =
                orientation == QPageLayout::Portrait ? QPrinter::DuplexLongSide : QPrinter::DuplexShortSide;
        add("sides", duplex == QPrinter::DuplexNone       ? "one-sided"
                     : duplex == QPrinter::DuplexLongSide ? "two-sided-long-edge"
                                                          : "two-sided-short-edge");
        const QStringList chosen = cupsOptionsOf(printer);
        for (qsizetype at = 0; at + 1 < chosen.size(); at += 2)
            if (std::ranges::find(PageOptions, chosen[at]) == PageOptions.end())
                add(chosen[at].toUtf8(), chosen[at + 1].toUtf8());

        // Else the print system would give the job its own default, whatever the driver's options say.
        if (printer.colorMode() != QPrinter::Color) {
            add("print-color-mode", "monochrome");
            return;
        }
        const auto driver = driverOf(printer.printerName());
        if (!driver)
            throw Error::printing(
                QString(
                    "Die Treiberdatei des Druckers „%1“ lässt sich nicht lesen; ohne sie druckt er nicht in Farbe: %2")
                    .arg(printer.printerName(), QString::fromUtf8(cupsLastErrorString())));
        if (!*driver || !(*driver)->color_device)
            return;
        if (const auto choice = colourChoiceOf(**driver, QPrinter::Color);
            choice && !cupsGetOption(choice->option, m_count, m_options))
            add(choice->option, choice->choice);
        // As the driver's options in force tell it. Where none of them does in words that can be read, the
        // printer may choose it by an option of its own, which "color" would contradict.
        const auto mode = colourModeInForceOf(**driver, [this](const char* option) -> std::optional<QString> {
            const char* const value = cupsGetOption(option, m_count, m_options);
            return value ? std::optional(QString::fromUtf8(value)) : std::nullopt;
        });
        add("print-color-mode", !mode ? "auto" : mode == QPrinter::Color ? "color" : "monochrome");
    }

    JobOptions(const JobOptions&) = delete;
    ~JobOptions() { cupsFreeOptions(m_count, m_options); }

    int count() const { return m_count; }
    cups_option_t* list() const { return m_options; }

private:
    void add(const QByteArray& name, const QByteArray& value)
    {
        m_count = cupsAddOption(name, value, m_count, &m_options);
    }

    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

/// Where a PDF goes, which decides which of the set-up's choices it takes itself.
enum class Destination {
    Folder,  ///< the print window's file: every page once, in order
    Printer, ///< the range, page set and order, once: the print system makes the copies
    File,    ///< the range, order and copies that the set-up chose for its PDF file
};

/// The numbers of the pages, from 0.
std::vector<int> numbersOf(int count, const QPrinter& settings, Destination destination)
{
    const bool chosen = destination != Destination::Folder;
    const QPageRanges range =
        chosen && settings.printRange() == QPrinter::PageRange ? settings.pageRanges() : QPageRanges();
    const QString set =
        destination == Destination::Printer ? cupsOptionOf(settings, u"page-set").value_or("") : "";
    std::vector<int> once;
    for (int page = 1; page <= count; ++page)
        if ((range.isEmpty() || range.contains(page)) && set != (page % 2 ? "even" : "odd"))
            once.push_back(page - 1);
    if (!chosen)
        return once;
    if (settings.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(once);
    if (destination == Destination::Printer)
        return once;
    std::vector<int> numbers;
    for (const int page : once)
        for (int copy = 0; copy < (settings.collateCopies() ? 1 : settings.copyCount()); ++copy)
            numbers.push_back(page);
    for (int copy = 1; settings.collateCopies() && copy < settings.copyCount(); ++copy)
        numbers.insert(numbers.end(), once.begin(), once.end());
    return numbers;
}

void run(const PrintJob& job, QPagedPaintDevice& device, const QPrinter& settings, Destination destination,
         const std::function<Error(QString)>& failure)
{
    device.setPageOrientation(job.orientation);
    device.setPageMargins(QMarginsF() + MarginMillimetres, QPageLayout::Millimeter);
    const PrintJob::Pages pages = job.layOut(device);
    const std::vector<int> numbers = numbersOf(pages.count, settings, destination);
    const QPageRanges range = settings.pageRanges();
    if (numbers.empty() && settings.printRange() == QPrinter::PageRange && range.firstPage() > pages.count)
        throw failure(QString("Die Seiten %1 bis %2 gibt es nicht: Der Ausdruck hat nur %3.")
                          .arg(range.firstPage())
                          .arg(range.lastPage())
                          .arg(pages.count == 1 ? "1 Seite" : QString("%1 Seiten").arg(pages.count)));
    if (numbers.empty())
        throw failure(QString("Unter den gewählten Seiten ist keine %1.")
                          .arg(cupsOptionOf(settings, u"page-set") == "even" ? "gerade" : "ungerade"));
    QPainter painter;
    if (!painter.begin(&device))
        throw Error::printing("Der Drucker nimmt den Auftrag nicht an.");
    for (bool first = true; const int number : numbers) {
        if (!std::exchange(first, false))
            device.newPage();
        painter.setTransform({}); // a QPrinter remembers the last one of its previous job
        pages.draw(painter, number);
    }
}

/// Whether the PDF is whole: it ends with its end mark, and its table of objects stands where its trailer
/// says. Qt's PDF engine writes on after a write has failed, and its painter reports success.
bool isWhole(const QByteArray& pdf)
{
    const qsizetype trailer = pdf.lastIndexOf("startxref");
    if (trailer < 0 || !pdf.endsWith("%%EOF\n"))
        return false;
    bool number = false;
    const qsizetype table = pdf.sliced(trailer + 9).chopped(6).trimmed().toLongLong(&number);
    return number && pdf.mid(table, 4) == "xref";
}

/// The pages as PDF, in the settings' paper and colour mode, which only Qt's own PDF engine honours. It
/// writes them to a file in the folder for temporary files; `failure` makes the error of a reason why that
/// failed.
QByteArray pdfOf(const PrintJob& job, const QPrinter& settings, Destination destination,
                 const std::function<Error(QString)>& failure)
{
    const QString folder = QDir::toNativeSeparators(QDir::tempPath());
    const QTemporaryDir spool;
    if (!spool.isValid())
        throw failure(QString("Im Ordner für temporäre Dateien „%1“ lässt sich nichts anlegen.").arg(folder));
    Printer::expectAnswer(); // a QPrinter asks for the default printer as it is made
    QPrinter pages(QPrinter::HighResolution);
    pages.setOutputFileName(spool.filePath("Auftrag.pdf"));
    pages.setDocName(settings.docName());
    pages.setColorMode(settings.colorMode());
    pages.setPageSize(settings.pageLayout().pageSize());
    run(job, pages, settings, destination, failure);
    const QByteArray pdf = readFile(pages.outputFileName());
    if (!isWhole(pdf))
        throw failure(QString("Der Ordner für temporäre Dateien „%1“ fasst den Auftrag nicht: Auf dem "
                              "Datenträger ist nicht genug Platz.")
                          .arg(folder));
    return pdf;
}

void writePdf(const PrintJob& job, const QPrinter& settings, const QString& path, Destination destination)
{
    writeFile(path, pdfOf(job, settings, destination,
                          [&](const QString& reason) { return Error::writing(path, reason); }));
}

/// Hands the document to the print system in one request, so that no job is made of a document that has not
/// arrived whole.
void submit(QPrinter& printer, QPageLayout::Orientation orientation, const QByteArray& pdf)
{
    const Connection connection;
    if (!connection)
        throw Error::printing("Das Drucksystem ist nicht zu erreichen.");
    const QByteArray name = printer.printerName().toUtf8(), resource = "/printers/" + name;
    const JobOptions options(printer, orientation);

    char uri[HTTP_MAX_URI];
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), resource);
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> request(ippNewRequest(IPP_OP_PRINT_JOB), ippDelete);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                 printer.docName().toUtf8());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_PDF);
    for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB})
        cupsEncodeOptions2(request.get(), options.count(), options.list(), group);

    std::unique_ptr<ipp_t, decltype(&ippDelete)> response(nullptr, ippDelete);
    if (cupsSendRequest(connection.get(), request.get(), resource, ippLength(request.get()) + pdf.size()) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(connection.get(), pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE)
        response.reset(cupsGetResponse(connection.get(), resource));
    connection.expectAnswered();
    if (response && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return;
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        throw Error::printing(QString("Den Drucker „%1“ gibt es nicht mehr.").arg(printer.printerName()));
    throw Error::printing(QString("Der Drucker „%1“ nimmt den Auftrag nicht an: %2")
                              .arg(printer.printerName(), QString::fromUtf8(cupsLastErrorString())));
}

} // namespace

PrintJob mapJob(const MapPicture& map, bool landscape)
{
    return {landscape ? QPageLayout::Landscape : QPageLayout::Portrait, [map](QPagedPaintDevice& page) {
                return PrintJob::Pages{1, [&map, &page](QPainter& painter, int) {
                                           map.draw(painter, centredOn(page, map.aspect(), page.width()));
                                       }};
            }};
}

PrintJob imageJob(const QImage& image, Twips designWidth)
{
    const double aspect = double(image.width()) / image.height();
    constexpr Twips UprightPageWidth = 10400_twips;
    return {designWidth > UprightPageWidth ? QPageLayout::Landscape : QPageLayout::Portrait,
            [=](QPagedPaintDevice& page) {
                return PrintJob::Pages{
                    1, [&image, &page, aspect, designWidth](QPainter& painter, int) {
                        painter.setRenderHint(QPainter::LosslessImageRendering);
                        painter.drawImage(
                            centredOn(page, aspect, designWidth.count * page.logicalDpiX() / TwipsPerInch),
                            image);
                    }};
            }};
}

PrintJob textJob(const RichText& text, int start, int end)
{
    return {QPageLayout::Portrait, [=](QPagedPaintDevice& pages) {
                // Laid out in twips, whatever the printer's resolution.
                const auto document = std::make_shared<QTextDocument>();
                fillDocument(*document, text, 1);
                if (start != end) {
                    QTextCursor outside(document.get());
                    outside.setPosition(end);
                    outside.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
                    outside.removeSelectedText();
                    outside.setPosition(0);
                    outside.setPosition(start, QTextCursor::KeepAnchor);
                    outside.removeSelectedText();
                }
                const double scale = double(pages.logicalDpiX()) / TwipsPerInch;
                QTextOption option = document->defaultTextOption();
                option.setUseDesignMetrics(true);
                option.setTabStopDistance(TwipsPerInch / 2);
                document->setDefaultTextOption(option);
                document->setDocumentMargin(TwipsPerInch / 2);
                document->setPageSize(QSizeF(pages.width(), pages.height()) / scale);

                return PrintJob::Pages{
                    document->pageCount(), [document, scale](QPainter& painter, int number) {
                        QRectF page({}, document->pageSize());
                        page.moveTop(number * page.height());
                        painter.setTransform(QTransform::fromScale(scale, scale).translate(0, -page.top()));
                        document->drawContents(&painter, page);
                    }};
            }};
}

void Printer::expectAnswer()
{
    if (const Connection connection; connection) // else Qt's calls fail at once
        connection.expectAnswer();
}

QPrinter& Printer::settings()
{
    if (!m_settings) {
        expectAnswer(); // a QPrinter asks for the default printer as it is made
        m_settings.emplace(QPrinter::HighResolution);
        takeColourMode();
    }
    return *m_settings;
}

void Printer::takeColourMode()
{
    QPrinter& printer = settings();
    const QString name = printer.printerName();
    if (!printer.outputFileName().isEmpty()) {
        m_fileColourMode = printer.colorMode(); // as the set-up dialog chose it
        return;
    }
    if (name.isEmpty())
        return;
    const auto driver = driverOf(name);
    const auto chosen =
        propertiesChosen.contains(name) && driver && *driver
            ? colourModeInForceOf(
                  **driver,
                  [&](const char* option) { return cupsOptionOf(printer, QString::fromLatin1(option)); })
            : std::nullopt;
    printer.setColorMode(chosen.value_or(defaultColourModeOf(driver)));
}

std::optional<Printer::DriverChoice> Printer::colourChoice(const QString& printer) const
{
    const auto driver = driverOf(printer);
    if (!driver || !*driver)
        return {};
    return colourChoiceOf(**driver, defaultColourModeOf(driver));
}

QString Printer::driverName()
{
    if (!settings().outputFileName().isEmpty())
        return "PDF-Datei";
    expectAnswer();
    const QString driver = QPrinterInfo::printerInfo(settings().printerName()).makeAndModel();
    return driver.isEmpty() ? settings().printerName() : driver;
}

void Printer::print(const PrintJob& job)
{
    QPrinter& printer = settings();
    if (const QString path = printer.outputFileName(); !path.isEmpty())
        return writePdf(job, printer, path, Destination::File);
    if (printer.printerName().isEmpty())
        throw Error::printing("Es ist kein Drucker eingerichtet.");

    printer.setDocName("Morvek um 1600");
    submit(printer, job.orientation, pdfOf(job, printer, Destination::Printer, &Error::printing));
}

void Printer::printToFile(const PrintJob& job, const QString& path)
{
    writePdf(job, settings(), path, Destination::Folder);
}

} // namespace morvek

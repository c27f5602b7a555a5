/*
 * Drives the program's main window as a user would, has it export or print the map, the help text
 * and window images, and checks what comes out. The fixture's helpers register what shall happen
 * in a modal dialog before the click that opens it, because that click returns only once the
 * dialog has closed. Printed jobs go to a private cupsd, reached through the socket that
 * CUPS_SERVER names, so one such server can live at a time. Outside tools turn the metafiles,
 * bitmaps and PDFs into pictures or text, which are compared with the screen or with expected
 * values. Later tests reuse the same helpers while the server is stopped, removed or refusing, or
 * while files cannot grow.
 */
#include "platform/data/files.h"
#include "support/fixtures.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <cups/ppd.h>
#include <cups/raster.h>

#include <csignal>
#include <map>
#include <set>
#include <sys/resource.h>

namespace morvek::test {
namespace {

/// A colour printer that prints in grey unless it is asked for colour. Its driver makes a raster of 50 dpi.
const QString GreyByDefault = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "LABOR.PPD"
*Manufacturer: "Labor"
*Product: "(Labordrucker)"
*ModelName: "Labordrucker"
*ShortNickName: "Labordrucker"
*NickName: "Labordrucker"
*PSVersion: "(3010.000) 0"
*ColorDevice: True
*cupsFilter2: "application/vnd.cups-raster application/vnd.cups-raster 0 -"
*DefaultResolution: 50dpi
*OpenUI *ColorModel/Farbe: PickOne
*OrderDependency: 10 AnySetup *ColorModel
*DefaultColorModel: Gray
*ColorModel Gray/Graustufen: "<</cupsColorSpace 0/cupsBitsPerColor 8>>setpagedevice"
*ColorModel RGB/Farbe: "<</cupsColorSpace 1/cupsBitsPerColor 8>>setpagedevice"
*CloseUI: *ColorModel
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
*PaperDimension A3: "842 1191"
*PaperDimension Letter: "612 792"
*DefaultImageableArea: A4
*ImageableArea A4: "18 36 577 806"
*ImageableArea A3: "18 36 824 1155"
*ImageableArea Letter: "18 36 594 756"
)ppd";

/// The same driver for a printer that prints only grey.
QString greyOnly()
{
    // Works on a copy, so GreyByDefault stays as it is. The dot of the pattern does not match a
    // line break, so exactly the line of the RGB choice goes, and Gray remains as the one choice
    // of ColorModel. The line of DefaultColorModel stays, since the pattern wants the asterisk
    // directly before ColorModel.
    return QString(GreyByDefault)
        .replace("*ColorDevice: True", "*ColorDevice: False")
        .remove(QRegularExpression(R"(\*ColorModel RGB.*\n)"));
}

/// As CUPS makes the driver of a printer that describes itself: in colour by default.
QString colourByDefault()
{
    // Both choices stay on offer and only the default moves from Gray to RGB, so grey can still be
    // chosen for such a printer.
    return QString(GreyByDefault).replace("*DefaultColorModel: Gray", "*DefaultColorModel: RGB");
}

/// cups-filters' driver of a printer that takes PDF, in colour by default. It makes PDF.
QString genericPdf()
{
    // Read from where the cups-filters package installs it, so the machine that runs the tests
    // needs that package.
    return readFile("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");
}

/// A CUPS of our own, whose printers keep their jobs: "Labor", the default, and the `others`, each with the
/// text of a PPD file, or none for a queue without driver.
class PrintServer {
public:
    // Writes the configuration and one PPD file for each queue that has a driver, starts cupsd on
    // them and returns only when it answers. With `accepting` false each queue exists but refuses
    // jobs.
    explicit PrintServer(bool accepting = true, const QString& driver = {},
                         const std::map<QString, QString>& others = {})
    {
        // libcups in this process reads the same variable, so the program under test and the calls
        // with CUPS_HTTP_DEFAULT below reach this server and not the system's.
        const QString socket = qEnvironmentVariable("CUPS_SERVER");
        // Each "@" in the content becomes the path of the folder, in the texts of the drivers too,
        // so no file written here can hold a literal "@". The content is taken by value because
        // replace() changes it in place.
        const auto write = [&](const QString& name, QString content) {
            writeFile(m_folder.filePath(name), content.replace("@", m_folder.path()).toUtf8());
        };
        // PreserveJobFiles keeps the documents that jobs() lists after the jobs are done.
        // AccessLogLevel all logs the plain queries that answered() counts. The policy asks for no
        // login, so removePrinter() needs none.
        write("cupsd.conf", "Listen " + socket +
                                "\nPreserveJobFiles Yes\nBrowsing No\nAccessLogLevel all\n"
                                "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
        // RequestRoot is the folder where jobs() looks, and the access log goes to the file that
        // answered() reads. FileDevice has to be on, as the queues print to file: addresses.
        write("cups-files.conf",
              "ServerRoot @\nRequestRoot @/jobs\nCacheDir @\nStateDir @\n"
              "AccessLog @/log\nErrorLog @/log\nPageLog @/log\nPrintcap @/printcap\nFileDevice Yes\n");
        // "Labor" is set after the copy, so an entry of that name in `others` gives way to
        // `driver`.
        std::map<QString, QString> queues = others;
        queues["Labor"] = driver;
        QString printers;
        QDir(m_folder.path()).mkdir("ppd");
        // Each queue's device is a file named after it in the folder: for "Grau" that is the
        // folder's path followed by /Grau. output() finds what was printed under that name.
        for (const auto& [name, text] : queues) {
            const QString kind = name == "Labor" ? "DefaultPrinter" : "Printer";
            printers +=
                QString("<%1 %2>\nMakeModel Labordrucker\nDeviceURI file://@/%2\nState Idle\nAccepting "
                        "%3\n</%1>\n")
                    .arg(kind, name, accepting ? "Yes" : "No");
            // A queue without a PPD file passes its jobs on unconverted, which is what an empty
            // text asks for.
            if (!text.isEmpty())
                write("ppd/" + name + ".ppd", text);
        }
        write("printers.conf", printers);
        QDir(m_folder.path()).mkdir("jobs");
        // Clears what lies at the path, so that a socket found there later belongs to the server
        // started next.
        QFile::remove(socket);
        // With -f cupsd stays in the foreground, so the process that QProcess knows is the server
        // itself. terminate() and the signals of pause() and resume() depend on that.
        m_cupsd.start("/usr/sbin/cupsd", {"-f", "-c", m_folder.filePath("cupsd.conf"), "-s",
                                          m_folder.filePath("cups-files.conf")});
        // Its socket is there before it listens on it, and it listens before it has read its printers.
        const auto answering = [&] {
            // Each try opens a connection of its own, with a limit of 1000 ms, and leaves alone
            // the default connection that later requests share. cupsDoRequest() frees the request,
            // so just the answer is deleted here.
            http_t* const http = httpConnect2(QFile::encodeName(socket), ippPort(), nullptr, AF_UNSPEC,
                                              HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
            ippDelete(http ? cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/") : nullptr);
            httpClose(http);
            // The operation succeeds only once a default printer is known, so OK also tells that
            // "Labor" has been read from printers.conf.
            return http && cupsLastError() == IPP_STATUS_OK;
        };
        // After a throw from here the destructor below does not run. The members are still
        // destroyed, and QProcess kills a child that is still running.
        if (!QTest::qWaitFor(answering, 60'000))
            throw std::runtime_error("cupsd has not started");
    }

    ~PrintServer()
    {
        // Waits for the end, so that the socket is free for the next server and nothing writes to
        // the folder while it is removed. A server stopped by pause() acts on the signal only
        // after resume().
        m_cupsd.terminate();
        m_cupsd.waitForFinished();
    }

    /// What left the printer with the last job, once every job is done. A queue without driver has to be the
    /// last that printed.
    QString output(const QString& printer = "Labor") const
    {
        // Counts the jobs of all users that are not finished. A request that fails gives -1, which
        // is not taken for done, so the waiting goes on.
        const auto done = [] {
            cups_job_t* jobs = nullptr;
            const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
            cupsFreeJobs(active, jobs);
            return active == 0;
        };
        // qWaitFor() handles the program's events while it polls, so the window under test stays
        // alive during the wait.
        if (!QTest::qWaitFor(done, 60'000))
            throw std::runtime_error("cupsd has not finished the job");

        // CUPS writes the jobs of a queue without driver to no file: what leaves it is the job's document.
        return QFile::exists(m_folder.filePath(printer)) ? m_folder.filePath(printer)
                                                         : jobs().value(jobs().size() - 1);
    }

    /// The first page of that: its raster, or the PDF's page at 50 dpi.
    QImage printed(const QString& printer = "Labor") const
    {
        // The image is null where the file cannot be opened or its raster has not 8 bits per
        // colour. colouredPixelsOf() counts 0 on a null image, the same as on a grey page, so
        // callers that expect grey also check that the page is not blank.
        QFile device(output(printer));
        if (!device.open(QIODevice::ReadOnly))
            return {};
        // The mark may stand behind other data, such as job commands, so it is looked for in the
        // first 1024 bytes. first() requires that the file has that many.
        if (readFile(device.fileName()).first(1024).contains("%PDF")) {
            // 50 dpi is the resolution of the raster driver, so pictures from both kinds of queue
            // have the same scale. The tool adds ".png" to the name it is given.
            run("pdftoppm", {"-r", "50", "-png", "-singlefile", device.fileName(), device.fileName()});
            return QImage(device.fileName() + ".png");
        }
        // The raster reads through the handle of `device` without owning it. `device` is declared
        // first and therefore closes after the raster.
        const std::unique_ptr<cups_raster_t, decltype(&cupsRasterClose)> raster(
            cupsRasterOpen(device.handle(), CUPS_RASTER_READ), cupsRasterClose);
        // Three colours are read as RGB and any other number as grey, always with 8 bits each.
        cups_page_header2_t header;
        if (!cupsRasterReadHeader2(raster.get(), &header) || header.cupsBitsPerColor != 8)
            return {};
        QImage page(int(header.cupsWidth), int(header.cupsHeight),
                    header.cupsNumColors == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
        // Read line by line because QImage pads its lines to a multiple of four bytes: 413 RGB
        // pixels are 1239 bytes in the raster, but a line of 1240 in the image.
        for (int line = 0; line < page.height(); ++line)
            cupsRasterReadPixels(raster.get(), page.scanLine(line), header.cupsBytesPerLine);
        return page;
    }

    /// As if it hung.
    void pause()
    {
        // SIGSTOP can be neither caught nor ignored. The socket remains open, so clients can still
        // connect and then wait for an answer that does not come, which differs from a server that
        // has ended.
        kill(pid_t(m_cupsd.processId()), SIGSTOP);
        // The signal is sent, not yet obeyed.
        const QString status = QString("/proc/%1/stat").arg(m_cupsd.processId());
        // The line reads like "4711 (cupsd) T 1 ...": what follows the bracket starts with the
        // state, and T means stopped. Returning earlier would let the server answer one more
        // request.
        if (!QTest::qWaitFor([&] { return QString(readFile(status)).section(") ", 1).startsWith('T'); },
                             10'000))
            throw std::runtime_error("cupsd has not stopped");
    }
    // Does nothing to a server that runs, so it may follow a part of a test that has already
    // resumed it. It does not wait, as a request sent meanwhile is simply answered a little later.
    void resume() { kill(pid_t(m_cupsd.processId()), SIGCONT); }

    // Deletes the queue "Labor" behind the program's back, as an administrator would. The status
    // is asked right after the request, since the next one would replace it.
    void removePrinter()
    {
        ipp_t* const request = ippNewRequest(IPP_OP_CUPS_DELETE_PRINTER);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     "ipp://localhost/printers/Labor");
        ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
        if (cupsLastError() != IPP_STATUS_OK)
            throw std::runtime_error(cupsLastErrorString());
    }

    /// Those that the print system knows of, done or not.
    int queued() const
    {
        // A request that fails gives -1, which equals none of the counts expected by the tests.
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(count, jobs);
        return count;
    }

    /// An attribute of the last job, as the print system keeps it; empty where the job has none.
    QString attributeOfLastJob(const char* name) const
    {
        // Job numbers rise, so the highest belongs to the last job. The span is cut to 0 where the
        // request failed with -1, and `last` then stays 0.
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        int last = 0;
        for (const cups_job_t& job : std::span(jobs, std::max(count, 0)))
            last = std::max(last, job.id);
        cupsFreeJobs(count, jobs);
        ipp_t* const request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                     QByteArray("ipp://localhost/jobs/" + QByteArray::number(last)));
        // Owns the answer, in which `attribute` points; the text has to be taken out before this
        // goes.
        const std::unique_ptr<ipp_t, decltype(&ippDelete)> job(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"),
                                                               ippDelete);
        ipp_attribute_t* const attribute = job ? ippFindAttribute(job.get(), name, IPP_TAG_ZERO) : nullptr;
        // Numbers are returned as text, so one method serves both kinds: number-up comes as the
        // integer 2 and gives "2", print-color-mode comes as a keyword.
        if (attribute && ippGetValueTag(attribute) == IPP_TAG_INTEGER)
            return QString::number(ippGetInteger(attribute, 0));
        return attribute ? QString::fromUtf8(ippGetString(attribute, 0, nullptr)) : QString();
    }

    /// How many requests of the operation it has answered.
    qsizetype answered(const QString& operation) const
    {
        // The spaces on both sides keep a name from matching inside a longer one. The log also
        // holds the tries of the constructor, so callers take the difference between two calls.
        return QString(readFile(m_folder.filePath("log"))).count(' ' + operation + ' ');
    }

    // The documents of the jobs in the order of printing: cupsd names them with a "d" and the
    // padded job number, and QDir sorts by name. Its control files begin with "c" and are left
    // out.
    QStringList jobs() const
    {
        QStringList files;
        for (const QFileInfo& job : QDir(m_folder.filePath("jobs"), "d*").entryInfoList())
            files << job.filePath();
        return files;
    }

private:
    // Declared before the process and so destroyed after it: cupsd has ended before its folder is
    // removed.
    QTemporaryDir m_folder;
    QProcess m_cupsd;
};

/// No file grows beyond a few bytes while it lives.
class FullDisk {
public:
    // The limit holds for the whole process and passes to the children it starts, but not to those
    // already running. A PrintServer therefore has to be started before, and tools that write
    // files have to run after this has gone.
    FullDisk()
    {
        // By default this signal ends the process. When it is ignored, the write that goes beyond
        // the limit fails with an error that the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit falls to 1000 bytes. The hard one stays, since without special
        // rights a process can raise the soft limit again only up to it, as the destructor does.
        const rlimit little{1000, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &little);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before;
};

/// A manual in large red letters.
constexpr auto RedHelp = R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf1\fs96\b Rot})";

/// A manual of three pages, which begin with "Absatz 1", "Absatz 51" and "Absatz 101".
QByteArray threePagesOfHelp()
{
    // 150 paragraphs at 50 to a page. Other print margins or another font size would move the page
    // breaks, and with them the first words that the tests of page ranges compare.
    QString text = R"({\rtf1\ansi )";
    for (int paragraph = 1; paragraph <= 150; ++paragraph)
        text += QString(R"(Absatz %1\par )").arg(paragraph);
    return (text + "}").toUtf8();
}

/// Those that are not grey.
int colouredPixelsOf(const QImage& picture)
{
    // Converted so that each line can be read as QRgb, whether the picture came as grey, as RGB888
    // or from a PNG file. A null picture has no lines and gives 0.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (const QRgb pixel : std::span(reinterpret_cast<const QRgb*>(image.scanLine(y)), image.width()))
            count += qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel);
    return count;
}

// The window, its data and a folder for the results, new for each test. The helpers come in pairs
// of an expected dialog and the click that opens it, and the expectation has to be registered
// first.
class Output : public testing::Test {
public:
    void SetUp() override
    {
        // The tests that count orange houses and the ellipses of other buildings rest on this
        // theme.
        user.pick("cboSteuerGebaude", "Gebäudeart");
        user.click("chkLayer2");
    }

    QString file(const QString& name) const { return target.filePath(name); }

    void expectSaveDialog(const QString& path)
    {
        // The handler runs after this function has returned, so it holds its own copy of the path.
        user.expectModal([this, path](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")
                ->setText(path); // typing would open a list of completions
            user.press(Qt::Key_Return);
        });
    }

    // The path may come without its ending: "karte" is written as "karte.emf".
    void exportMetafile(const QString& path)
    {
        expectSaveDialog(path);
        user.click("cmdMetafile");
    }

    void exportBitmap(const QString& path)
    {
        // Capturing by reference works here because the dialog opens and closes inside the click
        // on cmdJpg below. The save dialog is registered from inside, as it opens on top of this
        // one.
        user.expectModal([&](QDialog&) {
            // The button to confirm is offered only after a file has been chosen.
            EXPECT_FALSE(user.sees("btnOK"));
            expectSaveDialog(path);
            user.click("btnFile");
            user.click("btnOK");
        });
        user.click("cmdJpg");
    }

    /// After a set-up that keeps the colour mode unless it is given.
    void openPrintWindow(const QString& colourMode = {})
    {
        // Accepts the dialog directly and leaves the printer as it stands, whereas setUp() chooses
        // one and clicks the button. `colourMode` is the object name of a radio button.
        user.expectModal([=](QDialog& dialog) {
            if (!colourMode.isEmpty())
                dialog.findChild<QRadioButton*>(colourMode)->setChecked(true);
            dialog.accept();
        });
        user.click("cmdDrucken");
    }

    /// Chooses the printer in the set-up, and does `inProperties` in the printer's properties first, if
    /// given.
    void setUp(const QString& printer, const std::function<void(QDialog&)>& inProperties = {})
    {
        // Copies its arguments, and registers the properties dialog from inside, because it opens
        // while this one is shown.
        user.expectModal([=, this](QDialog& dialog) {
            auto& printers = *dialog.findChild<QComboBox*>("printers");
            printers.setCurrentIndex(printers.findText(printer));
            // Printing to a file needs a name, and the tests look for the result under this one.
            if (printer == "In PDF-Datei drucken")
                dialog.findChild<QLineEdit*>("filename")->setText(file("druck.pdf"));
            if (inProperties) {
                // The click on the button returns only when the properties have closed, so
                // whatever was accepted there is in place before OK is clicked.
                user.expectModal(inProperties);
                auto& properties = *dialog.findChild<QPushButton*>("properties");
                user.click(properties, properties.rect().center());
            }
            auto& ok = *dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            user.click(ok, ok.rect().center());
        });
        user.click("cmdDrucken");
    }

    /// Picks the entry in whichever box of the printer's properties offers it.
    static std::function<void(QDialog&)> picking(const QString& entry)
    {
        // Boxes that do not offer the entry keep their choice. The start of the text is enough for
        // a match, so "A4" also finds an entry that goes on with its measures.
        return [=](QDialog& properties) {
            for (auto* box : properties.findChildren<QComboBox*>())
                if (box->findText(entry, Qt::MatchStartsWith) >= 0)
                    box->setCurrentIndex(box->findText(entry, Qt::MatchStartsWith));
            properties.accept();
        };
    }

    void printMapTo(const QString& path)
    {
        // Goes through the set-up first and then prints the map to a file named in the print
        // window. A relative path ends up in the folder of the data.
        openPrintWindow();
        // Check1 brings up the field for the file name, and is clicked only where that field is
        // not in sight yet.
        if (!user.sees("Text1"))
            user.click("Check1");
        user.fill("Text1", path);
        user.press(Qt::Key_Return);
    }

    /// Answers the question before the help text is printed with `key`.
    void printHelp(Qt::Key key, const QString& topic = {})
    {
        // Three dialogs lie within each other: the help window, the question and the answer to it.
        // Return prints and Escape sends nothing. Without a topic the whole text is printed.
        user.expectModal([=, this](QDialog& help) {
            if (!topic.isEmpty())
                user.pick("cboSuchen", topic);
            user.expectModal([=, this](QDialog& question) {
                user.press(key);
                EXPECT_FALSE(question.isVisible());
            });
            // The entry is an action of the menu bar and no widget of its own, so the click goes
            // to the place where the bar draws it.
            auto& menu = *help.findChild<QMenuBar*>();
            user.click(menu, menu.actionGeometry(help.findChild<QAction*>("mnuDrucken")).center());
        });
        user.click("cmdHilfe");
    }

    QImage pageOf(const QString& pdf) const
    {
        // The first page at 100 dpi. Each call overwrites the same picture, which does no harm
        // since the image is loaded before this returns. The ending of the file does not matter,
        // so print files named .prn can be read too.
        run("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, file("page")});
        return QImage(file("page.png"));
    }

    /// The page holds the map as shapes, undistorted, from margin to margin.
    void expectMapOn(const QString& pdf, bool landscape)
    {
        const QImage page = pageOf(pdf);
        // What is not white is taken for the map, so anything else printed beside it would make
        // the measurements below fail.
        const QRect ink = boundsWithout(page, White);
        EXPECT_EQ(page.width() > page.height(), landscape);
        // With margins of 13 mm the map takes 184 of the 210 mm of an upright A4 page, 0.876 of
        // the width, and 271 of 297 mm across, 0.912. Both lie above the limit.
        EXPECT_GT(ink.width(), 0.85 * page.width());
        // The ratio is about 1.603 in both orientations; a map stretched to fill the page would
        // miss it.
        EXPECT_NEAR(double(ink.width()) / ink.height(), 1900.0 / 1185, 0.01);
        EXPECT_LT(differenceOf(page.copy(ink), user.look("Map1")), 9);
        EXPECT_EQ(run("pdfimages", {"-list", pdf}).count('\n'), 2) << "a heading, and no image";
    }

    // `user` is made from the path of this folder, so it has to stay declared after it.
    TownFolder folder;
    QTemporaryDir target;
    User user{folder.path()};
};

TEST_F(Output, BitmapIsTheMapDrawnAtTwiceItsSize)
{
    exportBitmap(file("karte.bmp"));
    // ImageMagick reads the file as BMP and rewrites it as PNG, so a header that only the program
    // itself understood would not pass.
    run("convert", {"bmp:" + file("karte.bmp"), file("karte.png")});
    const QImage bitmap(file("karte.png")), screen = user.look("Map1");
    EXPECT_EQ(bitmap.size(), 2 * screen.size());
    EXPECT_LT(differenceOf(bitmap, screen), 6);
    // Twice the size has four times the area. Drawn anew, the blended pixels at the edges take a
    // smaller share, so pure orange grows by more than four; a copy with each pixel doubled would
    // give exactly four.
    EXPECT_GT(countOf(bitmap, Orange), 4 * countOf(screen, Orange));
    EXPECT_FALSE(user.sees("formMorvek1600Jpeg"));
}

TEST_F(Output, LabelsKeepClearOfTheControlsOverTheMapOnScreenButNotInTheBitmap)
{
    user.click("chkLayer4"); // "Besondere Gebäude", whose black outlines blend into the letters' grey
    user.pick("cboWeitereThemen16Jh", "Nachnamen");
    user.pick("cboZoomstufe", " 200%"); // which lengthens the bar
    // The pixels of letters under a control, in a picture of the map at any size.
    const auto lettersUnder = [&](const QString& control, const QImage& map) {
        // 1 for a picture of the screen and 2 for the exported bitmap.
        const double scale = double(map.width()) / user.map().width();
        // Both places are relative to the same parent, so taking off the map's gives the control's
        // place within the map.
        const QRectF place = user.find(control).geometry().translated(-user.map().pos());
        // Counts pixels of exactly the letters' colour; blended edges are left out.
        return countOf(map.copy(QRectF(place.topLeft() * scale, place.size() * scale).toRect()), 0x202020);
    };
    const QStringList covers{"Map2", "txtMassleiste"};
    for (const QString& cover : covers)
        EXPECT_EQ(lettersUnder(cover, user.look("Map1")), 0) << qPrintable(cover);

    // The same places must hold letters in the file, because no control lies over the map there.
    exportBitmap(file("karte.bmp"));
    run("convert", {"bmp:" + file("karte.bmp"), file("karte.png")});
    for (const QString& cover : covers)
        EXPECT_GT(lettersUnder(cover, QImage(file("karte.png"))), 20) << qPrintable(cover);

    // With the overview map switched off, the labels it had kept away return to its place. The
    // second click brings it back for full screen.
    user.click("chkNebenkarte");
    EXPECT_GT(lettersUnder("Map2", user.look("Map1")), 20);
    user.click("chkNebenkarte");
    user.click("cmdVollbild");
    // There the distance between two houses and the table with its explanation lie over the map too.
    std::vector<MapPoint> houses;
    // Takes houses from the middle of the window, where a click reaches the map itself.
    for (const Site& site : user.map().layers().LayerAt(0).data->sites())
        if (QRect(100, 200, 500, 300).contains(user.pixelOf(site.point)))
            houses.push_back(site.point);
    // Stops here if there are fewer than two, since both are used by index below.
    ASSERT_GE(houses.size(), 2U);
    user.identify(houses[0]);
    // The second house is clicked with Shift, which measures from the first one.
    user.identify(houses[1], Qt::ShiftModifier);
    user.clickRow("PolitAmt2");
    for (const QString& cover :
         covers + QStringList{"frameEntfernung", "lblTabellenerklaerung", "ListView1"}) {
        // A control that is hidden would have no effect on the labels, and finding no letters
        // there would prove nothing.
        EXPECT_TRUE(user.sees(cover)) << qPrintable(cover);
        EXPECT_EQ(lettersUnder(cover, user.look("Map1")), 0) << qPrintable(cover) << " in full screen";
    }
}

/// A label, in the map's own pixels on screen.
struct PlacedText {
    QString text;
    QPointF start;  ///< of the baseline
    double degrees; ///< clockwise
    double width;
    double height; ///< of the font

    // The unit vector of the writing direction. As y grows downwards, positive angles turn
    // clockwise: 0 degrees gives (1, 0) and 90 degrees gives (0, 1), which is straight down.
    QPointF along() const
    {
        return {std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees))};
    }

    /// Where `point` lies, along the baseline and down from it.
    QPointF inFrame(QPointF point) const
    {
        // Projects on the baseline and on its normal. For a label that starts at (10, 20) and runs
        // down at 90 degrees, the point (5, 50) is away by (-5, 30) and gives (30, 5): 30 along
        // the text and 5 below its baseline.
        const QPointF away = point - start;
        return {QPointF::dotProduct(away, along()), QPointF::dotProduct(away, {-along().y(), along().x()})};
    }

    /// About the letters, and not as far as a neighbour's; the nearer, the smaller.
    std::optional<double> distanceTo(QPointF point) const
    {
        const QPointF at = inFrame(point);
        if (at.x() < -0.2 * height || at.x() > width + 0.2 * height || at.y() < -height ||
            at.y() > 0.4 * height)
            return std::nullopt;
        return std::abs(at.y() + 0.35 * height);
    }

    // Tests points on the baseline, a quarter of the height apart. The height has to be positive,
    // or the loop would not advance.
    bool touches(const QRectF& place) const
    {
        for (double length = 0; length <= width; length += height / 4)
            if (place.contains(start + length * along()))
                return true;
        return false;
    }
};

/// The label that holds `point`, if any.
const PlacedText* labelAt(std::span<const PlacedText> labels, QPointF point)
{
    // Boxes of close labels can overlap, so the one whose middle line is nearest wins. The result
    // points into `labels` and holds only as long as that list is unchanged.
    const PlacedText* nearest = nullptr;
    double least = INFINITY;
    for (const PlacedText& label : labels)
        if (const auto distance = label.distanceTo(point); distance && *distance < least) {
            least = *distance;
            nearest = &label;
        }
    return nearest;
}

/// Files are read as the map's pixels on screen, and compared with the labels that the screen shows. A file
/// may add labels that only the controls over the map, here the overview map and the scale bar, kept off the
/// screen, and the metafile tells which.
class LabelsInFiles : public Output {
protected:
    std::vector<PlacedText> labelsOnScreen()
    {
        const MapRectangle extent = user.map().Extent();
        // Metres become pixels with one scale for both directions, and y is turned round because
        // it grows upwards on the map. With 2 pixels per metre, a label 100 m right of the left
        // edge and 50 m below the top starts at (200, 100).
        const double perMetre = user.map().width() / extent.width();
        std::vector<PlacedText> labels;
        for (const LabelPlacement::Label& label : user.map().labelsOnScreen())
            labels.push_back(
                {label.text,
                 {(label.start.x - extent.left) * perMetre, (extent.top - label.start.y) * perMetre},
                 label.degrees,
                 label.width * perMetre,
                 label.height * perMetre});
        return labels;
    }

    /// Those of the metafile that the screen does not show; each must be one that the overview map or the
    /// scale bar, with the room that a label keeps around it, kept off the screen.
    std::vector<PlacedText> expectTextsOfMetafile(const QString& path, const std::vector<PlacedText>& screen)
    {
        run("emf2svg-conv", {"-i", path, "-o", path + ".svg"});
        const QString svg = readFile(path + ".svg");
        // Pixels on screen per unit of the SVG, taken from the width that the converter wrote.
        const double scale =
            user.map().width() /
            QRegularExpression(R"re(<svg[^>]* width="([\d.]+)")re").match(svg).captured(1).toDouble();
        // The reference point of each text is where its baseline starts; the converter moves and turns the
        // text from there as it pleases.
        const QRegularExpression element(
            R"re(<text[^>]*? fill="[^"]*"(?: transform="rotate\(([-\d.]+),[^"]*")?[^>]* font-weight="(\d+)"[^>]* )re"
            R"re(x="([\d.]+)" y="([\d.]+)" )re"
            R"re(font-size="([\d.]+)" ><!\[CDATA\[([^\]]*)\]\]>)re");
        std::vector<PlacedText> extras;
        std::set<const PlacedText*> found;
        for (const QRegularExpressionMatch& match : element.globalMatch(svg)) {
            // The metafile's text has no width of its own here, so it is measured at 100 pixels
            // and scaled down in proportion, which avoids the rounding of small sizes. touches()
            // and distanceTo() need it.
            QFont font(Typeface);
            font.setPixelSize(100);
            font.setWeight(QFont::Weight(match.captured(2).toInt()));
            const double height = match.captured(5).toDouble() * scale;
            const QString text = match.captured(6);
            const PlacedText written{
                text, QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()) * scale,
                match.captured(1).toDouble(), QFontMetricsF(font).horizontalAdvance(text) * height / 100,
                height};
            // A name can stand on the map more than once, so its place and angle must agree too.
            // The remainder compares across the full turn: 0 and 359 degrees differ by 1, not by
            // 359.
            const auto same = std::ranges::find_if(screen, [&](const PlacedText& label) {
                return label.text == text && QLineF(label.start, written.start).length() < 1 &&
                       std::abs(std::remainder(label.degrees - written.degrees, 360)) <
                           1.5; // the reader rounds
            });
            if (same == screen.end()) {
                // Each control is widened on all sides by the height of the label in question, and
                // a part of the baseline has to lie in that area.
                const QRectF covers[] = {coverOf("Map2"), coverOf("txtMassleiste"), coverOf("lblMassleiste")};
                EXPECT_TRUE(std::ranges::any_of(covers,
                                                [&](const QRectF& cover) {
                                                    return written.touches(
                                                        cover.marginsAdded(QMarginsF() + height));
                                                }))
                    << qPrintable(text) << " is not on screen";
                extras.push_back(written);
                continue;
            }
            // Remembers labels by address, so `screen` must not change while this runs.
            found.insert(&*same);
            EXPECT_NEAR(height, same->height, 0.01 * same->height) << qPrintable(text);
        }
        // The opposite direction: each label on screen must have been met in the metafile.
        for (const PlacedText& label : screen)
            EXPECT_TRUE(found.contains(&label)) << qPrintable(label.text) << " is missing";
        return extras;
    }

    /// Where a control lies over the map on screen; nowhere if it is hidden.
    QRectF coverOf(const QString& control)
    {
        return user.sees(control) ? QRectF(user.find(control).geometry().translated(-user.map().pos()))
                                  : QRectF();
    }

    /// `picture` is the map at any size. Each label of the screen has letters there, and there are no letters
    /// but of `labels` and `extras`.
    void expectLetters(const QImage& picture, const std::vector<PlacedText>& labels,
                       const std::vector<PlacedText>& extras)
    {
        // Those of the screen come first, so an index below labels.size() means one of them. The
        // extras only explain letters found; the last loop does not demand that they are there.
        std::vector<PlacedText> all = labels;
        all.insert(all.end(), extras.begin(), extras.end());
        const double scale = double(picture.width()) / user.map().width();
        std::set<ptrdiff_t> lettered; // in `all`
        int strays = 0;
        // Looks at each pixel without its alpha and takes only the exact grey of the letters.
        // Other shapes of that colour would count as strays, so callers have to switch off layers
        // whose outlines blend into it.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((picture.pixel(x, y) & 0xFFFFFF) == 0x202020) {
                    // Takes the middle of the pixel back to the screen's measure: in a bitmap of
                    // twice the size, pixel (401, 201) is looked up at (200.75, 100.75).
                    if (const PlacedText* label = labelAt(all, QPointF(x + 0.5, y + 0.5) / scale))
                        lettered.insert(label - all.data());
                    else
                        ++strays;
                }
        EXPECT_EQ(strays, 0) << "letter pixels of no label";
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_TRUE(lettered.contains(ptrdiff_t(i))) << qPrintable(labels[i].text) << " is missing";
    }

    /// The reader cuts a slanted text into pieces, and each must lie in the label that it belongs to.
    void expectWordsOfPdf(const QString& pdf, const std::vector<PlacedText>& labels,
                          const std::vector<PlacedText>& extras)
    {
        // With -raw the words come in the order in which they were written to the page, so the
        // pieces of one label can be joined one after the other below.
        const QString words = run("pdftotext", {"-raw", "-bbox", pdf, "-"});
        const auto page = QRegularExpression(R"re(<page width="([\d.]+)" height="([\d.]+)")re").match(words);
        // The map is as large as it can be within margins of 13 mm, in the middle of the page.
        const QSizeF paper(page.captured(1).toDouble(), page.captured(2).toDouble());
        // In points, of which 72 make an inch: about 36.85.
        const double margin = 13 / 25.4 * 72;
        const double aspect = double(user.map().width()) / user.map().height();
        // The narrower of the two limits wins. On a page of 842 by 595 points and a map with the
        // ratio 1.6, the width allows 768.3 and the height 521.3 * 1.6 = 834.1, so the map is
        // 768.3 wide.
        const double width = std::min(paper.width() - 2 * margin, (paper.height() - 2 * margin) * aspect);
        const QPointF corner = (QPointF(paper.width(), paper.height()) - QPointF(width, width / aspect)) / 2;
        // Pixels on screen per point, the way back from paper to the labels.
        const double scale = user.map().width() / width;

        std::vector<PlacedText> all = labels;
        all.insert(all.end(), extras.begin(), extras.end());
        std::map<const PlacedText*, QString> written;
        const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        for (const QRegularExpressionMatch& match : word.globalMatch(words)) {
            const QRectF box(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                             QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
            // The middle of a box lies close to the middle line of the text however it is turned,
            // while its corners can reach into a neighbour.
            const PlacedText* label = labelAt(all, (box.center() - corner) * scale);
            EXPECT_TRUE(label) << qPrintable(match.captured(5)) << " belongs to no label";
            written[label] += match.captured(5);
        }
        // The extras found in the metafile must be on paper as well, letter by letter. Spaces are
        // dropped because the reader cuts the text there, and from a copy, since remove() changes
        // the string.
        for (const PlacedText& label : all)
            EXPECT_EQ(written[&label], QString(label.text).remove(' '));
    }
};

TEST_F(LabelsInFiles, PaperAndFilesHoldTheLabelsOfTheScreenInTheirPlaces)
{
    // Black outlines blend into the letters' grey: those of "Besondere Gebäude" and of the houses' markers.
    user.click("chkLayer4");
    // The layer of the houses is off for the street names, and comes back with the surnames.
    user.click("chkLayer0");
    int round = 0;
    for (const bool surnames : {false, true})
        for (const char* zoom : {" 125%", " 200%"}) {
            // Runs in the first of the two rounds with surnames. In the second one the box is
            // checked already, and another click would switch the layer off.
            if (surnames && !user.find<QCheckBox>("chkLayer0").isChecked()) {
                user.pick("cboWeitereThemen16Jh", "Nachnamen");
                user.click("chkLayer0");
            }
            user.pick("cboZoomstufe", zoom);
            SCOPED_TRACE(QString("%1 %2").arg(surnames ? "Nachnamen" : "Straßennamen", zoom).toStdString());
            // A new name for each round, karte1 to karte4, so no export meets an existing file and
            // asks.
            const QString name = file(QString("karte%1").arg(++round));
            exportMetafile(name);
            exportBitmap(name + ".bmp");
            printMapTo(name + ".pdf");
            run("convert", {"bmp:" + name + ".bmp", name + ".png"});

            // Nothing changes the view between the exports and this, so the files and the screen
            // show the same labels.
            const std::vector<PlacedText> screen = labelsOnScreen();
            // An empty list would pass the comparisons below without having tested anything.
            EXPECT_GT(screen.size(), surnames ? 60U : 15U);
            // The screen itself goes through the check first and with no extras: this shows that
            // letters are recognised before the files are judged by it.
            expectLetters(user.look("Map1"), screen, {});
            // The metafile has to be read before the other two, as its extras are what they may
            // hold beyond the screen.
            const std::vector<PlacedText> extras = expectTextsOfMetafile(name + ".emf", screen);
            expectLetters(QImage(name + ".png"), screen, extras);
            expectWordsOfPdf(name + ".pdf", screen, extras);
        }
}

TEST_F(Output, MetafileHoldsShapesHolesAndLabels)
{
    exportMetafile(file("karte"));
    run("emf2svg-conv", {"-i", file("karte.emf"), "-o", file("karte.svg")});
    const QString svg = readFile(file("karte.svg"));
    const auto count = [&](const char* pattern) { return svg.count(QRegularExpression(pattern)); };
    const auto housesOf = [&](const QStringList& types) {
        const Column& column = *user.map().layers().LayerAt(0).data->Records().column("Gebaeudear");
        // A column keeps each distinct value once and an index into them for each record, so this
        // counts records and not values.
        return std::ranges::count_if(column.valueIndexOf,
                                     [&](size_t i) { return types.contains(column.values[i].text); });
    };

    // One orange shape for each house and one ellipse for each building of the other kinds:
    // neither dropped nor drawn twice.
    EXPECT_EQ(count("<path[^>]*fill=\"#FF8000\""), housesOf({"Haus"}));
    EXPECT_EQ(count("<ellipse"), housesOf({"Hof", "Scheune", "Torweg", "Stadtwaage", "Brotscharren"}));
    // A second M within one path starts a second outline, which makes the hole.
    EXPECT_EQ(count(R"(<path[^>]*d="M[^"]*M[^"]*"[^>]*fill="#808080")"), 1) << "the cloister";
    EXPECT_GE(count("<path[^>]*stroke=\"#800000\"[^>]*fill=\"none\""), 8) << "the wall between its gates";
    EXPECT_THAT(svg, Mentions("Mühlenweg"));
    EXPECT_EQ(count("<image"), 0);
}

TEST_F(Output, MetafileDialogAsksBeforeItOverwritesAndACancelWritesNothing)
{
    user.expectModal(&QDialog::reject);
    user.click("cmdMetafile");
    EXPECT_THAT(QDir::current().entryList({"*.emf"}), IsEmpty());

    writeFile(file("alt.emf"), "alt");
    // The name is given without its ending, so the question has to be about the file that is
    // really written, alt.emf. Without an answer set here, the question is not agreed to.
    exportMetafile(file("alt"));
    EXPECT_THAT(user.messages(), ElementsAre(Mentions("existiert bereits")));
    EXPECT_EQ(readFile(file("alt.emf")), "alt");

    user.answer = QMessageBox::Yes;
    exportMetafile(file("alt"));
    // The header of an enhanced metafile has its signature in bytes 40 to 43.
    EXPECT_EQ(readFile(file("alt.emf")).mid(40, 4), " EMF");
}

TEST_F(Output, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    // Overwriting is agreed to, so it is the write itself that fails and not the question that
    // stops it.
    user.answer = QMessageBox::Yes;
    const QString path = file("alt.emf");
    writeFile(path, "alt");
    for (const auto write : {&Output::exportMetafile, &Output::exportBitmap, &Output::printMapTo}) {
        {
            // The limit lasts for the export alone; the checks behind the block run without it.
            const FullDisk full;
            (this->*write)(path);
        }
        EXPECT_THAT(user.messages(),
                    testing::Contains(testing::AllOf(Mentions(path), Mentions("nicht genug Platz"))));
        EXPECT_EQ(readFile(path), "alt");
        // Hidden files are listed too, so a half-written temporary file left in the folder would
        // be found.
        EXPECT_THAT(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("alt.emf"));
    }

    // Not even root may write there.
    for (const auto& [name, reason] : {std::pair("/sys/karte.prn", "geschrieben"),
                                       {"fehlt/karte.prn", "nicht gefunden"},
                                       {"/dev/full", "keine gewöhnliche"}}) {
        printMapTo(name);
        EXPECT_THAT(user.messages(), ElementsAre(Mentions(reason)));
        // After a failure the print window stays, so another name can be tried.
        EXPECT_TRUE(user.sees("PrinterForm"));
    }
}

TEST_F(Output, PrintFileHoldsTheMapInEitherOrientation)
{
    user.expectModal(&QDialog::reject);
    user.click("cmdDrucken");
    EXPECT_FALSE(user.sees("PrinterForm"));

    user.click(user.map(), {500, 300});
    // A relative name, which is looked up in the folder of the data below.
    printMapTo("quer.prn");
    EXPECT_FALSE(user.sees("PrinterForm"));
    expectMapOn(folder.filePath("quer.prn"), true);

    openPrintWindow();
    user.click("optHochformat");
    // Command3 opens the dialog that asks for the file, and Command1 then prints to it.
    expectSaveDialog(file("hoch.prn"));
    user.click("Command3");
    user.click("Command1");
    expectMapOn(file("hoch.prn"), false);
}

TEST_F(Output, PrinterGetsHelpMapAndWindowImagesOneAfterTheOther)
{
    const PrintServer server;
    // Escape at the question sends no job, so the next one is the first that the server keeps.
    printHelp(Qt::Key_Escape);
    printHelp(Qt::Key_Return, "Quellen");
    printHelp(Qt::Key_Return);
    // The order decides the positions below: the topic is job 0, the whole help 1, the map 2, and
    // the legend, the search fields and the whole window 3 to 5.
    for (const char* button :
         {"Command1", "cmdZeichenerklDrucken", "cmdSuchfelder", "cmdGesamtFensterDrucken"}) {
        openPrintWindow();
        user.click(button);
        // The print window is gone after the first three and still there after the last.
        EXPECT_EQ(user.sees("PrinterForm"), QString(button) == "cmdGesamtFensterDrucken");
    }
    EXPECT_FALSE(user.sees("formAccess"));
    EXPECT_THAT(user.messages(), IsEmpty());

    const QStringList jobs = server.jobs();
    ASSERT_EQ(jobs.size(), 6);
    EXPECT_EQ(run("pdftotext", {jobs[0], "-"}).trimmed(), "Quellen");
    EXPECT_THAT(run("pdftotext", {jobs[1], "-"}),
                testing::AllOf(Mentions("Navigationsleiste"), Mentions("ist erfunden")));
    EXPECT_GT(colouredPixelsOf(pageOf(jobs[1])), 0) << "the help text in its colours";
    expectMapOn(jobs[2], true);
    // Taken now, while each window still looks as it was printed, and in the order of jobs 3 to 5.
    const QImage windows[] = {user.look("formZeichen"), user.look("formAccess"),
                              user.window().grab().toImage()};
    for (qsizetype job = 3; const QImage& window : windows) {
        const QImage page = pageOf(jobs[job++]);
        // Both are cut to what is not white, so the place on the page and the margins have no
        // influence.
        EXPECT_LT(
            differenceOf(page.copy(boundsWithout(page, White)), window.copy(boundsWithout(window, White))), 9)
            << job;
    }
}

TEST_F(Output, HelpPrintsInColourOnAPrinterThatPrintsInGreyUnlessAsked)
{
    const PrintServer server(true, GreyByDefault);
    writeFile(folder.filePath("Hilfe.rtf"), RedHelp);
    printHelp(Qt::Key_Return);
    EXPECT_THAT(user.messages(), IsEmpty());
    const QStringList jobs = server.jobs();
    ASSERT_EQ(jobs.size(), 1);
    // Pure red in the raster shows that the job asked for colour, since this driver makes grey by
    // default.
    EXPECT_GT(countOf(server.printed(), Red), 100);
}

TEST_F(Output, EachPrinterPrintsInColourUnlessItsDriverOrTheChoiceAmongItsOptionsIsGrey)
{
    const PrintServer server(
        true, GreyByDefault,
        {{"Grau", greyOnly()}, {"Roh", {}}, {"Selbst", colourByDefault()}, {"PDF", genericPdf()}});
    // The rows build on each other, as a choice is kept for its printer: "Graustufen" on Labor
    // holds for the next two rows of Labor, past those of other printers, until "Farbe" is chosen.
    const struct {
        QString printer, choice;
        bool coloured;
    } prints[] = {
        {"Labor", {}, true},
        {"Grau", {}, false},
        {"Labor", {}, true},
        {"Roh", {}, true},
        {"Grau", {}, false},
        {"Selbst", {}, true},
        {"PDF", {}, true},
        {"Labor", "Graustufen", false},
        {"Labor", {}, false},   // kept for the next set-ups of the same printer
        {"Labor", "A4", false}, // its properties shown on the grey kept, their colour untouched
        {"Selbst", "Graustufen", false},
        {"PDF", "Black and White", false},
        {"Roh", {}, true},
        {"Labor", "Farbe", true},
        {"Grau", "A4", false},
        {"Labor", "A4", true}, // its properties shown, their colour untouched
    };
    for (const auto& [printer, choice, coloured] : prints) {
        // An empty function leaves the properties closed, which is a different case from opening
        // them and changing only the paper.
        setUp(printer, choice.isEmpty() ? std::function<void(QDialog&)>() : picking(choice));
        user.click("Command1");
        const QImage page = server.printed(printer);
        // A missing or empty page has no coloured pixels and would otherwise pass for a grey one.
        EXPECT_FALSE(boundsWithout(page, White).isEmpty()) << qPrintable(printer);
        EXPECT_EQ(colouredPixelsOf(page) > 0, coloured) << qPrintable(printer + " " + choice);
    }
    EXPECT_THAT(user.messages(), IsEmpty());
}

/// A driver of the distribution's collections, by its path there, on a queue whose defaults are `defaults`
/// (option, choice).
QString vendorDriver(const QString& path, const std::map<QString, QString>& defaults = {})
{
    // The first part of the path tells which of the two installed collections holds the driver.
    const QString collection =
        path.startsWith("foomatic-ppd/") ? "foomatic-db-compressed-ppds" : "openprinting-ppds";
    // The collections are programs that cupsd calls for its drivers; asked with "cat", they write
    // the PPD file to their output.
    QString text = run("/usr/lib/cups/driver/" + collection, {"cat", collection + ":0/ppd/" + path + ".ppd"});
    // Changes the line of the default and nothing else: with ColorModel and Gray, whatever follows
    // "*DefaultColorModel: " becomes Gray. The option goes into the pattern as it is, so it must
    // be a plain word.
    for (const auto& [option, choice] : defaults)
        text.replace(QRegularExpression(QString(R"(\*Default%1: \S+)").arg(option)),
                     QString("*Default%1: %2").arg(option, choice));
    return text;
}

/// The maker, which names the queue of a driver.
QString makerOf(const QString& path)
{
    // Cuts the file name at the first hyphen or underscore: "HP_DesignJet_1050C_PS3" gives HP, and
    // "epl6200" stays whole. Two drivers of one maker would get the same queue, so a table may
    // hold only one of each.
    return QFileInfo(path).fileName().section(QRegularExpression("[-_]"), 0, 0);
}

/// The driver's option that a box of the printer's properties shows, if it shows one.
const ppd_option_t* driverOptionOf(const QComboBox& box)
{
    // Qt's dialog stores the pointer in a property of the box. The type's name is compared before
    // the value is read as that pointer, so boxes without the property give nullptr.
    const QVariant option = box.property("_q_ppd_option");
    return option.metaType().name() == QByteArrayView(QMetaType::fromType<const ppd_option_t*>().name())
               ? *static_cast<const ppd_option_t* const*>(option.constData())
               : nullptr;
}

/// The box of the printer's properties that shows the driver's option.
QComboBox& boxOf(QDialog& properties, const QString& option)
{
    for (auto* box : properties.findChildren<QComboBox*>())
        if (const ppd_option_t* const shown = driverOptionOf(*box); shown && option == shown->keyword)
            return *box;
    throw std::runtime_error("no box for " + option.toStdString());
}

/// The choice of a box's entry, as the driver names it.
QString choiceOf(const QComboBox& box, int entry)
{
    // Each entry carries the number of its choice in the driver's list, and the driver's word is
    // language-independent, unlike the text shown. Works only for a box that shows a driver's
    // option, such as one from boxOf().
    return driverOptionOf(box)->choices[box.itemData(entry).toInt()].choice;
}

/// The choice of a driver's option as the printer is told it in the feature code of its PostScript.
QString featureOf(const QString& postScript, const QString& option)
{
    // From "%%BeginFeature: *ColorModel CMYK" it takes CMYK. The first match counts, and the
    // result is empty where the option is not told at all.
    return QRegularExpression(QString(R"(%%BeginFeature: \*%1 (\S+))").arg(option))
        .match(postScript)
        .captured(1);
}

TEST_F(Output, WhatWasChosenAmongAPrintersPropertiesIsWhatItsNextSetUpsShowAndPrint)
{
    // Two rows choose nothing on queues that behave differently: the Gestetner queue defaults to
    // Gray and still has to print in CMYK, while the Epson one stays grey because its driver does.
    const struct {
        QString driver;
        std::map<QString, QString> defaults; ///< the queue's own, where they are not the driver's
        QString option, choice; ///< chosen among the properties; none: they are opened and closed with OK
        std::map<QString, QString> printed; ///< what the PostScript tells the printer
        QString mode;                       ///< what the job tells the print system
    } cases[] = {
        {"openprinting/Gestetner/PS/Gestetner-C7010_PS",
         {{"ColorModel", "Gray"}},
         {},
         {},
         {{"ColorModel", "CMYK"}, {"MediaType", "Plain"}},
         "color"},
        {"openprinting/Sharp/Sharp-MX-2010U-ps", {}, "ARCMode", "CMBW", {{"ARCMode", "CMBW"}}, "monochrome"},
        {"openprinting/HP/HP_DesignJet_1050C_PS3",
         {},
         "HPColorAsGray",
         "Yes",
         {{"HPColorAsGray", "Yes"}},
         "monochrome"},
        {"openprinting/Lexmark/Lexmark_C2200_Series",
         {},
         "ColorMode",
         "FalseM",
         {{"ColorMode", "FalseM"}},
         "monochrome"},
        {"openprinting/Lanier/PS/Lanier-SP_C221N_PS",
         {{"ColorModel", "Gray"}},
         "ColorModel",
         "CMYK",
         {{"ColorModel", "CMYK"}},
         "color"},
        {"openprinting/Epson/epl6200", {}, {}, {}, {{"EPSeparations", "None"}}, "monochrome"}, // grey by
                                                                                               // default
        {"foomatic-ppd/Brother-HL-2600CN-Postscript", {}, {}, {}, {}, "auto"}, // no option tells the colour
    };
    // The server reads its printers once at the start, so all drivers are collected before it is
    // made.
    std::map<QString, QString> drivers;
    for (const auto& each : cases)
        drivers[makerOf(each.driver)] = vendorDriver(each.driver, each.defaults);
    const PrintServer server(true, {}, drivers);

    for (const auto& [driver, defaults, option, choice, printed, mode] : cases) {
        const QString queue = makerOf(driver);
        // Prints the map from the open print window, then checks what the printer was told and
        // what the job says. It runs after each of the three set-ups below, which must all give
        // the same result.
        const auto expectPrinted = [&, queue = queue, printed = printed, mode = mode](const char* how) {
            user.click("Command1");
            const QString postScript = readFile(server.output(queue));
            for (const auto& [name, value] : printed)
                EXPECT_EQ(featureOf(postScript, name), value) << qPrintable(queue + " " + name) << " " << how;
            EXPECT_EQ(server.attributeOfLastJob("print-color-mode"), mode) << qPrintable(queue) << " " << how;
            EXPECT_EQ(server.attributeOfLastJob("number-up"), "2") << qPrintable(queue) << " " << how;
        };
        setUp(queue, [&, option = option, choice = choice](QDialog& properties) {
            // The second entry is two pages per sheet, which the job later reports as number-up 2.
            // It stands for the settings that do not come from the driver.
            properties.findChild<QComboBox*>("pagesPerSheetCombo")->setCurrentIndex(1);
            if (!option.isEmpty()) {
                auto& box = boxOf(properties, option);
                for (int entry = 0; entry < box.count(); ++entry)
                    if (choiceOf(box, entry) == choice)
                        box.setCurrentIndex(entry);
            }
            properties.accept();
        });
        expectPrinted("chosen");
        setUp(queue);
        expectPrinted("kept");
        // Opens the properties only to look: they must show what was chosen in the first set-up,
        // and closing them with a cancel must not lose it for the print that follows.
        setUp(queue, [&, queue = queue, printed = printed](QDialog& properties) {
            EXPECT_EQ(properties.findChild<QComboBox*>("pagesPerSheetCombo")->currentIndex(), 1);
            for (const auto& [name, value] : printed) {
                const QComboBox& box = boxOf(properties, name);
                EXPECT_EQ(choiceOf(box, box.currentIndex()), value) << qPrintable(queue + " " + name);
            }
            properties.reject();
        });
        expectPrinted("shown, and kept after a cancel");
    }
    EXPECT_THAT(user.messages(), IsEmpty());
}

TEST_F(Output, AColourPrinterPrintsInColourWhereItsDriverCannotBeCopiedToTheFolderForTemporaryFiles)
{
    const PrintServer server(true, GreyByDefault);
    openPrintWindow();
    // Kept to be put back, since the variable holds for the whole process and later tests need the
    // folder.
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", (QDir::tempPath() + "/fehlt/..").toUtf8()); // the same folder to Qt, none to CUPS
    user.click("Command1");
    // A null value means that the variable was not set, so it is removed again instead of being
    // left empty.
    before.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", before);
    EXPECT_THAT(user.messages(), IsEmpty());
    EXPECT_GT(colouredPixelsOf(server.printed()), 0);
}

TEST_F(Output, TheSetUpOpensOnThePaperLastChosenOnItAndPrintsOnIt)
{
    const PrintServer server(true, GreyByDefault);
    user.answer = QMessageBox::Yes;
    // The raster covers the printable area: for A3 that is 806 by 1119 points, at 50 dpi 560 by
    // 777 pixels; for Letter 576 by 720 points, or 400 by 500. The PDF covers the whole sheet: 842
    // by 1191 points at 100 dpi, rounded up, are 1170 by 1655.
    const struct {
        QString printer, paper;
        QSize page; ///< the driver's raster at 50 dpi, or the PDF's page at 100 dpi
    } cases[] = {
        {"Labor", "A3", {560, 777}},
        {"Labor", "Letter", {400, 500}},
        {"In PDF-Datei drucken", "A3", {1170, 1655}},
        {"In PDF-Datei drucken", "Letter", {850, 1100}},
    };
    for (const auto& [printer, paper, page] : cases) {
        const auto expectPaper = [&, printer = printer, paper = paper, page = page](const char* how) {
            user.click("Command1");
            QSize printed = printer == "Labor" ? server.printed().size() : pageOf(file("druck.pdf")).size();
            // The table holds upright sizes, so a page that came out across is turned before it is
            // compared.
            EXPECT_EQ(printed.width() > printed.height() ? printed.transposed() : printed, page)
                << qPrintable(printer + " " + paper) << " " << how;
        };
        setUp(printer, picking(paper));
        expectPaper("chosen");
        setUp(printer);
        expectPaper("kept");
        // The entry shown goes on after the name of the paper, so only its start is compared. The
        // cancel must leave the paper as it was.
        setUp(printer, [&, paper = paper](QDialog& properties) {
            EXPECT_THAT(properties.findChild<QComboBox*>("pageSizeCombo")->currentText().toStdString(),
                        testing::StartsWith(paper.toStdString()));
            properties.reject();
        });
        expectPaper("shown, and kept after a cancel");
    }
    EXPECT_THAT(user.messages(), testing::Each(Mentions("druck.pdf")));
}

TEST_F(Output, GreyChosenInTheSetUpDialogIsGreyInEveryPrintFile)
{
    writeFile(folder.filePath("Hilfe.rtf"), RedHelp);
    user.expectModal([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("filename")->setText(file("druck.pdf"));
        dialog.findChild<QRadioButton*>("grayscale")->setChecked(true);
        dialog.accept();
    });
    user.click("cmdDrucken");
    user.answer = QMessageBox::Yes;
    // Grey is chosen once, and then has to hold for the map and the help text in the chosen file
    // and for a file named in the print window.
    const std::pair<QString, std::function<void()>> prints[] = {
        {"druck.pdf", [&] { user.click("Command1"); }},
        {"druck.pdf", [&] { printHelp(Qt::Key_Return); }},
        {"karte.prn", [&] { printMapTo(file("karte.prn")); }},
    };
    for (const auto& [name, print] : prints) {
        // Otherwise a print that wrote nothing would be judged by the page of the round before,
        // and an existing file would raise a question.
        QFile::remove(file(name));
        print();
        const QImage page = pageOf(file(name));
        EXPECT_FALSE(boundsWithout(page, White).isEmpty()) << qPrintable(name);
        EXPECT_EQ(colouredPixelsOf(page), 0) << qPrintable(name);
    }
    EXPECT_THAT(user.messages(), IsEmpty());
}

/// A button of the dialog's box by its role there.
QAbstractButton& buttonOf(QDialog& dialog, QDialogButtonBox::ButtonRole role)
{
    // Found by its role and not by its text, so it does not depend on the language. The first
    // button with the role is taken.
    auto& box = *dialog.findChild<QDialogButtonBox*>();
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == role)
            return *button;
    throw std::runtime_error("no such button");
}

// Compares the whole text, so it has to be given as the dialog shows it, with its colon.
QWidget& labelOf(QDialog& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == text)
            return *label;
    throw std::runtime_error("no label " + text.toStdString());
}

TEST_F(Output, APdfFileKeepsTheColourModeLastChosenForOneWhateverThePrintersPrintedBetween)
{
    const PrintServer server(true, GreyByDefault, {{"Grau", greyOnly()}});
    writeFile(folder.filePath("Hilfe.rtf"), RedHelp);
    // Leaves the set-up open on the printing to a file, with the colour modes in sight. The
    // handlers below then choose a mode or look at the one shown, and click OK themselves.
    const auto onFile = [&](QDialog& dialog) {
        auto& printers = *dialog.findChild<QComboBox*>("printers");
        printers.setCurrentIndex(printers.findText("In PDF-Datei drucken"));
        dialog.findChild<QLineEdit*>("filename")->setText(file("druck.pdf"));
        // Einstellungen >>, then the tab that offers the colour mode
        user.click(buttonOf(dialog, QDialogButtonBox::ResetRole));
        auto& tabs = *dialog.findChild<QTabWidget*>("tabs");
        // The radio buttons' box lies directly on its tab page, so the parent of the box gives the
        // index of the tab.
        const int options = tabs.indexOf(dialog.findChild<QWidget*>("colorMode")->parentWidget());
        user.click(*tabs.tabBar(), tabs.tabBar()->tabRect(options).center());
    };
    user.answer = QMessageBox::Yes;
    // File and printer have opposite colours in both rows, so a mode carried over from one to the
    // other would show in either direction.
    const struct {
        QString fileMode, printer;
        bool coloured;
    } cases[] = {{"color", "Grau", true}, {"grayscale", "Labor", false}};
    for (const auto& [fileMode, printer, coloured] : cases) {
        const auto expectFilePrinted = [&, coloured = coloured](const char* how) {
            user.click("Command1");
            const QImage page = pageOf(file("druck.pdf"));
            EXPECT_FALSE(boundsWithout(page, White).isEmpty()) << how;
            EXPECT_EQ(colouredPixelsOf(page) > 0, coloured) << how;
        };
        user.expectModal([&, fileMode = fileMode](QDialog& dialog) {
            onFile(dialog);
            user.click(fileMode);
            user.click(buttonOf(dialog, QDialogButtonBox::AcceptRole));
        });
        user.click("cmdDrucken");
        expectFilePrinted("chosen");

        setUp(printer);
        user.click("Command1");
        EXPECT_EQ(colouredPixelsOf(server.printed(printer)) > 0, !coloured) << qPrintable(printer);
        // A set-up cancelled in between must change nothing: the help text below still goes to the
        // printer, in the printer's own colour.
        user.expectModal([&](QDialog&) { user.press(Qt::Key_Escape); });
        user.click("cmdDrucken");
        printHelp(Qt::Key_Return);
        EXPECT_EQ(colouredPixelsOf(server.printed(printer)) > 0, !coloured)
            << qPrintable(printer) << " after a cancelled set-up";

        // Here the mode is only read and not chosen again, so what the file then holds is what was
        // kept from the first set-up.
        user.expectModal([&, fileMode = fileMode](QDialog& dialog) {
            onFile(dialog);
            EXPECT_TRUE(dialog.findChild<QRadioButton*>(fileMode)->isChecked()) << qPrintable(fileMode);
            user.click(buttonOf(dialog, QDialogButtonBox::AcceptRole));
        });
        user.click("cmdDrucken");
        expectFilePrinted("kept");
    }
    EXPECT_THAT(user.messages(), testing::Each(Mentions("druck.pdf")));
}

TEST_F(Output, PrintingThatCannotSucceedSaysWhy)
{
    // No server has been started in this test, so there is no printer to be found.
    printHelp(Qt::Key_Return);
    EXPECT_THAT(user.messages(),
                ElementsAre("Fehler : 3\nEs kann nicht gedruckt werden.\nEs ist kein Drucker eingerichtet."));

    // The legend is switched off before the print window asks to print it.
    user.click("chkZeichenerkl");
    openPrintWindow();
    user.click("cmdZeichenerklDrucken");
    EXPECT_THAT(user.messages(), ElementsAre(Mentions("nicht eingeschaltet")));
}

TEST_F(Output, APrinterThatRefusesTheJobIsReported)
{
    // The queue exists and can be set up, but does not accept jobs, so the refusal comes only when
    // the job is sent.
    const PrintServer server(false);
    openPrintWindow();
    user.click("Command1");
    EXPECT_THAT(user.messages(), ElementsAre(Mentions("„Labor“ nimmt den Auftrag nicht an")));
}

/// What the set-up dialog offers for a PDF file besides its name and colour mode.
struct PageChoice {
    // A `from` above 0 selects the range and takes precedence over `list`; `to` counts only
    // together with it.
    int from = 0, to = 0; ///< all pages where 0
    QString list;         ///< pages written as a list, in place of the range
    int pageSet = 0;      ///< all pages, the odd or the even ones, where the set-up offers it
    bool reverse = false;
    int copies = 1;
    bool collate = true;
};

/// The first two words of each page.
QStringList pagesOf(const QString& pdf)
{
    // Asks for the number of pages first and then reads them one at a time. "Absatz 51 Absatz 52
    // ..." gives "Absatz 51", enough to tell a page of threePagesOfHelp(). Without a page count
    // the list is empty.
    const QRegularExpression pages(R"(Pages:\s+(\d+))");
    QStringList texts;
    for (int page = 1, count = pages.match(run("pdfinfo", {pdf})).captured(1).toInt(); page <= count; ++page)
        texts << run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"})
                     .simplified()
                     .section(' ', 0, 1);
    return texts;
}

TEST_F(Output, APdfFileOrAPrinterGetsThePagesCopiesAndOrderThatTheSetUpChose)
{
    writeFile(folder.filePath("Hilfe.rtf"), threePagesOfHelp());
    // Stands in for the fixture's method of that name in this test. It sets nearly every control
    // each time, because the dialog remembers the last choice and one row would otherwise leak
    // into the next.
    const auto setUp = [&](const QString& name, const PageChoice& choice) {
        user.expectModal([=, this](QDialog& dialog) {
            auto& printers = *dialog.findChild<QComboBox*>("printers");
            printers.setCurrentIndex(
                printers.findText(name.endsWith(".pdf") ? "In PDF-Datei drucken" : name));
            if (name.endsWith(".pdf"))
                dialog.findChild<QLineEdit*>("filename")->setText(file(name));
            // Exactly one of the three is checked: the range where `from` is given, else the list
            // if there is one, else all pages.
            dialog
                .findChild<QRadioButton*>(choice.from             ? "printRange"
                                          : choice.list.isEmpty() ? "printAll"
                                                                  : "pagesRadioButton")
                ->setChecked(true);
            dialog.findChild<QLineEdit*>("pagesLineEdit")->setText(choice.list);
            dialog.findChild<QComboBox*>("pageSetCombo")->setCurrentIndex(choice.pageSet);
            if (choice.from) {
                dialog.findChild<QSpinBox*>("from")->setValue(choice.from);
                dialog.findChild<QSpinBox*>("to")->setValue(choice.to);
            }
            dialog.findChild<QSpinBox*>("copies")->setValue(choice.copies);
            dialog.findChild<QCheckBox*>("collate")->setChecked(choice.collate);
            dialog.findChild<QCheckBox*>("reverse")->setChecked(choice.reverse);
            dialog.accept();
        });
        user.click("cmdDrucken");
    };
    setUp("alle.pdf", {});
    printHelp(Qt::Key_Return);
    const QStringList whole = pagesOf(file("alle.pdf"));
    // The expected results below are made from these three entries by index, so nothing further
    // makes sense without them.
    ASSERT_EQ(whole, QStringList({"Absatz 1", "Absatz 51", "Absatz 101"}));

    // A printer gets the range and the order in the document, on a queue with a driver that makes PDF and on
    // one without driver alike.
    const PrintServer server(true, {}, {{"PDF", genericPdf()}, {"Roh", {}}});
    // `pages` counts from 0. Pages 2 to 9 of 3 end at the last one and give {1, 2}. Pages 2 to 3
    // reversed, in two copies that are not collated, come as 3, 3, 2, 2 and give {2, 2, 1, 1}. The
    // odd ones among pages 2 to 3 leave page 3, which is {2}.
    const struct {
        QString printer; ///< none: into a file
        PageChoice choice;
        std::vector<int> pages;
    } cases[] = {
        {{}, {.from = 2, .to = 3}, {1, 2}},
        {{}, {.from = 2, .to = 2}, {1}},
        {{}, {.from = 2, .to = 9}, {1, 2}},
        {{}, {.reverse = true}, {2, 1, 0}},
        {{}, {.from = 1, .to = 2, .reverse = true}, {1, 0}},
        {{}, {.copies = 2}, {0, 1, 2, 0, 1, 2}},
        {{}, {.copies = 2, .collate = false}, {0, 0, 1, 1, 2, 2}},
        {{}, {.from = 2, .to = 3, .reverse = true, .copies = 2, .collate = false}, {2, 2, 1, 1}},
        {"PDF", {.from = 2, .to = 3}, {1, 2}},
        {"PDF", {.reverse = true}, {2, 1, 0}},
        {"PDF", {.from = 1, .to = 2, .reverse = true}, {1, 0}},
        {"Roh", {.from = 2, .to = 3}, {1, 2}},
        {"Roh", {.reverse = true}, {2, 1, 0}},
        {"Roh", {.from = 1, .to = 2, .reverse = true}, {1, 0}},
        {"Roh", {}, {0, 1, 2}},
        {"Roh", {.list = "1,3"}, {0, 2}}, // on a printer that had no range
        {"PDF", {.list = "1,3", .reverse = true}, {2, 0}},
        {"Roh", {.pageSet = 2}, {1}},
        {"PDF", {.from = 2, .to = 3, .pageSet = 1}, {2}},
    };
    for (int number = 0; const auto& [printer, choice, pages] : cases) {
        // Each file gets a name of its own, hilfe1.pdf and on, so none exists already and no
        // question comes up.
        const QString name = printer.isEmpty() ? QString("hilfe%1.pdf").arg(++number) : printer;
        setUp(name, choice);
        printHelp(Qt::Key_Return);
        QStringList expected;
        for (const int page : pages)
            expected << whole[page];
        EXPECT_EQ(pagesOf(printer.isEmpty() ? file(name) : server.output(printer)), expected)
            << qPrintable(name) << " " << choice.from << " " << choice.reverse;
    }

    // The map and the window images are one page each.
    setUp("karte.pdf", {.copies = 3});
    user.click("Command1");
    EXPECT_EQ(pagesOf(file("karte.pdf")).size(), 3);
    setUp("bildschirm.pdf", {.reverse = true, .copies = 2, .collate = false});
    user.click("cmdGesamtFensterDrucken");
    EXPECT_EQ(pagesOf(file("bildschirm.pdf")).size(), 2);
    // The map has one page, so a range from 2 on holds nothing, and no empty file may be left
    // behind.
    setUp("seite2.pdf", {.from = 2, .to = 3});
    user.click("Command1");
    EXPECT_FALSE(QFile::exists(file("seite2.pdf")));
    EXPECT_THAT(user.messages(),
                ElementsAre(Mentions("Die Seiten 2 bis 3 gibt es nicht: Der Ausdruck hat nur 1 Seite.")));
    // Taken before the refused prints and compared after them, so a job sent in spite of the
    // message would be noticed.
    const int queued = server.queued();
    // The same range is refused for the help text with 3 pages and for the map with 1, and each
    // message names its own number.
    for (const QString printer : {"PDF", "Roh"}) {
        setUp(printer, {.from = 4, .to = 5});
        printHelp(Qt::Key_Return);
        user.click("Command1");
        EXPECT_THAT(user.messages(),
                    ElementsAre(Mentions("Die Seiten 4 bis 5 gibt es nicht: Der Ausdruck hat nur 3 Seiten."),
                                Mentions("Die Seiten 4 bis 5 gibt es nicht: Der Ausdruck hat nur 1 Seite.")))
            << qPrintable(printer);
    }
    // The only page is an odd one, so the even pages come out empty although no range is wrong.
    setUp("Roh", {.pageSet = 2});
    user.click("Command1");
    EXPECT_THAT(user.messages(), ElementsAre(Mentions("Unter den gewählten Seiten ist keine gerade.")));
    EXPECT_EQ(server.queued(), queued);
    setUp("seite2.pdf", {.from = 2, .to = 3});
    // The range that led to nothing is still shown in the next set-up, where it can be corrected.
    user.expectModal([](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("printRange")->isChecked());
        EXPECT_EQ(dialog.findChild<QSpinBox*>("from")->value(), 2);
        EXPECT_EQ(dialog.findChild<QSpinBox*>("to")->value(), 3);
    });
    user.click("cmdDrucken");
}

TEST_F(Output, WhatFailsInThePrintSystemIsSaid)
{
    // Held in an optional so that the server can be ended and replaced in the middle of the test.
    std::optional<PrintServer> server(std::in_place);
    openPrintWindow();
    // The print window is open already and still names this printer, so the loss shows only when
    // it prints.
    server->removePrinter();
    user.click("Command1");
    EXPECT_THAT(user.messages(),
                ElementsAre("Es kann nicht gedruckt werden.\nDen Drucker „Labor“ gibt es nicht mehr."));

    // emplace() destroys the old server before it makes the new one, which matters because both
    // use the same socket.
    server.emplace();
    openPrintWindow();
    // Now nothing listens on the socket any more: the connection fails at once, other than with a
    // server that is merely stopped.
    server.reset();
    printHelp(Qt::Key_Return);
    EXPECT_THAT(
        user.messages(),
        ElementsAre("Fehler : 3\nEs kann nicht gedruckt werden.\nDas Drucksystem ist nicht zu erreichen."));
}

TEST_F(Output, APrintSystemThatDoesNotAnswerIsReportedWithinSecondsAndGetsNoJob)
{
    PrintServer server(true, {}, {{"Zweiter", {}}});
    QElapsedTimer clock;
    // The clock starts after pause(), which itself may wait for the server to stop, so only the
    // time the window needs is measured.
    const auto stopped = [&](const std::function<void()>& input) {
        server.pause();
        clock.start();
        input();
    };
    const auto expectReported = [&](const QString& input) {
        // The message speaks of 10 seconds; the limit leaves room for more, but not for a second
        // and third wait of that length.
        EXPECT_LT(clock.elapsed(), 30'000) << qPrintable(input);
        EXPECT_THAT(user.messages(),
                    ElementsAre(Mentions("Das Drucksystem hat in 10 Sekunden nicht geantwortet.")))
            << qPrintable(input);
        // Toggles a layer as a sign that the window is not blocked. The server is resumed only
        // after that, so the window has to be free without its help.
        const bool shown = user.find<QCheckBox>("chkLayer2").isChecked();
        user.click("chkLayer2");
        EXPECT_NE(user.find<QCheckBox>("chkLayer2").isChecked(), shown) << "the window takes input again";
        server.resume();
    };
    stopped([&] { user.click("cmdDrucken"); }); // Qt asks for the default printer first
    expectReported("Drucken");
    EXPECT_FALSE(user.sees("PrinterForm"));

    // Qt's set-up asks the print system as it acts on these.
    const auto click = [&](QWidget& control) { user.click(control, control.rect().center()); };
    const auto ok = [](QDialog& dialog) -> QWidget& {
        return *dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    };
    // Each entry is an input on which the dialog asks the server. Whatever leads up to it happens
    // while the server still answers, and only the input itself is wrapped in stopped().
    const std::pair<QString, std::function<void(QDialog&)>> inputs[] = {
        {"OK", [&](QDialog& dialog) { stopped([&] { click(ok(dialog)); }); }},
        {"Eigenschaften",
         [&](QDialog& dialog) { stopped([&] { click(*dialog.findChild<QPushButton*>("properties")); }); }},
        {"OK der Eigenschaften",
         [&](QDialog& dialog) {
             // The server stops when the properties are open already, so it is their OK that meets
             // the silence.
             user.expectModal([&](QDialog& properties) { stopped([&] { click(ok(properties)); }); });
             click(*dialog.findChild<QPushButton*>("properties"));
         }},
        {"ein anderer Drucker mit der Maus",
         [&](QDialog&) {
             user.openListAt("printers", "Zweiter");
             stopped([&] {
                 // Clicks the entry in the opened list, at the place where the list's view draws
                 // it.
                 auto& printers = user.find<QComboBox>("printers");
                 const QModelIndex entry = printers.model()->index(printers.findText("Zweiter"), 0);
                 user.click(*printers.view()->viewport(), printers.view()->visualRect(entry).center());
             });
         }},
        {"ein anderer Drucker mit der Eingabetaste in der Liste",
         [&](QDialog&) {
             user.openListAt("printers", "Zweiter");
             stopped([&] { user.confirmList(); });
         }},
        {"ein anderer Drucker mit der Pfeiltaste",
         [&](QDialog&) {
             user.find("printers").setFocus();
             stopped([&] { user.press(Qt::Key_Down); });
         }},
    };
    // Counts the jobs of the successful prints below, the only ones that the server may know of.
    int printed = 0;
    for (const auto& [input, use] : inputs) {
        user.expectModal(use);
        user.click("cmdDrucken");
        expectReported(input);
        EXPECT_FALSE(user.sees("PrinterForm")) << qPrintable(input);
        EXPECT_EQ(server.queued(), printed) << qPrintable(input);
        // After the server answers again, an ordinary set-up and print must work, so no trace of
        // the failure may remain.
        setUp("Labor");
        user.click("Command1");
        EXPECT_EQ(server.jobs().size(), ++printed) << qPrintable(input);
    }

    openPrintWindow();
    // Here the set-up is through and the print itself meets the silence. The job must not arrive
    // later either, once the server has been resumed.
    stopped([&] { user.click("Command1"); });
    expectReported("Karte drucken");
    EXPECT_EQ(server.queued(), printed);
    EXPECT_EQ(server.jobs().size(), printed);
}

TEST_F(Output, TheSetUpAsksThePrintSystemOnceForEachInputAndNotForWhatIsTyped)
{
    const PrintServer server;
    // One step of the wheel downwards. settle() lets its effects come to an end before the log is
    // read.
    const auto wheel = [](QWidget& control) {
        const QPointF middle = QRectF(control.rect()).center();
        QWheelEvent step(middle, control.mapToGlobal(middle), {}, {0, -120}, Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(
            &step); // as from the window system, which hands it on to the parents
        qApp->notify(&control, &step);
        settle();
    };
    user.expectModal([&](QDialog& dialog) {
        // The rows run in this order on one open dialog: the first click unfolds its lower part,
        // with the controls that later rows use. Typing counts 0 because it must not wait for the
        // print system at each key.
        const struct {
            QString input;
            std::function<void()> use;
            qsizetype requests;
        } inputs[] = {
            {"a click on a button", [&] { user.click(buttonOf(dialog, QDialogButtonBox::ResetRole)); }, 1},
            {"a click on a label", [&] { user.click(labelOf(dialog, "Standort:")); }, 1},
            {"a wheel step over a label", [&] { wheel(labelOf(dialog, "Standort:")); }, 1},
            {"Space on a check box",
             [&] {
                 dialog.findChild<QCheckBox*>("reverse")->setFocus();
                 user.press(Qt::Key_Space);
             },
             1},
            {"a digit typed into the copies",
             [&] {
                 dialog.findChild<QSpinBox*>("copies")->setFocus();
                 user.type("2");
             },
             0},
        };
        for (const auto& [input, use, requests] : inputs) {
            // Counts from here, as the log holds the requests of all that went before, the opening
            // of the dialog included.
            const qsizetype before = server.answered("CUPS-Get-Default");
            use();
            EXPECT_EQ(server.answered("CUPS-Get-Default") - before, requests) << qPrintable(input);
        }
        // The inputs have to have worked; one that reached no control would also have caused no
        // request.
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("reverse")->isChecked());
        EXPECT_NE(dialog.findChild<QSpinBox*>("copies")->value(), 1) << "the digit went in";
    });
    user.click("cmdDrucken");
    EXPECT_THAT(user.messages(), IsEmpty());
}

TEST_F(Output, ACancelAsksThePrintSystemNothingAndClosesTheSetUpAtOnce)
{
    PrintServer server;
    writeFile(file("druck.pdf"), "alt");
    QElapsedTimer clock;
    // Called directly before the input in question. A case that calls it twice is measured from
    // the second time.
    const auto stopped = [&] {
        server.pause();
        clock.start();
    };
    const auto cancel = [&](QDialog& dialog) { user.click(buttonOf(dialog, QDialogButtonBox::RejectRole)); };
    const std::pair<QString, std::function<void(QDialog&)>> inputs[] = {
        {"Abbrechen",
         [&](QDialog& dialog) {
             stopped();
             cancel(dialog);
         }},
        {"Esc",
         [&](QDialog&) {
             stopped();
             user.press(Qt::Key_Escape);
         }},
        {"die Eingabetaste auf Abbrechen",
         [&](QDialog& dialog) {
             buttonOf(dialog, QDialogButtonBox::RejectRole).setFocus();
             stopped();
             user.press(Qt::Key_Return);
         }},
        {"Alt+F4",
         [&](QDialog& dialog) {
             stopped();
             // Alt is held down while the window closes, as it is when a window manager acts on
             // the key combination.
             QTest::keyPress(dialog.windowHandle(), Qt::Key_Alt);
             dialog.close(); // the window manager takes F4
             QTest::keyRelease(dialog.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
         }},
        {"Abbrechen der Eigenschaften, dann Esc in ihnen und Abbrechen",
         [&](QDialog& dialog) {
             user.expectModal([&](QDialog& properties) {
                 stopped();
                 cancel(properties);
             });
             user.click(*dialog.findChild<QPushButton*>("properties"));
             // The properties can be opened a second time only with a server that answers.
             server.resume();
             user.expectModal([&](QDialog&) {
                 stopped();
                 user.press(Qt::Key_Escape);
             });
             user.click(*dialog.findChild<QPushButton*>("properties"));
             cancel(dialog);
         }},
        {"Nein auf Qts Frage, dann Abbrechen",
         [&](QDialog& dialog) {
             auto& printers = *dialog.findChild<QComboBox*>("printers");
             printers.setCurrentIndex(printers.findText("In PDF-Datei drucken"));
             dialog.findChild<QLineEdit*>("filename")->setText(file("druck.pdf"));
             // Qt asks whether the existing file may be replaced. No leads back to the set-up,
             // which stays open and is then cancelled with the server still stopped.
             user.expectMessage([&](QMessageBox& question) {
                 stopped();
                 user.click(*question.button(QMessageBox::No));
             });
             user.click(buttonOf(dialog, QDialogButtonBox::AcceptRole));
             EXPECT_TRUE(dialog.isVisible());
             cancel(dialog);
         }},
    };
    for (const auto& [input, use] : inputs) {
        user.expectModal(use);
        user.click("cmdDrucken");
        // Well below the 10 seconds that the program waits for an answer, so a cancel that asked
        // the server would be too slow.
        EXPECT_LT(clock.elapsed(), 5'000) << qPrintable(input);
        EXPECT_THAT(user.messages(), testing::Each(Mentions("druck.pdf"))) << qPrintable(input);
        EXPECT_FALSE(user.sees("PrinterForm")) << qPrintable(input);
        // The next round opens a new set-up, which needs the server again.
        server.resume();
    }
    EXPECT_EQ(readFile(file("druck.pdf")), "alt");
    EXPECT_EQ(server.queued(), 0);
}

TEST_F(Output, AListOfPagesThatQtRefusesLeavesTheOneBeforeWhereverTheSetUpCloses)
{
    writeFile(folder.filePath("Hilfe.rtf"), threePagesOfHelp());
    PrintServer server(true, {}, {{"Roh", {}}});
    const auto ok = [&](QDialog& dialog) { user.click(buttonOf(dialog, QDialogButtonBox::AcceptRole)); };
    // First a valid list, page 2, which is the one that has to survive the refused one.
    user.expectModal([&](QDialog& dialog) {
        auto& printers = *dialog.findChild<QComboBox*>("printers");
        printers.setCurrentIndex(printers.findText("Roh"));
        dialog.findChild<QRadioButton*>("pagesRadioButton")->setChecked(true);
        dialog.findChild<QLineEdit*>("pagesLineEdit")->setText("2");
        ok(dialog);
    });
    user.click("cmdDrucken");
    printHelp(Qt::Key_Return);
    EXPECT_EQ(pagesOf(server.output("Roh")), QStringList{"Absatz 51"});

    user.expectModal([&](QDialog& dialog) {
        user.click(buttonOf(dialog, QDialogButtonBox::ResetRole));
        user.click("pagesRadioButton");
        user.fill("pagesLineEdit", "3-1");
        // Qt complains about the backward list 3-1. The server stops while that message is shown,
        // so the set-up then closes because it gets no answer, and not through a corrected list.
        user.expectMessage([&](QMessageBox&) {
            server.pause();
            user.press(Qt::Key_Return);
        });
        ok(dialog);
    });
    user.click("cmdDrucken");
    EXPECT_THAT(user.messages(), ElementsAre(Mentions("3-1"), Mentions("nicht geantwortet")));
    server.resume();
    printHelp(Qt::Key_Return);
    // Neither the refused list nor the failed set-up has taken the place of page 2.
    EXPECT_EQ(pagesOf(server.output("Roh")), QStringList{"Absatz 51"});
}

TEST_F(Output, AJobThatDoesNotFitTheTemporaryFolderIsReportedAndNotSent)
{
    const PrintServer server;
    openPrintWindow();
    {
        // The server runs already and keeps its own limits, so only the program's files are
        // affected.
        const FullDisk full; // the job would be cut short in the folder for temporary files
        user.click("Command1");
        user.click("cmdZeichenerklDrucken");
        printHelp(Qt::Key_Return);
    }
    const auto tooLittleRoom = testing::AllOf(Mentions(QDir::tempPath()), Mentions("nicht genug Platz"));
    // One message for each of the three prints, in their order; the help text puts its error
    // number in front.
    EXPECT_THAT(user.messages(), ElementsAre(tooLittleRoom, tooLittleRoom,
                                             testing::AllOf(Mentions("Fehler : 3"), tooLittleRoom)));
    EXPECT_TRUE(user.sees("PrinterForm"));
    EXPECT_THAT(server.jobs(), IsEmpty());
}

TEST_F(Output, APdfFileChosenAsPrinterIsNotReplacedUnasked)
{
    user.expectModal([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("filename")->setText(file("druck.pdf"));
        dialog.accept();
    });
    user.click("cmdDrucken");
    // The first print makes the file without a question. The second would write over it and has to
    // ask, and without consent the bytes stay the same.
    user.click("cmdGesamtFensterDrucken");
    const QByteArray first = readFile(file("druck.pdf"));
    user.click("Command1");
    EXPECT_THAT(user.messages(), ElementsAre(Mentions("ersetzt werden?")));
    EXPECT_EQ(readFile(file("druck.pdf")), first);
}

TEST_F(Output, AnExistingPdfFileChosenAsPrinterIsReplacedAfterOneQuestion)
{
    writeFile(file("druck.pdf"), "alt");
    user.answer = QMessageBox::Yes;
    // The file exists when OK is clicked, so the question comes in the set-up.
    setUp("In PDF-Datei drucken");
    EXPECT_THAT(user.messages(), ElementsAre(Mentions("druck.pdf")));
    user.click("Command1");
    // Consent given in the set-up covers the first print that follows, which therefore asks
    // nothing more.
    EXPECT_THAT(user.messages(), IsEmpty());
    EXPECT_TRUE(readFile(file("druck.pdf")).startsWith("%PDF"));
}

TEST_F(Output, TheSetUpDialogShowsWhatWasChosenLast)
{
    const PrintServer server;
    // Hands the three controls to `use` and accepts the dialog afterwards, so one function serves
    // both for choosing and for looking.
    const auto setUp = [&](const std::function<void(QComboBox&, QLineEdit&, QRadioButton&)>& use) {
        user.expectModal([=](QDialog& dialog) {
            use(*dialog.findChild<QComboBox*>("printers"), *dialog.findChild<QLineEdit*>("filename"),
                *dialog.findChild<QRadioButton*>("grayscale"));
            dialog.accept();
        });
        user.click("cmdDrucken");
    };
    const auto choose = [&](const QString& printer) {
        setUp([=, this](QComboBox& printers, QLineEdit& file, QRadioButton& grey) {
            printers.setCurrentIndex(printers.findText(printer));
            // The parameter has the same name as the fixture's method, which is why that one is
            // called through `this`.
            file.setText(this->file("druck.pdf"));
            grey.setChecked(true);
        });
    };
    user.answer = QMessageBox::Yes;

    choose("In PDF-Datei drucken");
    user.click("Command1");
    setUp([&](QComboBox& printer, QLineEdit& file, QRadioButton& grey) {
        EXPECT_EQ(printer.currentText(), "In PDF-Datei drucken");
        EXPECT_EQ(file.text(), this->file("druck.pdf"));
        EXPECT_TRUE(grey.isChecked());
    });
    // The file was written by the print before, so this one asks and, with the answer set above,
    // replaces it.
    user.click("Command1");
    EXPECT_THAT(user.messages(), ElementsAre(Mentions("ersetzt werden?")));
    EXPECT_THAT(server.jobs(), IsEmpty());

    choose("Labor");
    user.click("Command1");
    setUp([&](QComboBox& printer, QLineEdit&, QRadioButton&) { EXPECT_EQ(printer.currentText(), "Labor"); });
    EXPECT_EQ(server.jobs().size(), 1);
}

TEST_F(Output, ThePrintSetUpDrawsThePagePreviewInAFontOfItsOwnSize)
{
    // Static because the message handler is a plain function pointer: its lambda can capture
    // nothing.
    static QStringList warnings;
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    user.expectModal([&](QDialog& dialog) {
        // grab() makes the dialog paint itself, the page preview included, and painting is what
        // would cause the warning.
        user.expectModal([](QDialog& properties) { properties.grab(); }); // its first tab is "Seite"
        auto& properties = *dialog.findChild<QPushButton*>("properties");
        user.click(properties, properties.rect().center());
    });
    user.click("cmdDrucken");
    // Put back before the checks, so that their own messages go the usual way again.
    qInstallMessageHandler(before);
    EXPECT_THAT(warnings, testing::Not(testing::Contains(Mentions("Point size"))));
    // Qt gives -1 for the point size of a font that was set in pixels.
    EXPECT_EQ(QApplication::font().pointSize(), -1) << "the controls' font in pixels again";
}

} // namespace
} // namespace morvek::test

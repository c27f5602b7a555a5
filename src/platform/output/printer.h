#pragma once

#include "platform/data/rich_text.h"
#include "platform/map/drawing.h"

#include <QHash>
#include <QPageLayout>
#include <QPrinter>
#include <QVariant>

#include <functional>
#include <optional>

namespace morvek {

/// Pages that are ready to be printed.
struct PrintJob {
    /// How many there are on a device, and what draws the one of a number from 0.
    struct Pages {
        int count;
        std::function<void(QPainter&, int number)> draw;
    };

    QPageLayout::Orientation orientation;
    std::function<Pages(QPagedPaintDevice&)> layOut;
};

/// As shapes, undistorted, as large as the page allows. The job refers to the map's layers.
PrintJob mapJob(const MapPicture& map, bool landscape);

/// A window's image, at its designed size or smaller.
PrintJob imageJob(const QImage& image, Twips designWidth);

/// The characters from `start` to `end`, or the whole text if there are none.
PrintJob textJob(const RichText& text, int start, int end);

/// The current printer. Every failure is thrown.
class Printer {
public:
    /// Throws unless the print system, where there is one, answers within seconds. Qt waits for it as long as
    /// it takes, so this comes first wherever Qt is let at it.
    static void expectAnswer();

    /// For the set-up dialog to change.
    QPrinter& settings();

    /// For a printer, whose colour mode Qt's set-up dialog does not offer: where something was chosen among
    /// the printer's properties, the mode that the driver's options in force print in, else colour unless the
    /// driver prints only grey. A PDF file keeps the mode chosen for it.
    void takeColourMode();

    /// The mode last chosen for a PDF file, which the set-up dialog shows for one; colour until one is
    /// chosen.
    QPrinter::ColorMode fileColourMode() const { return m_fileColourMode; }

    /// One of a driver's options, and the choice among them, as the driver names both.
    struct DriverChoice {
        QByteArray option, choice;
    };

    /// The choice among the driver's options that gives the mode the printer prints in where nothing was
    /// chosen among its properties, if the driver's default is the other mode. Its properties open on it.
    std::optional<DriverChoice> colourChoice(const QString& printer) const;

    /// What was last chosen among each printer's properties, by the printer's name: the value of each of
    /// their controls, by the control's name or by the name of the driver's option that it shows.
    QHash<QString, QVariantHash> propertiesChosen;

    QString driverName();

    /// A PDF file that the set-up dialog has asked to replace, until the next print.
    QString agreedToReplace;

    void print(const PrintJob& job);

    /// As PDF, which is what the print system takes, on the current printer's paper and in its colour mode.
    void printToFile(const PrintJob& job, const QString& path);

private:
    std::optional<QPrinter> m_settings; ///< made on first use: asking for the printers can be slow
    QPrinter::ColorMode m_fileColourMode = QPrinter::Color;
};

} // namespace morvek

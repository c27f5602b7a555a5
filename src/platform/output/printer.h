#pragma once

#include "platform/data/rich_text.h"
#include "platform/map/drawing.h"

#include <QHash>
#include <QPageLayout>
#include <QPrinter>

#include <functional>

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

    /// For a printer, whose colour mode Qt's set-up dialog does not offer: the mode that the driver's colour
    /// option had where the printer's properties were last shown, else colour unless the driver prints only
    /// grey. A PDF file keeps the mode chosen for it.
    void takeColourMode(bool propertiesShown);

    /// The text of the choice among the driver's options that gives the mode the printer prints in, where the
    /// driver's default is the other; else empty. The printer's properties open on it.
    QString colourChoiceText(const QString& printer) const;

    QString driverName();

    /// A PDF file that the set-up dialog has asked to replace, until the next print.
    QString agreedToReplace;

    void print(const PrintJob& job);

    /// As PDF, which is what the print system takes, on the current printer's paper and in its colour mode.
    void printToFile(const PrintJob& job, const QString& path);

private:
    std::optional<QPrinter> m_settings; ///< made on first use: asking for the printers can be slow
    QHash<QString, QPrinter::ColorMode> m_colourChosen; ///< under each printer's properties, by its name
};

} // namespace morvek

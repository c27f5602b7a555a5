#pragma once

#include "platform/output/printer.h"

class QWidget;

namespace morvek {

struct SaveRequest {
    QString title;
    QString typeName;
    QString extension;
    QString proposal;
    bool addsExtension = false;
};

/// A full path, or the empty text after a cancel. Asks before it returns the name of an existing file.
QString askForSaveFile(QWidget& owner, const SaveRequest& request);

/// Lets the user choose the current printer and its paper. False after a cancel.
bool setUpPrinter(QWidget& owner, Printer& printer);

/// Prints on the current printer. If that is a PDF file, asks before an earlier print is replaced.
void printOn(Printer& printer, const PrintJob& job);

} // namespace morvek

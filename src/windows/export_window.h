#pragma once

#include "platform/ui/form.h"
#include "platform/ui/map_control.h"

namespace morvek {

/// Asks for a file and writes the map into it as an enhanced metafile.
void exportAsMetafile(QWidget& owner, const MapControl& map);

/// Writes the map as a Windows bitmap.
class FormMorvek1600Jpeg : public Form {
public:
    FormMorvek1600Jpeg(QWidget* owner, const MapControl& map);

private:
    void chooseFile();

    QString m_file; ///< what the dialog returned last; empty after a cancel

    Button btnFile{this, "btnFile", {0, 0, 4650, 330}, "Verzeichnis wählen", Weight::Bold};
    TextBox txtFile{this, "txtFile", {0, 360, 4620, 330}};
    Button btnOK{this, "btnOK", {0, 1800, 3255, 435}, "Karte in Bmp-Datei umwandeln", Weight::Bold};
    Button cmdCancel{this, "cmdCancel", {3360, 1800, 1305, 435}, "Abbrechen", Weight::Bold};
};

} // namespace morvek

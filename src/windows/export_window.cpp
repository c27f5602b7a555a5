/*
 * Writes the map to a picture file in one of two ways. The metafile is written as soon as a file
 * is chosen; the bitmap form first takes a file and then shows the button that writes it.
 */
#include "windows/export_window.h"

#include "platform/ui/dialogs.h"

namespace morvek {
namespace {

constexpr double ExportScale = 2.0;

} // namespace

void exportAsMetafile(QWidget& owner, const MapControl& map)
{
    const QString file = askForSaveFile(owner, {.typeName = "Exhanced Metafile (*.emf",
                                                .extension = "emf",
                                                .proposal = "map1.emf",
                                                .addsExtension = true});
    if (!file.isEmpty())
        map.ExportMetafile(file, ExportScale);
}

FormMorvek1600Jpeg::FormMorvek1600Jpeg(QWidget* owner, const MapControl& map)
    : Form(owner, "formMorvek1600Jpeg", "In Bmp umwandeln")
{
    setFixedSize(clientSize(4680_twips, 2295_twips));
    txtFile.setReadOnly(true);
    txtFile.hide();
    btnOK.hide();

    onClick(btnFile, [this] { chooseFile(); });
    onClick(cmdCancel, [this] { close(); });
    // The map is held by reference and must outlive the form.
    onClick(btnOK, [this, &map] {
        // Needed because the button stays visible once shown: choosing a file and then cancelling
        // a second choice leaves m_file empty.
        if (m_file.isEmpty())
            return;
        map.ExportBitmap(m_file, ExportScale);
        close();
    });
}

void FormMorvek1600Jpeg::chooseFile()
{
    m_file = askForSaveFile(*this, {"Export Bmp", "Windows Bitmap (*.bmp)", "bmp", "untitled.bmp"});
    if (m_file.isEmpty())
        return;
    txtFile.setText(m_file);
    txtFile.show();
    btnOK.show();
}

} // namespace morvek

/*
 * Draws a map picture into an image or a metafile and writes the result to a path. Each file is
 * complete in memory before `writeFile` gets it, so a failed encoding leaves the path alone.
 */
#include "platform/output/export.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/output/metafile.h"

#include <QBuffer>
#include <QPainter>

namespace morvek {

QImage imageOf(const MapPicture& map, QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    QPainter painter(&image);
    map.draw(painter, image.rect());
    return image;
}

void writeBitmap(const MapPicture& map, const QString& path, QSize pixels)
{
    QBuffer bitmap;
    if (!imageOf(map, pixels).save(&bitmap, "BMP"))
        throw Error::writing(path, "Für das Bild reicht der Arbeitsspeicher nicht.");
    writeFile(path, bitmap.data());
}

void writeMetafile(const MapPicture& map, const QString& path, double scale)
{
    // At scale 2, a design 6000 twips wide with an aspect of 1.5 becomes 12000 by 8000.
    const QSizeF size = QSizeF(1, 1 / map.aspect()) * (scale * map.designWidth).count;
    Metafile metafile(size.toSize());
    QPainter painter(&metafile);
    map.draw(painter, QRectF({}, size));
    // Ending the painter adds the closing record, which `bytes` needs.
    painter.end();
    writeFile(path, metafile.bytes());
}

} // namespace morvek

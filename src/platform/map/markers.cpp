#include "platform/map/markers.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace morvek {
namespace {

/// A triangle looks as large as a square when its side is this much longer.
constexpr double TriangleSide = 1.3;

/// A symbol in device units.
struct Marker {
    MapSymbol symbol;
    double size;
    double outline;

    Marker(const MapSymbol& symbol, const ViewTransform& view)
        : symbol(symbol), size(view.toDevice(symbol.Size * SymbolUnit)),
          // Thinner on small markers, which would otherwise be all outline.
          outline(symbol.Outline ? std::min(0.7 * view.toDevice(SymbolUnit), (size - 1) / 9) : 0)
    {
    }

    void draw(QPainter& painter, QPointF centre) const
    {
        painter.setBrush(QColor(symbol.Color));
        painter.setPen(outline > 0 ? QPen(QColor(symbol.OutlineColor), outline, Qt::SolidLine, Qt::FlatCap,
                                          Qt::MiterJoin)
                                   : QPen(Qt::NoPen));
        switch (symbol.SymbolStyle) {
        case MarkerForm::Kreis:
            return painter.drawEllipse(centre, size / 2, size / 2);
        case MarkerForm::Quadrat: {
            const QPointF corner = QPointF(1, 1) * (size - std::max(0.0, outline)) / 2;
            return painter.drawRect(QRectF(centre - corner, centre + corner));
        }
        case MarkerForm::Dreieck: {
            const double half = TriangleSide * size / 2;
            const double foot = half / std::sqrt(3.0);
            const QPointF corners[] = {centre + QPointF(0, -2 * foot), centre + QPointF(half, foot),
                                       centre + QPointF(-half, foot)};
            return painter.drawPolygon(corners, 3);
        }
        }
    }
};

/// A marker as pixels, and where they lie from the pixel that holds its point.
struct Stamp {
    QImage image;
    QPoint offset;

    explicit Stamp(Marker marker)
    {
        // A square stays sharp: its edges fall on the edges of pixels.
        double centre = 0.5;
        if (marker.symbol.SymbolStyle == MarkerForm::Quadrat) {
            marker.size = std::max(1.0, std::round(marker.size));
            centre = std::fmod(marker.size, 2) / 2;
        }
        const int reach = int(marker.size + marker.outline) + 1;
        const QSize size(2 * reach + 1, 2 * reach + 1);

        // Drawn large and then reduced, because Qt smears a line that is thinner than a pixel.
        constexpr int Enlargement = 4;
        QImage large(size * Enlargement, QImage::Format_ARGB32_Premultiplied);
        large.fill(Qt::transparent);
        QPainter painter(&large);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(Enlargement, Enlargement);
        marker.draw(painter, {reach + centre, reach + centre});
        painter.end();
        const QImage sheet = large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        QRect inked;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                if (qAlpha(sheet.pixel(x, y)) > 0)
                    inked |= QRect(x, y, 1, 1);
        image = sheet.copy(inked);
        offset = inked.topLeft() - QPoint(reach, reach);
    }
};

} // namespace

void drawMarkers(QPainter& painter, const ViewTransform& view, const std::vector<Site>& sites,
                 const Symbology& symbology)
{
    const std::vector<MapSymbol>& symbols = symbology.symbols;
    const int largest = std::ranges::max(symbols, {}, &MapSymbol::Size).Size;
    const MapRectangle seen = view.extent(largest * SymbolUnit);
    const bool stamping = painter.device()->devType() == QInternal::Image;
    std::vector<std::optional<Stamp>> stamps(symbols.size());

    for (const Site& site : sites) {
        if (!seen.contains(site.point))
            continue;
        const size_t index = symbology.indexOf(site.record);
        if (symbols[index].Size == 0)
            continue;
        const QPointF centre = view.toDevice(site.point);
        if (stamping) {
            std::optional<Stamp>& stamp = stamps[index];
            if (!stamp)
                stamp.emplace(Marker(symbols[index], view));
            painter.drawImage(QPoint(qFloor(centre.x()), qFloor(centre.y())) + stamp->offset, stamp->image);
        } else {
            Marker(symbols[index], view).draw(painter, centre);
        }
    }
}

} // namespace morvek

#include "platform/map/markers.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <map>
#include <ranges>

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
          outline(symbol.Outline ? std::min(0.7 * view.toDevice(SymbolUnit), std::max(0.0, size - 1) / 9) : 0)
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
            const QPointF corner = QPointF(1, 1) * (size - outline) / 2;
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
        const int reach = int(TriangleSide * marker.size / std::sqrt(3.0) + marker.outline) + 1;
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

/// Stamps are kept for good: the program knows only so many symbols, and draws them at two or three scales.
const Stamp& stampOf(const Marker& marker)
{
    static std::map<std::pair<MapSymbol, double>, Stamp> stamps;
    return stamps.try_emplace({marker.symbol, marker.size}, marker).first->second;
}

/// Where markers lie on an image. In a crowded town most are wholly hidden by a later one of the same form
/// and size on the same pixel, and need not be drawn.
class Cover {
public:
    Cover(QSize image, const std::vector<MapSymbol>& symbols)
        : m_area({}, image), m_taken(size_t(image.width()) * size_t(image.height()))
    {
        std::map<std::pair<MarkerForm, int>, size_t> shapes;
        for (const MapSymbol& symbol : symbols) {
            const size_t shape =
                shapes.try_emplace({symbol.SymbolStyle, symbol.Size}, shapes.size()).first->second;
            m_bitOfSymbol.push_back(shape < 8 ? 1U << shape : 0);
        }
    }

    /// False if such a marker lies there already.
    bool add(QPoint pixel, size_t symbol)
    {
        if (!m_area.contains(pixel))
            return true;
        std::uint8_t& taken = m_taken[size_t(pixel.y() * m_area.width() + pixel.x())];
        return !(std::exchange(taken, taken | m_bitOfSymbol[symbol]) & m_bitOfSymbol[symbol]);
    }

private:
    QRect m_area;
    std::vector<std::uint8_t> m_taken; ///< by pixel, a bit for each shape
    std::vector<std::uint8_t> m_bitOfSymbol;
};

/// Gives the centre and the symbol's index of each marker that reaches into the view.
template <class Iterator, class Visitor>
void forEachMarker(Iterator site, Iterator end, const ViewTransform& view, const Symbology& symbology,
                   Visitor visit)
{
    const int largest = std::ranges::max(symbology.symbols, {}, &MapSymbol::Size).Size;
    const MapRectangle seen = view.extent(largest * SymbolUnit);
    for (; site != end; ++site)
        if (seen.contains(site->point))
            if (const size_t symbol = symbology.indexOf(site->record); symbology.symbols[symbol].Size > 0)
                visit(view.toDevice(site->point), symbol);
}

void stampMarkers(QPainter& painter, const ViewTransform& view, const std::vector<Site>& sites,
                  const Symbology& symbology)
{
    Cover cover({painter.device()->width(), painter.device()->height()}, symbology.symbols);
    std::vector<std::pair<QPoint, size_t>> topDown;
    forEachMarker(sites.rbegin(), sites.rend(), view, symbology, [&](QPointF centre, size_t symbol) {
        const QPoint pixel(qFloor(centre.x()), qFloor(centre.y()));
        if (cover.add(pixel, symbol))
            topDown.emplace_back(pixel, symbol);
    });

    std::vector<const Stamp*> stamps(symbology.symbols.size());
    for (const auto& [pixel, symbol] : topDown | std::views::reverse) {
        const Stamp*& stamp = stamps[symbol];
        if (!stamp)
            stamp = &stampOf({symbology.symbols[symbol], view});
        painter.drawImage(pixel + stamp->offset, stamp->image);
    }
}

} // namespace

void drawMarkers(QPainter& painter, const ViewTransform& view, const std::vector<Site>& sites,
                 const Symbology& symbology)
{
    if (painter.device()->devType() == QInternal::Image)
        return stampMarkers(painter, view, sites, symbology);
    forEachMarker(sites.begin(), sites.end(), view, symbology, [&](QPointF centre, size_t symbol) {
        Marker(symbology.symbols[symbol], view).draw(painter, centre);
    });
}

} // namespace morvek

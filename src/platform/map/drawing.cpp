/*
 * Paints the visible layers of a map and then its labels. For lines and polygons, drawLayer picks
 * a symbol per record and hands the figure to drawLine or drawPolygon, which clip in map
 * coordinates before converting to device units; point layers go to drawMarkers whole. The
 * clipping window is slightly larger than the view, so the edges that clipRing adds along its
 * border stay out of sight.
 */
#include "platform/map/drawing.h"

#include "platform/map/clipping.h"
#include "platform/map/markers.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace morvek {
namespace {

/// Figures are cut off this far outside the view: out of sight, and near enough for any device's coordinates.
constexpr Twips ClipMargin = 150_twips;

QPolygonF toDevice(const Polyline& line, const ViewTransform& view)
{
    QPolygonF points;
    points.reserve(qsizetype(line.size()));
    for (const MapPoint point : line)
        points << view.toDevice(point);
    return points;
}

/// A whole number of device units wide; on a screen Qt draws lines of one pixel many times faster.
QPen penOf(Colour colour, Twips width, const ViewTransform& view)
{
    // Rounded down but never below one: 2.7 units become 2, and 0.4 become 1.
    return {QColor(colour), std::max(1.0, std::floor(view.toDevice(width))), Qt::SolidLine, Qt::FlatCap,
            Qt::RoundJoin};
}

void drawLine(QPainter& painter, const ViewTransform& view, const Figure& line, const MapSymbol& symbol)
{
    painter.setPen(penOf(symbol.Color, symbol.Size * SymbolUnit, view));
    for (const Polyline& part : line.parts)
        for (const Polyline& stretch : clipLine(part, view.extent(ClipMargin)))
            painter.drawPolyline(toDevice(stretch, view));
}

void drawPolygon(QPainter& painter, const ViewTransform& view, const Figure& polygon, const MapSymbol& symbol)
{
    const MapRectangle window = view.extent(ClipMargin);
    QPainterPath rings;
    for (const Polyline& ring : polygon.parts) {
        // All rings share one path, whose default odd-even fill leaves an inner ring as a hole. A
        // polygon wholly inside the window skips clipping.
        rings.addPolygon(toDevice(window.contains(polygon.bounds) ? ring : clipRing(ring, window), view));
        rings.closeSubpath();
    }
    painter.setBrush(QColor(symbol.Color));
    painter.setPen(symbol.Outline ? penOf(symbol.OutlineColor, 0.6 * SymbolUnit, view) : QPen(Qt::NoPen));
    painter.drawPath(rings);
}

void drawLayer(QPainter& painter, const ViewTransform& view, const ShapeLayer& layer)
{
    const Symbology symbology = symbologyOf(layer);
    const DataSet& data = *layer.data;
    if (data.shapeType() == ShapeType::Point)
        return drawMarkers(painter, view, data.sites(), symbology);

    const MapRectangle window = view.extent(ClipMargin);
    const auto draw = data.shapeType() == ShapeType::Line ? drawLine : drawPolygon;
    for (const Figure& figure : data.figures()) {
        const MapSymbol& symbol = symbology.symbols[symbology.indexOf(figure.record)];
        // A size of zero hides a figure, polygons included.
        if (symbol.Size > 0 && window.intersects(figure.bounds))
            draw(painter, view, figure, symbol);
    }
}

} // namespace

void drawMap(QPainter& painter, const ViewTransform& view, const MapLayerList& layers,
             const LabelPlacement& labels)
{
    painter.setClipRect(view.area());
    painter.fillRect(view.area(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // Index 0 is the top layer, so it is painted last.
    for (int index = layers.size() - 1; index >= 0; --index)
        if (layers.LayerAt(index).Visible)
            drawLayer(painter, view, layers.LayerAt(index));
    labels.draw(painter, view);
}

void MapPicture::draw(QPainter& painter, const QRectF& area) const
{
    const ViewTransform view(extent, area, designWidth);
    // Stored labels are scaled to this view; a fresh placement is a temporary that lives until
    // drawMap returns.
    if (labels)
        drawMap(painter, view, layers, *labels);
    else
        drawMap(painter, view, layers, LabelPlacement(view, layers));
}

} // namespace morvek

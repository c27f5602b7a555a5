#include "platform/map/labels.h"

#include "platform/map/clipping.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace morvek {
namespace {

/// Which parts of the map are taken by labels, on a coarse grid.
class FreeSpace {
public:
    explicit FreeSpace(const ViewTransform& view)
        : m_area(view.area()), m_cell(std::max(view.toDevice(45_twips), m_area.height() / 1000)),
          m_columns(int(m_area.width() / m_cell) + 1),
          m_taken(size_t(m_columns) * size_t(m_area.height() / m_cell + 1))
    {
    }

    /// False for a box that is not wholly on the map.
    bool isFree(const QRectF& box) const
    {
        if (!m_area.contains(box))
            return false;
        const QRect cells = cellsOf(box);
        for (int row = cells.top(); row <= cells.bottom(); ++row) {
            const auto first = m_taken.begin() + row * m_columns + cells.left();
            if (std::find(first, first + cells.width(), true) != first + cells.width())
                return false;
        }
        return true;
    }

    void take(const QRectF& box)
    {
        const QRect cells = cellsOf(box);
        for (int row = cells.top(); row <= cells.bottom(); ++row)
            std::fill_n(m_taken.begin() + row * m_columns + cells.left(), cells.width(), true);
    }

private:
    QRect cellsOf(const QRectF& box) const
    {
        const auto cellOf = [&](QPointF point) {
            const QPointF cell = (point - m_area.topLeft()) / m_cell;
            return QPoint(int(cell.x()), int(cell.y()));
        };
        return {cellOf(box.topLeft()), cellOf(box.bottomRight())};
    }

    QRectF m_area;
    double m_cell;
    int m_columns;
    std::vector<char> m_taken;
};

/// A line in device units, walked by its length.
class Course {
public:
    Course(const Polyline& line, const ViewTransform& view)
    {
        for (const MapPoint point : line) {
            const QPointF next = view.toDevice(point);
            m_walked.push_back(m_points.empty() ? 0 : length() + QLineF(m_points.back(), next).length());
            m_points.push_back(next);
        }
    }

    double length() const { return m_walked.back(); }

    QPointF at(double distance) const
    {
        const auto next = std::ranges::upper_bound(m_walked, std::max(0.0, distance));
        if (next == m_walked.end())
            return m_points.back();
        const size_t i = size_t(next - m_walked.begin());
        const double t = (std::max(0.0, distance) - m_walked[i - 1]) / (m_walked[i] - m_walked[i - 1]);
        return QLineF(m_points[i - 1], m_points[i]).pointAt(t);
    }

private:
    std::vector<QPointF> m_points;
    std::vector<double> m_walked;
};

QFont fontOf(const LabelFont& wanted, const ViewTransform& view)
{
    QFont font(Typeface);
    font.setPixelSize(std::max(1, qRound(view.toDevice(fromPoints(wanted.Size)))));
    font.setBold(wanted.Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// Writes the labels of one layer.
class LabelWriter {
public:
    LabelWriter(QPainter& painter, const ViewTransform& view, FreeSpace& space, const Column& texts,
                const LabelFont& font)
        : m_painter(painter), m_view(view), m_space(space), m_texts(texts), m_font(fontOf(font, view)),
          m_metrics(m_font, painter.device()), m_height(m_font.pixelSize()), m_widths(texts.values.size())
    {
        painter.setFont(m_font);
        painter.setPen(QColor(0x202020_bgr));
    }

    /// To the right of a marker that reaches `clearance` from `point`.
    void writeBeside(MapPoint point, RecordIndex record, double clearance)
    {
        const QPointF anchor = m_view.toDevice(point);
        const double air = m_height / 4;
        QRectF box(anchor - QPointF(clearance + air, m_height / 2 + air),
                   QSizeF(m_height, m_height + 2 * air));
        // Most labels of a crowded map fail here, before their text is measured.
        if (!m_space.isFree(box) || widthOf(record) == 0)
            return;
        box.setRight(anchor.x() + clearance + widthOf(record) + 2 * air);
        if (!m_space.isFree(box))
            return;
        m_space.take(box);
        write(record, anchor + QPointF(clearance + air, 0), 0);
    }

    /// On the part of the line that is seen, as near to its middle as there is a free and straight stretch.
    void writeAlong(const Figure& line)
    {
        for (const Polyline& part : line.parts)
            for (const Polyline& stretch : clipLine(part, m_view.extent())) {
                const Course course(stretch, m_view);
                for (const double share : {0.5, 0.35, 0.65, 0.2, 0.8})
                    if (writeAround(course, share * course.length(), line.record))
                        return;
            }
    }

private:
    bool writeAround(const Course& course, double middle, RecordIndex record)
    {
        const double width = widthOf(record);
        const double overhang = m_height / 2;
        if (width == 0 || std::min(middle, course.length() - middle) + overhang < width / 2)
            return false;

        QLineF axis(course.at(middle - width / 2), course.at(middle + width / 2));
        if (axis.isNull() || QLineF(axis.center(), course.at(middle)).length() > m_height / 3)
            return false;
        if (axis.dx() < 0)
            axis = {axis.p2(), axis.p1()};
        const QPointF centre = axis.center();
        axis.setLength(width);
        axis.translate(centre - axis.center());

        // A slanted label takes a chain of squares.
        std::vector<QRectF> chain;
        const QPointF corner(0.6 * m_height, 0.6 * m_height);
        const int links = int(3 * width / m_height) + 1;
        for (int i = 0; i <= links; ++i) {
            const QPointF link = axis.pointAt(double(i) / links);
            if (!m_space.isFree(chain.emplace_back(link - corner, link + corner)))
                return false;
        }
        for (const QRectF& link : chain)
            m_space.take(link);
        write(record, axis.p1(), -axis.angle());
        return true;
    }

    /// `start` is level with the middle of the letters. A pale plate keeps them legible on any ground.
    void write(RecordIndex record, QPointF start, double degrees)
    {
        m_painter.setTransform(QTransform::fromTranslate(start.x(), start.y()).rotate(degrees));
        m_painter.fillRect(QRectF(-m_height / 10, -m_height / 2, widthOf(record) + m_height / 5, m_height),
                           QColor(255, 255, 255, 190));
        m_painter.drawText(QPointF(0, 0.3 * m_height), m_texts[record].text);
        m_painter.resetTransform();
    }

    double widthOf(RecordIndex record)
    {
        std::optional<double>& width = m_widths[m_texts.valueIndexOf[record]];
        if (!width)
            width = m_metrics.horizontalAdvance(m_texts[record].text);
        return *width;
    }

    QPainter& m_painter;
    const ViewTransform& m_view;
    FreeSpace& m_space;
    const Column& m_texts;
    QFont m_font;
    QFontMetricsF m_metrics;
    double m_height;
    std::vector<std::optional<double>> m_widths; ///< by distinct text
};

} // namespace

void drawLabels(QPainter& painter, const ViewTransform& view, const MapLayerList& layers,
                std::span<const MapRectangle> covered)
{
    FreeSpace space(view);
    for (const MapRectangle& place : covered) {
        const QRectF box = QRectF(view.toDevice(MapPoint{place.left, place.top}),
                                  view.toDevice(MapPoint{place.right, place.bottom})) &
                           view.area();
        if (!box.isEmpty())
            space.take(box);
    }
    const MapRectangle seen = view.extent();

    // From the bottom up, so that the few street names find room before the many surnames.
    for (int index = layers.size() - 1; index >= 0; --index) {
        const ShapeLayer& layer = layers.LayerAt(index);
        const auto* renderer = std::get_if<LabelRenderer>(&layer.renderer);
        const Column* texts =
            layer.Visible && renderer ? layer.data->Records().column(renderer->Field) : nullptr;
        if (!texts)
            continue;

        LabelWriter writer(painter, view, space, *texts, renderer->TextSymbol);
        const double clearance = view.toDevice(layer.Symbol.Size * SymbolUnit) / 2;
        for (const Site& site : layer.data->sites())
            if (seen.contains(site.point))
                writer.writeBeside(site.point, site.record, clearance);
        for (const Figure& figure : layer.data->figures()) {
            if (!seen.intersects(figure.bounds))
                continue;
            if (layer.data->shapeType() == ShapeType::Line)
                writer.writeAlong(figure);
            else
                writer.writeBeside(figure.bounds.centre(), figure.record, 0);
        }
    }
}

} // namespace morvek

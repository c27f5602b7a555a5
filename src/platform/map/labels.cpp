/*
 * Finds room for map labels and later paints them at any scale. For each labelled layer a
 * LabelWriter proposes places, asks the shared FreeSpace grid whether they are empty and, on
 * success, marks them taken and appends a Label. Positions are kept in map coordinates and sizes
 * divided by the placing device's unitsPerMetre, so draw can repeat the arrangement on another
 * device. Earlier labels win over later ones, so the order of layers and figures decides who gets
 * space.
 */
#include "platform/map/labels.h"

#include "platform/map/clipping.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace morvek {
namespace {

using Label = LabelPlacement::Label;

/// Which parts of the map are taken by labels, on a coarse grid.
class FreeSpace {
public:
    // The extra row and column catch a box that touches the far edges: in an area 100 wide with
    // cells of 10, x = 100 falls in column 10, the eleventh.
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

    /// By a label.
    void take(const QRectF& box)
    {
        block(box);
        m_labels.push_back(box);
    }

    /// By something other than a label.
    void block(const QRectF& box)
    {
        // The box must already lie within the area, as its cells index m_taken directly; covered
        // places are cut to the area before they come here.
        const QRect cells = cellsOf(box);
        for (int row = cells.top(); row <= cells.bottom(); ++row)
            std::fill_n(m_taken.begin() + row * m_columns + cells.left(), cells.width(), true);
    }

    const std::vector<QRectF>& takenByLabels() const { return m_labels; }

private:
    // A cell that the box merely touches counts as a whole, and both corner cells are included:
    // with cells of 10, a box from 12 to 31 spans cells 1 to 3.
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
    std::vector<QRectF> m_labels;
};

/// A line in device units, walked by its length.
class Course {
public:
    Course(const Polyline& line, const ViewTransform& view)
    {
        for (const MapPoint point : line) {
            const QPointF next = view.toDevice(point);
            // Stores each point's distance from the start, so (0,0), (3,4), (3,10) give 0, 5, 11.
            // The distance goes in before the point, while m_points.back() is still the previous
            // one.
            m_walked.push_back(m_points.empty() ? 0 : length() + QLineF(m_points.back(), next).length());
            m_points.push_back(next);
        }
    }

    double length() const { return m_walked.back(); }

    QPointF at(double distance) const
    {
        // Searching for a strictly greater distance skips repeated points, so the divisor below is
        // above zero. For 0, 5, 11 and a distance of 8, i is 2 and t is 3 / 6. Distances beyond
        // either end give the end point.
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

/// Places the labels of one layer, in the units of the device that they are placed for.
class LabelWriter {
public:
    LabelWriter(const ViewTransform& view, FreeSpace& space, std::vector<Label>& labels, const Column& texts,
                const QFont& font, size_t fontIndex)
        : m_view(view), m_space(space), m_labels(labels), m_texts(texts), m_metrics(font),
          m_height(font.pixelSize()), m_font(fontIndex), m_widths(texts.values.size())
    {
    }

    /// To the right of a marker that reaches `clearance` from `point`.
    bool writeBeside(MapPoint point, RecordIndex record, double clearance)
    {
        // The box starts left of the point to cover the marker too. With height 12, clearance 4
        // and air 3 it first spans x - 7 to x + 5; a text 30 wide then stretches it to x + 40,
        // with the letters from x + 7 to x + 37.
        const QPointF anchor = m_view.toDevice(point);
        const double air = m_height / 4;
        QRectF box(anchor - QPointF(clearance + air, m_height / 2 + air),
                   QSizeF(m_height, m_height + 2 * air));
        // Most labels of a crowded map fail here, before their text is measured.
        if (!m_space.isFree(box) || widthOf(record) == 0)
            return false;
        box.setRight(anchor.x() + clearance + widthOf(record) + 2 * air);
        if (!m_space.isFree(box))
            return false;
        m_space.take(box);
        write(record, anchor + QPointF(clearance + air, 0), 0);
        return true;
    }

    /// On the part of the line that is seen, as near to its middle as there is a free and straight stretch.
    bool writeAlong(const Figure& line)
    {
        for (const Polyline& part : line.parts)
            for (const Polyline& stretch : clipLine(part, m_view.extent())) {
                const Course course(stretch, m_view);
                for (const double share : {0.5, 0.35, 0.65, 0.2, 0.8})
                    if (writeAround(course, share * course.length(), line.record))
                        return true;
            }
        return false;
    }

private:
    bool writeAround(const Course& course, double middle, RecordIndex record)
    {
        const double width = widthOf(record);
        const double overhang = m_height / 2;
        // The text may stick out past either end by half its height: with height 10 and width 60,
        // the middle must be at least 25 from both ends.
        if (width == 0 || std::min(middle, course.length() - middle) + overhang < width / 2)
            return false;

        QLineF axis(course.at(middle - width / 2), course.at(middle + width / 2));
        // Straight enough means that the chord's middle lies within a third of the letter height
        // of the course. A null chord has no direction to lay text on.
        if (axis.isNull() || QLineF(axis.center(), course.at(middle)).length() > m_height / 3)
            return false;
        if (axis.dx() < 0)
            axis = {axis.p2(), axis.p1()};
        const QPointF centre = axis.center();
        // On a bend or near an end the chord is shorter than the text. setLength keeps the first
        // point fixed, so the line is then moved back to its old centre.
        axis.setLength(width);
        axis.translate(centre - axis.center());

        // A slanted label takes a chain of squares.
        std::vector<QRectF> chain;
        const QPointF corner(0.6 * m_height, 0.6 * m_height);
        // Neighbours lie less than a third of the height apart, well within squares 1.2 heights
        // wide, so the chain has no gaps: height 10 and width 60 give 19 steps and 20 squares.
        const int links = int(3 * width / m_height) + 1;
        for (int i = 0; i <= links; ++i) {
            const QPointF link = axis.pointAt(double(i) / links);
            if (!m_space.isFree(chain.emplace_back(link - corner, link + corner)))
                return false;
        }
        // Taken only once all are free: the squares overlap and would block one another, and a
        // refused place must leave the grid as it was.
        for (const QRectF& link : chain)
            m_space.take(link);
        // QLineF counts angles counter-clockwise, the painter's rotation clockwise.
        write(record, axis.p1(), -axis.angle());
        return true;
    }

    /// `start` is level with the middle of the letters.
    void write(RecordIndex record, QPointF start, double degrees)
    {
        // The drop to the baseline is turned with the text, so it stays square to a slanted one.
        const QPointF baseline = start + QTransform().rotate(degrees).map(QPointF(0, 0.3 * m_height));
        const double perMetre = m_view.unitsPerMetre();
        m_labels.push_back({m_texts[record].text, m_view.toMap(baseline), degrees, widthOf(record) / perMetre,
                            m_height / perMetre, m_font});
    }

    double widthOf(RecordIndex record)
    {
        // Measured once per distinct text. The optional tells a text not yet measured from one
        // that is zero wide.
        std::optional<double>& width = m_widths[m_texts.valueIndexOf[record]];
        if (!width)
            width = m_metrics.horizontalAdvance(m_texts[record].text);
        return *width;
    }

    const ViewTransform& m_view;
    FreeSpace& m_space;
    std::vector<Label>& m_labels;
    const Column& m_texts;
    QFontMetricsF m_metrics;
    double m_height;
    size_t m_font;
    std::vector<std::optional<double>> m_widths; ///< by distinct text
};

} // namespace

LabelPlacement::LabelPlacement(const ViewTransform& view, const MapLayerList& layers,
                               std::span<const MapRectangle> covered, For device)
    : m_unitsPerMetre(view.unitsPerMetre())
{
    struct Labelled {
        const ShapeLayer& layer;
        const Column& texts;
    };
    std::vector<Labelled> labelled;
    // From the bottom up, so that the few street names find room before the many surnames.
    for (int index = layers.size() - 1; index >= 0; --index) {
        const ShapeLayer& layer = layers.LayerAt(index);
        const auto* renderer = std::get_if<LabelRenderer>(&layer.renderer);
        const Column* texts =
            layer.Visible && renderer ? layer.data->Records().column(renderer->Field) : nullptr;
        if (!texts)
            continue;
        // Pushed in step with m_fonts, so one index serves both lists and ends up in the label.
        labelled.push_back({layer, *texts});
        m_fonts.push_back(fontOf(renderer->TextSymbol, view));
    }

    const MapRectangle seen = view.extent();
    std::vector<char> placed; ///< by site or figure, layer after layer, so that none is written twice
    const auto placeAll = [&](FreeSpace& space) {
        size_t next = 0;
        // Slots are numbered by call order, so both passes must offer the same things in the same
        // sequence. The first pass creates the slots; the second retries only those still false.
        const auto offer = [&](const auto& write) {
            if (next == placed.size())
                placed.push_back(false);
            if (!placed[next])
                placed[next] = write();
            ++next;
        };
        for (size_t font = 0; font < labelled.size(); ++font) {
            const ShapeLayer& layer = labelled[font].layer;
            LabelWriter writer(view, space, m_labels, labelled[font].texts, m_fonts[font], font);
            const double clearance = view.toDevice(layer.Symbol.Size * SymbolUnit) / 2;
            for (const Site& site : layer.data->sites())
                offer([&] {
                    return seen.contains(site.point) &&
                           writer.writeBeside(site.point, site.record, clearance);
                });
            for (const Figure& figure : layer.data->figures())
                offer([&] {
                    if (!seen.intersects(figure.bounds))
                        return false;
                    if (layer.data->shapeType() == ShapeType::Line)
                        return writer.writeAlong(figure);
                    return writer.writeBeside(figure.bounds.centre(), figure.record, 0);
                });
        }
    };

    FreeSpace screen(view);
    for (const MapRectangle& place : covered) {
        const QRectF box = QRectF(view.toDevice(MapPoint{place.left, place.top}),
                                  view.toDevice(MapPoint{place.right, place.bottom})) &
                           view.area();
        if (!box.isEmpty())
            screen.block(box);
    }
    placeAll(screen);
    // On paper the covered places are open. Labels already placed keep their spots in a fresh
    // grid, and only those left over are tried again, now with the covered places available.
    if (device == For::Paper && !covered.empty()) {
        FreeSpace paper(view);
        for (const QRectF& box : screen.takenByLabels())
            paper.take(box);
        placeAll(paper);
    }
}

void LabelPlacement::draw(QPainter& painter, const ViewTransform& view) const
{
    // Placed at 4000 units per metre and drawn at 12000, a label is painted three times as large.
    const double scale = view.unitsPerMetre() / m_unitsPerMetre;
    painter.setPen(QColor(0x202020_bgr));
    std::optional<size_t> font;
    for (const Label& label : m_labels) {
        if (label.font != font)
            painter.setFont(m_fonts[*(font = label.font)]);
        // In the units of the device that the labels were placed for. A pale plate keeps them legible on any
        // ground.
        const double height = label.height * m_unitsPerMetre;
        const QPointF start = view.toDevice(label.start);
        // Replaces the painter's transform. The steps apply to the letters in reverse order:
        // scaled, rotated, then moved to the start.
        painter.setTransform(
            QTransform::fromTranslate(start.x(), start.y()).rotate(label.degrees).scale(scale, scale));
        painter.fillRect(
            QRectF(-height / 10, -0.8 * height, label.width * m_unitsPerMetre + height / 5, height),
            QColor(255, 255, 255, 190));
        painter.drawText(QPointF(), label.text);
    }
    painter.resetTransform();
}

} // namespace morvek

/*
 * Does plane geometry on convex polygons that run counterclockwise with y pointing up, so that the
 * inside lies to the left of each edge. Cutting, insetting and chords rest on one signed distance
 * from a line, positive on its left; a polygon that runs the other way would turn their results
 * inside out.
 */
#include "sample_town/convex.h"

#include <QtMath>

namespace morvek::sample {
namespace {

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

} // namespace

QLineF edgeOf(const QPolygonF& polygon, qsizetype index)
{
    return {polygon[index], polygon[(index + 1) % polygon.size()]};
}

QLineF longestEdge(const QPolygonF& polygon)
{
    QLineF longest;
    for (qsizetype i = 0; i < polygon.size(); ++i)
        if (edgeOf(polygon, i).length() > longest.length())
            longest = edgeOf(polygon, i);
    return longest;
}

double areaOf(const QPolygonF& polygon)
{
    double twice = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i)
        twice += cross(polygon[i], edgeOf(polygon, i).p2());
    // Positive for counterclockwise corners: (0,0), (1,0), (1,1), (0,1) sum to 2, an area of 1.
    return twice / 2;
}

QPointF centreOf(const QPolygonF& polygon)
{
    QPointF sum;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QLineF edge = edgeOf(polygon, i);
        sum += (edge.p1() + edge.p2()) * cross(edge.p1(), edge.p2());
    }
    return sum / (6 * areaOf(polygon));
}

QPointF heading(double degrees)
{
    return {std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees))};
}

double degreesOf(const QLineF& line)
{
    return qRadiansToDegrees(std::atan2(line.dy(), line.dx()));
}

double leftOf(const QLineF& line, QPointF point)
{
    return cross(line.p2() - line.p1(), point - line.p1()) / line.length();
}

QPolygonF keepLeft(const QPolygonF& polygon, const QLineF& line, double gap)
{
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QLineF edge = edgeOf(polygon, i);
        const double from = leftOf(line, edge.p1()) - gap;
        const double to = leftOf(line, edge.p2()) - gap;
        if (from >= 0)
            kept << edge.p1();
        // A corner on the line is kept by the branch above, so this adds a point for a true
        // crossing alone: distances 3 and -1 cut the edge at 3/4.
        if (std::min(from, to) < 0 && std::max(from, to) > 1e-6)
            kept << edge.pointAt(from / (from - to));
    }
    return kept;
}

QPolygonF keepRight(const QPolygonF& polygon, const QLineF& line, double gap)
{
    return keepLeft(polygon, {line.p2(), line.p1()}, gap);
}

QLineF chordOf(const QPolygonF& polygon, const QLineF& line)
{
    double first = -HUGE_VAL, last = HUGE_VAL;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const double start = leftOf(edgeOf(polygon, i), line.p1());
        const double gain = leftOf(edgeOf(polygon, i), line.p2()) - start;
        // Heading inwards across an edge bounds the start, heading outwards the end; the latest
        // entry and the earliest exit remain.
        if (gain > 0)
            first = std::max(first, -start / gain);
        else if (gain < 0)
            last = std::min(last, -start / gain);
    }
    return {line.pointAt(first), line.pointAt(last)};
}

QPolygonF inset(const QPolygonF& polygon, double distance)
{
    // The cuts follow the edges of the untouched polygon, as the inner one changes its corners on
    // the way. Too large a distance leaves it empty.
    QPolygonF inner = polygon;
    for (qsizetype i = 0; i < polygon.size(); ++i)
        inner = keepLeft(inner, edgeOf(polygon, i), distance);
    return inner;
}

QPolygonF circle(QPointF centre, double radius, int corners)
{
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i)
        polygon << centre + radius * heading(360.0 * i / corners);
    return polygon;
}

QPolygonF rounded(const QPolygonF& points, bool closed, int passes)
{
    if (passes == 0)
        return points;
    QPolygonF cut;
    // Two points per edge replace the corners, so a closed square has 8 points after one pass and
    // 16 after two. An open line has no edge from last to first.
    for (qsizetype i = 0; i < points.size() - !closed; ++i)
        cut << edgeOf(points, i).pointAt(0.25) << edgeOf(points, i).pointAt(0.75);
    if (!closed) {
        cut.first() = points.first();
        cut.last() = points.last();
    }
    return rounded(cut, closed, passes - 1);
}

} // namespace morvek::sample

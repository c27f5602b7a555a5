#pragma once

#include <QLineF>
#include <QPolygonF>

// Plane geometry for the town plan. Polygons are convex, open, and run counter-clockwise; y grows to the
// north.

namespace morvek::sample {

QLineF edgeOf(const QPolygonF& polygon, qsizetype index);
QLineF longestEdge(const QPolygonF& polygon);
double areaOf(const QPolygonF& polygon);
QPointF centreOf(const QPolygonF& polygon);

/// Of length 1, counter-clockwise from the east.
QPointF heading(double degrees);
double degreesOf(const QLineF& line);

/// The distance of `point` from the endless `line`; negative on its right.
double leftOf(const QLineF& line, QPointF point);

/// What lies at least `gap` to the left of the endless `line`.
QPolygonF keepLeft(const QPolygonF& polygon, const QLineF& line, double gap = 0);
QPolygonF keepRight(const QPolygonF& polygon, const QLineF& line, double gap = 0);

/// The piece of the endless `line` that lies within the polygon.
QLineF chordOf(const QPolygonF& polygon, const QLineF& line);

QPolygonF inset(const QPolygonF& polygon, double distance);
QPolygonF circle(QPointF centre, double radius, int corners = 20);

/// With its corners cut off. The ends of a line stay.
QPolygonF rounded(const QPolygonF& points, bool closed, int passes);

} // namespace morvek::sample

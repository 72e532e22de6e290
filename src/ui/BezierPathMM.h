#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>

#include <optional>

// A vector path as a list of drawing elements that, unlike QPainterPath,
// keeps quadratic curves and explicit closes: the form path data is read
// from and written to outside the widgets.
struct MMPathElement {
    enum Type { MoveTo, LineTo, QuadCurveTo, CurveTo, CloseSubpath };
    Type type;
    // One point for a move or line, control and end for a quadratic curve,
    // two controls and end for a cubic one, none for a close.
    QList<QPointF> points;

    bool operator==(const MMPathElement &other) const { return type == other.type && points == other.points; }
};
using MMPath = QList<MMPathElement>;

namespace BezierPathMM {

// The painter path's elements in order. A subpath that ends on its starting
// point (as QPainterPath::closeSubpath leaves it) ends with a close.
MMPath CGPathFromPath(const QPainterPath &path);
// Nothing for an empty path; otherwise the same elements with the last
// subpath closed when it was left open.
std::optional<MMPath> quartzPath(const QPainterPath &path);
// A painter path with the elements; a quadratic curve from P with control Q
// to E becomes the cubic with controls P + 2/3 (Q - P) and E + 2/3 (Q - E).
QPainterPath JNS_bezierPathWithCGPath(const MMPath &path);

} // namespace BezierPathMM

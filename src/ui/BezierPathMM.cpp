/*
 * Converts between QPainterPath and an element list that keeps quadratic curves and explicit
 * closes. CGPathFromPath walks the painter path's elements and folds each cubic's three stored
 * entries into one element. It turns a final line back to a subpath's start into a close.
 * quartzPath adds a close after an open final subpath. JNS_bezierPathWithCGPath rebuilds a painter
 * path and raises quadratic curves to cubics.
 */
#include "ui/BezierPathMM.h"

namespace BezierPathMM {

MMPath CGPathFromPath(const QPainterPath &path)
{
    MMPath result;
    QPointF subpathStart;
    int subpathFirst = -1; // index in result of the subpath's move
    auto closeIfReturned = [&] {
        // A subpath needs its move and at least two more elements before it is closed. So move
        // (0,0), line (10,0), line (0,0) ends in a close, while move (0,0) followed by a single
        // line back is left alone.
        if (subpathFirst < 0 || result.size() - subpathFirst < 3)
            return;
        MMPathElement &last = result.last();
        if (last.type == MMPathElement::LineTo && last.points.first() == subpathStart)
            last = MMPathElement{MMPathElement::CloseSubpath, {}};
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Each new move first settles the subpath before it; the call after the loop settles
            // the last one.
            closeIfReturned();
            subpathStart = QPointF(e.x, e.y);
            subpathFirst = int(result.size());
            result.append(MMPathElement{MMPathElement::MoveTo, {subpathStart}});
            break;
        case QPainterPath::LineToElement:
            result.append(MMPathElement{MMPathElement::LineTo, {QPointF(e.x, e.y)}});
            break;
        // QPainterPath stores a cubic as a first control and then two data entries, the second
        // control and the end point. All three are read here and skipped by i += 2.
        case QPainterPath::CurveToElement: {
            // If fewer than two entries follow, the elements gathered so far are returned.
            if (i + 2 >= path.elementCount())
                return result;
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            result.append(
                MMPathElement{MMPathElement::CurveTo, {QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(end.x, end.y)}});
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    closeIfReturned();
    return result;
}

std::optional<MMPath> quartzPath(const QPainterPath &path)
{
    if (path.elementCount() == 0)
        return std::nullopt;
    MMPath result = CGPathFromPath(path);
    const MMPathElement::Type last = result.last().type;
    // A path ending on a move or a close is left as it is.
    if (last == MMPathElement::LineTo || last == MMPathElement::CurveTo || last == MMPathElement::QuadCurveTo)
        result.append(MMPathElement{MMPathElement::CloseSubpath, {}});
    return result;
}

QPainterPath JNS_bezierPathWithCGPath(const MMPath &path)
{
    QPainterPath result;
    for (const MMPathElement &e : path) {
        switch (e.type) {
        case MMPathElement::MoveTo:
            // QList::value gives a default point, (0,0), when an element has fewer points than its
            // type needs.
            result.moveTo(e.points.value(0));
            break;
        case MMPathElement::LineTo:
            result.lineTo(e.points.value(0));
            break;
        case MMPathElement::QuadCurveTo: {
            const QPointF p = result.currentPosition();
            const QPointF q = e.points.value(0);
            const QPointF end = e.points.value(1);
            // Example: from (0,0) with control (3,3) to (6,0), the cubic controls are (2,2) and
            // (4,2).
            result.cubicTo(p + (q - p) * 2.0 / 3.0, end + (q - end) * 2.0 / 3.0, end);
            break;
        }
        case MMPathElement::CurveTo:
            result.cubicTo(e.points.value(0), e.points.value(1), e.points.value(2));
            break;
        case MMPathElement::CloseSubpath:
            result.closeSubpath();
            break;
        }
    }
    return result;
}

} // namespace BezierPathMM

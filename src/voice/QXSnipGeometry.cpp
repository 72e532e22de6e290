/*
 * Pure geometry for the snip, with no state, so any set of frames gives the same result on every
 * call.
 */
#include "voice/QXSnipGeometry.h"

#include <QRectF>

#include <algorithm>
#include <cstdlib>

namespace QXSnipGeometry {

int screenIndexAt(const QList<QRect> &frames, const QPoint &globalPoint)
{
    for (int i = 0; i < frames.size(); ++i) {
        // Where frames overlap, the first one listed wins.
        if (frames[i].contains(globalPoint))
            return i;
    }
    return -1;
}

QRect selectionRect(const QPoint &start, const QPoint &end)
{
    // Example: start (50,40) and end (10,60) give (10,40 40x20); the width is the plain
    // difference, with no extra pixel.
    return QRect(QPoint(std::min(start.x(), end.x()), std::min(start.y(), end.y())),
                 QSize(std::abs(end.x() - start.x()), std::abs(end.y() - start.y())));
}

QRect toolBarFrame(const QRect &selection, const QSize &screenSize)
{
    const int right = selection.x() + selection.width();
    const int bottom = selection.y() + selection.height();
    // Example: a right edge of 150 gives -50, which is clamped to 0.
    const int x = std::max(0, std::min(right - kToolBarWidth, screenSize.width() - kToolBarWidth));
    int y = bottom + kToolBarGap;
    if (y + kToolBarHeight > screenSize.height()) {
        y = selection.y() - kToolBarGap - kToolBarHeight;
        if (y < 0)
            y = std::max(0, screenSize.height() - kToolBarHeight);
    }
    return QRect(x, y, kToolBarWidth, kToolBarHeight);
}

QRect cropRect(const QRect &selection, qreal devicePixelRatio, const QSize &capturePixels)
{
    const QRectF pixels(selection.x() * devicePixelRatio, selection.y() * devicePixelRatio,
                        selection.width() * devicePixelRatio, selection.height() * devicePixelRatio);
    // toAlignedRect rounds outward to whole pixels, so fractional ratios never cut the selection
    // short.
    return pixels.toAlignedRect().intersected(QRect(QPoint(0, 0), capturePixels));
}

} // namespace QXSnipGeometry

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The screen snip's arithmetic, over plain screen frames so that any
// arrangement of screens can be checked without one. Frames and points are
// in Qt's global desktop coordinates (device-independent pixels, origin at
// the top left); selections are relative to their screen's top-left corner.
namespace QXSnipGeometry {

inline constexpr int kToolBarWidth = 200;
inline constexpr int kToolBarHeight = 40;
// The gap between the selection's lower edge and the bar.
inline constexpr int kToolBarGap = 10;

// The index of the first frame holding the point, -1 when none does.
int screenIndexAt(const QList<QRect> &frames, const QPoint &globalPoint);

// The rectangle spanned by two corners, whichever way the drag went.
QRect selectionRect(const QPoint &start, const QPoint &end);

// Where the tool bar goes on a screen of that size: its right edge at the
// selection's right and its top kToolBarGap below the selection, moved left
// to stay on the screen, and above the selection when there is no room
// below (on the screen's lower edge when there is none above either).
QRect toolBarFrame(const QRect &selection, const QSize &screenSize);

// The selection in the device pixels of a capture of its screen taken at
// that scale, cut to the capture's size.
QRect cropRect(const QRect &selection, qreal devicePixelRatio, const QSize &capturePixels);

} // namespace QXSnipGeometry

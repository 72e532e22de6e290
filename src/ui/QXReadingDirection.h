#pragma once

#include <functional>

class QEvent;
class QWidget;

// Views that place their parts by hand work out the places for a reading
// from left to right; these turn them for a language read from right to
// left, so that such a view reads the same way as the layouts around it.
namespace QXReadingDirection {

// Moves each direct child of container that no layout manages to its
// mirror image inside the container when the container reads right to left;
// does nothing otherwise. Call it at the end of each pass that has placed
// all those children anew: a second call in a row would turn them back.
void mirrorChildren(QWidget *container);

// Whether the event tells a widget that its reading direction changed, so
// that its hand-placed parts must be placed again.
bool changesDirection(const QEvent *event);

// Runs layout each time view's reading direction changes (after its parts
// have turned), for a view that places its parts by hand.
void followDirection(QWidget *view, std::function<void()> layout);

// Keeps a surface and its parts reading from left to right in every
// language: for one that is mostly a picture (a diagram, a preview, a bar of
// icons) or whose parts are placed by hand throughout, so that it reads one
// way rather than half turned. Its texts still read in their own script's
// direction.
void keepLeftToRight(QWidget *surface);

} // namespace QXReadingDirection

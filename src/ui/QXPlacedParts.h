#pragma once

#include <QSize>

class QWidget;

// The room a view that places its parts by hand needs, read from where it
// placed them. Such a view puts its parts at fixed places from the edge
// it starts at (and turns them for a right-to-left reading), so it has no
// layout to ask; this is what it would ask for.
namespace QXPlacedParts {

// How far the view's shown parts reach across from the edge it starts at,
// and down from its top. A part that spans the whole view without a layout
// of its own is a block of hand-placed parts too, and counts by its parts;
// one with a layout counts by what its layout needs.
QSize reach(const QWidget *view);

} // namespace QXPlacedParts

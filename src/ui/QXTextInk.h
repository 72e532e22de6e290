#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

// Where drawn text puts its ink. A script's marks above the ascent and
// below the descent (Thai vowels and tones, Arabic dots), and glyphs taken
// from a fallback font, reach past the font's own line box; widgets that
// place text in a fixed height ask here how far, so that they can move the
// text or ask for room.
namespace QXTextInk {

// The ink of text laid out as QPainter::drawText lays it out in a rectangle
// of the given width (word-wrapped when wrap is set), from the top of its
// first line: top is negative where marks rise above the line box, and
// lineBoxHeight is the height of the laid-out lines.
struct Extent {
    qreal top = 0;
    qreal bottom = 0;
    qreal lineBoxHeight = 0;
    qreal height() const { return bottom - top; }
};
Extent verticalExtent(const QFont &font, const QString &text, qreal width, bool wrap);

// Whether the ink of text drawn in rect with the vertical alignment of flags
// stays inside 0 to height.
bool fits(const QFont &font, const QString &text, const QRectF &rect, int flags, qreal height);

// How far down to move text drawn in rect with the vertical alignment of
// flags so that its ink stays inside 0 to height, or 0 when it already does.
// Ink taller than height is centred on it.
qreal shiftIntoView(const QFont &font, const QString &text, const QRectF &rect, int flags, qreal height);

} // namespace QXTextInk

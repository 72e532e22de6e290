#pragma once

#include <QFont>

// Fonts sized in points of the layout (one point is one device-independent
// pixel), so that a 16 pt text is as tall as the 16 pt boxes it is laid in.
namespace QXFont {

QFont systemFontOfSize(qreal size, QFont::Weight weight = QFont::Normal);

} // namespace QXFont

/*
 * Builds a font from the system's general font at a whole pixel size with the given weight.
 */
#include "ui/QXFont.h"

#include <QFontDatabase>

namespace QXFont {

QFont systemFontOfSize(qreal size, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // The size is rounded to pixels and is at least 1. For example, 0.4 gives 1 and 15.5 gives 16.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(weight);
    return font;
}

} // namespace QXFont

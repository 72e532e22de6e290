/*
 * Shrinks a text rectangle equally at top and bottom, by an amount derived from the font's ascent
 * and descent, so the text sits vertically centred.
 */
#include "ui/QXBaseTextFieldCell.h"

#include <QFontMetricsF>

#include <cmath>

QRectF QXBaseTextFieldCell::adjustedFrameToVerticallyCenterText(const QRectF &rect, const QFont &font)
{
    const QFontMetricsF metrics(font);
    // QFontMetricsF gives descent as a positive number, so it is negated to a descender below the
    // baseline.
    return adjustedFrameToVerticallyCenterText(rect, metrics.ascent(), -metrics.descent());
}

QRectF QXBaseTextFieldCell::adjustedFrameToVerticallyCenterText(const QRectF &rect, qreal ascender, qreal descender)
{
    // For example, height 30, ascent 12 and descent 4 give floor(15 − 8) + 2 = 9, an inset of 9 at
    // top and bottom.
    const qreal d = std::trunc(std::floor(rect.height() * 0.5 - (ascender + descender)) + 2);
    return rect.adjusted(0, d, 0, -d);
}

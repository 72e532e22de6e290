#pragma once

#include <QFont>
#include <QRectF>

// The rule by which labels and fields place their text in a box: the box is
// inset at top and bottom by d = floor(h / 2 - (ascender + descender)) + 2,
// with the descender negative; a negative d enlarges it.
class QXBaseTextFieldCell {
  public:
    static QRectF adjustedFrameToVerticallyCenterText(const QRectF &rect, const QFont &font);
    static QRectF adjustedFrameToVerticallyCenterText(const QRectF &rect, qreal ascender, qreal descender);
};

#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

// One finished pen stroke: a copy of its path with the colour and width it
// was drawn in. A record with an image is drawn as that image over the whole
// view instead.
struct QXDrawPath {
    QPainterPath drawPath;
    QColor drawColor;
    double lineWidth = 0;
    QImage image;

    static QXDrawPath drawPathWithCGPath(const QPainterPath &path, const QColor &color, double lineWidth)
    {
        return {path, color, lineWidth, {}};
    }
};

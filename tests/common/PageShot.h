#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

// A picture of a widget as it shows on its page. QWidget::grab() draws the
// grabbed widget's own ground first, and a widget that leaves its ground to
// its parent (a row, a label, a field) gets the palette's window grey there,
// a ground the application never shows: the page under it is white. So the
// widget and its children are drawn over the page's colour instead.
inline QImage shotOnPage(QWidget *widget, const QColor &page = Qt::white)
{
    QImage image(widget->size() * widget->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(widget->devicePixelRatio());
    image.fill(page);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return image;
}

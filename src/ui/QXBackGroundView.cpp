/*
 * Accepts every mouse press, release and double click so that none of them passes to the parent
 * widget.
 */
#include "ui/QXBackGroundView.h"

#include <QMouseEvent>

QXBackGroundView::QXBackGroundView(QWidget *parent) : QXBaseView(parent)
{
    // Also keeps mouse events not overridden here from propagating to the parent.
    setAttribute(Qt::WA_NoMousePropagation);
}

void QXBackGroundView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void QXBackGroundView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void QXBackGroundView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

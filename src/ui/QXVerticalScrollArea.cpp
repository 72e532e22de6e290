#include "ui/QXVerticalScrollArea.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

QXVerticalScrollArea::QXVerticalScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize QXVerticalScrollArea::minimumSizeHint() const
{
    const QSize own = QScrollArea::minimumSizeHint();
    const QWidget *document = widget();
    if (!document)
        return own;
    // The document's own minimum where it has one, else what its layout
    // asks for; the scroll bar's room is kept whether it shows or not, so
    // that a shorter window does not cut the document's side.
    const int documentWidth = std::max(document->minimumWidth(), document->minimumSizeHint().width());
    const int across = documentWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return QSize(std::max(own.width(), across), own.height());
}

bool QXVerticalScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // The document's layout asks again, or its minimum changed: what this
    // area asks for may have changed with it.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

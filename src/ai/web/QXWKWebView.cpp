/*
 * Forwards drags on the view to QXFileDropTarget. The enter event picks the action with the read
 * delegate, moves are accepted while the data holds file URLs, and the drop hands the data to the
 * delegate.
 */
#include "QXWKWebView.h"

#include <QDragEnterEvent>
#include <QDropEvent>

QXWKWebView::QXWKWebView(QWidget *parent) : QWebEngineView(parent)
{
    setAcceptDrops(true);
}

void QXWKWebView::dragEnterEvent(QDragEnterEvent *event)
{
    const Qt::DropAction action =
        QXFileDropTarget::dragEntered(event->mimeData(), event->possibleActions(), m_readDelegate);
    // Ignoring the enter refuses the whole drag.
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

void QXWKWebView::dragMoveEvent(QDragMoveEvent *event)
{
    // The answer of the enter stands for the whole drag.
    if (QXFileDropTarget::fileUrls(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->accept();
}

void QXWKWebView::dropEvent(QDropEvent *event)
{
    QXFileDropTarget::prepareForDragOperation(event->mimeData(), m_readDelegate);
    event->acceptProposedAction();
}

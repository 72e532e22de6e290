#include "ui/QXFollowHostSize.h"

#include <QEvent>
#include <QWidget>

namespace {
const char kLeavingProperty[] = "qx-sheet-leaving";
} // namespace

QXFollowHostSize::QXFollowHostSize(QWidget *sheet) : QObject(sheet), m_sheet(sheet)
{
    if (QWidget *host = sheet->parentWidget())
        host->installEventFilter(this);
    sheet->installEventFilter(this);
}

void QXFollowHostSize::install(QWidget *sheet)
{
    if (sheet && sheet->parentWidget() && !sheet->findChild<QXFollowHostSize *>(QString(), Qt::FindDirectChildrenOnly))
        new QXFollowHostSize(sheet);
}

void QXFollowHostSize::setLeaving(QWidget *sheet)
{
    if (sheet)
        sheet->setProperty(kLeavingProperty, true);
}

bool QXFollowHostSize::isLeaving(const QWidget *sheet)
{
    return sheet && sheet->property(kLeavingProperty).toBool();
}

bool QXFollowHostSize::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    QWidget *host = m_sheet->parentWidget();
    if (!host || isLeaving(m_sheet) || (type != QEvent::Resize && type != QEvent::Move))
        return QObject::eventFilter(watched, event);
    if (watched == host && type == QEvent::Resize) {
        // The sheet's own left edge is kept: a sheet still sliding in goes on
        // moving, and is put over the whole host when it comes to rest.
        m_sheet->setGeometry(m_sheet->x(), 0, host->width(), host->height());
    } else if (watched == m_sheet && m_sheet->pos() == QPoint(0, 0) && m_sheet->size() != host->size()) {
        // At rest (the end of a slide that began at another host size).
        m_sheet->setGeometry(host->rect());
    }
    return QObject::eventFilter(watched, event);
}

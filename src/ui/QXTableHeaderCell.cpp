/*
 * A header view that paints each section itself: a dark grey fill, then the model's display text
 * for that section in white, in the row given by titleRect.
 */
#include "ui/QXTableHeaderCell.h"

#include <QPainter>

QXTableHeaderCell::QXTableHeaderCell(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent)
{
    setAutoFillBackground(false);
}

QRect QXTableHeaderCell::titleRect(const QRect &section)
{
    // A section at (0,0,100,40) gives (0,4,100,30), then (0,7,100,24); the title's height does not
    // follow the section's.
    return QRect(section.x(), section.y() + 4, section.width(), 30).adjusted(0, 3, 0, -3);
}

void QXTableHeaderCell::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    painter->save();
    painter->fillRect(rect, QColor(60, 60, 60));
    QVariant alignment = model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole) : QVariant();
    // Without alignment data from the model, the title sits at the left and top.
    const int flags = alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignTop);
    const QString title =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    painter->setPen(textColor());
    painter->setFont(font());
    painter->drawText(titleRect(rect), flags, title);
    // Restores the pen and font, so later sections start from the header's own painter state.
    painter->restore();
}

/*
 * A wrapping label that, after each paint, moves itself by a queued call so that its text sits
 * vertically centred, stopping once its geometry matches.
 */
#include "ui/QXTextFiledCenter.h"

#include <QPointer>

#include <cmath>

QXTextFiledCenter::QXTextFiledCenter(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QRect QXTextFiledCenter::adjustedFrameToVerticallyCenterText(const QRect &r) const
{
    // The very tall box keeps the measured height from being clipped by r's height.
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, r.width(), 1 << 20), int(Qt::TextWordWrap), text());
    const int f = needed.height();
    // For a height of 50 and text of 21, the offset is floor(14.5) = 14; text taller by 5 gives
    // floor(-2.5) = -3, moving it up.
    const int offset = int(std::floor((r.height() - f) * 0.5));
    return QRect(x(), y() + offset, r.width(), f);
}

void QXTextFiledCenter::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    const QRect target = adjustedFrameToVerticallyCenterText(rect());
    // Once centred, the next paint measures its own text-high rect, gets offset 0 and stops here.
    if (target == geometry())
        return;
    // Moving a widget inside its own paint would paint it again at once.
    QPointer<QXTextFiledCenter> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, target] {
            // The label may be deleted before the queued call runs.
            if (self)
                self->setGeometry(target);
        },
        Qt::QueuedConnection);
}

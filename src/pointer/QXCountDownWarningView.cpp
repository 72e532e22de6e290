/*
 * Shows a countdown as large white text on a view that paints only an opaque black fill; the text
 * label is built the first time it is asked for.
 */
#include "pointer/QXCountDownWarningView.h"

#include <QLabel>
#include <QPainter>

QXCountDownWarningView::QXCountDownWarningView(const QRect &frame, QWidget *parent) : QXBaseView(frame, parent)
{
    setObjectName(QStringLiteral("QXCountDownWarningView"));
}

// Every call after the first returns the same label. Example: in a 1920x1080 view the label lands
// at (660, 450), 600 by 200.
QLabel *QXCountDownWarningView::timeLabel()
{
    if (m_timeLabel)
        return m_timeLabel;
    m_timeLabel = new QLabel(this);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setGeometry((width() - 600) / 2, (height() - 180) / 2, 600, 200);
    m_timeLabel->setAlignment(Qt::AlignCenter);
    m_timeLabel->setAttribute(Qt::WA_TranslucentBackground);
    QFont font = m_timeLabel->font();
    font.setPixelSize(120);
    font.setBold(true);
    m_timeLabel->setFont(font);
    QPalette palette = m_timeLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_timeLabel->setPalette(palette);
    m_timeLabel->show();
    return m_timeLabel;
}

void QXCountDownWarningView::paintEvent(QPaintEvent *)
{
    // Opaque, so that no compositing manager is needed to hide what is below.
    QPainter(this).fillRect(rect(), Qt::black);
}

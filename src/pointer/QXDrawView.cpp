#include "pointer/QXDrawView.h"

#include "mmkit/Scheduler.h"
#include "platform/CursorVisibility.h"
#include "ui/ImageMM.h"

#include <QLabel>
#include <QPainter>

QXDrawView::QXDrawView(Scheduler &scheduler, std::function<QPointF()> pointer, CursorVisibility *cursor,
                       QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_pointer(std::move(pointer)), m_cursor(cursor)
{
    setObjectName(QStringLiteral("QXDrawView"));
    setAttribute(Qt::WA_TranslucentBackground);
}

QXDrawView::~QXDrawView()
{
    invalidateTimer();
    if (m_cursorHidden && m_cursor)
        m_cursor->showCursor();
}

bool QXDrawView::timerRunning() const
{
    return m_timer != 0 && m_scheduler.isActive(m_timer);
}

void QXDrawView::mouseDown()
{
    const QPointF p = m_pointer();
    m_drawPath = QPainterPath();
    m_pathReleased = false;
    m_drawPath.moveTo(p);
    startTimer();
    placePen(p);
    if (m_cursor && !m_cursorHidden) {
        m_cursorHidden = true;
        m_cursor->hideCursor();
    }
    update();
}

void QXDrawView::mouseDragged()
{
    const QPointF p = m_pointer();
    if (!m_pathReleased)
        placePen(p);
    m_drawPath.lineTo(p);
    update();
}

void QXDrawView::mouseUp()
{
    // A second end in a row stores the same stroke again, as the pen always did.
    m_drawPathArray.append(QXDrawPath::drawPathWithCGPath(m_drawPath, m_drawColor, m_lineWidth));
    m_pathReleased = true;
    invalidateTimer();
    if (m_cursor && m_cursorHidden) {
        m_cursorHidden = false;
        m_cursor->showCursor();
    }
    update();
}

void QXDrawView::clearDraw()
{
    m_drawPathArray.clear();
    update();
    if (m_close)
        m_close();
}

void QXDrawView::startTimer()
{
    invalidateTimer();
    m_timer = m_scheduler.every(kSampleMs, [this] { mouseDragged(); });
}

void QXDrawView::invalidateTimer()
{
    if (m_timer)
        m_scheduler.cancel(m_timer);
    m_timer = 0;
}

void QXDrawView::placePen(const QPointF &at)
{
    if (!m_penImageView) {
        m_penImageView = new QLabel(this);
        m_penImageView->setObjectName(QStringLiteral("penImageView"));
        m_penImageView->setFixedSize(24, 24);
        m_penImageView->setScaledContents(true);
        m_penImageView->setPixmap(ImageMM::imageNamed(QStringLiteral("laserPenSetting_icon")));
        m_penImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Qt's y grows downwards: the icon's bottom-left corner sits at the pointer.
    m_penImageView->move(QPoint(qRound(at.x()), qRound(at.y()) - 24));
    m_penImageView->show();
}

void QXDrawView::strokeInto(QPainter &p, const QPainterPath &path, const QColor &colour, double width) const
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void QXDrawView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QXDrawPath &record : m_drawPathArray) {
        if (!record.image.isNull())
            p.drawImage(rect(), record.image);
        else
            strokeInto(p, record.drawPath, record.drawColor, record.lineWidth);
    }
    if (!m_pathReleased)
        strokeInto(p, m_drawPath, m_drawColor, m_lineWidth);
}

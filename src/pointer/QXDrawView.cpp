/*
 * Records freehand strokes from a pointer callback rather than from mouse events. mouseDown starts
 * a path and a repeating scheduler task, and each tick of that task calls mouseDragged to extend
 * the path. mouseUp stores the path as a finished record and stops sampling. paintEvent copies
 * finished records from a cached device-pixel image and strokes the live path on top until it is
 * released.
 */
#include "pointer/QXDrawView.h"

#include "mmkit/Scheduler.h"
#include "platform/CursorVisibility.h"
#include "ui/ImageMM.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

QXDrawView::QXDrawView(Scheduler &scheduler, std::function<QPointF()> pointer, CursorVisibility *cursor,
                       QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_pointer(std::move(pointer)), m_cursor(cursor)
{
    setObjectName(QStringLiteral("QXDrawView"));
    setAttribute(Qt::WA_TranslucentBackground);
}

// The sampling task captures this, so it is cancelled before the view goes; a cursor hidden by an
// unfinished stroke is shown again.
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
    // Clearing the released flag makes paintEvent stroke the live path and lets each tick move the
    // pen icon.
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
    const QPointF from = m_drawPath.currentPosition();
    m_drawPath.lineTo(p);
    // Only the new segment changes on screen, with its round caps.
    const double margin = m_lineWidth / 2 + 2;
    // Example: width 10 gives margin 7; a segment from (100,100) to (110,95) normalises to
    // (100,95) 10x5 and repaints (93,88) 24x19.
    m_lastTickRect = QRectF(from, p).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
    update(m_lastTickRect);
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
    // Dropping the cached picture and its count makes the next paint rebuild it from the now empty
    // record list.
    m_drawPathArray.clear();
    m_finishedLayer = QImage();
    m_layeredRecords = 0;
    update();
    if (m_close)
        m_close();
}

void QXDrawView::startTimer()
{
    // Cancelling first keeps at most one sampling task per view.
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

void QXDrawView::paintRecord(QPainter &p, const QXDrawPath &record) const
{
    if (!record.image.isNull())
        p.drawImage(rect(), record.image);
    else
        strokeInto(p, record.drawPath, record.drawColor, record.lineWidth);
}

void QXDrawView::ensureFinishedLayer()
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    // A new size or pixel ratio throws away the picture, so every record is painted again into a
    // new one.
    if (m_finishedLayer.size() != pixels) {
        m_finishedLayer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_finishedLayer.setDevicePixelRatio(dpr);
        m_finishedLayer.fill(Qt::transparent);
        m_layeredRecords = 0;
    }
    // Otherwise only records added since the last paint are drawn: with 3 records and 2 already
    // layered, just the third.
    if (m_layeredRecords == m_drawPathArray.size())
        return;
    QPainter p(&m_finishedLayer);
    p.setRenderHint(QPainter::Antialiasing);
    for (; m_layeredRecords < m_drawPathArray.size(); ++m_layeredRecords)
        paintRecord(p, m_drawPathArray[m_layeredRecords]);
}

void QXDrawView::paintEvent(QPaintEvent *event)
{
    ensureFinishedLayer();
    QPainter p(this);
    const QRect area = event->rect();
    const qreal dpr = m_finishedLayer.devicePixelRatio();
    // Only the dirty area is copied, with the source in device pixels: area (93,88,24,19) at ratio
    // 2 reads (186,176,48,38).
    p.drawImage(area, m_finishedLayer, QRectF(QPointF(area.topLeft()) * dpr, QSizeF(area.size()) * dpr));
    if (!m_pathReleased) {
        p.setRenderHint(QPainter::Antialiasing);
        strokeInto(p, m_drawPath, m_drawColor, m_lineWidth);
    }
}

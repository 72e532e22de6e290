/*
 * Plays animated pictures. setImage decodes every frame with QImageReader and starts a repeating
 * timer on the scheduler. Each tick only asks for a repaint, and each paint draws the current
 * frame and advances to the next. setImageURL downloads the bytes and then takes the same path.
 * m_running remembers the scheduler that holds the timer so stopTimer can cancel it there.
 */
#include "ui/QXGifView.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>

namespace {
// A frame without a duration of its own plays at the common GIF pace instead
// of spinning the timer.
constexpr qint64 kDefaultFrameMs = 100;
} // namespace

QXGifView::QXGifView(QWidget *parent, Scheduler *scheduler) : QWidget(parent), m_scheduler(scheduler) {}

QXGifView::~QXGifView()
{
    stopTimer();
}

void QXGifView::stopTimer()
{
    // The timer is cancelled on the scheduler that started it. The id is cleared either way, so
    // isPlaying becomes false.
    if (m_giftimer != 0 && m_running != nullptr)
        m_running->cancel(m_giftimer);
    m_giftimer = 0;
}

void QXGifView::setImage(const QByteArray &image)
{
    QBuffer buffer;
    buffer.setData(image);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Bad input is rejected before any state changes, so the picture already playing keeps
    // playing.
    if (image.isEmpty() || !reader.canRead())
        return;

    m_image = image;
    m_frames.clear();
    stopTimer();

    const bool animates = reader.supportsAnimation();
    QImage frame;
    qint64 firstDelay = -1;
    while (reader.read(&frame)) {
        // Only the first frame's delay is kept, and it paces every frame.
        if (firstDelay < 0)
            firstDelay = reader.nextImageDelay();
        m_frames.append(frame);
        if (!animates)
            break;
    }
    // A format without animation still decodes one frame, which is discarded here, so a still
    // picture has no frames and nothing is drawn.
    if (!animates)
        m_frames.clear();
    if (m_frames.isEmpty()) {
        update();
        return;
    }
    m_currentFrameIdx = 0;
    // A first delay of zero or less falls back to 100 ms.
    m_frameDurationMs = firstDelay > 0 ? firstDelay : kDefaultFrameMs;
    m_running = &scheduler();
    m_giftimer = m_running->every(m_frameDurationMs, [this] { animateGif(); });
    update();
}

void QXGifView::setImageURL(const QString &address)
{
    if (m_network == nullptr)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("Accept", "image/*");
    QNetworkReply *reply = m_network->get(request);
    QPointer<QXGifView> self(this);
    // The QPointer lets the handler tell whether the view still exists. The reply is released on
    // every outcome, including errors.
    connect(reply, &QNetworkReply::finished, this, [self, reply] {
        reply->deleteLater();
        if (!self || reply->error() != QNetworkReply::NoError)
            return;
        const QByteArray data = reply->readAll();
        // The bytes are checked to be a decodable image before they replace the current picture.
        if (!QImage::fromData(data).isNull())
            self->setImage(data);
    });
}

void QXGifView::animateGif()
{
    update();
}

QRectF QXGifView::drawRect() const
{
    if (m_frames.isEmpty())
        return {};
    const QSizeF own = m_frames.first().size();
    QSizeF drawn = own;
    if (own.width() > width() || own.height() > height()) {
        // Scaling uses the larger overflow ratio. For example, a 200×100 frame in a 100×100 view
        // gives r = 2, so it is drawn at 100×50 from (0, 25). A frame that fits keeps its own size
        // and is only centred.
        const float r = std::max(float(own.width()) / float(width()), float(own.height()) / float(height()));
        drawn = QSizeF(own.width() / r, own.height() / r);
    }
    return QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
}

void QXGifView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawGif(painter);
}

void QXGifView::drawGif(QPainter &painter)
{
    if (m_frames.isEmpty())
        return;
    // The index wraps back to the first frame after the last one, so playback loops.
    if (m_currentFrameIdx >= m_frames.size())
        m_currentFrameIdx = 0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(drawRect(), m_frames[m_currentFrameIdx]);
    // The frame advances once per paint, so any repaint also moves the animation forward.
    ++m_currentFrameIdx;
}

/*
 * Builds the voice popup's card from parts that are each made on first request and laid out at
 * once. The constructor asks for them in an order that leaves the close button on top. The text
 * setters store the word views' heights and recompute viewHeight, which the window sizes itself
 * from. Press types pick a frame sequence for the icon, followed after a delay by a listening
 * loop. While the card is hidden, the names wait and their pictures are loaded on show.
 */
#include "ui/QXPopContentView.h"

#include "foundation/ROZLocalizedString.h"
#include "ui/ColorMM.h"
#include "ui/ImageMM.h"
#include "ui/NSAnimateImageView.h"
#include "ui/QXButton.h"
#include "ui/QXWordView.h"

#include <QLabel>
#include <QPointer>

namespace {

// The index is padded to two digits after a fixed "000", so prefix "say" with count 13 gives
// say_00000 up to say_00012.
QStringList frameNames(const QString &prefix, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("%1_000%2").arg(prefix).arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

QList<QPixmap> loadFrames(const QStringList &names)
{
    QList<QPixmap> frames;
    for (const QString &name : names)
        frames << ImageMM::imageNamed(name);
    return frames;
}

} // namespace

QXPopContentView::QXPopContentView(QWidget *parent, Scheduler *scheduler) : QWidget(parent), m_scheduler(scheduler)
{
    setAttribute(Qt::WA_TranslucentBackground);
    fanWordView();
    yiWordView()->hide();
    typeImageView();
    closeBtn();
    // m_pressType starts at 0, so 33 differs and the say sequence is queued at once.
    setPressType(33);
}

QStringList QXPopContentView::typeFrameNames(qint64 type)
{
    switch (type) {
    case 33:
        return frameNames(QStringLiteral("say"), 13);
    case 37:
        return frameNames(QStringLiteral("trans"), 13);
    case 35:
        return frameNames(QStringLiteral("search"), 13);
    // An empty list clears the icon's frames, which also drops the badge from outline().
    default:
        return {};
    }
}

QStringList QXPopContentView::loopFrameNames()
{
    return frameNames(QStringLiteral("start"), 39);
}

NSAnimateImageView *QXPopContentView::typeImageView()
{
    if (m_typeImageView == nullptr) {
        m_typeImageView = new NSAnimateImageView(this, m_scheduler);
        // Laying out at once gives a new part its place without waiting for a resize.
        layoutParts();
    }
    return m_typeImageView;
}

QXWordView *QXPopContentView::fanWordView()
{
    if (m_fanWordView == nullptr) {
        m_fanWordView = new QXWordView(this);
        m_fanWordView->setContentBgColor(Qt::white);
        m_fanWordView->setTextColor(QColor(112, 112, 112));
        // The close button lies over the card's top right corner; its column
        // stays free of text, whichever way the text runs and wherever its
        // lines break.
        m_fanWordView->setTextRightInset(kCloseSize - kCardInset);
        layoutParts();
    }
    return m_fanWordView;
}

QWidget *QXPopContentView::waveView()
{
    if (m_waveView == nullptr) {
        m_waveView = new QWidget(this);
        m_waveView->setAutoFillBackground(true);
        QPalette p = m_waveView->palette();
        p.setColor(QPalette::Window, Qt::white);
        m_waveView->setPalette(p);
        m_waveImageView = new QLabel(m_waveView);
        // The picture stretches to fill the strip, and layoutParts sizes it together with the
        // strip.
        m_waveImageView->setScaledContents(true);
        m_waveImageView->setPixmap(ImageMM::imageNamed(QStringLiteral("wave_icon")));
        layoutParts();
    }
    return m_waveView;
}

QXWordView *QXPopContentView::yiWordView()
{
    if (m_yiWordView == nullptr) {
        // The strip is made first so that it exists to be raised over this card.
        QWidget *wave = waveView();
        m_yiWordView = new QXWordView(this);
        m_yiWordView->setContentBgColor(ColorMM::accentColor());
        m_yiWordView->setTextColor(Qt::white);
        // The strip covers the translation card's top.
        wave->raise();
        layoutParts();
    }
    return m_yiWordView;
}

QXButton *QXPopContentView::closeBtn()
{
    if (m_closeBtn == nullptr) {
        m_closeBtn = new QXButton(this);
        m_closeBtn->setImage(ImageMM::imageNamed(QStringLiteral("close_icon")));
        m_closeBtn->setAccessibleName(rozAppLocalizedString("关闭弹窗"));
        m_closeBtn->raise();
        layoutParts();
    }
    return m_closeBtn;
}

void QXPopContentView::setFanText(const QString &text)
{
    m_fanText = text;
    fanWordView()->setStringValue(text);
    // The card's stored height is the view's height cut to a whole number, and layoutParts uses
    // it.
    m_fanWordViewHeightCon = int(fanWordView()->viewHeight());
    recomputeViewHeight();
}

void QXPopContentView::setYiText(const QString &text)
{
    m_yiText = text;
    yiWordView()->setStringValue(text);
    // An empty translation hides both the card and the strip, and recomputeViewHeight then leaves
    // them out.
    const bool hidden = text.isEmpty();
    yiWordView()->setHidden(hidden);
    waveView()->setHidden(hidden);
    m_yiWordViewHeightCon = int(yiWordView()->viewHeight());
    recomputeViewHeight();
}

void QXPopContentView::recomputeViewHeight()
{
    // For example, a live card of 60 gives 100, and adding a translation card of 50 gives 165.
    if (m_yiText.isEmpty())
        m_viewHeight = fanWordView()->viewHeight() + 40;
    else
        m_viewHeight = fanWordView()->viewHeight() + yiWordView()->viewHeight() + 55;
    layoutParts();
}

void QXPopContentView::setPressType(qint64 type)
{
    // Returning here also skips the delayed loop, so repeating a type does not restart the
    // animation.
    if (type == m_pressType)
        return;
    m_pressType = type;
    playFrames(typeFrameNames(type));

    // Every change's step runs, in the order of the changes, so the latest
    // change's step is the one that lasts.
    QPointer<QXPopContentView> self(this);
    // The guard drops the step when the card is destroyed before the delay ends.
    scheduler().after(kLoopDelayMs, [self] {
        if (self)
            self->playFrames(loopFrameNames());
    });
}

void QXPopContentView::playFrames(const QStringList &names)
{
    // A later call replaces names not yet played, so only the newest sequence is loaded.
    m_pendingFrameNames = names;
    m_framesPending = true;
    // A hidden card keeps only the names: the pictures are loaded when it is
    // shown, so a popup that sits hidden loads none.
    if (isVisible())
        playPendingFrames();
}

void QXPopContentView::playPendingFrames()
{
    if (!m_framesPending)
        return;
    m_framesPending = false;
    NSAnimateImageView *icon = typeImageView();
    // The outline counts the badge only while the icon has frames, so the signal fires only when
    // that flips.
    const bool badgeShown = !icon->images().isEmpty();
    icon->stopAnimation();
    icon->setImages(loadFrames(m_pendingFrameNames));
    icon->startAnimation();
    if (badgeShown != !icon->images().isEmpty())
        emit outlineChanged();
}

QPainterPath QXPopContentView::outline() const
{
    QPainterPath shape;
    const auto add = [this, &shape](const QWidget *part, qreal radius) {
        // isVisibleTo(this) ignores the card's own visibility, so the shape is known even before
        // the window shows.
        if (part == nullptr || !part->isVisibleTo(this))
            return;
        QPainterPath area;
        area.addRoundedRect(QRectF(part->geometry()), radius, radius);
        shape = shape.united(area);
    };
    add(m_fanWordView, QXWordView::kCornerRadius);
    add(m_waveView, 0);
    add(m_yiWordView, QXWordView::kCornerRadius);
    if (m_typeImageView && !m_typeImageView->images().isEmpty()) {
        QPainterPath badge;
        // The badge counts as a circle of kBadgeRadius about the icon's centre, not as the icon's
        // square.
        badge.addEllipse(QRectF(m_typeImageView->geometry()).center(), kBadgeRadius, kBadgeRadius);
        shape = shape.united(badge);
    }
    return shape;
}

void QXPopContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    playPendingFrames();
}

void QXPopContentView::layoutParts()
{
    // For width 300, height 260 and a live height of 60: the cards are 296 wide at x 2, the strip
    // starts at 52 and the translation card at 75, the icon sits at (110, 180) and the close
    // button at (270, 0).
    const int w = width();
    const int h = height();
    const int cardWidth = qMax(0, w - 2 * kCardInset);
    if (m_fanWordView)
        m_fanWordView->setGeometry(kCardInset, kCardInset, cardWidth, m_fanWordViewHeightCon);
    const int waveTop = kCardInset + m_fanWordViewHeightCon - kWaveOverlap;
    if (m_waveView) {
        m_waveView->setGeometry(kCardInset, waveTop, cardWidth, kWaveHeight);
        m_waveImageView->setGeometry(0, 0, cardWidth, kWaveHeight);
    }
    if (m_yiWordView)
        m_yiWordView->setGeometry(kCardInset, waveTop + kWaveHeight - kTranslationTuck, cardWidth,
                                  m_yiWordViewHeightCon);
    if (m_typeImageView)
        m_typeImageView->setGeometry((w - kIconSize) / 2, h - kIconSize, kIconSize, kIconSize);
    if (m_closeBtn)
        m_closeBtn->setGeometry(w - kCloseSize, 0, kCloseSize, kCloseSize);
}

void QXPopContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The parts follow the card's size, which the window sets to fill itself.
    layoutParts();
}

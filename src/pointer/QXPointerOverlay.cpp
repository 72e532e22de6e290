/*
 * Draws one pointer effect over a full-screen window and repaints it piece by piece as the pointer
 * moves. The setters pick the effect and its look and ask for a full repaint. moveEffectTo then
 * shifts the spot and repaints only the squares it left and entered. Every paint first lays down a
 * base layer: black, the backdrop, or a clear fill. It then adds the spotlight mask or the light
 * spot, and counts what it painted.
 */
#include "pointer/QXPointerOverlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

QXPointerOverlay::QXPointerOverlay(const QRect &screenGeometry, QImage backdrop) : m_backdrop(std::move(backdrop))
{
    setObjectName(QStringLiteral("QXPointerOverlay"));
    setGeometry(screenGeometry);
}

void QXPointerOverlay::setSpotlight(double maskAlpha, double diameter)
{
    m_effect = Effect::Spotlight;
    m_maskAlpha = qBound(0.0, maskAlpha, 1.0);
    m_diameter = diameter;
    // The spotlight and light spot windows let clicks through to the windows below; setPen leaves
    // input as it is, so the pen window takes clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowFlag(Qt::WindowTransparentForInput);
    update();
}

void QXPointerOverlay::setLightSpot(const QColor &colour, double diameter)
{
    m_effect = Effect::LightSpot;
    m_colour = colour;
    m_diameter = diameter;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowFlag(Qt::WindowTransparentForInput);
    update();
}

void QXPointerOverlay::setPen()
{
    m_effect = Effect::Pen;
    update();
}

void QXPointerOverlay::setBlackScreen()
{
    m_effect = Effect::BlackScreen;
    update();
}

QRectF QXPointerOverlay::effectSquare() const
{
    return {m_at.x() - m_diameter / 2, m_at.y() - m_diameter / 2, m_diameter, m_diameter};
}

// Example: diameter 20 at (100,100) gives the square (90,90,20,20), which becomes (89,89,22,22)
// with the margin. A move to (105,100) dirties (94,89,22,22) as well. The first move starts from
// (-1e6,-1e6), whose square is clipped away by rect().
QRegion QXPointerOverlay::moveEffectTo(const QPointF &at)
{
    // Only the two moving effects have a position; the pen and the black screen ignore moves and
    // report nothing dirty.
    if (m_effect != Effect::Spotlight && m_effect != Effect::LightSpot)
        return {};
    if (at == m_at)
        return {};
    // One pixel more on each side takes in the antialiased edge.
    const QRect before = effectSquare().toAlignedRect().adjusted(-1, -1, 1, 1);
    m_at = at;
    const QRect after = effectSquare().toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRegion dirty = QRegion(before).united(after).intersected(rect());
    update(dirty);
    return dirty;
}

void QXPointerOverlay::paintEvent(QPaintEvent *event)
{
    ++m_paintCount;
    for (const QRect &r : event->region())
        m_paintedPixels += qint64(r.width()) * r.height();

    QPainter p(this);
    // Source mode replaces the pixels, alpha included, instead of blending over what the window
    // held before.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = event->rect();
    if (m_effect == Effect::BlackScreen)
        p.fillRect(area, Qt::black);
    else if (!m_backdrop.isNull())
        p.drawImage(area, m_backdrop,
                    QRect(area.topLeft() * m_backdrop.devicePixelRatio(), area.size() * m_backdrop.devicePixelRatio()));
    else if (m_effect == Effect::Pen)
        p.fillRect(area, QColor(255, 255, 255, 1));
    else
        p.fillRect(area, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);

    if (m_effect == Effect::Spotlight && m_maskAlpha > 0) {
        QPainterPath mask;
        // Odd-even filling of the area plus the circle leaves the circle unfilled, which is the
        // clear hole; an alpha of 0 skips the mask.
        mask.setFillRule(Qt::OddEvenFill);
        mask.addRect(QRectF(area));
        mask.addEllipse(effectSquare());
        p.fillPath(mask, QColor::fromRgbF(0, 0, 0, float(m_maskAlpha)));
    } else if (m_effect == Effect::LightSpot) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_colour);
        p.drawEllipse(effectSquare());
    }
}

/*
 * Draws a flat button by hand. It paints a rounded, optionally bordered box, then an image and a
 * title centred side by side as one pair. contentSize feeds both size hints. pairLeft, imageRect
 * and titleRect place the parts for paintEvent, and readingWay mirrors them for right-to-left
 * layouts. A left-button press saves the resting colours and applies any highlight colours; the
 * release restores them and then emits the click.
 */
#include "ui/QXButton.h"

#include "ui/QXHoverCursor.h"
#include "ui/QXTextInk.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kImageTitleSpacing = 4;
// Room a layout leaves at each side of a title.
constexpr int kTitlePadding = 4;
} // namespace

QXButton::QXButton(QWidget *parent) : QAbstractButton(parent)
{
    // The button never takes keyboard focus, by click or by tab.
    setFocusPolicy(Qt::NoFocus);
}

void QXButton::setTitle(const QString &title)
{
    setText(title);
    update();
}

void QXButton::setTitleColor(const QColor &color)
{
    if (!color.isValid())
        return;
    m_titleColor = color;
    update();
}

void QXButton::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void QXButton::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void QXButton::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    update();
}

void QXButton::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

void QXButton::setImage(const QPixmap &image)
{
    m_image = image;
    update();
}

// Example: a 16×16 image and a title 40.3 wide give 16 + 4 + 40.3 = 60.3, so the width is 61. The
// height is the larger of the image height and the title height.
QSize QXButton::contentSize() const
{
    const QString title = text();
    const QSizeF imageSize = m_image.isNull() ? QSizeF() : m_image.deviceIndependentSize();
    const QFontMetricsF metrics(font());
    const qreal titleWidth = title.isEmpty() ? 0 : metrics.horizontalAdvance(title);
    const qreal spacing = (!m_image.isNull() && !title.isEmpty()) ? kImageTitleSpacing : 0;
    // The title height is the font's ascent plus descent, or the ink height rounded up plus 2 when
    // that is taller, so marks above or below the usual line are counted.
    const qreal titleHeight =
        title.isEmpty() ? 0
                        : std::max(metrics.ascent() + metrics.descent(),
                                   std::ceil(QXTextInk::verticalExtent(font(), title, 0, false).height()) + 2);
    return QSize(int(std::ceil(imageSize.width() + spacing + titleWidth)),
                 int(std::ceil(qMax(imageSize.height(), titleHeight))));
}

QSize QXButton::sizeHint() const
{
    const QSize content = contentSize();
    // The padding is added only when there is a title. An image-only button hints exactly its
    // image.
    return text().isEmpty() ? content : content + QSize(2 * kTitlePadding, 0);
}

QSize QXButton::minimumSizeHint() const
{
    return contentSize();
}

void QXButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path, so insetting by half the border width keeps the whole
    // border inside the widget. For example, a width of 2 insets the box by 1 on every side.
    const qreal inset = m_borderWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath shape;
    shape.addRoundedRect(box, m_cornerRadius, m_cornerRadius);
    painter.fillPath(shape, m_backgroundColor);
    // No border is drawn when its width is zero or its colour is fully transparent.
    if (m_borderWidth > 0 && m_borderColor.alpha() > 0)
        painter.strokePath(shape, QPen(m_borderColor, m_borderWidth));

    if (!m_image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(imageRect(), m_image, QRectF(m_image.rect()));
    }
    if (!text().isEmpty()) {
        // Without a title colour of its own, the button uses the palette's ButtonText colour.
        painter.setPen(m_titleColor.isValid() ? m_titleColor : palette().color(QPalette::ButtonText));
        painter.setFont(font());
        painter.drawText(titleRect(), titleFlags(), text());
    }
}

qreal QXButton::pairLeft() const
{
    // The picture and the title side by side, the pair centred.
    const QString title = text();
    const qreal imageWidth = m_image.isNull() ? 0 : m_image.deviceIndependentSize().width();
    const qreal titleWidth = title.isEmpty() ? 0 : fontMetrics().horizontalAdvance(title);
    const qreal spacing = (!m_image.isNull() && !title.isEmpty()) ? kImageTitleSpacing : 0;
    // Example: a width of 100, an image 16 wide, a spacing of 4 and a title 40 wide give (100 −
    // 60) / 2 = 20.
    return (width() - imageWidth - spacing - titleWidth) / 2;
}

QRectF QXButton::imageRect() const
{
    if (m_image.isNull())
        return QRectF();
    const QSizeF imageSize = m_image.deviceIndependentSize();
    return readingWay(QRectF(QPointF(pairLeft(), (height() - imageSize.height()) / 2), imageSize));
}

QRectF QXButton::titleRect() const
{
    const QString title = text();
    if (title.isEmpty())
        return QRectF();
    // The title follows the image and its gap. In the example above it starts at 20 + 16 + 4 = 40.
    const qreal x =
        m_image.isNull() ? pairLeft() : pairLeft() + m_image.deviceIndependentSize().width() + kImageTitleSpacing;
    QRectF box(x, 0, fontMetrics().horizontalAdvance(title) + 1, height());
    // Marks that would reach past the top or bottom move the title with them.
    box.translate(0, QXTextInk::shiftIntoView(font(), title, box, titleFlags(), height()));
    return readingWay(box);
}

QRectF QXButton::readingWay(const QRectF &leftToRight) const
{
    if (!isRightToLeft())
        return leftToRight;
    // Mirrors across the button's width. In the example above, the image at x 20 with width 16
    // moves to 100 − 20 − 16 = 64, so it ends up on the right of the title.
    return QRectF(width() - leftToRight.x() - leftToRight.width(), leftToRight.y(), leftToRight.width(),
                  leftToRight.height());
}
void QXButton::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are ignored so the event can go on to the parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    // The resting colours are saved before any highlight replaces them. Only the highlight colours
    // that were set are applied.
    m_originalColor = m_titleColor;
    m_originalBackgroundColor = m_backgroundColor;
    m_originalBorderColor = m_borderColor;
    if (m_highlightTitleColor.isValid())
        setTitleColor(m_highlightTitleColor);
    if (m_highlightBorderColor.isValid())
        setBorderColor(m_highlightBorderColor);
    if (m_highlightBackGroundColor.isValid())
        setBackgroundColor(m_highlightBackGroundColor);
}

void QXButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A release without a matching left press from this button is passed on and does not click.
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    // setTitleColor() ignores an invalid colour, so a button that had no title
    // colour of its own would keep the pressed one: drop it instead.
    if (m_originalColor.isValid())
        setTitleColor(m_originalColor);
    else
        m_titleColor = QColor();
    setBorderColor(m_originalBorderColor);
    setBackgroundColor(m_originalBackgroundColor);
    update();
    // click() makes QAbstractButton emit its usual click signals, after the resting look is back.
    click();
}

void QXButton::mouseMoveEvent(QMouseEvent *event)
{
    // The move is accepted without calling the base class, so moves never reach the parent and
    // QAbstractButton does no tracking of its own while the button is held.
    event->accept();
}

void QXButton::enterEvent(QEnterEvent *event)
{
    QXHoverCursor::pointerEntered(this);
    QAbstractButton::enterEvent(event);
}

void QXButton::leaveEvent(QEvent *event)
{
    QXHoverCursor::pointerLeft(this);
    QAbstractButton::leaveEvent(event);
}

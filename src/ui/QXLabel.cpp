/*
 * A label that draws plain text itself, while rich text, pixmaps and empty text are left to
 * QLabel. The text's top comes from QXBaseTextFieldCell's centring rule and is shifted by
 * QXTextInk so its marks stay visible. Size hints add side padding, and withRoomForInk grows the
 * height until the ink fits. That result is cached in m_inkRoom for each text, font, flags and
 * starting height.
 */
#include "ui/QXLabel.h"

#include "ui/QXBaseTextFieldCell.h"
#include "ui/QXTextInk.h"

#include <QPainter>
#include <QFontMetricsF>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {
// The text sits this far inside the left and right edges.
constexpr int kHorizontalPadding = 2;
} // namespace

QXLabel::QXLabel(QWidget *parent) : QLabel(parent)
{
    // Mouse events pass through to the widget underneath, and the text can never be selected or
    // focused.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    // Text is plain by default, so markup is drawn literally.
    setTextFormat(Qt::PlainText);
}

QColor QXLabel::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void QXLabel::setTextColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    // Both text roles are set, so the colour holds whichever role the style draws with.
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void QXLabel::setBackgroundColor(const QColor &color)
{
    QPalette p = palette();
    if (color.isValid())
        p.setColor(QPalette::Window, color);
    setPalette(p);
    // An invalid colour leaves the palette as it is but turns background filling off, so the label
    // becomes transparent again.
    setAutoFillBackground(color.isValid());
}

QSize QXLabel::withRoomForInk(QSize hint) const
{
    // Tall enough for the text to sit where it usually does with the ink of
    // its marks inside, so that labels side by side keep one baseline.
    if (!drawsItsOwnText() || wordWrap())
        return hint;
    const QFont &font = this->font();
    const int flags = textFlags();
    InkRoom &room = m_inkRoom;
    // The cache is reused only when the text, font, flags and starting height all match what was
    // last measured.
    if (room.from == hint.height() && room.flags == flags && room.text == text() && room.font == font) {
        hint.setHeight(room.height);
        return hint;
    }
    room = InkRoom{text(), font, flags, hint.height(), hint.height()};
    // The heights from the hint up to hint + 63 are tried in turn, and the first where the ink
    // fits at its usual place wins. For example, a hint of 18 tries 18, then 19, and so on.
    for (int height = hint.height(); height < hint.height() + 64; ++height) {
        const qreal top = QXBaseTextFieldCell::adjustedFrameToVerticallyCenterText(QRectF(0, 0, 1, height), font).top();
        const QRectF box(kHorizontalPadding, top, 1e6, height - top);
        if (QXTextInk::fits(font, room.text, box, flags, height)) {
            room.height = height;
            hint.setHeight(height);
            return hint;
        }
    }
    const QXTextInk::Extent ink = QXTextInk::verticalExtent(font, room.text, 0, false);
    // If no tried height fits, the height becomes the ink height rounded up plus 2, but never less
    // than the hint. For example, ink 23.4 tall gives 26.
    room.height = std::max(hint.height(), int(std::ceil(ink.height())) + 2);
    hint.setHeight(room.height);
    return hint;
}

QSize QXLabel::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    // Padding is added only for text without a pixmap.
    return withRoomForInk(pixmap().isNull() && !text().isEmpty() ? hint + QSize(2 * kHorizontalPadding, 0) : hint);
}

QSize QXLabel::minimumSizeHint() const
{
    const QSize hint = QLabel::minimumSizeHint();
    // The minimum hint also skips the padding for wrapped text.
    return withRoomForInk(
        pixmap().isNull() && !text().isEmpty() && !wordWrap() ? hint + QSize(2 * kHorizontalPadding, 0) : hint);
}

bool QXLabel::drawsItsOwnText() const
{
    // AutoText counts as plain when Qt::mightBeRichText finds no markup.
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && !text().isEmpty() && pixmap().isNull();
}

QRectF QXLabel::textBox() const
{
    const qreal inner = width() - 2 * kHorizontalPadding;
    // Marks above the ascent or below the descent that the usual place would
    // cut move the text as far as they need.
    const auto fromTop = [this, inner](qreal top) {
        const QRectF box(kHorizontalPadding, top, inner, height() - top);
        const qreal shift = QXTextInk::shiftIntoView(font(), text(), box, textFlags(), height());
        return QRectF(kHorizontalPadding, top + shift, inner, height() - top - shift);
    };
    if (wordWrap()) {
        // Text that wraps is centred as a block.
        const QFontMetricsF metrics(font());
        const QRectF block = metrics.boundingRect(QRectF(0, 0, inner, 1e6), int(Qt::TextWordWrap), text());
        // More than 1.5 line heights means the text wrapped. For example, with 17-pixel lines, two
        // lines of 34 in a 60-high label start at floor(13) = 13.
        if (block.height() > metrics.height() * 1.5)
            return fromTop(std::max<qreal>(0, std::floor((height() - block.height()) / 2)));
    }
    return fromTop(QXBaseTextFieldCell::adjustedFrameToVerticallyCenterText(QRectF(rect()), font()).top());
}

QSize QXLabel::naturalSizeHint() const
{
    // The fresh probe copies only the settings that shape the text, so its hint does not depend on
    // this label's current state.
    QXLabel probe;
    probe.setTextFormat(textFormat());
    probe.setFont(font());
    probe.setAlignment(alignment());
    probe.setWordWrap(wordWrap());
    probe.setMargin(margin());
    probe.setIndent(indent());
    probe.setContentsMargins(contentsMargins());
    probe.setText(text());
    return probe.sizeHint();
}

QRect QXLabel::grownInSlot(const QRect &slot) const
{
    const int height = std::max(slot.height(), sizeHint().height());
    // The height grows to the size hint but never shrinks, and the growth is split evenly above
    // and below. For example, a slot at y 10 with height 20 and a hint of 26 gives y 7 with height
    // 26.
    return QRect(slot.x(), slot.y() - (height - slot.height()) / 2, slot.width(), height);
}

int QXLabel::textFlags() const
{
    // The centred box places the first line; a descender below the box
    // still shows, as long as it is inside the label.
    int flags = int(alignment() & Qt::AlignHorizontal_Mask) | int(Qt::AlignTop) | int(Qt::TextDontClip);
    if (wordWrap())
        flags |= int(Qt::TextWordWrap);
    return flags;
}

void QXLabel::paintEvent(QPaintEvent *event)
{
    if (!drawsItsOwnText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // A disabled label draws in the palette's disabled text colour.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(textBox(), textFlags(), text());
}

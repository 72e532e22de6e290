/*
 * Paints the tip card and keeps a full-size picture label under a white text label pinned to the
 * card's lower edge. Both labels are created by their getters, which also run layoutParts, and the
 * constructor calls both so the labels exist from the start. setMessage stores the text and
 * fitMessage picks a font size and a line count. layoutParts then sizes the text label from
 * m_textLines, and a resize reruns both, so the fit follows the card's width.
 */
#include "ui/QXShowTipContentView.h"

#include "ui/ColorMM.h"
#include "ui/QXFont.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kTextSidePadding = 4;
} // namespace

QXShowTipContentView::QXShowTipContentView(QWidget *parent) : QWidget(parent)
{
    // Only the rounded card painted below is visible; the area outside its corners stays
    // see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    statusImageView();
    tipTextField();
}

QLabel *QXShowTipContentView::statusImageView()
{
    if (m_statusImageView == nullptr) {
        m_statusImageView = new QLabel(this);
        m_statusImageView->setAlignment(Qt::AlignCenter);
        m_statusImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Kept beneath the text label, which layoutParts also raises.
        m_statusImageView->lower();
        layoutParts();
    }
    return m_statusImageView;
}

QLabel *QXShowTipContentView::tipTextField()
{
    if (m_tipTextField == nullptr) {
        m_tipTextField = new QLabel(this);
        m_tipTextField->setFont(QXFont::systemFontOfSize(kFontSize));
        m_tipTextField->setAlignment(Qt::AlignCenter);
        m_tipTextField->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_tipTextField->setAutoFillBackground(false);
        m_tipTextField->setTextFormat(Qt::PlainText);
        m_tipTextField->setContentsMargins(kTextSidePadding, 0, kTextSidePadding, 0);
        QPalette p = m_tipTextField->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        m_tipTextField->setPalette(p);
        layoutParts();
    }
    return m_tipTextField;
}

void QXShowTipContentView::setPicture(const QPixmap &picture)
{
    const QSizeF own = picture.deviceIndependentSize();
    // A null picture clears the label, and a picture that fits is shown unscaled and centred.
    if (picture.isNull() || (own.width() <= width() && own.height() <= height())) {
        statusImageView()->setPixmap(picture);
        return;
    }
    // Scaled in device-independent units and then multiplied back by the pixel ratio, so a dense
    // picture keeps its sharpness. On a 150 x 180 card a 400 x 400 picture at ratio 1 becomes 150
    // x 150, while 300 x 300 at ratio 2 (150 x 150 logical) fits and is left as it is.
    const QSize fitted = (own.scaled(QSizeF(size()), Qt::KeepAspectRatio) * picture.devicePixelRatio()).toSize();
    statusImageView()->setPixmap(picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void QXShowTipContentView::setMessage(const QString &message)
{
    m_message = message;
    fitMessage();
}

void QXShowTipContentView::fitMessage()
{
    QLabel *field = tipTextField();
    // Padding comes off both sides, so a 150-wide card leaves 142.
    const int available = qMax(0, width() - 2 * kTextSidePadding);
    // The largest size at which the message takes one line, or else two,
    // over the card's lower edge; only a message that two lines at the
    // smallest size cannot hold is shortened.
    QFont font = QXFont::systemFontOfSize(kFontSize);
    int lines = 0;
    // Steps down one point at a time from 16 to 10 and stops at the first size that fits; if none
    // fits, the font ends at 10 and lines stays 0.
    for (qreal size = kFontSize; size >= kSmallestFontSize && lines == 0; --size) {
        font = QXFont::systemFontOfSize(size);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(m_message) <= available) {
            lines = 1;
        } else {
            // The box is very tall so that height never limits the measure; the result's height
            // shows how many wrapped lines the message takes.
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, available, 1 << 20), int(Qt::TextWordWrap | Qt::AlignHCenter), m_message);
            // The width check also rejects a single word too long to wrap within the available
            // width.
            if (wrapped.width() <= available && wrapped.height() <= kMaxLines * metrics.lineSpacing())
                lines = kMaxLines;
        }
    }
    field->setFont(font);
    field->setWordWrap(lines > 1);
    const QFontMetrics metrics(font);
    // An elided message still counts as one line for layout.
    m_textLines = qMax(lines, 1);
    field->setText(lines > 0 ? m_message : metrics.elidedText(m_message, Qt::ElideRight, available));
    // The tooltip carries the full message only when the shown text was shortened.
    field->setToolTip(field->text() == m_message ? QString() : m_message);
    layoutParts();
}

void QXShowTipContentView::layoutParts()
{
    if (m_statusImageView)
        m_statusImageView->setGeometry(0, 0, width(), height());
    if (m_tipTextField) {
        // One line keeps the card's lower 30 points; two take their own
        // height above the same lower edge.
        const int textHeight = m_textLines > 1 ? m_textLines * QFontMetrics(m_tipTextField->font()).lineSpacing() +
                                                     (kTextHeight - QFontMetrics(m_tipTextField->font()).lineSpacing())
                                               : kTextHeight;
        // With a line spacing of, say, 19, two lines take 2 * 19 + (30 - 19) = 49 points up from
        // the bottom, keeping the single line's spare 11 points.
        m_tipTextField->setGeometry(0, height() - textHeight, width(), textHeight);
        // Kept above the picture, which fills the same area.
        m_tipTextField->raise();
    }
}

void QXShowTipContentView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(card, ColorMM::accentColor());
}

void QXShowTipContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
    // Layout comes first; the fit then measures against the new width and lays out again with the
    // new line count.
    fitMessage();
}

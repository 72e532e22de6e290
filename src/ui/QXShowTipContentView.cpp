#include "ui/QXShowTipContentView.h"

#include "ui/ColorMM.h"
#include "ui/QXFont.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal kCornerRadius = 5;
constexpr int kTextSidePadding = 4;
} // namespace

QXShowTipContentView::QXShowTipContentView(QWidget *parent) : QWidget(parent)
{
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
    if (picture.isNull() || (own.width() <= width() && own.height() <= height())) {
        statusImageView()->setPixmap(picture);
        return;
    }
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
    const int available = qMax(0, field->width() - 2 * kTextSidePadding);
    QFont font = QXFont::systemFontOfSize(kFontSize);
    for (qreal size = kFontSize; size >= kSmallestFontSize; --size) {
        font = QXFont::systemFontOfSize(size);
        if (QFontMetrics(font).horizontalAdvance(m_message) <= available)
            break;
    }
    field->setFont(font);
    field->setText(QFontMetrics(font).elidedText(m_message, Qt::ElideRight, available));
    field->setToolTip(field->text() == m_message ? QString() : m_message);
}

void QXShowTipContentView::layoutParts()
{
    if (m_statusImageView)
        m_statusImageView->setGeometry(0, 0, width(), height());
    if (m_tipTextField) {
        m_tipTextField->setGeometry(0, height() - kTextHeight, width(), kTextHeight);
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
    fitMessage();
}

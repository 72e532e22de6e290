/*
 * A rounded, shadowed card showing text in a scroll area whose height follows the text up to
 * kMaxTextAreaHeight. textView() creates contentView(), which creates scrollView(), so any of them
 * builds the whole chain. setStringValue and setTextRightInset measure the text, store the heights
 * in members, then layoutParts applies them and the view is scrolled to the bottom.
 */
#include "ui/QXWordView.h"

#include "ui/MMMake.h"
#include "ui/QXTextView.h"
#include "ui/ViewAnimation.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

QXWordView::QXWordView(QWidget *parent) : QXBaseView(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(112, 112, 112, int(0.3 * 255)));
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(4);
    setGraphicsEffect(shadow);
    // Builds the scroll area, its content and the text view.
    textView();
}

QScrollArea *QXWordView::scrollView()
{
    if (m_scrollView == nullptr) {
        m_scrollView = new QScrollArea(this);
        m_scrollView->setFrameShape(QFrame::NoFrame);
        m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollView->setWidgetResizable(false);
        m_scrollView->setAttribute(Qt::WA_TranslucentBackground);
        m_scrollView->viewport()->setAutoFillBackground(false);
        m_scrollView->setFocusPolicy(Qt::NoFocus);
    }
    return m_scrollView;
}

QWidget *QXWordView::contentView()
{
    if (m_contentView == nullptr) {
        QScrollArea *scroll = scrollView();
        // Places the scroll area before reading its width for the content's size.
        layoutParts();
        // Created without a parent; setWidget makes the scroll area its owner.
        m_contentView = new QWidget;
        m_contentView->setGeometry(0, 0, scroll->width(), 0);
        scroll->setWidget(m_contentView);
        // The card's own colour shows through the text area.
        m_contentView->setAutoFillBackground(false);
    }
    return m_contentView;
}

QXTextView *QXWordView::textView()
{
    if (m_textView == nullptr) {
        QWidget *content = contentView();
        m_textView = new QXTextView(content);
        m_textView->setMaxWidth(300);
        // Height 0 until the text is measured in layoutForTextHeight.
        m_textView->setGeometry(0, 0, content->width(), 0);
    }
    return m_textView;
}

void QXWordView::setStringValue(const QString &text)
{
    // A null string is ignored; an empty one clears the text view but keeps the previous heights.
    if (text.isNull())
        return;
    m_stringValue = text;
    textView()->setString(text);
    if (text.isEmpty())
        return;
    layoutForTextHeight(textView()->textH());
}

void QXWordView::layoutForTextHeight(double h)
{
    m_viewHeight = h + kVerticalMargins;
    // Above the cap, the scroll area and card stop at kMaxTextAreaHeight (plus kVerticalMargins
    // for the card), while the content and text keep the full height h, so the excess scrolls.
    if (h > kMaxTextAreaHeight) {
        m_scrollViewHeight = kMaxTextAreaHeight;
        m_viewHeight = kMaxTextAreaHeight + kVerticalMargins;
    } else {
        m_scrollViewHeight = h;
    }
    m_contentHeight = h;
    m_textViewHeight = h;
    layoutParts();
    // After layoutParts, so the scroll range reflects the new content height.
    MMMake::scrollToBottom(scrollView());
}

void QXWordView::setTextRightInset(qreal inset)
{
    m_textRightInset = inset;
    // The text is measured at 300 minus the inset (an inset of 40 gives 260), matching the
    // narrower area it is drawn in.
    textView()->setMeasureWidth(QXTextView::kMeasureWidth - inset);
    // Empty text has no measured height to lay out for, so only the widths change.
    if (m_stringValue.isEmpty())
        layoutParts();
    else
        layoutForTextHeight(textView()->textH());
}

void QXWordView::setContentBgColor(const QColor &color)
{
    m_background = color;
    update();
}

void QXWordView::setTextColor(const QColor &color)
{
    textView()->setTextColor(color);
}

void QXWordView::layoutParts()
{
    const int cardWidth = int(ViewAnimation::width(this));
    // The area is the card's width less kMargin on both sides and the right inset, never below 0.
    const int areaWidth = qMax(0, cardWidth - int(2 * kMargin + m_textRightInset));
    if (m_scrollView)
        m_scrollView->setGeometry(int(kMargin), int(kMargin), areaWidth, int(m_scrollViewHeight));
    // Resized where it is: the text area keeps it scrolled where it was.
    if (m_contentView)
        m_contentView->resize(areaWidth, int(m_contentHeight));
    if (m_textView)
        m_textView->setGeometry(0, 0, areaWidth, int(m_textViewHeight));
}

void QXWordView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    // The widget is translucent, so only the rounded shape shows.
    painter.fillPath(card, m_background);
}

void QXWordView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
    // Keeps the text scrolled to the bottom after a resize.
    MMMake::scrollToBottom(scrollView());
}

/*
 * Builds and lays out the translation card: this view paints an outer card with a grey shadow, and
 * inside it an InnerCard holds the header's language pop-up, the source pane, a one-pixel
 * separator and the result pane. Texts arrive through setFanText and setYiText. Each then runs
 * updateSizes, which reads the panes' heights, derives m_viewHeight for the window and restyles
 * the header for recognition-only flows, and layoutParts places every part. A language picked in
 * the pop-up is stored under the current flow's tag and announced, and the shown source text is
 * translated again.
 */
#include "voice/QXTranslateContentView.h"

#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXPopupWindowTool.h"
#include "voice/QXTranslateManager.h"
#include "voice/QXTranslateNotifications.h"
#include "voice/QXTranslateView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor kAccent(0, 175, 204);
const QColor kPaneText(112, 112, 112);
// The header's pop-up: the bar is its background, so it draws no border.
class HeaderPopUpButton final : public QXPopUpButton {
  public:
    using QXPopUpButton::QXPopUpButton;

  protected:
    void paintEvent(QPaintEvent *) override {}
};

// The inner card: white with rounded corners, the header bar across its top.
class InnerCard final : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        card.addRoundedRect(QRectF(rect()), QXTranslateContentView::kCornerRadius,
                            QXTranslateContentView::kCornerRadius);
        // Clipping to the rounded rect before both fills rounds the white body and the top corners
        // of the accent header bar alike.
        p.setClipPath(card);
        p.fillRect(rect(), Qt::white);
        p.fillRect(QRect(0, 0, width(), QXTranslateContentView::kHeaderHeight), kAccent);
    }
};

} // namespace

QXTranslateContentView::QXTranslateContentView(const Collaborators &c, QWidget *parent) : QXBaseView(parent), m_c(c)
{
    // Leaves the margin outside the painted outer card, where the shadow rings fade, see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    configUI();
}

QXTranslateContentView::~QXTranslateContentView() = default;

void QXTranslateContentView::configUI()
{
    // Created first: layoutParts returns early while this is null, so a resize that arrives before
    // configUI has built it places nothing.
    m_contentView = new InnerCard(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));

    m_languageBtn = new HeaderPopUpButton(m_contentView);
    m_languageBtn->setObjectName(QStringLiteral("languageBtn"));
    m_languageBtn->setUpImageName(QStringLiteral("1_popUpBtn_up_white"));
    m_languageBtn->setDownImageName(QStringLiteral("1_popUpBtn_down_white"));
    m_languageBtn->setImageAlignment(1);
    m_languageBtn->setTextAlignment(Qt::AlignCenter);
    m_languageBtn->setTextColor(Qt::white);
    m_languageBtn->setFocusPolicy(Qt::NoFocus);
    m_languageBtn->setSelectBlock([this](qint64 index) { languageChosen(index); });

    m_fanWordView = new QXTranslateView(m_contentView, m_c.popup);
    m_fanWordView->setObjectName(QStringLiteral("fanWordView"));
    m_yiWordView = new QXTranslateView(m_contentView, m_c.popup);
    m_yiWordView->setObjectName(QStringLiteral("yiWordView"));
    m_yiWordView->setIsYiView(true);
    for (QXTranslateView *pane : {m_fanWordView, m_yiWordView}) {
        pane->setContentBgColor(Qt::white);
        pane->setTextColor(kPaneText);
    }
    // A grey line drawn by filling its background with the Window palette colour; layoutParts
    // gives it a height of one pixel.
    m_separator = new QWidget(m_contentView);
    m_separator->setAutoFillBackground(true);
    QPalette line = m_separator->palette();
    line.setColor(QPalette::Window, QColor(204, 204, 204));
    m_separator->setPalette(line);
    layoutParts();
}

QStringList QXTranslateContentView::flowLanguageNames() const
{
    return m_c.info->isScreenshotsTranslate() ? m_c.languages->readScreenshotsNameList()
                                              : m_c.languages->readWordInputNameList();
}

void QXTranslateContentView::configTitle()
{
    if (m_languageBtn == nullptr)
        return;
    m_languageBtn->setItemsArr(flowLanguageNames());
    if (isRecognitionOnly())
        m_languageBtn->setStringValue(rozAppLocalizedString("识别结果"));
}

void QXTranslateContentView::reloadLanguages()
{
    m_languageBtn->setItemsArr(flowLanguageNames());
    const quint64 tag =
        m_c.info->isScreenshotsTranslate() ? m_c.languages->screenshotsTag() : m_c.languages->wordInputTag();
    m_languageBtn->setSelectIndex(qint64(tag));
}

bool QXTranslateContentView::isRecognitionOnly() const
{
    return m_c.info->isScreenshotsTranslate() && m_c.popup->isScreenshotsOCR();
}

void QXTranslateContentView::setFanText(const QString &text)
{
    // Compared before m_fanText is overwritten: passing "hi" while "hello" is shown empties the
    // result pane, and passing "hello" again keeps it.
    if (text != m_fanText) {
        m_yiText = QString("");
        m_yiWordView->setStringValue(m_yiText);
    }
    m_fanText = text;
    m_fanWordView->setStringValue(text);
    updateSizes();
}

void QXTranslateContentView::setYiText(const QString &text)
{
    m_yiText = text;
    m_yiWordView->setStringValue(text);
    updateSizes();
}

void QXTranslateContentView::updateSizes()
{
    // A pane that reports no positive height counts as 100 tall, and the 50 added is the 40-pixel
    // header plus the 10-pixel gap around the separator. Example: source 60 and result 0 give 60 +
    // 100 + 50 = 210.
    m_fanWordViewHeight = m_fanWordView->viewHeight() > 0 ? m_fanWordView->viewHeight() : 100;
    m_yiWordViewHeight = m_yiWordView->viewHeight() > 0 ? m_yiWordView->viewHeight() : 100;
    m_viewHeight = m_fanWordViewHeight + m_yiWordViewHeight + 50;
    if (isRecognitionOnly()) {
        // Recognition only: the result pane is left out of the height (60 + 50 = 110 in the
        // example), and the pop-up loses its arrow and stops taking picks.
        m_viewHeight = m_fanWordViewHeight + 50;
        m_languageBtn->setHiddenImageView(true);
        m_languageBtn->setEnabled(false);
        m_languageBtn->setStringValue(rozAppLocalizedString("识别结果"));
    } else {
        m_languageBtn->setHiddenImageView(false);
        m_languageBtn->setEnabled(true);
        // The chosen language's name again, in place of a recognition title;
        // a stored choice outside the list names none.
        const qint64 row = m_languageBtn->selectIndex();
        if (row >= 0 && row < m_languageBtn->itemsArr().size())
            m_languageBtn->showSelectIndex(row, false);
        else
            m_languageBtn->setStringValue(QString(""));
    }
    layoutParts();
}

void QXTranslateContentView::languageChosen(qint64 index)
{
    // The choice is stored and announced first. Then the shown source text goes out again through
    // the injected retranslate or, when that is empty, through the shared manager.
    if (m_c.info->isScreenshotsTranslate()) {
        m_c.languages->setScreenshotsTag(quint64(index));
        m_c.notifications->post(kUpdateSnipTranslateIndexNotification);
    } else {
        m_c.languages->setWordInputTag(quint64(index));
        m_c.notifications->post(kUpdateHyperTranslateIndexNotification);
    }
    if (m_c.retranslate)
        m_c.retranslate(m_fanText);
    else
        QXTranslateManager::sharedInstance().translateText(m_fanText);
}

void QXTranslateContentView::paintEvent(QPaintEvent *)
{
    // The outer card with its soft grey shadow.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    QColor shadow(112, 112, 112);
    // Two rings are drawn outermost first. With i = 2 the card grows by 2 pixels at alpha 0.3 / 3
    // = 0.1, and with i = 1 it grows by 1 pixel at 0.15, so the shadow darkens towards the card;
    // the white card then covers their middle.
    for (int i = 2; i >= 1; --i) {
        shadow.setAlphaF(0.3 / (i + 1));
        QPainterPath ring;
        ring.addRoundedRect(card.adjusted(-i, -i, i, i), kCornerRadius + i, kCornerRadius + i);
        p.fillPath(ring, shadow);
    }
    QPainterPath outer;
    outer.addRoundedRect(card, kCornerRadius, kCornerRadius);
    p.fillPath(outer, Qt::white);
}

void QXTranslateContentView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
}

void QXTranslateContentView::layoutParts()
{
    if (m_contentView == nullptr)
        return;
    // The inner card sits 4 pixels in, so a 2-pixel white rim of the outer card shows around it.
    const int inner = 2 * kInset;
    m_contentView->setGeometry(inner, inner, qMax(0, width() - 2 * inner), qMax(0, height() - 2 * inner));
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(m_contentView->size())), kCornerRadius, kCornerRadius);
    // The mask clips child widgets such as the panes and the pop-up to the rounded corners, which
    // InnerCard's painter clip cannot do for them.
    m_contentView->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    const int w = m_contentView->width();
    // As wide as the header leaves between the close button's columns, so
    // that a language's name is shortened only when it does not fit there.
    const int popUpWidth = std::max(kPopUpWidth, w - 2 * kCloseColumn);
    // Example: in a 320-wide window w is 312, so the pop-up is max(200, 312 - 80) = 232 wide at x
    // = 40, just clear of both 40-pixel close columns.
    m_languageBtn->setGeometry((w - popUpWidth) / 2, 0, popUpWidth, kHeaderHeight);
    const int paneWidth = qMax(0, w - 2 * kInset);
    const int fanHeight = int(m_fanWordViewHeight);
    m_fanWordView->setGeometry(kInset, kHeaderHeight, paneWidth, fanHeight);
    // Sits 5 pixels below the source pane, inset 10 at each side, in the middle of the 10-pixel
    // gap before the result pane.
    m_separator->setGeometry(10, kHeaderHeight + fanHeight + 5, qMax(0, w - 20), 1);
    m_yiWordView->setGeometry(kInset, kHeaderHeight + fanHeight + 10, paneWidth, int(m_yiWordViewHeight));
}

/*
 * Builds and lays out the member bar. Each accessor creates its widget on first call, so
 * configTitle (run from the constructor through initUIData) creates every part and sets its text
 * before layoutControls places them. layoutControls runs again on every resize, and paintEvent
 * draws a rounded dark ground under the parts. A click on either button only calls the matching
 * block stored by the host, and does nothing while that block is empty.
 */
#include "account/center/QXUserInfoView.h"

#include "account/center/QXPanelKit.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXReadingDirection.h"

#include <QPainter>

#include <algorithm>

namespace {
const QColor kGround(34, 34, 36);
const QColor kSoftWhite(255, 255, 255, 204); // white at alpha 0.8
constexpr qreal kCornerRadius = 10;

// Creates a label owned by parent with the system font at the given size and weight; the text
// colour is whatever is passed, not only white.
QXLabel *makeWhiteLabel(QWidget *parent, qreal size, QFont::Weight weight, const QColor &colour)
{
    auto *label = new QXLabel(parent);
    label->setFont(QXFont::systemFontOfSize(size, weight));
    label->setTextColor(colour);
    return label;
}
} // namespace

QXUserInfoView::QXUserInfoView(QWidget *parent) : QXBaseView(parent)
{
    // The personal centre's panels place their parts by hand.
    QXReadingDirection::keepLeftToRight(this);
    initUIData();
}

void QXUserInfoView::initUIData()
{
    configTitle();
}

// Each accessor builds its widget as a child of this view on the first call and returns that same
// widget afterwards.
QXLabel *QXUserInfoView::nickNameLabel()
{
    if (!m_nickNameLabel)
        m_nickNameLabel = makeWhiteLabel(this, 14, QFont::Normal, Qt::white);
    return m_nickNameLabel;
}

QXButton *QXUserInfoView::modifyPasswordBtn()
{
    if (!m_modifyPasswordBtn) {
        m_modifyPasswordBtn = new QXButton(this);
        m_modifyPasswordBtn->setFont(QXFont::systemFontOfSize(12));
        m_modifyPasswordBtn->setTitleColor(kSoftWhite);
        // The connection's context is this view, so it ends when the view is destroyed.
        connect(m_modifyPasswordBtn, &QAbstractButton::clicked, this,
                [this] { modifyPasswordBtnClicked(m_modifyPasswordBtn); });
    }
    return m_modifyPasswordBtn;
}

QXLabel *QXUserInfoView::durtionTimeTipLabel()
{
    if (!m_durtionTimeTipLabel)
        m_durtionTimeTipLabel = makeWhiteLabel(this, 10, QFont::Normal, kSoftWhite);
    return m_durtionTimeTipLabel;
}

QXLabel *QXUserInfoView::durtionTimeLabel()
{
    if (!m_durtionTimeLabel)
        m_durtionTimeLabel = makeWhiteLabel(this, 16, QFont::Bold, Qt::white);
    return m_durtionTimeLabel;
}

QXButton *QXUserInfoView::rechargeBtn()
{
    if (!m_rechargeBtn) {
        m_rechargeBtn = QXPanelKit::makeBlackButton(this, 10, 9);
        connect(m_rechargeBtn, &QAbstractButton::clicked, this, [this] { rechargeBtnClicked(m_rechargeBtn); });
    }
    return m_rechargeBtn;
}

void QXUserInfoView::configTitle()
{
    nickNameLabel()->setText(rozAppLocalizedString(QStringLiteral("昵称")));
    modifyPasswordBtn()->setTitle(rozAppLocalizedString(QStringLiteral("修改密码")));
    durtionTimeTipLabel()->setText(rozAppLocalizedString(QStringLiteral("可用时长(分钟):")));
    // The figure is a constant passed through the localizer, not a fetched amount.
    durtionTimeLabel()->setText(rozAppLocalizedString(QStringLiteral("1024")));
    rechargeBtn()->setTitle(rozAppLocalizedString(QStringLiteral("充值")));
    // Placement runs after the texts because the fitted sizes depend on them.
    layoutControls();
}

void QXUserInfoView::modifyPasswordBtnClicked(QXButton *)
{
    if (m_modifyPasswordBlock)
        m_modifyPasswordBlock();
}

void QXUserInfoView::rechargeBtnClicked(QXButton *)
{
    if (m_rechargeBlock)
        m_rechargeBlock();
}

void QXUserInfoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGround);
    // With no pen the rounded rectangle has no outline, only the 10-pixel corners filled in
    // kGround.
    painter.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
}

void QXUserInfoView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutControls();
}

void QXUserInfoView::layoutControls()
{
    QXPanelKit::fitLabel(nickNameLabel(), 16);
    nickNameLabel()->move(20, 10);
    QXPanelKit::fitButton(modifyPasswordBtn(), 16);
    // The button's bottom sits 10 above the bar's bottom edge, 2 further left than the nickname:
    // with height 80 its top is 54.
    modifyPasswordBtn()->move(20 - 2, height() - 10 - 16);

    QXPanelKit::fitLabel(durtionTimeTipLabel(), 16);
    // The tip's right edge stands 30 in from the right, and its top is 16 above the line just
    // below the nickname.
    durtionTimeTipLabel()->move(width() - 30 - durtionTimeTipLabel()->width(),
                                nickNameLabel()->geometry().bottom() + 1 - 16);

    // The recharge button: 50 x 18, wider when its title needs it.
    const int rechargeWidth = std::max(50, rechargeBtn()->fontMetrics().horizontalAdvance(rechargeBtn()->title()) + 8);
    QXPanelKit::fitLabel(durtionTimeLabel(), 16);
    // The line just below the change-password button; with height 80 it is 70, and the duration
    // figure shares that bottom.
    const int figureBottom = modifyPasswordBtn()->geometry().bottom() + 1;
    const int rechargeLeft = width() - 15 - rechargeWidth;
    // The figure's right edge sits 20 left of the recharge button: width 300 and button width 50
    // give rechargeLeft 235 and the figure's right edge at 215.
    durtionTimeLabel()->move(rechargeLeft - 20 - durtionTimeLabel()->width(), figureBottom - 16);
    const int figureCentre = figureBottom - 8;
    // The 18-high button is centred 8 above figureBottom: with figureBottom 70 its top is 53.
    rechargeBtn()->setGeometry(rechargeLeft, figureCentre - 9, rechargeWidth, 18);
}

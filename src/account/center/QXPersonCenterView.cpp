/*
 * Builds the personal centre and switches what it shows. Each part is made on first read by its
 * getter, and each getter that makes a panel lays out the shell at once, so the new panel lands in
 * place. initUIData wires the member info panel's buttons to the change-password and recharge
 * panels, selects the first tab, and points both panels' cancel at reselecting the current tab.
 * selectItem and the two show methods hide the other content panels before showing their own, so
 * one content panel is shown at a time.
 */
#include "account/center/QXPersonCenterView.h"

#include "account/center/QXLoginView.h"
#include "account/center/QXModifyPasswordView.h"
#include "account/center/QXPersonThesaurusView.h"
#include "account/center/QXRechargeRecordView.h"
#include "account/center/QXRechargeView.h"
#include "account/center/QXTransferRecordView.h"
#include "account/center/QXUserInfoView.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"

namespace {

// The selected tab's title uses the same RGB 0,175,204 as the panel kit's accent.
const QColor kSelected(0, 175, 204);
const QColor kUnselected(255, 255, 255, 204); // white at alpha 0.8

// Pixel layout: info panel height, tab column left edge and vertical gap, tab height, the least
// left edge of the ordinary panels and of the recharge panel, and the recharge panel's fixed
// width.
constexpr int kInfoHeight = 70;
constexpr int kTabLeft = 20;
constexpr int kTabGap = 40;
constexpr int kTabHeight = 20;
constexpr int kContentLeft = 140;
constexpr int kRechargeLeft = 100;
constexpr int kRechargeWidth = 375;

} // namespace

// The transcription panel gets empty collaborators.
QXPersonCenterView::QXPersonCenterView(QWidget *parent)
    : QXPersonCenterView(QXTransferAudioView::Collaborators{}, parent)
{
}

QXPersonCenterView::QXPersonCenterView(const QXTransferAudioView::Collaborators &transfer, QWidget *parent)
    : QXBaseView(parent), m_transfer(transfer)
{
    // The tab list starts empty; makeTab appends each tab the first time its getter runs.
    m_btnArray.clear();
    initUIData();
}

void QXPersonCenterView::initUIData()
{
    // The login panel is made and hidden at once.
    loginView()->hide();
    userInfoView();
    // configTitle reads all four tab getters in tag order, so every tab exists, in the order 1 to
    // 4, before selectItem below colours them.
    configTitle();
    // The blocks hold a QPointer, so a call that comes after the shell is destroyed does nothing.
    QPointer<QXPersonCenterView> self = this;
    userInfoView()->setModifyPasswordBlock([self] {
        if (self)
            self->showModifyPassword();
    });
    userInfoView()->setRechargeBlock([self] {
        if (self)
            self->showRecharge();
    });
    selectItem(transferAudioBtn());
    // The current tab is read when the block runs, so closing either panel brings back the content
    // of whichever tab was selected last.
    const auto back = [self] {
        if (self)
            self->selectItem(self->m_currentSelectBtn);
    };
    modifyPasswordView()->setCancelBlock(back);
    // Save and confirm get empty blocks here and do nothing beyond their own panels.
    modifyPasswordView()->setSureBlock([] {});
    rechargeView()->setCancelBlock(back);
    rechargeView()->setSureBlock([] {});
    modifyPasswordView()->hide();
    rechargeView()->hide();
    layoutParts();
}

void QXPersonCenterView::configTitle()
{
    // Titles go through the app's localisation; the relayout that follows matters because each tab
    // is as wide as its title.
    transferAudioBtn()->setTitle(rozAppLocalizedString(QStringLiteral("转写音频")));
    transferRecordBtn()->setTitle(rozAppLocalizedString(QStringLiteral("转写记录")));
    personThesaurusBtn()->setTitle(rozAppLocalizedString(QStringLiteral("个人词库")));
    rechargeRecordBtn()->setTitle(rozAppLocalizedString(QStringLiteral("充值记录")));
    layoutParts();
}

QXLoginView *QXPersonCenterView::loginView()
{
    // The new panel is placed at once, using the shell's current size.
    if (!m_loginView) {
        m_loginView = new QXLoginView(this);
        layoutParts();
    }
    return m_loginView;
}

QXUserInfoView *QXPersonCenterView::userInfoView()
{
    if (!m_userInfoView) {
        m_userInfoView = new QXUserInfoView(this);
        layoutParts();
    }
    return m_userInfoView;
}

QXButton *QXPersonCenterView::makeTab(int tag)
{
    auto *tab = new QXButton(this);
    // The tag chooses the content in selectItem: 1 is the transcription panel, 2 to 4 the host's
    // slots.
    tab->setProperty("tag", tag);
    tab->setFont(QXFont::systemFontOfSize(14));
    tab->setTitleColor(kUnselected);
    connect(tab, &QAbstractButton::clicked, this, [this, tab] { selectItem(tab); });
    // The order of appending is the order layoutParts stacks the tabs from the top.
    m_btnArray.append(tab);
    tab->show();
    return tab;
}

QXButton *QXPersonCenterView::transferAudioBtn()
{
    if (!m_transferAudioBtn)
        m_transferAudioBtn = makeTab(1);
    return m_transferAudioBtn;
}

QXButton *QXPersonCenterView::transferRecordBtn()
{
    if (!m_transferRecordBtn)
        m_transferRecordBtn = makeTab(2);
    return m_transferRecordBtn;
}

QXButton *QXPersonCenterView::personThesaurusBtn()
{
    if (!m_personThesaurusBtn)
        m_personThesaurusBtn = makeTab(3);
    return m_personThesaurusBtn;
}

QXButton *QXPersonCenterView::rechargeRecordBtn()
{
    if (!m_rechargeRecordBtn)
        m_rechargeRecordBtn = makeTab(4);
    return m_rechargeRecordBtn;
}

QXModifyPasswordView *QXPersonCenterView::modifyPasswordView()
{
    if (!m_modifyPasswordView) {
        m_modifyPasswordView = new QXModifyPasswordView(this);
        layoutParts();
    }
    return m_modifyPasswordView;
}

QXRechargeView *QXPersonCenterView::rechargeView()
{
    if (!m_rechargeView) {
        m_rechargeView = new QXRechargeView(this);
        layoutParts();
    }
    return m_rechargeView;
}

QXTransferAudioView *QXPersonCenterView::transferAudioView()
{
    if (!m_transferAudioView) {
        m_transferAudioView = new QXTransferAudioView(m_transfer, this);
        layoutParts();
    }
    return m_transferAudioView;
}

void QXPersonCenterView::hideContent()
{
    // A slot the host never filled, or whose view has been destroyed, is null and skipped.
    for (QWidget *slot : {static_cast<QWidget *>(m_transferRecordView.data()),
                          static_cast<QWidget *>(m_personThesaurusView.data()),
                          static_cast<QWidget *>(m_rechargeRecordView.data())}) {
        if (slot)
            slot->hide();
    }
}

void QXPersonCenterView::selectItem(QXButton *sender)
{
    // Stored so the cancel blocks can return to this tab.
    m_currentSelectBtn = sender;
    for (QXButton *tab : m_btnArray)
        tab->setTitleColor(tab == sender ? kSelected : kUnselected);
    modifyPasswordView()->hide();
    rechargeView()->hide();
    transferAudioView()->hide();
    hideContent();
    QWidget *content = nullptr;
    // A null sender or an unknown tag gives 0 and shows no content; so does tab 2, 3 or 4 while
    // its slot is empty.
    switch (sender ? sender->property("tag").toInt() : 0) {
    case 1:
        content = transferAudioView();
        break;
    case 2:
        content = m_transferRecordView;
        break;
    case 3:
        content = m_personThesaurusView;
        break;
    case 4:
        content = m_rechargeRecordView;
        break;
    default:
        break;
    }
    if (content)
        content->show();
}

void QXPersonCenterView::showModifyPassword()
{
    // The tab colours and the stored tab stay as they were, so cancel returns to that tab.
    modifyPasswordView()->show();
    rechargeView()->hide();
    transferAudioView()->hide();
    hideContent();
}

void QXPersonCenterView::showRecharge()
{
    rechargeView()->show();
    modifyPasswordView()->hide();
    transferAudioView()->hide();
    hideContent();
    // Runs each time the panel opens, so the first tile is selected again.
    rechargeView()->initUIData();
}

void QXPersonCenterView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
}

void QXPersonCenterView::layoutParts()
{
    // The shell's current size.
    const int w = width();
    const int h = height();
    // The login panel covers the whole shell.
    if (m_loginView)
        m_loginView->setGeometry(rect());
    if (m_userInfoView)
        m_userInfoView->setGeometry(0, 0, w, kInfoHeight);
    // Each tab as wide as its title, 40 under the one above.
    int y = kInfoHeight + kTabGap;
    int tabsRight = 0;
    for (QXButton *tab : m_btnArray) {
        // The same 4-pixel allowance as the panel kit's button fit; the tabs start at y 110, 170,
        // 230 and 290.
        const int width = tab->fontMetrics().horizontalAdvance(tab->title()) + 4;
        tab->setGeometry(kTabLeft, y, width, kTabHeight);
        tabsRight = std::max(tabsRight, kTabLeft + width);
        y += kTabHeight + kTabGap;
    }
    // The content starts right of the longest tab title, where a language's
    // titles run longer than the room the layout leaves them.
    const int top = kInfoHeight + kTabGap;
    // A longest tab 130 wide gives tabsRight 150, so both left edges become max(140, 170) and
    // max(100, 170), that is 170.
    const int contentLeft = std::max(kContentLeft, tabsRight + kTabLeft);
    const int rechargeLeft = std::max(kRechargeLeft, tabsRight + kTabLeft);
    // Width and height are clamped at 0 when the shell is narrower than the left edge or lower
    // than 110.
    const QRect content(contentLeft, top, std::max(0, w - contentLeft), std::max(0, h - top));
    if (m_modifyPasswordView)
        m_modifyPasswordView->setGeometry(content);
    if (m_transferAudioView)
        m_transferAudioView->setGeometry(content);
    if (m_rechargeView)
        m_rechargeView->setGeometry(rechargeLeft, top, kRechargeWidth, std::max(0, h - top));
}

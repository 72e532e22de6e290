/*
 * Shows the member header of the Mine page and carries its sign-in flow. configUI sets the avatar
 * and shows the sign-in button or the recharge button with the expiry line, depending on whether
 * the member is signed in. configTitle sets the texts, and configData subscribes to
 * kLoginSuccessNotification. The sign-in button lays a LoginView over m_page. On a sign-in
 * success, every sign-in and registration sheet among the page's children is deleted and
 * getUserInfo asks the server for the member record; the reply is stored in QXUserInfoData and
 * switches the header to the member's texts. Parts are placed by fixed offsets from the bottom and
 * far edges, then mirrored for right-to-left reading.
 */
#include "account/mine/MineHeaderView.h"

#include "account/QXAccountNotifications.h"
#include "account/QXAccountResources.h"
#include "account/sheets/ForgetPasswordView.h"
#include "account/sheets/LoginView.h"
#include "account/sheets/QXSheetKit.h"
#include "account/sheets/RegisterView.h"
#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXSceneCatalogue.h"
#include "foundation/MMString.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXReadingDirection.h"

#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace {
const QColor kText(38, 12, 12);

// The record is kept as a QVariant in the shared user info; value<T>() yields an empty pointer
// when none of that type is held.
QXLoginResultModelPtr currentRecord()
{
    return QXUserInfoData::sharedInstance().loginResult().value<QXLoginResultModelPtr>();
}

// With no record, the converter gets an empty string, so the date part depends on how it handles
// that.
QString expiryLine(const QString &pattern)
{
    const QXLoginResultModelPtr record = currentRecord();
    return QStringLiteral("%1:%2").arg(rozAppLocalizedString(QStringLiteral("到期时间")),
                                       MMString::ConvertStrToTime(record ? record->expiredTime() : QString(), pattern));
}
} // namespace

// m_page is only kept as the place where sheets are laid; this view does not own it.
MineHeaderView::MineHeaderView(QWidget *page, QWidget *parent) : QXBaseView(parent), m_page(page)
{
    QXReadingDirection::followDirection(this, [this] { layoutControls(); });
    initAccountResources();
    configUI();
    configTitle();
    configData();
}

MineHeaderView::~MineHeaderView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

QLabel *MineHeaderView::headerImageView()
{
    if (!m_headerImageView) {
        m_headerImageView = new QLabel(this);
        m_headerImageView->setFixedSize(88, 88);
        m_headerImageView->setScaledContents(true);
    }
    return m_headerImageView;
}

QXLabel *MineHeaderView::nameLabel()
{
    if (!m_nameLabel) {
        m_nameLabel = new QXLabel(this);
        m_nameLabel->setFont(QXFont::systemFontOfSize(20, QFont::Medium));
        m_nameLabel->setTextColor(QColor(75, 75, 75));
    }
    return m_nameLabel;
}

QLabel *MineHeaderView::locationImageView()
{
    if (!m_locationImageView) {
        m_locationImageView = new QLabel(this);
        m_locationImageView->setFixedSize(16, 22);
        m_locationImageView->setScaledContents(true);
        m_locationImageView->setPixmap(ImageMM::imageNamed(QStringLiteral("6_location_icon")));
    }
    return m_locationImageView;
}

QXLabel *MineHeaderView::locationLabel()
{
    if (!m_locationLabel) {
        m_locationLabel = new QXLabel(this);
        m_locationLabel->setFont(QXFont::systemFontOfSize(16));
        m_locationLabel->setTextColor(kText);
    }
    return m_locationLabel;
}

QXButton *MineHeaderView::loginBtn()
{
    if (!m_loginBtn) {
        m_loginBtn = QXSheetKit::makeAccentButton(this);
        connect(m_loginBtn, &QAbstractButton::clicked, this, [this] { loginBtnClicked(); });
    }
    return m_loginBtn;
}

QXButton *MineHeaderView::rechargeBtn()
{
    if (!m_rechargeBtn)
        m_rechargeBtn = QXSheetKit::makeAccentButton(this);
    return m_rechargeBtn;
}

QXLabel *MineHeaderView::moneyLabel()
{
    if (!m_moneyLabel) {
        m_moneyLabel = new QXLabel(this);
        m_moneyLabel->setFont(QXFont::systemFontOfSize(16));
        m_moneyLabel->setTextColor(kText);
    }
    return m_moneyLabel;
}

void MineHeaderView::configUI()
{
    headerImageView()->setPixmap(ImageMM::imageNamed(QStringLiteral("6_headerDefault_icon")));
    locationImageView();
    // Shows the sign-in button when signed out, and the recharge button and expiry line when
    // signed in.
    showSignedIn(QXUserInfoData::sharedInstance().isLogin());
}

void MineHeaderView::showSignedIn(bool signedIn)
{
    loginBtn()->setVisible(!signedIn);
    rechargeBtn()->setVisible(signedIn);
    moneyLabel()->setVisible(signedIn);
}

void MineHeaderView::configTitle()
{
    locationLabel()->setText(QStringLiteral("位置"));
    loginBtn()->setTitle(rozAppLocalizedString(QStringLiteral("登录")));
    rechargeBtn()->setTitle(rozAppLocalizedString(QStringLiteral("充值")));
    // Once a member-info reply has been shown, a change of language keeps the
    // member's account and the short date.
    if (m_showsMember) {
        showMember();
    } else {
        nameLabel()->setText(rozAppLocalizedString(QStringLiteral("请先登录")));
        // Before any member reply the expiry line uses the long date-and-time pattern.
        moneyLabel()->setText(expiryLine(QStringLiteral("yyyy-MM-dd-HH-mm-ss")));
    }
    layoutControls();
}

void MineHeaderView::showMember()
{
    const QXLoginResultModelPtr record = currentRecord();
    nameLabel()->setText(record ? record->account() : QString());
    moneyLabel()->setText(expiryLine(QStringLiteral("yyyy-MM-dd")));
}

void MineHeaderView::configData()
{
    NotificationCenter::defaultCenter().addObserver(this, kLoginSuccessNotification,
                                                    [this](const Notification &) { loginSuccess(); });
}

void MineHeaderView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutControls();
}

QSize MineHeaderView::minimumSizeHint() const
{
    constexpr int kGap = 35;
    int farEdge = 0;
    // A shown button stands 125 in from the far edge, so a 100-wide button needs 225.
    for (const QWidget *button : {m_loginBtn, m_rechargeBtn}) {
        if (button && !button->isHidden())
            farEdge = std::max(farEdge, 125 + button->width());
    }
    // A shown, non-empty expiry line adds its width plus the 35 gap: a 150-wide line makes 225
    // into 410.
    if (m_moneyLabel && !m_moneyLabel->isHidden() && !m_moneyLabel->text().isEmpty())
        farEdge += kGap + m_moneyLabel->width();
    int nearEdge = 0;
    // The near reach is the furthest the name or place line gets from the near edge; in
    // right-to-left reading the parts are mirrored, so it is measured from the right.
    for (const QWidget *line : {m_nameLabel, m_locationLabel}) {
        if (line && !line->isHidden())
            nearEdge = std::max(nearEdge,
                                (isRightToLeft() ? width() - line->geometry().left() : line->geometry().right() + 1));
    }
    // Only the width is a minimum; the height is the current one.
    return QSize(nearEdge + kGap + farEdge, height());
}

void MineHeaderView::layoutControls()
{
    QLabel *avatar = headerImageView();
    // The 88-high avatar sits 20 above the bottom edge: a 110-high header puts its top at 2.
    avatar->move(25, height() - 20 - 88);
    QXSheetKit::fitLabel(nameLabel(), 27);
    // The name starts 33 after the avatar, at 146, 5 below the avatar's top.
    nameLabel()->move(avatar->x() + 88 + 33, avatar->y() + 5);
    // The location icon is 21 below the name's 27-high band: 7 + 27 + 21 = 55.
    locationImageView()->move(nameLabel()->x(), nameLabel()->y() + 27 + 21);
    QXSheetKit::fitLabel(locationLabel(), 22);
    const int iconCentre = locationImageView()->y() + 11;
    // The place text starts 12 after the icon, at 174, and is centred 5 below the icon's middle
    // (66): its top is 60.
    locationLabel()->move(locationImageView()->x() + 16 + 12, iconCentre + 5 - 11);
    const int avatarCentre = avatar->y() + 44;
    // Both buttons take the same place; showSignedIn keeps only one shown.
    for (QXButton *button : {loginBtn(), rechargeBtn()}) {
        QXSheetKit::fitMainButton(button);
        // 125 in from the far edge, centred on the avatar's middle (46 with height 110), so the
        // top is 31.
        button->move(width() - 125 - button->width(), avatarCentre - 31 / 2);
    }
    QXSheetKit::fitLabel(moneyLabel(), 22);
    // The expiry line ends 35 before the recharge button and is centred on the avatar's middle.
    moneyLabel()->move(rechargeBtn()->x() - 35 - moneyLabel()->width(), avatarCentre - 11);
    QXReadingDirection::mirrorChildren(this);
    // What the page around asks for follows the new places.
    updateGeometry();
}

void MineHeaderView::loginBtnClicked()
{
    QXSheetKit::slideIn(new LoginView, m_page);
}

void MineHeaderView::loginSuccess()
{
    // Every account sheet on the page goes at once; a registration or reset
    // sheet lies inside a sign-in sheet and goes with it.
    const QObjectList children = m_page->children();
    for (QObject *child : children) {
        if (qobject_cast<LoginView *>(child) || qobject_cast<RegisterView *>(child))
            delete child;
    }
    getUserInfo();
}

void MineHeaderView::getUserInfo()
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    // No request is sent while signed out.
    if (!info.isLogin())
        return;
    auto scene = std::make_shared<QXUserInfoScene>();
    const QXLoginResultModelPtr held = currentRecord();
    scene->setToken(held ? held->token() : QString());
    // A reply that comes after the header is gone finds the pointer null and is dropped.
    QPointer<MineHeaderView> weak(this);
    QXHttpRequestManager::sharedInstance().httpRequestWithScene(scene, [weak](bool ok, const QVariant &result) {
        if (!weak)
            return;
        if (!ok) {
            // On failure the error is shown and the held record and texts stay as they were.
            QXSheetKit::showRequestError(QStringLiteral("获取用户信息失败"), result);
            return;
        }
        QXUserInfoData &info = QXUserInfoData::sharedInstance();
        // The buttons follow the signed-in state at the time of the reply.
        weak->showSignedIn(info.isLogin());
        QXLoginResultModelPtr record = QXSheetKit::recordFromData(result);
        // A record without a token keeps the one the member signed in with,
        // and a reply with no record keeps the held one, so that the next
        // request still names the member.
        const QXLoginResultModelPtr previous = currentRecord();
        if (!record)
            record = previous;
        else if (record->token().isEmpty() && previous)
            record->setToken(previous->token());
        // No record at all clears the stored login result.
        info.setLoginResult(record ? QVariant::fromValue(record) : QVariant());
        // From here on configTitle keeps the member's texts across a change of language.
        weak->m_showsMember = true;
        weak->showMember();
        weak->layoutControls();
    });
}

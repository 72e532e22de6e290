/*
 * Builds the sign-in sheet: two input rows, a remember box with its caption, a forgotten-password
 * link, and the sign-in and register buttons, each made by its getter on first call. The
 * constructor creates everything, fills the rows from the member data when remembering is on, then
 * sets the titles and lays out; every resize lays out again from fixed row coordinates. Sign-in
 * checks the rows and sends a login scene; on success it writes the member data and secret store
 * and posts the success notification. The register and reset links slide new sheets over this one,
 * and back slides this sheet out and deletes it.
 */
#include "account/sheets/LoginView.h"

#include "account/QXAccountNotifications.h"
#include "account/QXAccountResources.h"
#include "account/QXMemberSecrets.h"
#include "account/sheets/ForgetPasswordView.h"
#include "account/sheets/QXInputView.h"
#include "account/sheets/QXSheetKit.h"
#include "account/sheets/RegisterView.h"
#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXSceneCatalogue.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXSecureTextField.h"
#include "ui/QXTextField.h"

namespace {
const QColor kAccent(0, 175, 204);
const QColor kCaption(38, 12, 12);
constexpr int kRowLeft = 160;
constexpr int kRowTop = 150;
constexpr int kRowWidth = 330;
constexpr int kRowHeight = 35;

// Light 16-point text button of the given colour, used for the remember caption and the
// forgotten-password link.
QXButton *makeTextButton(QWidget *parent, const QColor &colour)
{
    auto *button = new QXButton(parent);
    button->setFont(QXFont::systemFontOfSize(16, QFont::Light));
    button->setTitleColor(colour);
    return button;
}
} // namespace

LoginView::LoginView(QWidget *parent) : QXBackGroundView(parent)
{
    // The sheets place their parts by hand.
    QXReadingDirection::keepLeftToRight(this);
    initAccountResources();
    QXSheetKit::paintWhite(this);
    configUI();
    configTitle();
}

// Each getter below creates its control on first call, parented to the sheet and wired to its
// handler, and returns that same control afterwards.
QXButton *LoginView::backBtn()
{
    if (!m_backBtn) {
        m_backBtn = QXSheetKit::makeBackButton(this);
        connect(m_backBtn, &QAbstractButton::clicked, this, [this] { backBtnClicked(); });
    }
    return m_backBtn;
}

QXInputView *LoginView::accountInputView()
{
    if (!m_accountInputView) {
        m_accountInputView = new QXInputView(this);
        // Type 0 is an account row whose button clears the field.
        m_accountInputView->setInputType(0);
    }
    return m_accountInputView;
}

QXInputView *LoginView::passwordInputView()
{
    if (!m_passwordInputView) {
        m_passwordInputView = new QXInputView(this);
        // Type 1 masks the text and carries a show-or-mask button.
        m_passwordInputView->setInputType(1);
    }
    return m_passwordInputView;
}

QXButton *LoginView::checkBtn()
{
    if (!m_checkBtn) {
        m_checkBtn = QXSheetKit::makeCheckBox(this);
        connect(m_checkBtn, &QAbstractButton::clicked, this, [this] { checkBtnClicked(m_checkBtn); });
    }
    return m_checkBtn;
}

QXButton *LoginView::rememberPasswordBtn()
{
    if (!m_rememberPasswordBtn) {
        m_rememberPasswordBtn = makeTextButton(this, kCaption);
        // The caption is checkable, so a click flips its own state, which checkBtnClicked then
        // copies to the box.
        m_rememberPasswordBtn->setCheckable(true);
        connect(m_rememberPasswordBtn, &QAbstractButton::clicked, this,
                [this] { checkBtnClicked(m_rememberPasswordBtn); });
    }
    return m_rememberPasswordBtn;
}

QXButton *LoginView::forgetPasswordBtn()
{
    if (!m_forgetPasswordBtn) {
        m_forgetPasswordBtn = makeTextButton(this, kAccent);
        connect(m_forgetPasswordBtn, &QAbstractButton::clicked, this, [this] { forgetPasswordBtnClicked(); });
    }
    return m_forgetPasswordBtn;
}

QXButton *LoginView::loginBtn()
{
    if (!m_loginBtn) {
        m_loginBtn = QXSheetKit::makeAccentButton(this);
        connect(m_loginBtn, &QAbstractButton::clicked, this, [this] { loginBtnClicked(); });
    }
    return m_loginBtn;
}

QXButton *LoginView::registerBtn()
{
    if (!m_registerBtn) {
        m_registerBtn = QXSheetKit::makeAccentButton(this);
        m_registerBtn->setBackgroundColor(Qt::white);
        m_registerBtn->setBorderColor(kAccent);
        m_registerBtn->setBorderWidth(1);
        m_registerBtn->setTitleColor(kCaption);
        connect(m_registerBtn, &QAbstractButton::clicked, this, [this] { registerBtnClicked(); });
    }
    return m_registerBtn;
}

void LoginView::configUI()
{
    backBtn();
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    // With the switch on, both rows start with the stored account and password; the password goes
    // into the masked field because the eye starts off.
    if (info.rememberPasswordSwitch()) {
        checkBtn()->setChecked(true);
        accountInputView()->setStringValue(info.account());
        passwordInputView()->setStringValue(info.password());
    } else {
        checkBtn()->setChecked(false);
        accountInputView();
        passwordInputView();
    }
    // Draws the box's picture and ties the caption to the box; it also writes the same switch
    // value back.
    checkBtnClicked(checkBtn());
    rememberPasswordBtn();
    forgetPasswordBtn();
    loginBtn();
    registerBtn();
}

void LoginView::configTitle()
{
    backBtn()->setTitle(QStringLiteral("< %1").arg(rozAppLocalizedString(QStringLiteral("返回"))));
    QXSheetKit::fitBackButton(backBtn());
    accountInputView()->textField()->setPlaceholderText(rozAppLocalizedString(QStringLiteral("手机号/邮箱")));
    passwordInputView()->secureTextField()->setPlaceholderText(rozAppLocalizedString(QStringLiteral("密码")));
    rememberPasswordBtn()->setTitle(rozAppLocalizedString(QStringLiteral("记住密码")));
    forgetPasswordBtn()->setTitle(rozAppLocalizedString(QStringLiteral("忘记密码")));
    loginBtn()->setTitle(rozAppLocalizedString(QStringLiteral("登录")));
    registerBtn()->setTitle(rozAppLocalizedString(QStringLiteral("注册")));
    // Each title change alters the width its button needs, so layout runs last.
    layoutControls();
}

void LoginView::resizeEvent(QResizeEvent *event)
{
    QXBackGroundView::resizeEvent(event);
    layoutControls();
}

void LoginView::layoutControls()
{
    // Worked: the account row is at y 150 and the password row at 215 (35 high plus a 30 gap),
    // which puts the box at (165, 280).
    accountInputView()->setGeometry(kRowLeft, kRowTop, kRowWidth, kRowHeight);
    passwordInputView()->setGeometry(kRowLeft, kRowTop + kRowHeight + 30, kRowWidth, kRowHeight);
    const QRect password = passwordInputView()->geometry();
    checkBtn()->move(password.left() + 5, password.bottom() + 1 + 30);
    // The vertical middle of the 16-high box: 288 for a box at 280, so the 20-high captions placed
    // at 278 are centred on it.
    const int boxCentre = checkBtn()->y() + 8;
    QXSheetKit::fitToTitle(rememberPasswordBtn(), 20);
    rememberPasswordBtn()->move(checkBtn()->x() + 16 + 13, boxCentre - 10);
    QXSheetKit::fitToTitle(forgetPasswordBtn(), 20);
    // Both links on the box's line, or, where the language's texts meet,
    // the forgotten-password link on a line of its own under it.
    const int forgetLeft = password.right() + 1 - forgetPasswordBtn()->width();
    // ownLine is true when fewer than 12 points would separate the caption's right end from the
    // link's left end; the link then drops 30, and the buttons below drop with it.
    const bool ownLine = rememberPasswordBtn()->geometry().right() + 1 + 12 > forgetLeft;
    const int lineStep = ownLine ? 20 + 10 : 0;
    forgetPasswordBtn()->move(forgetLeft, boxCentre - 10 + lineStep);
    QXSheetKit::fitMainButton(loginBtn());
    QXSheetKit::fitMainButton(registerBtn());
    // 325, the row's horizontal middle; the two buttons are centred 100 to either side, at 225 and
    // 425, and 40 below the box (top 336 without the extra line).
    const int centre = password.left() + kRowWidth / 2;
    const int top = checkBtn()->y() + 16 + 40 + lineStep;
    loginBtn()->move(centre - 100 - loginBtn()->width() / 2, top);
    registerBtn()->move(centre + 100 - registerBtn()->width() / 2, top);
}

void LoginView::backBtnClicked()
{
    // The sheet is deleted once the slide ends.
    QXSheetKit::slideOutAndRemove(this);
}

void LoginView::checkBtnClicked(QXButton *sender)
{
    // The sender may be the box or its caption; the one clicked decides, both are set to its state
    // and the member switch is stored.
    const bool on = sender->isChecked();
    rememberPasswordBtn()->setChecked(on);
    QXSheetKit::showCheckBox(checkBtn(), on);
    QXUserInfoData::sharedInstance().setRememberPasswordSwitch(on);
}

void LoginView::forgetPasswordBtnClicked()
{
    // The new sheet has no parent until slideIn makes it a child of this one, covering it.
    QXSheetKit::slideIn(new ForgetPasswordView, this);
}

void LoginView::registerBtnClicked()
{
    QXSheetKit::slideIn(new RegisterView, this);
}

void LoginView::loginBtnClicked()
{
    const QString account = accountInputView()->stringValue();
    const QString password = passwordInputView()->stringValue();
    // The account is checked first, so only one alert shows at a time.
    if (account.isEmpty()) {
        QXSheetKit::showError(QStringLiteral("信息不能为空"), rozAppLocalizedString(QStringLiteral("请填写手机号/邮箱")));
        return;
    }
    if (password.isEmpty()) {
        QXSheetKit::showError(QStringLiteral("信息不能为空"), rozAppLocalizedString(QStringLiteral("请填写密码")));
        return;
    }
    auto scene = std::make_shared<QXLoginScene>();
    scene->setAccount(account);
    scene->setPassword(password);
    // The member is signed in with what was sent, whatever the rows hold when
    // the reply comes, and also when the sheet has gone meanwhile.
    QXHttpRequestManager::sharedInstance().httpRequestWithScene(
        scene, [account, password](bool ok, const QVariant &result) {
            if (!ok) {
                QXSheetKit::showRequestError(QStringLiteral("登录失败"), result);
                return;
            }
            QXUserInfoData &info = QXUserInfoData::sharedInstance();
            info.setIsLogin(true);
            const QXLoginResultModelPtr record = QXSheetKit::recordFromData(result);
            // When the reply holds no readable record, an empty QVariant is stored, but the member
            // still counts as signed in.
            info.setLoginResult(record ? QVariant::fromValue(record) : QVariant());
            info.setAccount(account);
            info.setPassword(password);
            // The remember switch is read when the reply arrives, so changing the box while the
            // request runs decides whether the password is kept.
            QXMemberSecrets::signedIn(account, password, info.rememberPasswordSwitch());
            QXPopupWindowTool::sharedInstance().showTipMessage(rozAppLocalizedString(QStringLiteral("登录成功")),
                                                               QStringLiteral("success_icon"));
            // Posted last, after the member data is complete.
            NotificationCenter::defaultCenter().post(kLoginSuccessNotification);
        });
}

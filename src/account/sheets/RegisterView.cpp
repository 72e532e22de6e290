/*
 * Builds the registration sheet: account, code, password and confirmation rows, the agreement box
 * with its sentence and two link areas, and the register button, each made by its getter on first
 * call. The constructor creates and titles everything. Layout runs on each resize; it stacks the
 * rows from fixed coordinates and puts the agreement on one or two lines, depending on the sheet's
 * width. The code row's button reaches requestCode, which sends the code request and starts the
 * row's countdown on success. registerBtnClicked validates with checkFields and, on success, marks
 * the member signed in and posts the success notification; the reset sheet overrides these steps
 * and reuses requestCode and checkFields.
 */
#include "account/sheets/RegisterView.h"

#include "account/QXAccountResources.h"
#include "account/sheets/QXInputView.h"
#include "account/sheets/QXSheetKit.h"
#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXSceneCatalogue.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "platform/Service.h"
#include "platform/Workspace.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXSecureTextField.h"
#include "ui/QXTextField.h"

#include "account/QXAccountNotifications.h"

#include <QPointer>
#include <QUrl>

namespace {
constexpr int kRowLeft = 160;
constexpr int kRowTop = 150;
constexpr int kRowWidth = 330;
constexpr int kRowHeight = 35;
constexpr int kRowGap = 30;
// The agreement sentence keeps this far from the sheet's right edge.
constexpr int kAgreementRightMargin = 20;

QXInputView *makeRow(QWidget *parent, quint64 type)
{
    auto *row = new QXInputView(parent);
    row->setInputType(type);
    return row;
}
} // namespace

RegisterView::RegisterView(QWidget *parent) : QXBackGroundView(parent)
{
    // The sheets place their parts by hand.
    QXReadingDirection::keepLeftToRight(this);
    initAccountResources();
    QXSheetKit::paintWhite(this);
    // Virtual calls made from this constructor reach RegisterView's own versions even while a
    // subclass is being built, so a subclass must repeat the calls it overrides.
    configUI();
    configTitle();
}

QString RegisterView::privacyPolicyURL()
{
    return QStringLiteral("https://www.quellix.invalid/privacy-policy.html");
}

QString RegisterView::userAgreementURL()
{
    return QStringLiteral("https://www.quellix.invalid/user-agreement.html");
}

QXButton *RegisterView::backBtn()
{
    if (!m_backBtn) {
        m_backBtn = QXSheetKit::makeBackButton(this);
        connect(m_backBtn, &QAbstractButton::clicked, this, [this] { backBtnClicked(); });
    }
    return m_backBtn;
}

QXInputView *RegisterView::accountInputView()
{
    if (!m_accountInputView)
        m_accountInputView = makeRow(this, 0);
    return m_accountInputView;
}

QXInputView *RegisterView::codeInputView()
{
    if (!m_codeInputView)
        m_codeInputView = makeRow(this, 2);
    return m_codeInputView;
}

QXInputView *RegisterView::passwordInputView()
{
    if (!m_passwordInputView)
        m_passwordInputView = makeRow(this, 1);
    return m_passwordInputView;
}

QXInputView *RegisterView::passwordConfirmInputView()
{
    if (!m_passwordConfirmInputView)
        m_passwordConfirmInputView = makeRow(this, 1);
    return m_passwordConfirmInputView;
}

QXButton *RegisterView::checkBtn()
{
    if (!m_checkBtn) {
        m_checkBtn = QXSheetKit::makeCheckBox(this);
        connect(m_checkBtn, &QAbstractButton::clicked, this, [this] { checkBtnClicked(m_checkBtn); });
    }
    return m_checkBtn;
}

QXLabel *RegisterView::agreementLabel()
{
    if (!m_agreementLabel) {
        m_agreementLabel = new QXLabel(this);
        m_agreementLabel->setFont(QXFont::systemFontOfSize(10));
        m_agreementLabel->setTextColor(QColor(116, 116, 116));
        // The two link areas lie over the label, made with it.
        m_privacyLinkBtn = new QXButton(this);
        m_agreementLinkBtn = new QXButton(this);
        connect(m_privacyLinkBtn, &QAbstractButton::clicked, this, [this] { scanPrivacy(); });
        connect(m_agreementLinkBtn, &QAbstractButton::clicked, this, [this] { scanAgreement(); });
    }
    return m_agreementLabel;
}

QXButton *RegisterView::privacyLinkBtn()
{
    agreementLabel();
    return m_privacyLinkBtn;
}

QXButton *RegisterView::agreementLinkBtn()
{
    agreementLabel();
    return m_agreementLinkBtn;
}

QXButton *RegisterView::registerBtn()
{
    if (!m_registerBtn) {
        m_registerBtn = QXSheetKit::makeAccentButton(this);
        connect(m_registerBtn, &QAbstractButton::clicked, this, [this] { registerBtnClicked(); });
    }
    return m_registerBtn;
}

void RegisterView::configUI()
{
    backBtn();
    accountInputView();
    QPointer<RegisterView> weak(this);
    // The block calls the virtual getVerificationCode, so each sheet asks for its own code kind;
    // the weak pointer drops the click once the sheet is gone.
    codeInputView()->setGetVerifyCodeBlock([weak] {
        if (weak)
            weak->getVerificationCode();
    });
    passwordInputView();
    passwordConfirmInputView();
    // The agreement starts unticked each time a sheet is built, and checkBtnClicked draws the
    // matching picture.
    checkBtn()->setChecked(false);
    checkBtnClicked(checkBtn());
    agreementLabel();
    registerBtn();
}

void RegisterView::configTitle()
{
    backBtn()->setTitle(QStringLiteral("< %1").arg(rozAppLocalizedString(QStringLiteral("返回"))));
    QXSheetKit::fitBackButton(backBtn());
    accountInputView()->textField()->setPlaceholderText(rozAppLocalizedString(QStringLiteral("手机号/邮箱")));
    codeInputView()->textField()->setPlaceholderText(rozAppLocalizedString(QStringLiteral("验证码")));
    passwordInputView()->secureTextField()->setPlaceholderText(rozAppLocalizedString(QStringLiteral("密码")));
    passwordConfirmInputView()->secureTextField()->setPlaceholderText(
        rozAppLocalizedString(QStringLiteral("再次输入密码")));
    agreementLabel()->setText(
        rozAppLocalizedString(QStringLiteral("我已阅读并同意<<Quellix隐私政策>>及<<Quellix用户服务协议>>")));
    registerBtn()->setTitle(rozAppLocalizedString(QStringLiteral("注册")));
    // layoutControls is virtual, so a subclass's placement runs here.
    layoutControls();
}

void RegisterView::resizeEvent(QResizeEvent *event)
{
    QXBackGroundView::resizeEvent(event);
    layoutControls();
}

void RegisterView::layoutControls()
{
    QXInputView *rows[] = {accountInputView(), codeInputView(), passwordInputView(), passwordConfirmInputView()};
    // The rows land at y 150, 215, 280 and 345, leaving top at 410 after the loop.
    int top = kRowTop;
    for (QXInputView *row : rows) {
        row->setGeometry(kRowLeft, top, kRowWidth, kRowHeight);
        top += kRowHeight + kRowGap;
    }
    // 380, the confirmation row's lower edge; the box goes 30 below it, at (165, 410).
    const int confirmBottom = top - kRowGap;
    checkBtn()->move(kRowLeft + 5, confirmBottom + 30);
    QXLabel *label = agreementLabel();
    // The label is refitted to its whole text on every pass, so the one-or-two-line choice never
    // depends on the previous pass's wrapped width.
    QXSheetKit::fitLabel(label, 15);
    // 186: the box's right edge of 180, plus 1, plus a 5-point gap.
    const int labelLeft = checkBtn()->geometry().right() + 1 + 5;
    // One line beside the box; where the sentence runs past the sheet's
    // right margin, two lines, the privacy link on the first, the
    // agreement link on the second.
    const int room = width() - kAgreementRightMargin - labelLeft;
    // For example, a 640-wide sheet leaves a room of 434, and a sentence wider than that wraps.
    const bool twoLines = label->width() > room;
    label->setWordWrap(twoLines);
    if (twoLines) {
        // Each line is 15 high; (16 - 15) / 2 is 0 in integer arithmetic, so the label's top meets
        // the box's top.
        label->setGeometry(labelLeft, checkBtn()->y() + (16 - 15) / 2, room, 2 * 15);
        m_privacyLinkBtn->setGeometry(labelLeft, label->y(), room, 15);
        m_agreementLinkBtn->setGeometry(labelLeft, label->y() + 15, room, 15);
    } else {
        label->move(labelLeft, checkBtn()->y() + (16 - 15) / 2);
        // Each link covers about its half of the single line, the privacy one 10 more: a 300-wide
        // sentence gives 160 and 140.
        const int split = label->width() / 2 + 10;
        m_privacyLinkBtn->setGeometry(labelLeft, label->y(), split, 15);
        m_agreementLinkBtn->setGeometry(labelLeft + split, label->y(), label->width() - split, 15);
    }
    QXSheetKit::fitMainButton(registerBtn());
    // Centred at x 325, 36 below the box and 15 further with two lines: y 462 or 477.
    registerBtn()->move(kRowLeft + kRowWidth / 2 - registerBtn()->width() / 2,
                        checkBtn()->y() + 16 + 36 + (twoLines ? 15 : 0));
}

void RegisterView::backBtnClicked()
{
    QXSheetKit::slideOutAndRemove(this);
}

void RegisterView::checkBtnClicked(QXButton *sender)
{
    const bool on = sender->isChecked();
    // Only the picture follows the state; the agreement is read from the box when the form is
    // submitted.
    QXSheetKit::showCheckBox(checkBtn(), on);
}

void RegisterView::scanPrivacy()
{
    Service<Workspace>::get().openUrl(QUrl(privacyPolicyURL()));
}

void RegisterView::scanAgreement()
{
    Service<Workspace>::get().openUrl(QUrl(userAgreementURL()));
}

void RegisterView::getVerificationCode()
{
    requestCode(QStringLiteral("REGISTER"));
}

void RegisterView::requestCode(const QString &codeType)
{
    const QString account = accountInputView()->stringValue();
    // An empty account shows an alert and leaves the send button enabled.
    if (account.isEmpty()) {
        QXSheetKit::showError(QStringLiteral("信息不能为空"), rozAppLocalizedString(QStringLiteral("请填写手机号/邮箱")));
        return;
    }
    // The button is disabled while the request runs, so the code is not asked for twice; on
    // success the countdown keeps it disabled, and on failure it is enabled again.
    codeInputView()->rightBtn()->setEnabled(false);
    auto scene = std::make_shared<QXGetVerifyCodeScene>();
    scene->setAccount(account);
    scene->setAccountType(QXSheetKit::accountType(account));
    scene->setCodeType(codeType);
    scene->setCountry(QStringLiteral(""));
    QPointer<RegisterView> weak(this);
    QXHttpRequestManager::sharedInstance().httpRequestWithScene(scene, [weak](bool ok, const QVariant &result) {
        if (!weak)
            return;
        if (ok) {
            // The countdown starts only once the request has succeeded.
            weak->codeInputView()->getVerificationCode();
            return;
        }
        weak->codeInputView()->rightBtn()->setEnabled(true);
        QXSheetKit::showRequestError(QStringLiteral("获取验证码失败"), result);
    });
}

bool RegisterView::checkFields(bool withAgreement, QString &account, QString &code, QString &password)
{
    // The out parameters are filled before any check, so they hold the rows' text even when
    // validation fails.
    account = accountInputView()->stringValue();
    code = codeInputView()->stringValue();
    password = passwordInputView()->stringValue();
    const QString confirmation = passwordConfirmInputView()->stringValue();
    struct Check {
        bool failed;
        const char *message;
        const char *detail;
    };
    // The checks run in this order and only the first failure is shown: an empty code with
    // mismatched passwords reports the empty code. showError localises the message; the detail is
    // localised here.
    const Check checks[] = {
        {account.isEmpty(), ROZ_NOOP("信息不能为空"), ROZ_NOOP("请填写手机号/邮箱")},
        {code.isEmpty(), ROZ_NOOP("信息不能为空"), ROZ_NOOP("请填写验证码")},
        {password.isEmpty(), ROZ_NOOP("信息不能为空"), ROZ_NOOP("请填写密码")},
        {confirmation.isEmpty(), ROZ_NOOP("信息不能为空"), ROZ_NOOP("请填写确认密码")},
        {password != confirmation, ROZ_NOOP("两次输入密码不一致"), ""},
        {withAgreement && !checkBtn()->isChecked(),
         ROZ_NOOP("请先阅读并同意<<Quellix隐私政策>>及<<Quellix用户服务协议>>"), ""},
    };
    for (const Check &check : checks) {
        if (check.failed) {
            QXSheetKit::showError(QString::fromUtf8(check.message),
                                  rozAppLocalizedString(QString::fromUtf8(check.detail)));
            return false;
        }
    }
    return true;
}

void RegisterView::registerBtnClicked()
{
    QString account, code, password;
    if (!checkFields(true, account, code, password))
        return;
    auto scene = std::make_shared<QXRegisterScene>();
    scene->setAccount(account);
    scene->setCode(code);
    scene->setPassword(password);
    scene->setType(QXSheetKit::accountType(account));
    QPointer<RegisterView> weak(this);
    QXHttpRequestManager::sharedInstance().httpRequestWithScene(scene, [weak](bool ok, const QVariant &result) {
        if (!weak)
            return;
        if (!ok) {
            QXSheetKit::showRequestError(QStringLiteral("注册失败"), result);
            return;
        }
        // Only the login flag and the record are set here; the account and password go neither
        // into the member data nor into the secret store, and the sheet stays open.
        QXUserInfoData &info = QXUserInfoData::sharedInstance();
        info.setIsLogin(true);
        const QXLoginResultModelPtr record = QXSheetKit::recordFromData(result);
        info.setLoginResult(record ? QVariant::fromValue(record) : QVariant());
        NotificationCenter::defaultCenter().post(kLoginSuccessNotification);
    });
}

/*
 * Turns the registration sheet into the password-reset sheet. It hides the agreement parts,
 * retitles the main button and moves it up. It asks for a code of the reset kind and sends a
 * password-change request instead of registering. Reading the rows and requesting the code come
 * from RegisterView.
 */
#include "account/sheets/ForgetPasswordView.h"

#include "account/QXMemberSecrets.h"
#include "account/sheets/QXInputView.h"
#include "account/sheets/QXSheetKit.h"
#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXSceneCatalogue.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopupWindowTool.h"

#include <QPointer>

ForgetPasswordView::ForgetPasswordView(QWidget *parent) : RegisterView(parent)
{
    checkBtn()->hide();
    agreementLabel()->hide();
    privacyLinkBtn()->hide();
    agreementLinkBtn()->hide();
    // The base constructor's configTitle ran while the object was still a RegisterView, so this
    // override and its layout only take effect when called again here.
    configTitle();
}

void ForgetPasswordView::configTitle()
{
    RegisterView::configTitle();
    registerBtn()->setTitle(rozAppLocalizedString(QStringLiteral("找回秘密")));
    layoutControls();
}

void ForgetPasswordView::layoutControls()
{
    RegisterView::layoutControls();
    QXSheetKit::fitMainButton(registerBtn());
    const QRect confirm = passwordConfirmInputView()->geometry();
    // Centres the button 28 below the confirmation row, where the hidden agreement line was: that
    // row's lower edge is 380, so the button's top is 408.
    registerBtn()->move(confirm.center().x() + 1 - registerBtn()->width() / 2, confirm.bottom() + 1 + 28);
}

void ForgetPasswordView::getVerificationCode()
{
    requestCode(QStringLiteral("RESET"));
}

void ForgetPasswordView::registerBtnClicked()
{
    QString account, code, password;
    // false skips the agreement check, whose box is hidden on this sheet.
    if (!checkFields(false, account, code, password))
        return;
    auto scene = std::make_shared<QXModifyPasswordScene>();
    scene->setAccount(account);
    scene->setCode(code);
    scene->setPassword(password);
    QPointer<ForgetPasswordView> weak(this);
    QXHttpRequestManager::sharedInstance().httpRequestWithScene(
        scene, [weak, account](bool ok, const QVariant &result) {
            // Once the sheet is gone the reply is dropped entirely, the secret-store update and
            // the tip included.
            if (!weak)
                return;
            if (!ok) {
                QXSheetKit::showRequestError(QStringLiteral("修改密码失败"), result);
                return;
            }
            QXMemberSecrets::passwordReset(account);
            QXPopupWindowTool::sharedInstance().showTipMessage(rozAppLocalizedString(QStringLiteral("修改密码成功")),
                                                               QStringLiteral("success_icon"));
            weak->backBtnClicked();
        });
}

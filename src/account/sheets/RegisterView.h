#pragma once

#include "ui/QXBackGroundView.h"

class QXButton;
class QXInputView;
class QXLabel;

// The registration sheet, laid over the sign-in sheet: account (phone number
// or e-mail address), verification code, password twice and the agreement
// box. A successful registration signs the member in and posts
// kLoginSuccessNotification. A reply that arrives after the sheet closed is
// dropped.
class RegisterView : public QXBackGroundView {
    Q_OBJECT
  public:
    explicit RegisterView(QWidget *parent = nullptr);

    void configUI() override;
    void configTitle() override;

    QXButton *backBtn();
    QXInputView *accountInputView();
    QXInputView *codeInputView();
    QXInputView *passwordInputView();
    QXInputView *passwordConfirmInputView();
    QXButton *checkBtn();
    QXLabel *agreementLabel();
    QXButton *privacyLinkBtn();
    QXButton *agreementLinkBtn();
    QXButton *registerBtn();

    void backBtnClicked();
    void checkBtnClicked(QXButton *sender);
    virtual void registerBtnClicked();
    void scanPrivacy();
    void scanAgreement();
    virtual void getVerificationCode();

    static QString privacyPolicyURL();
    static QString userAgreementURL();

  protected:
    void resizeEvent(QResizeEvent *event) override;
    // Places the controls; the reset sheet moves its main button.
    virtual void layoutControls();
    // Sends the code request of this kind ("REGISTER" or "RESET").
    void requestCode(const QString &codeType);
    // Runs the checks in screen order; the first failing one shows its alert.
    // Returns false then.
    bool checkFields(bool withAgreement, QString &account, QString &code, QString &password);

  private:
    QXButton *m_backBtn = nullptr;
    QXInputView *m_accountInputView = nullptr;
    QXInputView *m_codeInputView = nullptr;
    QXInputView *m_passwordInputView = nullptr;
    QXInputView *m_passwordConfirmInputView = nullptr;
    QXButton *m_checkBtn = nullptr;
    QXLabel *m_agreementLabel = nullptr;
    QXButton *m_privacyLinkBtn = nullptr;
    QXButton *m_agreementLinkBtn = nullptr;
    QXButton *m_registerBtn = nullptr;
};

#pragma once

#include "ui/QXBackGroundView.h"

class QXButton;
class QXInputView;

// The account-and-password sign-in sheet of the Mine page. On success the
// member is held in memory, the account remembered, the password kept in the
// secret store when the remember box is on, and kLoginSuccessNotification
// posted. It opens the registration and reset sheets over itself.
class LoginView : public QXBackGroundView {
    Q_OBJECT
  public:
    explicit LoginView(QWidget *parent = nullptr);

    void configUI() override;
    void configTitle() override;

    QXButton *backBtn();
    QXInputView *accountInputView();
    QXInputView *passwordInputView();
    QXButton *checkBtn();
    QXButton *rememberPasswordBtn();
    QXButton *forgetPasswordBtn();
    QXButton *loginBtn();
    QXButton *registerBtn();

    void backBtnClicked();
    void checkBtnClicked(QXButton *sender);
    void forgetPasswordBtnClicked();
    void loginBtnClicked();
    void registerBtnClicked();

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutControls();

    QXButton *m_backBtn = nullptr;
    QXInputView *m_accountInputView = nullptr;
    QXInputView *m_passwordInputView = nullptr;
    QXButton *m_checkBtn = nullptr;
    QXButton *m_rememberPasswordBtn = nullptr;
    QXButton *m_forgetPasswordBtn = nullptr;
    QXButton *m_loginBtn = nullptr;
    QXButton *m_registerBtn = nullptr;
};

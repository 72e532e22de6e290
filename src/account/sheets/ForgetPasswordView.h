#pragma once

#include "account/sheets/RegisterView.h"

// The password-reset sheet: the registration sheet's rows without the
// agreement, a code of the reset kind and the resetPwd request. Success shows
// a tip and slides the sheet away.
class ForgetPasswordView : public RegisterView {
    Q_OBJECT
  public:
    explicit ForgetPasswordView(QWidget *parent = nullptr);

    void configTitle() override;
    void registerBtnClicked() override;
    void getVerificationCode() override;

  protected:
    void layoutControls() override;
};

#pragma once

#include "ui/QXBaseView.h"

class QLabel;
class QXButton;
class QXLabel;
class QXTextField;

// The dark sign-in form of the personal centre: a verification-code mode and
// a password mode, a phone row, a second row whose label, placeholder and
// accepted text follow the mode, and a framed QR code. It is a form only:
// none of its controls sends a request or reports to the host.
class QXLoginView : public QXBaseView {
    Q_OBJECT
  public:
    // The address the QR code carries.
    static QString qrCodeAddress();
    // The QR code's size in points and its centre picture.
    static constexpr int kQrCodeSize = 100;
    // A caption keeps this far from the code box's sides.
    static constexpr int kQrCaptionInset = 4;
    static QString qrCodeCenterImage() { return QStringLiteral("Icon"); }

    explicit QXLoginView(QWidget *parent = nullptr);

    // Builds the QR box and its code, enters the verification-code mode and
    // sets the texts.
    void initUIData();
    void configTitle() override;

    // The action of both tabs: the code tab enters the verification-code
    // mode, any other button the password mode. Every switch empties the
    // second field; the phone field keeps its text.
    void changeLoginMode(QXButton *sender);
    // The get-code button's action: the form sends nothing.
    void authCodeBtnClicked(QXButton *sender);

    // True while the verification-code mode is on screen (the get-code
    // button shows only then).
    bool isCodeMode();

    QXButton *verificationCodeBtn();
    QXButton *passwordBtn();
    QXLabel *phoneNumLabel();
    QXTextField *phoneNumTextField();
    QXButton *authCodeBtn();
    QXLabel *authCodeLabel();
    QXTextField *authCodeTextField();
    QWidget *qrCodeView();
    QLabel *qrCodeImageView();
    QXLabel *qrCodeLabel1();
    QXLabel *qrCodeLabel2();

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void setSecondRowTexts(bool codeMode);
    void layoutControls();

    QXButton *m_verificationCodeBtn = nullptr;
    QXButton *m_passwordBtn = nullptr;
    QLabel *m_tabBar = nullptr;
    QXLabel *m_phoneNumLabel = nullptr;
    QXTextField *m_phoneNumTextField = nullptr;
    QLabel *m_phoneLine = nullptr;
    QXButton *m_authCodeBtn = nullptr;
    QXLabel *m_authCodeLabel = nullptr;
    QXTextField *m_authCodeTextField = nullptr;
    QLabel *m_authCodeLine = nullptr;
    QWidget *m_qrCodeView = nullptr;
    QLabel *m_qrCodeImageView = nullptr;
    QXLabel *m_qrCodeLabel1 = nullptr;
    QXLabel *m_qrCodeLabel2 = nullptr;
};

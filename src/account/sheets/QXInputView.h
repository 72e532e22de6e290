#pragma once

#include "mmkit/Scheduler.h"
#include "ui/QXBaseView.h"

#include <functional>

class QLabel;
class QXButton;
class QXSecureTextField;
class QXTextField;

// The one-line input row of the account sheets: a plain or masked field over
// an underline, with one button at its right end. Type 0 is an account (the
// button empties the field), type 1 a password (the button shows or masks
// it), type 2 a verification code (the button asks the owner to send a code,
// then counts the resend delay down).
class QXInputView : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXInputView(QWidget *parent = nullptr);
    ~QXInputView() override;

    quint64 inputType() const { return m_inputType; }
    void setInputType(quint64 type);

    // The text of the visible field, as typed: the masked field's while a
    // password row masks it, the plain field's otherwise.
    QString stringValue();
    void setStringValue(const QString &value);

    void setGetVerifyCodeBlock(std::function<void()> block) { m_getVerifyCodeBlock = std::move(block); }

    // Starts the 60 s resend countdown of a type-2 row: the button stays
    // disabled and counts from 59 to 1, one step a second, then comes back.
    void getVerificationCode();

    QXTextField *textField();
    QXSecureTextField *secureTextField();
    QXButton *rightBtn();

    qint64 countNum() const { return m_countNum; }
    bool isCounting() const { return m_timer != 0; }

  private:
    void rightBtnClicked();
    void startTimer();
    void invalidateTimer();
    void showRightBtnState();
    void setRightBtnTitle(const QString &title);
    void showPlainField(bool plain);

    QXTextField *m_textField = nullptr;
    QXSecureTextField *m_secureTextField = nullptr;
    QXButton *m_rightBtn = nullptr;
    QLabel *m_underline = nullptr;
    quint64 m_inputType = 0;
    std::function<void()> m_getVerifyCodeBlock;
    Scheduler *m_scheduler = nullptr; // the one the running countdown is on
    Scheduler::TimerId m_timer = 0;
    qint64 m_countNum = 0;
};

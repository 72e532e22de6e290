#pragma once

#include "ui/QXBaseView.h"

#include <functional>

class QXButton;
class QXLabel;
class QXSecureTextField;

// The change-password form of the personal centre: three masked fields (the
// current password, the new one and the new one again) over Cancel and Save.
// It reads and checks none of its fields: Cancel hides the panel and then
// calls cancelBlock, Save only calls sureBlock.
class QXModifyPasswordView : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXModifyPasswordView(QWidget *parent = nullptr);

    void initUIData();
    // Sets the captions and button titles; typed text stays as it is.
    void configTitle() override;

    void cancelBtnClicked(QXButton *sender);
    void saveBtnClicked(QXButton *sender);

    std::function<void()> cancelBlock() const { return m_cancelBlock; }
    void setCancelBlock(std::function<void()> block) { m_cancelBlock = std::move(block); }
    std::function<void()> sureBlock() const { return m_sureBlock; }
    void setSureBlock(std::function<void()> block) { m_sureBlock = std::move(block); }

    QXLabel *tipLabel1();
    QXSecureTextField *textField1();
    QXLabel *tipLabel2();
    QXSecureTextField *textField2();
    QXLabel *tipLabel3();
    QXSecureTextField *textField3();
    QXButton *cancelBtn();
    QXButton *saveBtn();

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QXSecureTextField *makeField(QWidget *&underline);
    void layoutControls();

    std::function<void()> m_cancelBlock;
    std::function<void()> m_sureBlock;
    QXLabel *m_tipLabel1 = nullptr;
    QXSecureTextField *m_textField1 = nullptr;
    QWidget *m_underline1 = nullptr;
    QXLabel *m_tipLabel2 = nullptr;
    QXSecureTextField *m_textField2 = nullptr;
    QWidget *m_underline2 = nullptr;
    QXLabel *m_tipLabel3 = nullptr;
    QXSecureTextField *m_textField3 = nullptr;
    QWidget *m_underline3 = nullptr;
    QXButton *m_cancelBtn = nullptr;
    QXButton *m_saveBtn = nullptr;
};

#pragma once

#include "ui/QXBaseView.h"

#include <functional>

class QXButton;
class QXLabel;

// The member bar across the top of the personal centre: the nickname line
// with a change-password button below it, and on the right the usable time
// with a recharge button. Its texts are fixed; its buttons only call the
// host's blocks.
class QXUserInfoView : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXUserInfoView(QWidget *parent = nullptr);

    // Builds the widgets and sets their texts.
    void initUIData();
    void configTitle() override;

    void modifyPasswordBtnClicked(QXButton *sender);
    void rechargeBtnClicked(QXButton *sender);

    std::function<void()> modifyPasswordBlock() const { return m_modifyPasswordBlock; }
    void setModifyPasswordBlock(std::function<void()> block) { m_modifyPasswordBlock = std::move(block); }
    std::function<void()> rechargeBlock() const { return m_rechargeBlock; }
    void setRechargeBlock(std::function<void()> block) { m_rechargeBlock = std::move(block); }

    QXLabel *nickNameLabel();
    QXButton *modifyPasswordBtn();
    QXLabel *durtionTimeTipLabel();
    QXLabel *durtionTimeLabel();
    QXButton *rechargeBtn();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutControls();

    std::function<void()> m_modifyPasswordBlock;
    std::function<void()> m_rechargeBlock;
    QXLabel *m_nickNameLabel = nullptr;
    QXButton *m_modifyPasswordBtn = nullptr;
    QXLabel *m_durtionTimeTipLabel = nullptr;
    QXLabel *m_durtionTimeLabel = nullptr;
    QXButton *m_rechargeBtn = nullptr;
};

#pragma once

#include "account/center/QXPersonThesaurusView.h"
#include "account/center/QXRechargeRecordView.h"
#include "account/center/QXTransferAudioView.h"
#include "account/center/QXTransferRecordView.h"
#include "ui/QXBaseView.h"

#include <QList>
#include <QPointer>

class QXButton;
class QXLoginView;
class QXModifyPasswordView;
class QXRechargeView;
class QXUserInfoView;

// The personal centre: the member info panel across the top, four text tabs
// down the left and, to their right, one panel at a time: the transcription
// panel for the first tab, whatever a host put into the slots of the other
// three, or the change-password or recharge panel that the member info
// panel's buttons bring up. The login panel covers the whole shell and stays
// hidden.
class QXPersonCenterView : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXPersonCenterView(QWidget *parent = nullptr);
    // The transcription panel gets these collaborators.
    explicit QXPersonCenterView(const QXTransferAudioView::Collaborators &transfer, QWidget *parent = nullptr);

    void initUIData();
    void configTitle() override;
    // The tabs' action; the button is the tab that was clicked.
    void selectItem(QXButton *sender);

    // Made on first read.
    QXLoginView *loginView();
    QXUserInfoView *userInfoView();
    QXButton *transferAudioBtn();
    QXButton *transferRecordBtn();
    QXButton *personThesaurusBtn();
    QXButton *rechargeRecordBtn();
    QXModifyPasswordView *modifyPasswordView();
    QXRechargeView *rechargeView();
    QXTransferAudioView *transferAudioView();

    // The tabs in the order they were made.
    const QList<QXButton *> &btnArray() const { return m_btnArray; }
    QXButton *currentSelectBtn() const { return m_currentSelectBtn; }

    // The content slots of tabs 2 to 4: empty unless the host fills them.
    QXTransferRecordView *transferRecordView() const { return m_transferRecordView; }
    void setTransferRecordView(QXTransferRecordView *view) { m_transferRecordView = view; }
    QXPersonThesaurusView *personThesaurusView() const { return m_personThesaurusView; }
    void setPersonThesaurusView(QXPersonThesaurusView *view) { m_personThesaurusView = view; }
    QXRechargeRecordView *rechargeRecordView() const { return m_rechargeRecordView; }
    void setRechargeRecordView(QXRechargeRecordView *view) { m_rechargeRecordView = view; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QXButton *makeTab(int tag);
    void showModifyPassword();
    void showRecharge();
    void hideContent();
    void layoutParts();

    QXTransferAudioView::Collaborators m_transfer;
    QXLoginView *m_loginView = nullptr;
    QXUserInfoView *m_userInfoView = nullptr;
    QXButton *m_transferAudioBtn = nullptr;
    QXButton *m_transferRecordBtn = nullptr;
    QXButton *m_personThesaurusBtn = nullptr;
    QXButton *m_rechargeRecordBtn = nullptr;
    QList<QXButton *> m_btnArray;
    QXModifyPasswordView *m_modifyPasswordView = nullptr;
    QXRechargeView *m_rechargeView = nullptr;
    QXTransferAudioView *m_transferAudioView = nullptr;
    QPointer<QXTransferRecordView> m_transferRecordView;
    QPointer<QXPersonThesaurusView> m_personThesaurusView;
    QPointer<QXRechargeRecordView> m_rechargeRecordView;
    QXButton *m_currentSelectBtn = nullptr;
};

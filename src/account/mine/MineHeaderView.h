#pragma once

#include "ui/QXBaseView.h"

class QLabel;
class QXButton;
class QXLabel;

// The member header across the top of the Mine page: avatar, member name,
// location line and either the sign-in button or, once a member-info reply
// came, the recharge button with the expiry date. It opens the sign-in sheet
// over the page, removes every account sheet when a sign-in or registration
// succeeds and fetches the member record.
class MineHeaderView : public QXBaseView {
    Q_OBJECT
  public:
    // page: the Mine page's view, where the sheets are laid.
    explicit MineHeaderView(QWidget *page, QWidget *parent = nullptr);
    ~MineHeaderView() override;

    void configUI() override;
    void configTitle() override;
    void configData() override;

    QLabel *headerImageView();
    QXLabel *nameLabel();
    QLabel *locationImageView();
    QXLabel *locationLabel();
    QXButton *loginBtn();
    QXButton *rechargeBtn();
    QXLabel *moneyLabel();

    void loginBtnClicked();
    void loginSuccess();
    void getUserInfo();

    // Room for the name and place beside the picture and, kept apart from
    // them, the expiry line and buttons that stand in from the far edge.
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutControls();
    void showSignedIn(bool signedIn);
    // The signed-in texts: the member's account and "到期时间:yyyy-MM-dd".
    void showMember();

    QWidget *m_page;
    QLabel *m_headerImageView = nullptr;
    QXLabel *m_nameLabel = nullptr;
    QLabel *m_locationImageView = nullptr;
    QXLabel *m_locationLabel = nullptr;
    QXButton *m_loginBtn = nullptr;
    QXButton *m_rechargeBtn = nullptr;
    QXLabel *m_moneyLabel = nullptr;
    bool m_showsMember = false; // a member-info reply has been shown
};

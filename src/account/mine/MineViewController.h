#pragma once

#include "ui/QXBaseViewController.h"

class MineContentView;
class MineHeaderView;

// The Mine page (view tag 4): the member header over the my-device block.
// The account sheets are laid over the whole page.
class MineViewController : public QXBaseViewController {
    Q_OBJECT
  public:
    explicit MineViewController(QWidget *parent = nullptr);

    void configUI() override;

    MineHeaderView *headerView();
    MineContentView *contentView();

    // Fetches the member record when a member is signed in; run each time
    // the page is selected.
    void getUserInfo();

  protected:
    void viewDidLoad() override;

  private:
    MineHeaderView *m_headerView = nullptr;
    MineContentView *m_contentView = nullptr;
};

#pragma once

#include "app/QXTitledPage.h"

// The member page (view tag 4); no menu row shows it.
class MineViewController : public QXTitledPage {
    Q_OBJECT
  public:
    explicit MineViewController(QWidget *parent = nullptr);

    // Asks for the signed-in member's information when one is signed in.
    // The request belongs to the member header, which the account feature
    // adds; counted here so that selecting the page can be seen.
    void getUserInfo() { ++m_userInfoRequests; }
    int userInfoRequests() const { return m_userInfoRequests; }

  private:
    int m_userInfoRequests = 0;
};

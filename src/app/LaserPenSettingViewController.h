#pragma once

#include "app/QXTitledPage.h"

// The pointer settings page (view tag 7).
class LaserPenSettingViewController : public QXTitledPage {
    Q_OBJECT
  public:
    explicit LaserPenSettingViewController(QWidget *parent = nullptr);
};

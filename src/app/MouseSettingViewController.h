#pragma once

#include "app/QXTitledPage.h"

// The device settings page (view tag 0).
class MouseSettingViewController : public QXTitledPage {
    Q_OBJECT
  public:
    explicit MouseSettingViewController(QWidget *parent = nullptr);
};

#pragma once

#include "app/QXTitledPage.h"

// The smart settings page (view tag 1).
class SmartSettingViewController : public QXTitledPage {
    Q_OBJECT
  public:
    explicit SmartSettingViewController(QWidget *parent = nullptr);
};

#pragma once

#include "app/QXTitledPage.h"

// The personalization page (view tag 3).
class PersonalitySettingViewController : public QXTitledPage {
    Q_OBJECT
  public:
    explicit PersonalitySettingViewController(QWidget *parent = nullptr);
};

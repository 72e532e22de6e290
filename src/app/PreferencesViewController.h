#pragma once

#include "app/QXTitledPage.h"

// The preferences page of mouse models 56 and 72 (view tag 6).
class PreferencesViewController : public QXTitledPage {
    Q_OBJECT
  public:
    explicit PreferencesViewController(QWidget *parent = nullptr);
};

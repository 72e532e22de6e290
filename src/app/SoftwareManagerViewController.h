#pragma once

#include "app/QXTitledPage.h"

// The software management page (view tag 2).
class SoftwareManagerViewController : public QXTitledPage {
    Q_OBJECT
  public:
    explicit SoftwareManagerViewController(QWidget *parent = nullptr);
};

#pragma once

#include "app/QXTitledPage.h"

// The smart detection page (view tag 5); no menu row shows it.
class SmartDetectionViewController : public QXTitledPage {
    Q_OBJECT
  public:
    explicit SmartDetectionViewController(QWidget *parent = nullptr);
};

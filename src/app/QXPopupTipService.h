#pragma once

#include "device/QXTipService.h"

// The transient tip of the device link and the application frame, shown by
// the popup facade.
class QXPopupTipService : public QXTipService {
  public:
    void showTipMessage(const QString &text, const QString &imageName) override;
};

#pragma once

#include "app/QXClipboardStore.h"

// The CLIPBOARD selection through Qt. Main thread only.
class QXQtClipboardStore : public QXClipboardStore {
  public:
    Snapshot snapshot() override;
    void clear() override;
    bool restore(const Snapshot &snapshot) override;
    QString string() override;
};

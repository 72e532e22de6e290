#pragma once

#include "app/QXClipboardStore.h"

// The CLIPBOARD selection through Qt. Main thread only. A restored snapshot
// offers the owner's formats with their bytes; beside a file list Qt's X11
// clipboard also offers its usual text/plain and text/x-moz-url renderings.
class QXQtClipboardStore : public QXClipboardStore {
  public:
    Snapshot snapshot() override;
    void clear() override;
    bool restore(const Snapshot &snapshot) override;
    QString string() override;
};

#pragma once

#include "platform/Pasteboard.h"

// The desktop clipboard through Qt (the CLIPBOARD selection on X11, not the
// primary selection). Main thread only.
class LinuxPasteboard : public Pasteboard {
public:
    void clearContents() override;
    bool setString(const QString &text) override;
    QString string() override;
};

#pragma once

#include "platform/Pasteboard.h"

// The desktop clipboard through Qt: the CLIPBOARD selection on X11, and the
// PRIMARY selection only when asked for by setPrimaryString. Main thread only.
class LinuxPasteboard : public Pasteboard {
public:
    void clearContents() override;
    bool setString(const QString &text) override;
    QString string() override;
    bool setPrimaryString(const QString &text) override;
    bool setImage(const QImage &image) override;
};

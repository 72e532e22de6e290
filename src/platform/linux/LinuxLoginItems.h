#pragma once

#include "platform/LoginItems.h"

// Login items as XDG autostart entries: <folder>/<identifier>.desktop, which
// every desktop that follows the XDG autostart rules starts at login.
class LinuxLoginItems : public LoginItems {
public:
    // folder: the autostart folder; empty means $XDG_CONFIG_HOME/autostart
    // (~/.config/autostart).
    explicit LinuxLoginItems(QString folder = {});

    bool isEnabled(const QString &identifier) override;
    bool setEnabled(const QString &identifier, const QString &program, bool enabled) override;

    QString entryPath(const QString &identifier) const;
    // The Exec line's value that runs program with no arguments.
    static QString execValue(const QString &program);

private:
    QString m_folder;
};

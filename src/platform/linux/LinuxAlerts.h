#pragma once

#include "platform/Alerts.h"

#include <functional>

class QWidget;

// Alerts as message boxes. With a main window they are window-modal sheets
// on it (the rest of the application stays usable); without one they stand
// alone.
class LinuxAlerts : public Alerts {
public:
    // mainWindow names the window alerts attach to; it may return null.
    explicit LinuxAlerts(std::function<QWidget *()> mainWindow = {});

    void showInformational(const QString &message, const QString &informativeText,
                           const QString &buttonTitle) override;
    void showTwoButtons(const QString &message, const QString &informativeText, const QString &firstButton,
                        const QString &secondButton, std::function<void(int)> answered) override;

private:
    std::function<QWidget *()> m_mainWindow;
};

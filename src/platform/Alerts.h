#pragma once

#include <QString>

// Modal messages to the user.
class Alerts {
public:
    virtual ~Alerts() = default;

    // An informational alert with one button, attached to the application's
    // main window as a sheet when there is one. Returns at once; dismissing
    // it does nothing further.
    virtual void showInformational(const QString &message, const QString &informativeText,
                                   const QString &buttonTitle) = 0;
};

#pragma once

#include <QString>

#include <functional>

// Modal messages to the user.
class Alerts {
public:
    virtual ~Alerts() = default;

    // An informational alert with one button, attached to the application's
    // main window as a sheet when there is one. Returns at once; dismissing
    // it does nothing further.
    virtual void showInformational(const QString &message, const QString &informativeText,
                                   const QString &buttonTitle) = 0;

    // A question with two buttons, attached like the informational alert.
    // The first button is the default one (Return presses it). Returns at
    // once; answered gets 0 for the first button, 1 for the second, and
    // nothing when the alert goes without an answer.
    virtual void showTwoButtons(const QString &message, const QString &informativeText,
                                const QString &firstButton, const QString &secondButton,
                                std::function<void(int button)> answered) = 0;
};

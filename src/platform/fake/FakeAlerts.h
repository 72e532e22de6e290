/*
 * Records alerts instead of showing them. Informational alerts go to shown, and two-button
 * questions go to asked along with their callback. answer() later presses a button on the most
 * recent question, once, so tests can check both the texts and the reply path.
 */
#pragma once

#include "platform/Alerts.h"

#include <QList>

#include <functional>
#include <utility>

class FakeAlerts : public Alerts {
public:
    struct Alert {
        QString message;
        QString informativeText;
        QString buttonTitle;
        friend bool operator==(const Alert &, const Alert &) = default;
    };
    QList<Alert> shown;

    void showInformational(const QString &message, const QString &informativeText,
                           const QString &buttonTitle) override
    {
        shown.append({message, informativeText, buttonTitle});
    }

    // The two-button questions asked; answer() presses a button of the
    // last one still open.
    struct Question {
        QString message;
        QString informativeText;
        QString firstButton;
        QString secondButton;
        std::function<void(int)> answered;
    };
    QList<Question> asked;

    void showTwoButtons(const QString &message, const QString &informativeText, const QString &firstButton,
                        const QString &secondButton, std::function<void(int)> answered) override
    {
        asked.append({message, informativeText, firstButton, secondButton, std::move(answered)});
    }
    void answer(int button)
    {
        // Only the last question is considered. If it was already answered, earlier open questions
        // are not reached.
        if (asked.isEmpty() || !asked.last().answered)
            return;
        // The callback is moved out and run from a local, so a second answer() does nothing. A
        // question asked from inside the callback can grow asked without disturbing the running
        // call.
        auto answered = std::exchange(asked.last().answered, nullptr);
        answered(button);
    }
};

#pragma once

#include "platform/Alerts.h"

#include <QList>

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
};

#pragma once

#include <QString>

#include <functional>

// The question that offers a newer application: a message and two buttons,
// answered later. The application may register an alert of its own (a sheet
// on its main window); QXOTAAppUpdateAlertBox is the default.
class QXOTAAppUpdateAlert {
public:
    virtual ~QXOTAAppUpdateAlert() = default;
    // done(true) when the user chose the second (confirming) button.
    virtual void ask(const QString &message, const QString &cancelTitle, const QString &confirmTitle,
                     std::function<void(bool confirmed)> done) = 0;
};

#pragma once

#include "device/QXOTAAppUpdateAlert.h"

// The update question as an informational message box over the active
// window, without blocking: the answer arrives when the box closes.
class QXOTAAppUpdateAlertBox : public QXOTAAppUpdateAlert {
public:
    void ask(const QString &message, const QString &cancelTitle, const QString &confirmTitle,
             std::function<void(bool confirmed)> done) override;
};

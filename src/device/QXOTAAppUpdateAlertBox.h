#pragma once

#include "device/QXOTAAppUpdateAlert.h"

#include <functional>

class QWidget;

// The update question as an informational message box, without blocking:
// the answer arrives when the box closes. It belongs to the window the
// parent function gives (the application's main window, so that it stays in
// front of it), else to the active window.
class QXOTAAppUpdateAlertBox : public QXOTAAppUpdateAlert {
public:
    explicit QXOTAAppUpdateAlertBox(std::function<QWidget *()> parent = {}) : m_parent(std::move(parent)) {}

    void ask(const QString &message, const QString &cancelTitle, const QString &confirmTitle,
             std::function<void(bool confirmed)> done) override;

private:
    std::function<QWidget *()> m_parent;
};

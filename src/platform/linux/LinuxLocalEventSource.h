#pragma once

#include "mmkit/MMEventMonitor.h"

#include <QObject>

// Events sent to this application's own windows, seen by an application-wide
// event filter before any widget gets them. The filter only looks: every
// event goes on unchanged. It is installed while at least one monitor is.
class LinuxLocalEventSource : public QObject, public MMEventSourceBase {
public:
    explicit LinuxLocalEventSource(QObject *parent = nullptr);
    ~LinuxLocalEventSource() override;

    // The monitor event an input event of a window stands for; type 0 when
    // it stands for none. Exposed for tests.
    static MMEvent translate(QObject *window, const QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void monitorsChanged() override;

private:
    bool m_installed = false;
};

#pragma once

#include "mmkit/Scheduler.h"
#include "platform/UsbHotplugWatcher.h"

class NotificationCenter;

// Watches the arrival and removal of the older receivers as whole USB devices
// and remembers the ids of the last one seen. Each arrival is announced 1 s
// later ("kBootUpUSBInsertNotification", with the device's properties) unless
// a removal came in between; each removal 1 s later
// ("kBootUpUSBRemoveNotification"). Every receiver id is watched at once,
// and nothing the watcher does can end the process. Nothing in the
// application starts it.
class QXUsbInfoManager {
public:
    static constexpr qint64 kAnnounceDelayMs = 1000;

    QXUsbInfoManager(UsbHotplugWatcher &watcher, NotificationCenter &notifications, Scheduler &scheduler);
    ~QXUsbInfoManager();

    static QXUsbInfoManager &sharedInstance();

    // The receivers watched, in order.
    static QList<HidDeviceIds> watchedIds();

    bool startMonitorUSB();
    void stop();
    void usbConnectDeviceNotification(const QVariantMap &properties);
    void usbRemoveDeviceNotification(const QVariantMap &properties);

    qint32 currentVid() const { return m_currentVid; }
    qint32 currentPid() const { return m_currentPid; }

private:
    void added(const UsbDeviceEvent &device);
    void removed(const UsbDeviceEvent &device);
    void remember(const QVariantMap &properties);

    UsbHotplugWatcher &m_watcher;
    NotificationCenter &m_notifications;
    Scheduler &m_scheduler;
    bool m_observing = false;
    bool m_removed = false;
    QList<Scheduler::TimerId> m_pending;
    qint32 m_currentVid = 0;
    qint32 m_currentPid = 0;
};

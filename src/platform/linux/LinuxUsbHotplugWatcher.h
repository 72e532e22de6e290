#pragma once

#include "platform/UsbHotplugWatcher.h"

#include <QHash>

#include <memory>

class UdevMonitor;
struct UdevEvent;

// USB devices through a libudev monitor of the usb subsystem (usb_device
// type), read on the main thread's event loop.
class LinuxUsbHotplugWatcher : public UsbHotplugWatcher {
public:
    LinuxUsbHotplugWatcher();
    ~LinuxUsbHotplugWatcher() override;

    bool watch(const QList<HidDeviceIds> &ids, Handler added, Handler removed) override;
    void stop() override;

private:
    void onEvent(const UdevEvent &event);
    bool wanted(quint16 vendorId, quint16 productId) const;

    std::unique_ptr<UdevMonitor> m_monitor;
    QList<HidDeviceIds> m_ids;
    Handler m_added;
    Handler m_removed;
    QHash<QString, UsbDeviceEvent> m_present; // by system path
};

/*
 * Turns udev usb_device events into added and removed callbacks for devices whose vendor and
 * product IDs were asked for. watch starts a UdevMonitor, replays the devices already present
 * through the main thread's queue, and routes live events to onEvent. onEvent keeps m_present,
 * keyed by system path, so each device is reported added once and removed only after it was added.
 * stop drops the monitor, the present set and both handlers.
 */
#include "platform/linux/LinuxUsbHotplugWatcher.h"

#include "mmkit/MainThread.h"
#include "platform/linux/UdevMonitor.h"

namespace {

UsbDeviceEvent deviceEvent(const UdevEvent &event)
{
    UsbDeviceEvent device;
    device.vendorId = event.vendorId;
    device.productId = event.productId;
    // The name is the database model name, else the device's own ID_MODEL, else the kernel
    // sysname.
    device.name = event.properties.value(QStringLiteral("ID_MODEL_FROM_DATABASE"),
                                         event.properties.value(QStringLiteral("ID_MODEL"), event.sysname));
    for (auto it = event.properties.cbegin(); it != event.properties.cend(); ++it)
        device.properties.insert(it.key(), it.value());
    // Set after the copy, so these two keys hold the parsed IDs even when udev sent properties of
    // the same name.
    device.properties.insert(QStringLiteral("idVendor"), int(event.vendorId));
    device.properties.insert(QStringLiteral("idProduct"), int(event.productId));
    return device;
}

} // namespace

LinuxUsbHotplugWatcher::LinuxUsbHotplugWatcher() = default;

LinuxUsbHotplugWatcher::~LinuxUsbHotplugWatcher()
{
    stop();
}

bool LinuxUsbHotplugWatcher::wanted(quint16 vendorId, quint16 productId) const
{
    for (const HidDeviceIds &id : m_ids) {
        if (id.vendorId == vendorId && id.productId == productId)
            return true;
    }
    return false;
}

bool LinuxUsbHotplugWatcher::watch(const QList<HidDeviceIds> &ids, Handler added, Handler removed)
{
    stop();
    m_ids = ids;
    m_added = std::move(added);
    m_removed = std::move(removed);
    m_monitor = std::make_unique<UdevMonitor>(QStringLiteral("usb"), QStringLiteral("usb_device"));
    if (!m_monitor->start([this](const UdevEvent &event) { onEvent(event); }))
        return false;
    const QList<UdevEvent> present = m_monitor->presentDevices();
    for (const UdevEvent &event : present) {
        // Each present device is replayed later on the main thread. The lambda carries the monitor
        // it was made for, so a stop or a newer watch in between makes it do nothing.
        MainThread::post([this, event, monitor = m_monitor.get()] {
            if (m_monitor.get() == monitor)
                onEvent(event);
        });
    }
    return true;
}

void LinuxUsbHotplugWatcher::stop()
{
    if (m_monitor) {
        m_monitor->stop();
        m_monitor.release()->deleteLater();
    }
    m_present.clear();
    m_added = nullptr;
    m_removed = nullptr;
}

void LinuxUsbHotplugWatcher::onEvent(const UdevEvent &event)
{
    if (event.action == QLatin1String("add")) {
        // A device seen in the replay and again as a live add is reported only once.
        if (!wanted(event.vendorId, event.productId) || m_present.contains(event.syspath))
            return;
        const UsbDeviceEvent device = deviceEvent(event);
        m_present.insert(event.syspath, device);
        if (m_added)
            m_added(device);
    } else if (event.action == QLatin1String("remove")) {
        auto it = m_present.find(event.syspath);
        if (it == m_present.end())
            return;
        // Copied before the erase, because the erase takes the stored value with it.
        UsbDeviceEvent device = *it;
        m_present.erase(it);
        if (m_removed)
            m_removed(device);
    }
}

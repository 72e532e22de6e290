/*
 * Turns libudev devices into UdevEvent values, either live or as a list of what is present now.
 * start opens a netlink monitor filtered to the subsystem and optional devtype, and watches its
 * socket with a QSocketNotifier on the event loop. When the socket is readable, readEvents drains
 * the waiting devices and passes each one to the handler. stop releases the notifier, monitor and
 * handler, and both start and the destructor call it first. eventFrom copies every string out of
 * the udev_device, so the device can be released immediately.
 */
#include "platform/linux/UdevMonitor.h"

#include <QSocketNotifier>

#include <libudev.h>

namespace {

QString text(const char *s)
{
    // A null from libudev becomes an empty QString, so a missing value leaves the field empty
    // instead of failing.
    return s ? QString::fromUtf8(s) : QString();
}

// Vendor and product of the USB device a node hangs below: the usb_device
// ancestor's attributes, or the PRODUCT property ("vvvv/pppp/rrrr") that
// every USB uevent carries (also on removal, when the ancestors are gone).
void readIds(struct udev_device *dev, UdevEvent &event)
{
    bool ok = false;
    if (struct udev_device *usb = udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_device")) {
        const quint16 vid = text(udev_device_get_sysattr_value(usb, "idVendor")).toUShort(&ok, 16);
        if (ok) {
            const quint16 pid = text(udev_device_get_sysattr_value(usb, "idProduct")).toUShort(&ok, 16);
            if (ok) {
                event.vendorId = vid;
                event.productId = pid;
                return;
            }
        }
    }
    // This fallback runs when there is no usb_device ancestor or its attributes are not hex. For
    // example, "46d/c52b/1201" gives vendorId 0x046d and productId 0xc52b. With fewer than two
    // fields or a non-hex field, both ids stay 0.
    const QStringList product = event.properties.value(QStringLiteral("PRODUCT")).split(QLatin1Char('/'));
    if (product.size() >= 2) {
        const quint16 vid = product[0].toUShort(&ok, 16);
        if (!ok)
            return;
        const quint16 pid = product[1].toUShort(&ok, 16);
        if (!ok)
            return;
        event.vendorId = vid;
        event.productId = pid;
    }
}

UdevEvent eventFrom(struct udev_device *dev, const char *action)
{
    UdevEvent event;
    event.action = text(action);
    event.subsystem = text(udev_device_get_subsystem(dev));
    event.devnode = text(udev_device_get_devnode(dev));
    event.syspath = text(udev_device_get_syspath(dev));
    event.sysname = text(udev_device_get_sysname(dev));
    // The properties must be copied before readIds, because its PRODUCT fallback reads them from
    // the event.
    for (struct udev_list_entry *e = udev_device_get_properties_list_entry(dev); e; e = udev_list_entry_get_next(e))
        event.properties.insert(text(udev_list_entry_get_name(e)), text(udev_list_entry_get_value(e)));
    readIds(dev, event);
    return event;
}

} // namespace

UdevMonitor::UdevMonitor(QString subsystem, QString devtype)
    : m_subsystem(std::move(subsystem)), m_devtype(std::move(devtype))
{
    // udev_new may return null; start then returns false and presentDevices returns an empty list.
    m_udev = udev_new();
}

UdevMonitor::~UdevMonitor()
{
    stop();
    if (m_udev)
        udev_unref(m_udev);
}

bool UdevMonitor::start(Handler onEvent)
{
    // Stopping first lets a second start replace the earlier monitor and notifier without leaking
    // them.
    stop();
    if (!m_udev)
        return false;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor)
        return false;
    const QByteArray subsystem = m_subsystem.toUtf8();
    const QByteArray devtype = m_devtype.toUtf8();
    // An empty devtype passes null, so the filter matches every devtype in the subsystem.
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, subsystem.constData(),
                                                    devtype.isEmpty() ? nullptr : devtype.constData());
    if (udev_monitor_enable_receiving(m_monitor) < 0) {
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        return false;
    }
    // The handler is stored only after receiving is enabled, so a failed start leaves no handler
    // behind.
    m_handler = std::move(onEvent);
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
    return true;
}

void UdevMonitor::stop()
{
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier->deleteLater(); // stop() may run inside the notifier's own signal
        m_notifier = nullptr;
    }
    if (m_monitor) {
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
    }
    m_handler = nullptr;
}

void UdevMonitor::readEvents()
{
    // Read what is waiting now; a handler may stop the monitor.
    while (m_monitor) {
        struct udev_device *dev = udev_monitor_receive_device(m_monitor);
        if (!dev)
            break;
        // The event is built before the device is unreferenced, because it holds copies of every
        // string.
        const UdevEvent event = eventFrom(dev, udev_device_get_action(dev));
        udev_device_unref(dev);
        if (m_handler) {
            // The handler is copied before it is called, because it may call stop, which clears
            // m_handler while it is running.
            const Handler handler = m_handler;
            handler(event);
        }
    }
}

QList<UdevEvent> UdevMonitor::presentDevices()
{
    QList<UdevEvent> found;
    if (!m_udev)
        return found;
    // Enumeration can only match the subsystem here, so the devtype is checked for each device
    // below.
    struct udev_enumerate *en = udev_enumerate_new(m_udev);
    if (!en)
        return found;
    const QByteArray subsystem = m_subsystem.toUtf8();
    udev_enumerate_add_match_subsystem(en, subsystem.constData());
    udev_enumerate_scan_devices(en);
    for (struct udev_list_entry *e = udev_enumerate_get_list_entry(en); e; e = udev_list_entry_get_next(e)) {
        struct udev_device *dev = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(e));
        if (!dev)
            continue;
        const QString devtype = text(udev_device_get_devtype(dev));
        if (m_devtype.isEmpty() || devtype == m_devtype)
            found << eventFrom(dev, "add");
        udev_device_unref(dev);
    }
    udev_enumerate_unref(en);
    return found;
}

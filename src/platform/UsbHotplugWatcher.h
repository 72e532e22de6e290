#pragma once

#include "platform/HidBackend.h"

#include <QVariantMap>

#include <functional>

// One USB device (not interface) that arrived or left.
struct UsbDeviceEvent {
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString name;           // the system's name of the device
    QVariantMap properties; // at least "idVendor" and "idProduct" (numbers)
};

// Arrival and removal of whole USB devices of given ids. Callbacks run on the
// main thread; devices present at start are reported as arrivals.
class UsbHotplugWatcher {
public:
    using Handler = std::function<void(const UsbDeviceEvent &)>;

    virtual ~UsbHotplugWatcher() = default;
    // Watches every listed id at once. Returns false when the system cannot be
    // watched; nothing is then reported.
    virtual bool watch(const QList<HidDeviceIds> &ids, Handler added, Handler removed) = 0;
    virtual void stop() = 0;
};

/*
 * Keeps the handlers given to watch and calls them when a test plugs or unplugs a device. Events
 * reach the handlers only while watching, which watch sets from `available` and stop clears; watch
 * stores the handlers even when it fails.
 */
#pragma once

#include "platform/UsbHotplugWatcher.h"

// A USB bus in memory: tests plug and unplug devices by hand.
class FakeUsbHotplugWatcher : public UsbHotplugWatcher {
public:
    bool available = true;
    QList<HidDeviceIds> watchedIds;
    bool watching = false;

    bool watch(const QList<HidDeviceIds> &ids, Handler added, Handler removed) override
    {
        watchedIds = ids;
        m_added = std::move(added);
        m_removed = std::move(removed);
        watching = available;
        return available;
    }
    void stop() override
    {
        watching = false;
        m_added = nullptr;
        m_removed = nullptr;
    }

    // plug and unplug build the same event for a given id pair: a fixed name, with the ids
    // repeated as idVendor and idProduct properties.
    static UsbDeviceEvent device(quint16 vid, quint16 pid)
    {
        UsbDeviceEvent e;
        e.vendorId = vid;
        e.productId = pid;
        e.name = QStringLiteral("USB Receiver");
        e.properties = {{QStringLiteral("idVendor"), int(vid)}, {QStringLiteral("idProduct"), int(pid)}};
        return e;
    }
    void plug(quint16 vid, quint16 pid)
    {
        if (watching && m_added)
            m_added(device(vid, pid));
    }
    void unplug(quint16 vid, quint16 pid)
    {
        if (watching && m_removed)
            m_removed(device(vid, pid));
    }

private:
    Handler m_added;
    Handler m_removed;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// One HID interface (top-level collection) of a USB device, as the system
// reports it when it arrives. Interfaces of one device share the vendor and
// product id; `path` names the node that is opened to reach the interface.
struct HidInterfaceInfo {
    QString path;
    quint16 vendorId = 0;
    quint16 productId = 0;
    quint16 usagePage = 0;
    quint16 usage = 0;
    quint16 releaseNumber = 0; // the device's version number (bcdDevice)
    QString product;
    QString serialNumber;
    int interfaceNumber = -1;

    friend bool operator==(const HidInterfaceInfo &, const HidInterfaceInfo &) = default;
};

struct HidDeviceIds {
    quint16 vendorId = 0;
    quint16 productId = 0;
};

// The HID manager: finds the receivers, reports their interfaces as they come
// and go, opens them, writes output reports and delivers input reports. Every
// callback runs on the main thread, never inside the call that caused it.
class HidBackend {
public:
    using InterfaceHandler = std::function<void(const HidInterfaceInfo &)>;
    using ReportHandler = std::function<void(const QByteArray &report)>;

    virtual ~HidBackend() = default;

    // Reports every interface of the listed devices that is present now, then
    // every later arrival and removal, until stopWatching(). Starting again
    // replaces the previous watch and reports the present interfaces anew.
    // Returns false when the system cannot be watched.
    virtual bool startWatching(const QList<HidDeviceIds> &ids, InterfaceHandler arrived,
                               InterfaceHandler removed) = 0;
    virtual void stopWatching() = 0;

    // The interfaces of one device that are present now.
    virtual QList<HidInterfaceInfo> enumerate(quint16 vendorId, quint16 productId) = 0;

    // Opens the node; from then on its input reports go to onReport. Opening a
    // node that is already open succeeds and keeps the first handler.
    virtual bool open(const QString &path, ReportHandler onReport) = 0;
    virtual void close(const QString &path) = 0;
    virtual bool isOpen(const QString &path) const = 0;

    // Byte 0 of report is the report id (0 for a device without numbered
    // reports). Returns the number of bytes written, or -1.
    virtual int write(const QString &path, const QByteArray &report) = 0;
    // Reads feature report reportId into out (byte 0 is the report id).
    // Returns the number of bytes read, or -1.
    virtual int getFeatureReport(const QString &path, quint8 reportId, int maxLength, QByteArray &out) = 0;
};

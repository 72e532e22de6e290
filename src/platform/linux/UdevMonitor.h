#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

struct udev;
struct udev_monitor;
class QSocketNotifier;

// One device event of the kernel's device manager, or one device present at
// start ("add").
struct UdevEvent {
    QString action; // "add", "remove", "change", ...
    QString subsystem;
    QString devnode; // e.g. /dev/hidraw3; empty for devices without a node
    QString syspath;
    QString sysname;
    quint16 vendorId = 0; // of the USB device the node belongs to, when known
    quint16 productId = 0;
    QMap<QString, QString> properties;
};

// Watches one subsystem (and optionally one device type) through libudev. The
// monitor's socket is read on the main thread's event loop; nothing blocks,
// spins or installs signal handlers.
class UdevMonitor : public QObject {
public:
    using Handler = std::function<void(const UdevEvent &)>;

    explicit UdevMonitor(QString subsystem, QString devtype = {});
    ~UdevMonitor() override;

    // Returns false when libudev or its monitor socket is not available.
    bool start(Handler onEvent);
    void stop();
    bool isRunning() const { return m_monitor != nullptr; }

    // The devices of the subsystem present now, each as an "add" event.
    QList<UdevEvent> presentDevices();

private:
    void readEvents();

    QString m_subsystem;
    QString m_devtype;
    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    Handler m_handler;
};

/*
 * Turns hot-plug events for a fixed list of receiver ids into delayed notifications, and also
 * observes those same notifications to log them and record the last ids seen. added() and
 * removed() each queue a timer of one announce delay, and every timer shares that delay, so the
 * timers fire in the order they were queued. An arrival is posted only if no removal has come
 * since the latest arrival. After the delay, the observers registered in startMonitorUSB pass the
 * properties to remember().
 */
#include "device/QXUsbInfoManager.h"

#include "device/QXDeviceNotifications.h"
#include "foundation/QXToolManager.h"
#include "mmkit/NotificationCenter.h"
#include "platform/Service.h"

using namespace QXDeviceNotifications;

QXUsbInfoManager::QXUsbInfoManager(UsbHotplugWatcher &watcher, NotificationCenter &notifications, Scheduler &scheduler)
    : m_watcher(watcher), m_notifications(notifications), m_scheduler(scheduler)
{
}

QXUsbInfoManager::~QXUsbInfoManager()
{
    // Pending timers capture this and are cancelled here, and the observers are removed, so no
    // callback can reach the destroyed manager.
    stop();
    m_notifications.removeObserver(this);
}

QXUsbInfoManager &QXUsbInfoManager::sharedInstance()
{
    // Only for a process that installed a watcher; nothing in the application does.
    static QXUsbInfoManager *manager =
        new QXUsbInfoManager(Service<UsbHotplugWatcher>::get(), NotificationCenter::defaultCenter(), Scheduler::main());
    // The instance is never deleted and lasts for the life of the process.
    return *manager;
}

QList<HidDeviceIds> QXUsbInfoManager::watchedIds()
{
    return {{0x25BA, 0x24AB}, {0x25AA, 0x24BB}, {0xAC21, 0xAC22}, {0x27BA, 0x26AB},
            {0x13BA, 0x12AB}, {0x25CA, 0x24AC}, {0x13CA, 0x12AC}, {0x3151, 0x23AB},
            {0x3151, 0x22AB}, {0x3151, 0x50AB}, {0x10D6, 0xB010}};
}

bool QXUsbInfoManager::startMonitorUSB()
{
    // The observers are registered only once, while the watcher is asked to watch again on every
    // call; the result is the watcher's.
    if (!m_observing) {
        m_observing = true;
        m_notifications.addObserver(this, kBootUpUSBInsertNotification, [this](const Notification &n) {
            usbConnectDeviceNotification(n.object.toMap());
        });
        m_notifications.addObserver(this, kBootUpUSBRemoveNotification, [this](const Notification &n) {
            usbRemoveDeviceNotification(n.object.toMap());
        });
    }
    return m_watcher.watch(
        watchedIds(), [this](const UsbDeviceEvent &d) { added(d); }, [this](const UsbDeviceEvent &d) { removed(d); });
}

void QXUsbInfoManager::stop()
{
    m_watcher.stop();
    for (Scheduler::TimerId id : std::as_const(m_pending))
        m_scheduler.cancel(id);
    m_pending.clear();
}

void QXUsbInfoManager::added(const UsbDeviceEvent &device)
{
    qInfo("Device added.");
    qInfo("deviceName: %s", qPrintable(device.name));
    m_removed = false;
    const QVariantMap properties = device.properties;
    m_pending << m_scheduler.after(kAnnounceDelayMs, [this, properties] {
        // All timers share one delay and fire in order, so the oldest pending id is the one now
        // running.
        m_pending.removeFirst();
        // Added at 0 s and removed at 0.5 s: at 1 s m_removed is true, so the arrival is dropped
        // and only the removal is posted, at 1.5 s.
        if (!m_removed)
            m_notifications.post(kBootUpUSBInsertNotification, properties);
    });
}

void QXUsbInfoManager::removed(const UsbDeviceEvent &device)
{
    qInfo("Device removed.");
    qInfo("deviceName: %s", qPrintable(device.name));
    m_removed = true;
    const QVariantMap properties = device.properties;
    m_pending << m_scheduler.after(kAnnounceDelayMs, [this, properties] {
        m_pending.removeFirst();
        m_notifications.post(kBootUpUSBRemoveNotification, properties);
    });
}

void QXUsbInfoManager::remember(const QVariantMap &properties)
{
    if (properties.contains(QStringLiteral("idVendor")) && properties.contains(QStringLiteral("idProduct"))) {
        // The ids are changed only when both keys are present; otherwise the previous ids are
        // kept.
        m_currentVid = properties.value(QStringLiteral("idVendor")).toInt();
        m_currentPid = properties.value(QStringLiteral("idProduct")).toInt();
    }
}

void QXUsbInfoManager::usbConnectDeviceNotification(const QVariantMap &properties)
{
    // Ids are logged as four lower-case hex digits each, for example "25ba/24ab".
    QXToolManager::writeLog(QStringLiteral("USB device arrived: %1").arg(
        QStringLiteral("%1/%2")
            .arg(properties.value(QStringLiteral("idVendor")).toInt(), 4, 16, QLatin1Char('0'))
            .arg(properties.value(QStringLiteral("idProduct")).toInt(), 4, 16, QLatin1Char('0'))));
    remember(properties);
}

void QXUsbInfoManager::usbRemoveDeviceNotification(const QVariantMap &properties)
{
    QXToolManager::writeLog(QStringLiteral("USB device removed: %1").arg(
        QStringLiteral("%1/%2")
            .arg(properties.value(QStringLiteral("idVendor")).toInt(), 4, 16, QLatin1Char('0'))
            .arg(properties.value(QStringLiteral("idProduct")).toInt(), 4, 16, QLatin1Char('0'))));
    // A removal also records its ids, so the current ids are those of the last device seen,
    // whether it arrived or left.
    remember(properties);
}

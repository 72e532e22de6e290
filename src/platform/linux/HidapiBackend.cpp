/*
 * Finds, watches and talks to HID interfaces through hidapi. startWatching records the wanted
 * vendor and product pairs and starts a hidraw udev monitor. It then reports interfaces already
 * present through posted main-thread calls, while onUdevEvent reports later additions and removals
 * directly. m_known maps node paths to their interfaces and is what removals are checked against.
 * m_watchGeneration rises with every stop, so queued arrivals and removal loops can tell that the
 * watch was restarted. open gives each node a reader thread whose reports are posted to the main
 * thread; close stops and joins that thread before the handle is closed.
 */
#include "platform/linux/HidapiBackend.h"

#include "mmkit/MainThread.h"
#include "platform/linux/UdevMonitor.h"

#include <hidapi/hidapi.h>

#include <atomic>
#include <thread>
#include <vector>

// State for one open node, shared by the main thread and its reader thread; stop and pending are
// atomics because both threads read and change them, and pending counts reports posted to the main
// thread that have not run yet.
struct HidapiBackend::OpenDevice {
    hid_device *handle = nullptr;
    ReportHandler handler;
    std::thread reader;
    std::atomic<bool> stop{false};
    std::atomic<int> pending{0};
};

namespace {

// hidapi may leave a string field null; null becomes an empty QString.
QString fromWide(const wchar_t *s)
{
    return s ? QString::fromWCharArray(s) : QString();
}

HidInterfaceInfo infoFrom(const hid_device_info *d)
{
    HidInterfaceInfo info;
    info.path = QString::fromUtf8(d->path);
    info.vendorId = d->vendor_id;
    info.productId = d->product_id;
    info.usagePage = d->usage_page;
    info.usage = d->usage;
    info.releaseNumber = d->release_number;
    info.product = fromWide(d->product_string);
    info.serialNumber = fromWide(d->serial_number);
    info.interfaceNumber = d->interface_number;
    return info;
}

} // namespace

// Paired with the hid_exit in the destructor, which runs only after every node is closed.
HidapiBackend::HidapiBackend()
{
    hid_init();
}

HidapiBackend::~HidapiBackend()
{
    // Stopping first means no udev callback or queued arrival reaches handlers while the backend
    // is being torn down.
    stopWatching();
    // The keys are copied because close removes entries from m_open during the loop.
    const QStringList paths = m_open.keys();
    for (const QString &path : paths)
        close(path);
    hid_exit();
}

// Exact match on both ids against the list given to startWatching; an empty list wants nothing.
bool HidapiBackend::wanted(quint16 vendorId, quint16 productId) const
{
    for (const HidDeviceIds &id : m_ids) {
        if (id.vendorId == vendorId && id.productId == productId)
            return true;
    }
    return false;
}

void HidapiBackend::announce(const HidInterfaceInfo &info)
{
    // Arrivals are delivered later on the main thread, never inside the call
    // that found them; a watch started since then drops them.
    const quint64 generation = m_watchGeneration;
    MainThread::post([this, info, generation] {
        if (generation == m_watchGeneration && m_arrived)
            m_arrived(info);
    });
}

// stopWatching first drops the old handlers and bumps the generation, so arrivals queued by an
// earlier watch are discarded.
bool HidapiBackend::startWatching(const QList<HidDeviceIds> &ids, InterfaceHandler arrived, InterfaceHandler removed)
{
    stopWatching();
    m_ids = ids;
    m_arrived = std::move(arrived);
    m_removed = std::move(removed);
    m_monitor = std::make_unique<UdevMonitor>(QStringLiteral("hidraw"));
    // The monitor starts before the enumeration, and its events are read later on the main thread,
    // by which time m_known already holds every enumerated path, so an interface seen by both is
    // reported once; the return value reflects only the monitor, and the enumeration runs even
    // when it failed.
    const bool watching = m_monitor->start([this](const UdevEvent &event) { onUdevEvent(event); });
    m_known.clear();
    for (const HidDeviceIds &id : ids) {
        const QList<HidInterfaceInfo> present = enumerate(id.vendorId, id.productId);
        for (const HidInterfaceInfo &info : present) {
            // Entries are appended per path, so a path listed several times keeps each entry and a
            // removal reports every one of them.
            m_known[info.path] << info;
            announce(info);
        }
    }
    return watching;
}

void HidapiBackend::stopWatching()
{
    ++m_watchGeneration;
    if (m_monitor) {
        m_monitor->stop();
        m_monitor.release()->deleteLater(); // may be called from the monitor's own callback
    }
    m_arrived = nullptr;
    m_removed = nullptr;
    m_known.clear();
}

void HidapiBackend::onUdevEvent(const UdevEvent &event)
{
    if (event.devnode.isEmpty())
        return;
    if (event.action == QLatin1String("add")) {
        // Paths already known (for example found by startWatching's enumeration) are ignored, so a
        // repeated add is not reported twice.
        if (!wanted(event.vendorId, event.productId) || m_known.contains(event.devnode))
            return;
        // The details are taken from a fresh hidapi enumeration, keeping only the entries on this
        // event's node; if hidapi does not list the node yet, nothing is recorded or reported.
        const QList<HidInterfaceInfo> present = enumerate(event.vendorId, event.productId);
        for (const HidInterfaceInfo &info : present) {
            if (info.path != event.devnode)
                continue;
            m_known[info.path] << info;
            if (m_arrived) {
                // Unlike announce, this calls the handler synchronously; the copy keeps the
                // running function alive if the handler calls startWatching or stopWatching, which
                // reassign m_arrived.
                const InterfaceHandler arrived = m_arrived;
                arrived(info);
            }
        }
    } else if (event.action == QLatin1String("remove")) {
        const QList<HidInterfaceInfo> gone = m_known.take(event.devnode);
        if (gone.isEmpty())
            return;
        // The handle is closed before any removal handler runs, so a handler already sees isOpen
        // false for this path.
        close(event.devnode);
        const quint64 generation = m_watchGeneration;
        for (const HidInterfaceInfo &info : gone) {
            if (generation != m_watchGeneration || !m_removed)
                break; // a handler restarted the watch
            const InterfaceHandler removed = m_removed;
            removed(info);
        }
    }
}

QList<HidInterfaceInfo> HidapiBackend::enumerate(quint16 vendorId, quint16 productId)
{
    QList<HidInterfaceInfo> found;
    // In hidapi a vendor and product id of 0 act as wildcards, so 0,0 lists every HID interface.
    hid_device_info *list = hid_enumerate(vendorId, productId);
    for (hid_device_info *d = list; d; d = d->next)
        found << infoFrom(d);
    hid_free_enumeration(list);
    return found;
}

bool HidapiBackend::open(const QString &path, ReportHandler onReport)
{
    // An already open path succeeds without replacing its report handler.
    if (m_open.contains(path))
        return true;
    const QByteArray nativePath = path.toUtf8();
    hid_device *handle = hid_open_path(nativePath.constData());
    if (!handle)
        return false;
    auto dev = std::make_shared<OpenDevice>();
    dev->handle = handle;
    dev->handler = std::move(onReport);
    m_open.insert(path, dev);

    std::weak_ptr<OpenDevice> weak = dev;
    // The raw pointer stays valid for the thread's life because close joins the thread before the
    // last owner releases the device; posted calls hold only the weak pointer, so a report queued
    // after close finds nothing.
    dev->reader = std::thread([handle, raw = dev.get(), weak] {
        std::vector<unsigned char> buffer(kMaxReportLength);
        while (!raw->stop.load()) {
            // The 50 ms timeout is how often stop is checked, and so bounds how long close waits
            // in join.
            const int n = hid_read_timeout(handle, buffer.data(), buffer.size(), 50);
            if (n < 0)
                break; // the node went away; the removal event follows
            if (n == 0)
                continue;
            // With 256 reports already queued, new ones are dropped until the main thread catches
            // up; the counter rises here and falls in the posted call.
            if (raw->pending.load() >= kMaxPendingReports)
                continue;
            ++raw->pending;
            QByteArray report(reinterpret_cast<const char *>(buffer.data()), n);
            MainThread::post([weak, report] {
                std::shared_ptr<OpenDevice> alive = weak.lock();
                if (!alive)
                    return;
                // The count falls even when the device is stopping, because the report has left
                // the queue either way.
                --alive->pending;
                if (!alive->stop.load() && alive->handler) {
                    const ReportHandler handler = alive->handler;
                    handler(report);
                }
            });
        }
    });
    return true;
}

void HidapiBackend::close(const QString &path)
{
    std::shared_ptr<OpenDevice> dev = m_open.take(path);
    if (!dev)
        return;
    // The entry is already out of m_open, so write and isOpen fail from here on while the reader
    // winds down.
    dev->stop.store(true);
    if (dev->reader.joinable())
        dev->reader.join(); // at most one read timeout
    hid_close(dev->handle);
    dev->handle = nullptr;
}

bool HidapiBackend::isOpen(const QString &path) const
{
    return m_open.contains(path);
}

int HidapiBackend::write(const QString &path, const QByteArray &report)
{
    auto it = m_open.constFind(path);
    if (it == m_open.constEnd() || report.isEmpty())
        return -1;
    // The size is the whole QByteArray; in hidapi the first byte is the report id (0 when the
    // device uses none), and the result is hidapi's byte count or -1.
    return hid_write((*it)->handle, reinterpret_cast<const unsigned char *>(report.constData()), size_t(report.size()));
}

int HidapiBackend::getFeatureReport(const QString &path, quint8 reportId, int maxLength, QByteArray &out)
{
    auto it = m_open.constFind(path);
    if (it == m_open.constEnd() || maxLength <= 0)
        return -1;
    // The buffer is capped at kMaxReportLength and zero-filled; hidapi reads the report id from
    // its first byte, so maxLength counts that byte too, e.g. maxLength 9 asks for id plus 8 data
    // bytes.
    std::vector<unsigned char> buffer(size_t(qMin(maxLength, kMaxReportLength)), 0);
    buffer[0] = reportId;
    const int n = hid_get_feature_report((*it)->handle, buffer.data(), buffer.size());
    if (n < 0)
        return -1;
    out = QByteArray(reinterpret_cast<const char *>(buffer.data()), n);
    return n;
}

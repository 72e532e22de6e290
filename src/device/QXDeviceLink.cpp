/*
 * Builds and owns the process-wide USB link. The parts are a receiver object (HIDDevice), the USB
 * command manager and the command facade, all kept in a Parts struct behind a lazily built
 * singleton. Construction order matters: the command manager needs a sink to send through before
 * the HIDDevice exists, so it is given a forwarding sink whose target is filled in afterwards.
 * Teardown unhooks the hot-key registrar and the forwarding pointer before destroying the
 * HIDDevice. The HID backend is picked on demand by chooseBackend. A replay transcript named in
 * user defaults is preferred over the installed HidBackend service.
 */
#include "device/QXDeviceLink.h"

#include "device/HIDDevice.h"
#include "device/QXDeviceCommandTarget.h"
#include "device/QXHidCommandManager.h"
#include "device/QXMouseCommandManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/ReplayHidBackend.h"

namespace {

std::unique_ptr<QXDeviceLink> &slot()
{
    // A function-local static, so the slot exists on first use. resetSharedForTesting empties it.
    static std::unique_ptr<QXDeviceLink> link;
    return link;
}

// Forwards to the link's receiver until the link and its command manager,
// which need each other, both exist.
class SinkForwarder : public QXHidCommandSink {
public:
    HIDDevice *target = nullptr;
    void hidRequestSendCommand(const QByteArray &frame, Completion callback) override
    {
        // A frame sent while no target is set is dropped, and its completion is destroyed without
        // being called. No target is set before construction finishes or after the destructor
        // clears it.
        if (target)
            target->hidRequestSendCommand(frame, std::move(callback));
    }
};

} // namespace

struct QXDeviceLink::Parts {
    SinkForwarder sink;
    QXNullDeviceCommandTarget ble;
    std::unique_ptr<QXHidCommandManager> commands;
    std::unique_ptr<QXMouseCommandManager> facade;
    std::unique_ptr<HIDDevice> hid;
    // Members are destroyed in reverse order, so replay would go before hid. For that reason the
    // destructor resets hid explicitly first.
    std::unique_ptr<ReplayHidBackend> replay;
};

QXDeviceLink::QXDeviceLink() : d(std::make_unique<Parts>())
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    Scheduler &scheduler = Scheduler::main();
    // The command manager binds to the forwarding sink here. At this point the sink has no target,
    // because the HIDDevice is built further down.
    d->commands = std::make_unique<QXHidCommandManager>(info, d->sink, scheduler);
    d->facade = std::make_unique<QXMouseCommandManager>(info, *d->commands, d->ble, scheduler);
    // The command manager and the facade refer to each other, so this back-link can only be set
    // once both exist.
    d->commands->setFacade(d->facade.get());

    HIDDevice::Collaborators c;
    c.info = &info;
    c.notifications = &NotificationCenter::defaultCenter();
    c.scheduler = &scheduler;
    c.commands = d->commands.get();
    c.facade = d->facade.get();
    c.shortcuts = &ShortcutBinder::shared();
    d->hid = std::make_unique<HIDDevice>(c);
    d->sink.target = d->hid.get();
    // The lambda captures this. It stays valid because hid, its only holder, is destroyed inside
    // this object's destructor.
    d->hid->setBackendProvider([this] { return chooseBackend(); });
    // A change of the voice wake-up choice binds the receiver's hot keys again.
    info.setHotKeyRegistrar([hid = d->hid.get()] { hid->registerHotKey(); });
}

QXDeviceLink::~QXDeviceLink()
{
    // The registrar lambda holds a raw HIDDevice pointer, so it must be removed before hid is
    // destroyed.
    QXUserInfoData::sharedInstance().setHotKeyRegistrar(nullptr);
    d->sink.target = nullptr;
    d->hid.reset(); // before the backend it uses
}

QXDeviceLink &QXDeviceLink::shared()
{
    auto &link = slot();
    if (!link)
        link.reset(new QXDeviceLink);
    return *link;
}

QXDeviceLink *QXDeviceLink::existing()
{
    // Unlike shared(), this never constructs the link.
    return slot().get();
}

void QXDeviceLink::resetSharedForTesting()
{
    slot().reset();
}

HIDDevice &QXDeviceLink::hidDevice()
{
    return *d->hid;
}

QXHidCommandManager &QXDeviceLink::hidCommands()
{
    return *d->commands;
}

QXMouseCommandManager &QXDeviceLink::facade()
{
    return *d->facade;
}

HidBackend *QXDeviceLink::chooseBackend()
{
    const QString replayPath = UserDefaults::standard().stringForKey(kReplayFileKey);
    // Any non-empty value selects replay. If the file cannot be used, the result is null, and the
    // installed service is not tried as a fallback.
    if (!replayPath.isEmpty()) {
        // The replay backend is built once and then reused. A later change of the key to another
        // non-empty path still returns the first transcript.
        if (!d->replay) {
            QString error;
            d->replay = ReplayHidBackend::fromFile(replayPath, Scheduler::main(), &error);
            // On failure d->replay stays null, so the next call tries loading the file again.
            if (!d->replay) {
                QXToolManager::writeLog(QStringLiteral("HID replay file not usable: %1").arg(error));
                return nullptr;
            }
            QXToolManager::writeLog(QStringLiteral("HID replay: %1").arg(replayPath));
            d->replay->setTrace([](const QString &line) { QXToolManager::writeLog(QStringLiteral("HID replay %1").arg(line)); });
        }
        return d->replay.get();
    }
    return Service<HidBackend>::isInstalled() ? &Service<HidBackend>::get() : nullptr;
}

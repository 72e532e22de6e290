/*
 * Builds the process's one BLE link on the first call to shared(): a QXBLEManager over the
 * installed central maker, and a QXBLEMouseCommandManager that gets every value the manager
 * receives. It then puts the command manager in the USB facade's BLE route and the manager in the
 * HID device's BLE link service. The destructor undoes both only while a USB link exists, and
 * clears the value handler so the manager stops calling into the command manager.
 * resetSharedForTesting destroys the link, and the next shared() builds a new one.
 */
#include "device/QXBLELink.h"

#include "device/HIDDevice.h"
#include "device/QXBLEManager.h"
#include "device/QXBLEMouseCommandManager.h"
#include "device/QXDeviceCommandTarget.h"
#include "device/QXDeviceLink.h"
#include "device/QXMouseCommandManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "platform/linux/QtBleCentral.h"

namespace {

std::unique_ptr<QXBLELink> &slot()
{
    static std::unique_ptr<QXBLELink> link = [] {
        // What the link's destructor still uses is made before this slot, so
        // that at exit it goes after the link, whichever was asked for first.
        static_cast<void>(QXDeviceLink::existing());
        static_cast<void>(Scheduler::main());
        static_cast<void>(NotificationCenter::defaultCenter());
        static_cast<void>(QXUserInfoData::sharedInstance());
        // The slot starts empty; shared() fills it on first use.
        return std::unique_ptr<QXBLELink>();
    }();
    return link;
}

BleCentralFactory &centralFactory()
{
    // Stays Qt's factory until setCentralFactory replaces it. The manager copies the factory when
    // it is built, so a replacement only reaches links built afterwards.
    static BleCentralFactory factory = QtBleCentral::factory();
    return factory;
}

} // namespace

struct QXBLELink::Parts {
    std::unique_ptr<QXBLEManager> manager;
    std::unique_ptr<QXBLEMouseCommandManager> commands;
};

QXBLELink::QXBLELink() : d(std::make_unique<Parts>())
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    QXDeviceLink &usb = QXDeviceLink::shared();

    QXBLEManager::Collaborators m;
    m.info = &info;
    m.notifications = &NotificationCenter::defaultCenter();
    m.scheduler = &Scheduler::main();
    m.makeCentral = centralFactory();
    m.facade = &usb.facade();
    d->manager = std::make_unique<QXBLEManager>(m);

    QXBLEMouseCommandManager::Collaborators c;
    c.info = &info;
    c.notifications = &NotificationCenter::defaultCenter();
    c.link = d->manager.get();
    c.facade = &usb.facade();
    c.usb = &usb.hidDevice();
    d->commands = std::make_unique<QXBLEMouseCommandManager>(c);

    // The raw pointer is valid for as long as the handler is set: the destructor body clears the
    // handler before Parts is destroyed.
    d->manager->setValueHandler(
        [commands = d->commands.get()](const QByteArray &value) { commands->eventTypeConvertDataToHexStr(value); });
    usb.facade().setBleTarget(*d->commands);
    usb.hidDevice().setBleLinkService(d->manager.get());
}

QXBLELink::~QXBLELink()
{
    // Tests drop the USB link on their own; then nothing of it points here.
    static QXNullDeviceCommandTarget quietBle;
    if (QXDeviceLink *usb = QXDeviceLink::existing()) {
        usb->facade().setBleTarget(quietBle);
        usb->hidDevice().setBleLinkService(nullptr);
    }
    // Runs before Parts frees the command manager, so no late value reaches a destroyed handler.
    d->manager->setValueHandler(nullptr);
}

QXBLELink &QXBLELink::shared()
{
    auto &link = slot();
    if (!link)
        link.reset(new QXBLELink);
    return *link;
}

void QXBLELink::resetSharedForTesting()
{
    slot().reset();
}

void QXBLELink::setCentralFactory(BleCentralFactory factory)
{
    centralFactory() = std::move(factory);
}

QXBLEManager &QXBLELink::manager()
{
    return *d->manager;
}

QXBLEMouseCommandManager &QXBLELink::commands()
{
    return *d->commands;
}

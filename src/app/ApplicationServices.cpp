/*
 * Builds and wires the application's services. Parts owns the tray item, device link, tips,
 * clipboard, permission probe, key tap, chip token service, main window, and the controllers made
 * from them. Each controller gets pointers and callbacks into Parts through a Collaborators
 * struct. The constructor hands parts to the program's shared singletons, and the destructor
 * clears the providers, tip, chip-token and laser-pen links. Most other methods forward to one
 * part or singleton; the version check is held back until finishLaunching, and the default input
 * until a receiver is present.
 */
#include "app/ApplicationServices.h"

#include "app/AppDelegate.h"
#include "app/QXAppNeighbours.h"
#include "app/QXAuthorityManagementWindowController.h"
#include "app/QXCloudChipTokenService.h"
#include "app/QXConnectionReactions.h"
#include "app/QXLinuxPermissionProbe.h"
#include "app/QXMainWindow.h"
#include "app/QXPopupTipService.h"
#include "app/QXQtClipboardStore.h"
#include "app/QXSelectedTextCapture.h"
#include "app/QXSharedDeviceLink.h"
#include "app/QXStatusItemController.h"
#include "app/QXTrayStatusItem.h"
#include "app/QXX11KeyDownTap.h"
#include "cloud/QXHttpRequestManager.h"
#include "device/AudioDeviceSelection.h"
#include "device/HIDDevice.h"
#include "device/QXBLEManager.h"
#include "device/QXBLEMouseCommandManager.h"
#include "device/QXInboundReportDispatcher.h"
#include "device/QXKeyPressManager.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXOTAHidTransfer.h"
#include "device/QXOTAUpdateManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/Scheduler.h"
#include "platform/AudioDevices.h"
#include "platform/Service.h"
#include "platform/ShortcutBinder.h"
#include "pointer/QXLaserPenManager.h"
#include "ui/QXUiServices.h"
#include "ui/QXVoiceSessionLink.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include <utility>

namespace {

// Lets queued work, timers and device callbacks run for a second of real
// time, as the launch sequence expects after the key tap is made.
// The loop sleeps between events: processEvents() with a time limit would
// return at once when nothing is queued and keep a core busy for the second.
void spinOneSecond()
{
    QEventLoop loop;
    // The timer is parented to the loop, so it cannot fire once the loop is gone.
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
}

bool isFirstShow()
{
    AppDelegate *delegate = AppDelegate::shared();
    // With no delegate, this reports that the first showing is over.
    return delegate && delegate->isFirstShow();
}

void setIsFirstShow(bool value)
{
    // With no delegate, the value is dropped.
    if (AppDelegate *delegate = AppDelegate::shared())
        delegate->setIsFirstShow(value);
}

} // namespace

// Members are destroyed in reverse order, so the controllers held in unique_ptrs go before the
// window and the plain parts they point into.
struct ApplicationServices::Parts {
    QXTrayStatusItem statusItem;
    QXSharedDeviceLink device;
    QXPopupTipService tips;
    QXQtClipboardStore clipboard;
    QXLinuxPermissionProbe probe;
    QXX11KeyDownTap keyDownTap;
    // The chip token service is given the shared HTTP request manager when Parts is made.
    QXCloudChipTokenService chipToken{QXHttpRequestManager::sharedInstance()};
    std::unique_ptr<QXMainWindow> window;
    std::unique_ptr<QXStatusItemController> status;
    std::unique_ptr<QXConnectionReactions> reactions;
    std::unique_ptr<QXSelectedTextCapture> capture;
    std::unique_ptr<QXAuthorityManagementWindowController> authority;
    // This is set by finishLaunching. Until then, a version check only sets versionCheckWaiting.
    bool launched = false;
    bool versionCheckWaiting = false;
    QString inputWaitingForReceiver; // the input to make the default once a receiver is in
};

ApplicationServices::ApplicationServices() : d(std::make_unique<Parts>())
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    Scheduler &scheduler = Scheduler::main();

    // The window's callback calls through d->status, which is made further down in this
    // constructor.
    d->window = std::make_unique<QXMainWindow>(info, [this] { addStatusItem(); });
    d->window->setPermissionsOpener([this] { authorityManagementWindowController().showWindow(); });
    QXUiServices::setMainWindowProvider([this] { return static_cast<QWidget *>(d->window.get()); });
    // In compatible mode the tool service's copy chord is typed by the device.
    QXToolManager::sharedInstance().setDeviceKeySender([this](qint64 modifier, qint64 usage) {
        // Returning false tells the tool service the device cannot type the chord now. Returning
        // true means the modifier and usage were sent to the device.
        if (!d->device.canTypeKeyCommand())
            return false;
        d->device.sendKeyCommandDataKeyCode1(modifier, usage);
        return true;
    });

    QXStatusItemController::Collaborators status;
    status.info = &info;
    status.statusItem = &d->statusItem;
    status.device = &d->device;
    status.scheduler = &scheduler;
    status.tips = &d->tips;
    status.mainWindow = [this] { return static_cast<QWidget *>(d->window.get()); };
    // Shortcut recorders take any chord with Option, whether or not a chord
    // is grabbed now.
    ShortcutBinder::shared().setAllowAnyShortcutWithOptionModifier(true);
    // The delegate is looked up at call time, so the sync is skipped while no delegate exists.
    status.syncSnipShortcut = [] {
        if (AppDelegate *delegate = AppDelegate::shared())
            delegate->syncSnipShortcut();
    };
    status.cancelVoiceSession = [] { QXUiServices::voiceSession().cancelAsr(); };
    // exit, not quit: quit asks each window to close, and the main window
    // only hides, which would cancel the quit.
    status.terminate = [] { QCoreApplication::exit(0); };
    // These are plain function pointers to the helpers above, which go through
    // AppDelegate::shared().
    status.isFirstShow = &isFirstShow;
    status.setIsFirstShow = &setIsFirstShow;
    d->status = std::make_unique<QXStatusItemController>(std::move(status));

    // Without a status area the window is the only way in: closing it quits.
    d->window->setCloseHandler([this] {
        if (!d->status->statusAreaAvailable())
            d->status->exitApp();
    });

    QXConnectionReactions::Collaborators reactions;
    reactions.info = &info;
    reactions.device = &d->device;
    reactions.scheduler = &scheduler;
    reactions.tips = &d->tips;
    reactions.addStatusItem = [this] { addStatusItem(); };
    // The view is asked for each time, so the controller always gets the window's current
    // lowElectricImageView.
    reactions.lowElectricImageView = [this] { return static_cast<QWidget *>(d->window->lowElectricImageView()); };
    d->reactions = std::make_unique<QXConnectionReactions>(std::move(reactions));

    QXSelectedTextCapture::Collaborators capture;
    capture.info = &info;
    capture.scheduler = &scheduler;
    capture.clipboard = &d->clipboard;
    capture.device = &d->device;
    capture.mainWindow = [this] { return static_cast<QWidget *>(d->window.get()); };
    // Mouse downs caught by the capture are passed to the status controller's
    // leftMouseDownOutside.
    capture.leftMouseDown = [this](const QPointF &at) { d->status->leftMouseDownOutside(at); };
    d->capture = std::make_unique<QXSelectedTextCapture>(std::move(capture));

    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // The connection is tied to the window and ends with it. Only leaving the active state is
        // passed on.
        QObject::connect(gui, &QGuiApplication::applicationStateChanged, d->window.get(),
                         [this](Qt::ApplicationState state) {
                             if (state != Qt::ApplicationActive)
                                 d->status->applicationWillResignActive();
                         });
    }

    // The device link's neighbours that live in the frame.
    HIDDevice &hid = HIDDevice::sharedInstance();
    QXInboundReportDispatcher &dispatcher = QXInboundReportDispatcher::sharedInstance();
    // The dispatcher receives the device's inbound reports. It and the managers below all share
    // the one tip service in Parts.
    hid.setInboundReportHandler(&dispatcher);
    hid.setTipService(&d->tips);
    dispatcher.setTipService(&d->tips);
    dispatcher.setBleLinkService(&QXBLEManager::sharedInstance());
    dispatcher.setChipTokenService(&d->chipToken);
    QXKeyPressManager::sharedInstance().setTipService(&d->tips);
    QXBLEMouseCommandManager::sharedInstance().setTipService(&d->tips);
    QXOTAHidTransfer::sharedInstance().setTipService(&d->tips);
    // The presentation pointer's effects.
    QXLaserPenManager &laserPen = QXLaserPenManager::sharedInstance();
    laserPen.setTipService(&d->tips);
    hid.setLaserPenService(&laserPen);
    dispatcher.setLaserPenService(&laserPen);
    QXBLEMouseCommandManager::sharedInstance().setLaserPenService(&laserPen);
}

ApplicationServices::~ApplicationServices()
{
    // These links into Parts are cleared before d is destroyed at the end of this destructor.
    QXUiServices::setMainWindowProvider({});
    QXToolManager::sharedInstance().setDeviceKeySender({});
    HIDDevice::sharedInstance().setTipService(nullptr);
    QXInboundReportDispatcher::sharedInstance().setTipService(nullptr);
    QXInboundReportDispatcher::sharedInstance().setChipTokenService(nullptr);
    QXKeyPressManager::sharedInstance().setTipService(nullptr);
    QXBLEMouseCommandManager::sharedInstance().setTipService(nullptr);
    QXOTAHidTransfer::sharedInstance().setTipService(nullptr);
    QXLaserPenManager::sharedInstance().setTipService(nullptr);
    HIDDevice::sharedInstance().setLaserPenService(nullptr);
    QXInboundReportDispatcher::sharedInstance().setLaserPenService(nullptr);
    QXBLEMouseCommandManager::sharedInstance().setLaserPenService(nullptr);
}

QXTrayStatusItem &ApplicationServices::statusItem()
{
    return d->statusItem;
}

QXMainWindow &ApplicationServices::mainWindow()
{
    return *d->window;
}

QXStatusItemController &ApplicationServices::statusItemController()
{
    return *d->status;
}

QXSelectedTextCapture &ApplicationServices::selectedTextCapture()
{
    return *d->capture;
}

QXAuthorityManagementWindowController &ApplicationServices::authorityManagementWindowController()
{
    // The controller is made on first use, by checkPermission or the permissions opener. The same
    // one serves every later call.
    if (!d->authority) {
        QXAuthorityManagementWindowController::Collaborators c;
        c.probe = &d->probe;
        c.keyDownTap = &d->keyDownTap;
        // Key-down flags from the tap go to the selected-text capture.
        c.keyDownCallback = [this](quint64 flags) { d->capture->copyKeyEventTapCallback(flags); };
        c.spin = &spinOneSecond;
        d->authority = std::make_unique<QXAuthorityManagementWindowController>(std::move(c));
    }
    return *d->authority;
}

void ApplicationServices::setIsFromMicData(bool fromMic)
{
    QXMouseCommandManager::sharedInstance().setIsFromMicData(fromMic);
}

void ApplicationServices::startMonitor()
{
    HIDDevice::sharedInstance().startMonitor();
}

// The check's https request makes the network stack load its TLS library,
// read the system's TLS configuration and look up proxies: tens of
// milliseconds that the launch does not wait for. It goes out as soon as the
// launch has finished; its answer comes up over the main window either way.
void ApplicationServices::checkAppVersion()
{
    // Before finishLaunching, a call only sets a flag. Several early calls therefore still yield
    // just one check.
    if (d->launched)
        QXOTAUpdateManager::sharedInstance().checkAppVersion();
    else
        d->versionCheckWaiting = true;
}

void ApplicationServices::addStatusItem()
{
    d->status->addStatusItem();
}

void ApplicationServices::startCenterMouseMonitor()
{
    QXKeyPressManager::sharedInstance().startCenterMouseMonitor();
}

void ApplicationServices::createSQLTable(const QString &tableName)
{
    QXAppNeighbours::current().createSQLTable(tableName);
}

void ApplicationServices::startMouseMonitors()
{
    d->capture->startMouseMonitors();
}

void ApplicationServices::bindShortcut(const QString &defaultsKey, std::function<void()> action)
{
    ShortcutBinder::shared().bindShortcut(defaultsKey, std::move(action));
}

void ApplicationServices::breakShortcut(const QString &defaultsKey)
{
    ShortcutBinder::shared().breakBinding(defaultsKey);
}

bool ApplicationServices::isShortcutBound(const QString &defaultsKey)
{
    return ShortcutBinder::shared().isBound(defaultsKey);
}

quint16 ApplicationServices::currentVendorId()
{
    // The device id is cut to 16 bits. A vendor id of 0 is read as no receiver by
    // setDefaultInputDeviceNamed.
    return quint16(HIDDevice::sharedInstance().currentVid());
}

quint16 ApplicationServices::currentProductId()
{
    return quint16(HIDDevice::sharedInstance().currentPid());
}

// The input by that name is the receiver's microphone. With no receiver in,
// the sound server has none, so the choice waits for the receiver's arrival
// rather than connecting to the server at every launch.
void ApplicationServices::setDefaultInputDeviceNamed(const QByteArray &utf8Name)
{
    // Without an audio devices service, the name is dropped rather than stored.
    if (!Service<AudioDevices>::isInstalled())
        return;
    // The stored name replaces any earlier one and is applied on the next USB insert.
    if (currentVendorId() == 0) {
        d->inputWaitingForReceiver = QString::fromUtf8(utf8Name);
        return;
    }
    AudioDeviceSelection::setDefaultInputDeviceNamed(Service<AudioDevices>::get(), QString::fromUtf8(utf8Name));
}

void ApplicationServices::startScan()
{
    QXBLEManager::sharedInstance().startScan();
}

void ApplicationServices::snipTranslate()
{
    QXAppNeighbours::current().snipTranslate();
}

void ApplicationServices::openApp()
{
    d->status->openApp();
}

void ApplicationServices::createPages()
{
    d->window->createPages();
}

void ApplicationServices::configLeftItem()
{
    d->window->configLeftItem();
}

void ApplicationServices::configTitle()
{
    d->window->configTitle();
}

void ApplicationServices::checkPermission(bool showWhenMissing)
{
    authorityManagementWindowController().checkPermission(showWhenMissing);
}

void ApplicationServices::usbConnectDeviceNotification()
{
    // std::exchange empties the stored name, so it is applied at most once. The input is chosen
    // before the connection reactions run.
    const QString waiting = std::exchange(d->inputWaitingForReceiver, QString());
    if (!waiting.isEmpty() && Service<AudioDevices>::isInstalled())
        AudioDeviceSelection::setDefaultInputDeviceNamed(Service<AudioDevices>::get(), waiting);
    d->reactions->usbConnectDeviceNotification();
}

void ApplicationServices::usbRemoveDeviceNotification()
{
    d->reactions->usbRemoveDeviceNotification();
}

void ApplicationServices::bleMouseConnect()
{
    d->reactions->bleMouseConnect();
}

void ApplicationServices::bleMouseDisConnect()
{
    d->reactions->bleMouseDisConnect();
}

void ApplicationServices::updateElectricInfo()
{
    d->reactions->updateElectricInfo();
}

void ApplicationServices::finishLaunching()
{
    d->launched = true;
    // A check asked for before launch finished is made now, exactly once.
    if (std::exchange(d->versionCheckWaiting, false))
        QXOTAUpdateManager::sharedInstance().checkAppVersion();
    // With a status area the launch ends here. Without one, the main window is opened.
    if (d->status->statusAreaAvailable())
        return;
    QXToolManager::writeLog(QStringLiteral("No status area on this desktop: the main window stays open"));
    d->status->openApp();
}

void ApplicationServices::reopen()
{
    // The controller decides from whether the window is visible right now.
    d->status->applicationShouldHandleReopen(d->window->isVisible());
}

/*
 * Builds and owns the voice session's objects and wires them to each other and to the process
 * singletons. The constructor creates them in dependency order: popup, capture, offline engine and
 * its SDK wrapper, recognizer, loopback hook and text delivery, controller, then the command
 * matcher. Each object is given its collaborators as raw pointers into Parts, so they stay valid
 * as long as the services object lives. install() then registers the controller and recognizer
 * with the device, key, BLE and UI layers, connects translation, and subscribes to device-arrival
 * notifications that preload the offline model.
 */
#include "voice/QXVoiceServices.h"

#include "device/HIDDevice.h"
#include "device/QXBLEManager.h"
#include "device/QXBLEMouseCommandManager.h"
#include "device/QXDeviceLink.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXHidCommandManager.h"
#include "device/QXInboundReportDispatcher.h"
#include "device/QXKeyPressManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "platform/Pasteboard.h"
#include "platform/Service.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXUiServices.h"
#include "voice/IFlyASRManager.h"
#include "voice/PocketSphinxAsr.h"
#include "voice/AppAudioTool.h"
#include "voice/QXAudioMonitorService.h"
#include "voice/QXAudioQueueCapture.h"
#include "voice/QXCmdService.h"
#include "voice/QXCommandViewModel.h"
#include "voice/QXHotWordViewModel.h"
#include "voice/QXLoopbackHook.h"
#include "voice/QXSnip.h"
#include "voice/QXSemanticManager.h"
#include "voice/QXTextAreaManager.h"
#include "voice/QXTextDelivery.h"
#include "voice/QXTranslateManager.h"
#include "voice/QXTranslateWindow.h"
#include "voice/QXVoiceCommandMatcher.h"
#include "voice/QXVoicePopupOnTool.h"
#include "voice/QXWebApiAsrService.h"
#include "voice/TKTTSManager.h"

// Members are destroyed in reverse order of declaration, so the matcher and the controller go
// before the recognizer and popup they point at.
struct QXVoiceServices::Parts {
    std::unique_ptr<QXVoicePopupOnTool> popup;
    std::unique_ptr<QXAudioQueueCapture> capture;
    std::unique_ptr<PocketSphinxAsr> engine;
    std::unique_ptr<IFlyASRManager> sdk;
    std::unique_ptr<QXWebApiAsrService> recognizer;
    std::unique_ptr<QXLoopbackHook> hook;
    std::unique_ptr<QXTextDelivery> delivery;
    std::unique_ptr<QXAudioMonitorService> controller;
    std::unique_ptr<QXVoiceCommandMatcher> commands;
};

QXVoiceServices::QXVoiceServices() : d(std::make_unique<Parts>())
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    QXDeviceLink &link = QXDeviceLink::shared();

    d->popup = std::make_unique<QXVoicePopupOnTool>(QXPopupWindowTool::sharedInstance());
    d->capture = std::make_unique<QXAudioQueueCapture>();
    d->engine = std::make_unique<PocketSphinxAsr>();
    // The SDK wrapper is built over the engine, so the engine is created first and declared before
    // it in Parts.
    d->sdk = std::make_unique<IFlyASRManager>(*d->engine);

    QXWebApiAsrService::Collaborators r;
    r.info = &info;
    r.languages = &languages;
    r.scheduler = &Scheduler::main();
    r.popup = d->popup.get();
    r.capture = d->capture.get();
    r.facade = &link.facade();
    r.sdk = d->sdk.get();
    // The controller is read at call time because it is built later in this constructor; a call
    // before then answers 0.
    r.pressType = [this] { return d->controller ? d->controller->pressType() : 0; };
    r.receiverIds = [] {
        // The ids are read from the current HID device at each call, not captured once here.
        HIDDevice &hid = QXDeviceLink::shared().hidDevice();
        return QPair<qint64, qint64>(hid.currentVid(), hid.currentPid());
    };
    d->recognizer = std::make_unique<QXWebApiAsrService>(r);
    d->recognizer->setHotWordsProvider([] { return QXHotWordViewModel::sharedInstance().getLocalHotWordListString(); });
    // Silencing here means pausing text-to-speech and stopping the app's audio tool.
    d->recognizer->setOutputSilencer([] {
        TKTTSManager::sharedInstance().pauseSpeak(0);
        AppAudioTool::sharedManager().stop();
    });
    // Semantic answers from the cloud go to the semantic manager singleton.
    d->recognizer->setAnswerHandler([](const QJsonValue &dm) { QXSemanticManager::sharedInstance().analysisData(dm); });

    d->hook = std::make_unique<QXLoopbackHook>();
    QXTextDelivery::Collaborators t;
    t.info = &info;
    t.pasteboard = &Service<Pasteboard>::get();
    t.facade = &link.facade();
    t.hook = d->hook.get();
    d->delivery = std::make_unique<QXTextDelivery>(t);

    QXAudioMonitorService::Collaborators c;
    c.info = &info;
    c.languages = &languages;
    c.scheduler = &Scheduler::main();
    c.notifications = &NotificationCenter::defaultCenter();
    c.popup = d->popup.get();
    c.recognizer = d->recognizer.get();
    c.facade = &link.facade();
    c.delivery = d->delivery.get();
    c.capture = d->capture.get();
    // The controller's text-area hook shows text through the text area manager singleton.
    c.textArea = [](const QString &text) { QXTextAreaManager::sharedInstance().showTextToCurrentTextArea(text); };
    d->controller = std::make_unique<QXAudioMonitorService>(c);
    d->controller->setReceiverCloser([] { QXDeviceLink::shared().hidDevice().closeHIDDevice(); });

    QXVoiceCommandMatcher::Collaborators m;
    m.commands = &QXCommandViewModel::sharedInstance();
    m.service = &QXCmdService::sharedInstance();
    m.languages = &languages;
    // Dismisses the same popup adapter that the recognizer and controller draw on.
    m.dismissPopup = [this] { d->popup->dismissSpeechView(); };
    d->commands = std::make_unique<QXVoiceCommandMatcher>(m);
    // The controller reaches the matcher only through this callback; it holds no pointer to it.
    d->controller->setCommandMatcher([this](const QString &text) { d->commands->requestMatchingCmd(text); });
}

QXVoiceServices::~QXVoiceServices() = default;

QXVoiceServices &QXVoiceServices::shared()
{
    // Allocated on the first call, which runs the constructor. This function never deletes it, so
    // the objects stay alive until the process ends.
    static QXVoiceServices *services = new QXVoiceServices;
    return *services;
}

void QXVoiceServices::install()
{
    // The first call to shared() here builds every object before any registration takes place.
    QXVoiceServices &voice = shared();
    QXAudioMonitorService &controller = voice.controller();
    QXDeviceLink &link = QXDeviceLink::shared();
    // The receiver link and the USB command manager both get the controller as their voice
    // session.
    link.hidDevice().setVoiceSessionService(&controller);
    link.hidCommands().setVoiceSession(&controller);

    QXInboundReportDispatcher &inbound = QXInboundReportDispatcher::sharedInstance();
    inbound.setVoiceSession(&controller);
    // The recognizer is the recording sink for device audio arriving over USB reports, and for BLE
    // below.
    inbound.setRecordingSink(&voice.recognizer());

    QXBLEMouseCommandManager &ble = QXBLEMouseCommandManager::sharedInstance();
    ble.setVoiceSession(&controller);
    ble.setRecordingSink(&voice.recognizer());
    // Press types reported by the controller are forwarded to the BLE manager singleton.
    controller.setBlePressTypeSink([](qint64 type) { QXBLEMouseCommandManager::sharedInstance().setPressType(type); });

    QXKeyPressManager &keys = QXKeyPressManager::sharedInstance();
    keys.setVoiceSessionService(&controller);
    // The link goes both ways: the key manager knows the controller, and the controller knows the
    // key manager.
    controller.setKeyPressService(&keys);

    QXUiServices::setVoiceSession(&controller);

    // Selected-text and screenshot translation: the key actions and device
    // reports reach the manager, and the popup facade makes the real window.
    QXTranslateManager &translator = QXTranslateManager::sharedInstance();
    keys.setTranslator(&translator);
    inbound.setTranslateService(&translator);
    // Each call to the factory makes a new translate window that the caller owns.
    QXUiServices::setTranslateWindowFactory([] { return std::make_unique<QXTranslateWindow>(); });
    // The screenshot shortcut, the device's key and the key operation open
    // the screen snip.
    translator.setSnipStarter([] { QXSnip::sharedInstance().startSnip(); });

    // The model takes about a second to load: it loads as a device arrives,
    // not when the user first presses the voice key.
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // Either a USB info arrival or a BLE connection triggers the check. The observer calls
    // shared() again instead of capturing a reference.
    for (const QString &name : {QXDeviceNotifications::HadUSBInfoNotification, QXBLEManager::kBleConnectNotification})
        center.addObserver(&voice, name, [](const Notification &) { shared().preloadOfflineEngineIfChosen(); });
}

void QXVoiceServices::preloadOfflineEngineIfChosen()
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    // All three conditions must hold. The last asks the engine whether it serves the current audio
    // language code.
    if (info.isConnect() && info.isIFlyAsr() &&
        PocketSphinxAsr::servesLanguage(QXLanguageManager::sharedInstance().readAudioLanguageCode()))
        d->engine->preload();
}

QXAudioQueueCapture &QXVoiceServices::capture()
{
    return *d->capture;
}

PocketSphinxAsr &QXVoiceServices::engine()
{
    return *d->engine;
}

IFlyASRManager &QXVoiceServices::sdk()
{
    return *d->sdk;
}

QXWebApiAsrService &QXVoiceServices::recognizer()
{
    return *d->recognizer;
}

QXLoopbackHook &QXVoiceServices::hook()
{
    return *d->hook;
}

QXTextDelivery &QXVoiceServices::delivery()
{
    return *d->delivery;
}

QXVoicePopupOnTool &QXVoiceServices::popup()
{
    return *d->popup;
}

QXAudioMonitorService &QXVoiceServices::controller()
{
    return *d->controller;
}

/*
 * Builds the voice path for the benchmarks out of fakes, with processCpuSeconds as a CPU-time
 * reader beside it. Rig's constructor listens on a local WebSocket server and writes its address
 * into the defaults. It then builds the facade, recognition service, text delivery and audio
 * monitor controller in that order, handing each the pointers it needs. Rig installs process-wide
 * state (the standard defaults, the keyboard service, XDG_DATA_HOME) and its destructor clears the
 * first two, so two Rigs alive at once would share them. A QApplication must exist before any Rig
 * is built; runVoiceBenchmarks provides it.
 */
#pragma once

// What the voice benchmarks share: the process's CPU clock, a keyboard that
// notes when the paste chord is posted, a popup and a capture that do
// nothing, and the voice session wired to them.

#include "device/QXMouseCommandManager.h"
#include "device/fake/RecordingDeviceCommandTarget.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/KeyboardEvents.h"
#include "platform/Service.h"
#include "platform/fake/FakePasteboard.h"
#include "voice/QXAudioCapture.h"
#include "voice/QXAudioMonitorService.h"
#include "voice/QXLoopbackHook.h"
#include "voice/QXTextDelivery.h"
#include "voice/QXVoicePopup.h"
#include "voice/QXWebApiAsrService.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtCore/qtestsupport_core.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// Adds seconds and nanoseconds of CPU time used by all threads of this process: tv_sec 2 with
// tv_nsec 500000000 gives 2.5.
double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The keystroke the delivery posts: the moment it happens.
struct TimedKeyboard : KeyboardEvents {
    // Empty until a key is posted; each post overwrites it, so it holds the time of the latest
    // post only.
    std::optional<Clock::time_point> posted;
    // Ignores both arguments and reports success, so delivery goes on as if the key was sent.
    bool postKey(quint16, quint64) override
    {
        posted = Clock::now();
        return true;
    }
    QStringList focusedWindowClass() override { return {}; }
};

// Draws nothing; keeps only the shown and last flags, so isShow and isLast give back what the
// controller set.
struct QuietPopup : QXVoicePopup {
    bool shown = false;
    bool last = false;
    void showSpeechView(const QString &, qint64) override { shown = true; }
    void showYiText(const QString &) override {}
    void dismissSpeechView() override { shown = false; }
    // The timed dismissal leaves shown unchanged, unlike the one without an argument.
    void dismissSpeechView(double) override {}
    void showTipMessage(const QString &, const QString &) override {}
    bool isShow() const override { return shown; }
    bool isLast() const override { return last; }
    void setIsLast(bool l) override { last = l; }
};

// Never records and never calls the block, so no audio comes from the capture side.
struct NoCapture : QXAudioCapture {
    void startRecordWithBlock(Block) override {}
    void stopRecord() override {}
    bool isRecording() const override { return false; }
};

// The whole voice path over a loopback recognition service, or over the
// offline engine when one is handed in.
struct Rig {
    // Declared first, so it exists before defaults' initializer reads home.path() and is destroyed
    // after every member that may use it.
    QTemporaryDir home;
    UserDefaults defaults;
    QWebSocketServer server{QStringLiteral("bench"), QWebSocketServer::NonSecureMode};
    // The latest accepted connection; startSession clears it so its wait needs a connection made
    // after that press.
    QWebSocket *peer = nullptr;
    // Text frames received on the current peer; restarted at 0 by each new connection.
    int framesSeen = 0;
    VirtualScheduler scheduler;
    NotificationCenter center;
    QuietPopup popup;
    NoCapture capture;
    RecordingDeviceCommandTarget usb;
    RecordingDeviceCommandTarget ble;
    TimedKeyboard keyboard;
    FakePasteboard pasteboard;
    std::unique_ptr<QXUserInfoData> info;
    std::unique_ptr<QXMouseCommandManager> facade;
    std::unique_ptr<QXWebApiAsrService> asr;
    std::unique_ptr<QXLoopbackHook> hook;
    std::unique_ptr<QXTextDelivery> delivery;
    std::unique_ptr<QXAudioMonitorService> controller;
    // Value the controller's clock function returns; startSession moves it 10 forward per press.
    double clock = 1000;

    explicit Rig(IFlyASRManager *sdk = nullptr) : defaults(home.path() + "/defaults.json")
    {
        // Set before any component is created, so data written under the XDG data folder lands in
        // the temporary home.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        UserDefaults::setStandard(&defaults);
        // Port 0 lets the system pick a free port, which serverPort() reads back into the URL
        // below.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QWebSocketServer::newConnection, &server, [this] {
            peer = server.nextPendingConnection();
            framesSeen = 0;
            // The peer is the context, so this counter's connection ends with that socket.
            QObject::connect(peer, &QWebSocket::textMessageReceived, peer, [this] { ++framesSeen; });
        });
        defaults.setValue("QX_AsrServerURL_Key", QStringLiteral("ws://127.0.0.1:%1/ws").arg(server.serverPort()));
        defaults.setValue(QXLoopbackHook::kHookPortKey, 1); // nothing listens: the post fails at once
        // Installed before delivery is built and removed again in the destructor.
        Service<KeyboardEvents>::install(&keyboard);
        info = std::make_unique<QXUserInfoData>();
        // These values are set before the facade and services are handed info.
        info->setCompatibleModeSwitch(false);
        info->setIsSupportKeySetting(true);
        info->setChipPlan(7);
        info->setSamplingRate(1);
        facade = std::make_unique<QXMouseCommandManager>(*info, usb, ble, scheduler);
        QXWebApiAsrService::Collaborators r;
        r.info = info.get();
        r.languages = &QXLanguageManager::sharedInstance();
        r.scheduler = &scheduler;
        r.popup = &popup;
        r.capture = &capture;
        r.facade = facade.get();
        r.sdk = sdk;
        // Reads controller at call time because the controller is built after asr; before that,
        // and after controller.reset(), it yields 0.
        r.pressType = [this] { return controller ? controller->pressType() : 0; };
        asr = std::make_unique<QXWebApiAsrService>(r);
        hook = std::make_unique<QXLoopbackHook>();
        QXTextDelivery::Collaborators t;
        t.info = info.get();
        t.pasteboard = &pasteboard;
        t.facade = facade.get();
        t.hook = hook.get();
        delivery = std::make_unique<QXTextDelivery>(t);
        QXAudioMonitorService::Collaborators c;
        c.info = info.get();
        c.languages = &QXLanguageManager::sharedInstance();
        c.scheduler = &scheduler;
        c.notifications = &center;
        c.popup = &popup;
        c.recognizer = asr.get();
        c.facade = facade.get();
        c.delivery = delivery.get();
        // Captures this, so every call sees the current value of clock.
        c.clock = [this] { return clock; };
        controller = std::make_unique<QXAudioMonitorService>(c);
    }
    // The controller goes first since it holds asr as its recognizer, then asr; the global
    // keyboard and defaults are cleared before the remaining members are destroyed.
    ~Rig()
    {
        controller.reset();
        asr.reset();
        Service<KeyboardEvents>::install(nullptr);
        UserDefaults::setStandard(nullptr);
    }

    // Presses the voice key and waits until the service's socket is open.
    bool startSession()
    {
        // Each press reads a later clock value than the one before.
        clock += 10;
        peer = nullptr;
        controller->hidCallbackType(33);
        // Spins the event loop for up to 5000 ms until the server has a peer, the service reports
        // its socket open and the facade has a voice-data block; false on timeout.
        return QTest::qWaitFor([&] { return peer && asr->isWebSocketOpen() && bool(facade->sendVoiceDataBlock()); },
                               5000);
    }
};

// The benchmarks, under the Qt application the session needs (offscreen
// unless a platform is set).
int runVoiceBenchmarks(int argc, char **argv)
{
    // Must happen before QApplication is constructed, since the platform is chosen then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication sees argv first; Initialize then takes the benchmark flags from what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Returns 0 whatever the benchmarks reported.
    return 0;
}

} // namespace

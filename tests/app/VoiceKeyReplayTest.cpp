// The launched application over a replayed receiver: the voice key's press
// and release reach the voice session controller as press types 33 and 34,
// through the application's own wiring (voice services, frame, receiver link).

#include "app/AppDelegate.h"
#include "app/ApplicationServices.h"
#include "app/QXMainWindow.h"
#include "app/QXTrayStatusItem.h"
#include "common/TestFolders.h"
#include "device/QXBLELink.h"
#include "device/QXDeviceLink.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MMEventMonitor.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/fake/FakeAudioDevices.h"
#include "platform/fake/FakeBleCentral.h"
#include "platform/fake/FakeEventSource.h"
#include "platform/fake/FakeKeyboardEvents.h"
#include "platform/fake/FakePasteboard.h"
#include "ui/QXPopContentView.h"
#include "ui/QXPopupWindow.h"
#include "ui/QXPopupWindowTool.h"
#include "voice/QXAudioMonitorService.h"
#include "voice/QXVoiceNotifications.h"
#include "voice/QXVoiceServices.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// What the voice session controller shows when a session starts or ends: the
// press type it was handed, and at the start whether the popup asks the user
// to speak.
QString describeSessionEvent(const QString &name)
{
    const QXAudioMonitorService &controller = QXAudioMonitorService::sharedInstance();
    if (name != QXVoiceNotifications::ASRStartNotification)
        return QStringLiteral("[finish %1]").arg(controller.pressType());
    QXPopupWindowTool &popup = QXPopupWindowTool::sharedInstance();
    const bool asksToSpeak =
        popup.isShow() && popup.popupWindow().popContentView()->fanText() == rozAppLocalizedString("请说话...");
    return QStringLiteral("[start %1 %2]")
        .arg(controller.pressType())
        .arg(asksToSpeak ? QStringLiteral("asks to speak") : QStringLiteral("silent"));
}

// Starts the application as its entry does (voice services first, then the
// frame and its launch) over the receiver session of the transcript, plays
// the session on virtual time and prints every voice session start and end,
// then what the user sees of the connection.
// Runs in a fresh process (the death test re-runs the binary): the voice
// services and the inbound dispatcher are built once per process around the
// device link of their time.
[[noreturn]] void launchOverReplayAndReportVoiceSessions(const char *transcript)
{
    TestFolders folders;
    VirtualScheduler scheduler;
    Scheduler::setMain(&scheduler);
    // Without a display the permissions check makes no key tap and waits for nothing.
    qunsetenv("DISPLAY");
    FakeBleRadio radio(scheduler);
    QXBLELink::setCentralFactory(radio.factory());
    FakeEventSource others;
    FakeEventSource own;
    MMEventMonitor::setGlobalSource(&others);
    MMEventMonitor::setLocalSource(&own);
    FakePasteboard pasteboard;
    FakeKeyboardEvents keyboard;
    FakeAudioDevices audio;
    Service<Pasteboard>::install(&pasteboard);
    Service<KeyboardEvents>::install(&keyboard);
    Service<AudioDevices>::install(&audio);
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setValue(QXDeviceLink::kReplayFileKey,
                      QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/") + QLatin1String(transcript));
    // The recognizer's connection stays on this machine.
    defaults.setValue(QStringLiteral("QX_AsrServerURL_Key"), QStringLiteral("ws://127.0.0.1:1/asr"));

    QXVoiceServices::install();
    QStringList events;
    int observer = 0;
    for (const QString &name :
         {QXVoiceNotifications::ASRStartNotification, QXVoiceNotifications::ASRFinishNotification})
        NotificationCenter::defaultCenter().addObserver(
            &observer, name, [&events](const Notification &n) { events << describeSessionEvent(n.name); });

    ApplicationServices services;
    AppDelegate delegate(services);
    delegate.applicationDidFinishLaunching();
    services.finishLaunching();
    scheduler.advance(10000);

    std::fprintf(stderr, "voice sessions: %s.\n", qPrintable(events.join(QString())));
    QXMainWindow &window = services.mainWindow();
    std::fprintf(stderr, "shown: icon %s, %s, main window %s on page %lld.\n",
                 qPrintable(services.statusItem().imageName()),
                 QXUserInfoData::sharedInstance().isConnect() ? "connected" : "not connected",
                 window.isVisible() ? "open" : "closed", static_cast<long long>(window.visiblePageTag()));
    // The process ends here without taking the application down, so nothing
    // removes the test's folders on the way out: remove them now.
    QDir(folders.root()).removeRecursively();
    std::_Exit(0);
}

} // namespace

TEST(VoiceKeyReplayTest, PointerVoiceKeyReachesTheVoiceSessionAs33Then34)
{
    // The pointer receiver 3151/23AB (chip plan 2, device kind 2, no key
    // settings) reports its keys as one code that the link decodes itself:
    // in the pointer's first voice mode, voice typing, the voice key's press
    // is voice typing down (33) and its release voice typing up (34). Nothing
    // is set by hand: the receiver's classification alone yields that route.
    EXPECT_EXIT(launchOverReplayAndReportVoiceSessions("pointer_voice_key_3151_23ab.txt"), ::testing::ExitedWithCode(0),
                "voice sessions: \\[start 33 asks to speak\\]\\[finish 34\\]\\.");
}

TEST(VoiceKeyReplayTest, PointerReceiverShowsConnectedWithThePointerPage)
{
    // The pointer receiver 3151/23AB reports nothing but key codes: it never
    // says its pointer is there. Counted connected once open, the tray shows
    // the normal icon, and the main window opens by itself on the pointer
    // settings page (tag 7) instead of hiding again.
    EXPECT_EXIT(launchOverReplayAndReportVoiceSessions("pointer_voice_key_3151_23ab.txt"), ::testing::ExitedWithCode(0),
                "shown: icon Icon, connected, main window open on page 7\\.");
}

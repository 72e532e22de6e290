// The running application's frame over the real device link, started with a
// replayed receiver session.

#include "app/AppDelegate.h"
#include "app/ApplicationServices.h"
#include "app/QXAuthorityManagementWindowController.h"
#include "app/QXMainWindow.h"
#include "app/QXTrayStatusItem.h"
#include "common/TestFolders.h"
#include "device/QXBLELink.h"
#include "device/QXBLEMouseCommandManager.h"
#include "device/QXDeviceLink.h"
#include "device/QXOTAHidTransfer.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MMEventMonitor.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/fake/FakeAudioDevices.h"
#include "platform/fake/FakeBleCentral.h"
#include "platform/fake/FakeEventSource.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXShowTipContentView.h"
#include "ui/QXShowTipWindow.h"
#include "ui/QXTabItem.h"
#include "ui/QXUiServices.h"

#include <QCoreApplication>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The shared managers keep the scheduler and radio they were made with for
// the rest of the process, so these live as long.
VirtualScheduler &sharedScheduler()
{
    static auto *scheduler = new VirtualScheduler;
    return *scheduler;
}

FakeBleRadio &sharedRadio()
{
    static auto *radio = new FakeBleRadio(sharedScheduler());
    return *radio;
}

} // namespace

TEST(ApplicationLaunchTest, ReplayedReceiverConnectsTheStatusItemAndBuildsItsLeftMenu)
{
    // The inbound dispatcher and the key-press manager are made once per
    // process around the device link of the time; a second run would find
    // them holding the first run's link.
    static bool ran = false;
    if (ran)
        GTEST_SKIP() << "runs once per process";
    ran = true;
    TestFolders folders;
    Scheduler *previous = &Scheduler::main();
    VirtualScheduler &scheduler = sharedScheduler();
    Scheduler::setMain(&scheduler);
    // Without a display the permissions check makes no key tap and waits for nothing.
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    QXUserInfoData::resetSharedInstanceForTesting();
    QXBLELink::resetSharedForTesting();
    QXDeviceLink::resetSharedForTesting();
    QXBLELink::setCentralFactory(sharedRadio().factory());
    // The key-press manager's monitors stay installed until the process ends.
    static auto *others = new FakeEventSource;
    static auto *own = new FakeEventSource;
    MMEventMonitor::setGlobalSource(others);
    MMEventMonitor::setLocalSource(own);
    UserDefaults::standard().setValue(
        QXDeviceLink::kReplayFileKey,
        QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/chip-plan-2-mouse-3151-22ab.hid"));

    // The receiver's microphone becomes the default input once the receiver
    // is in; before, the sound server is not asked at all.
    FakeAudioDevices audio;
    audio.list = {{"builtin-mic", "Built-in Microphone", true, false}, {"receiver-mic", "Quellix", true, false}};
    audio.defaultInput = "builtin-mic";
    Service<AudioDevices>::install(&audio);

    {
        ApplicationServices services;
        AppDelegate delegate(services);
        EXPECT_EQ(QXUiServices::mainWindow(), &services.mainWindow());
        delegate.applicationDidFinishLaunching();
        services.finishLaunching();
        EXPECT_EQ(services.statusItem().imageName(), "Icon_Dis");
        EXPECT_EQ(audio.calls, QStringList());
        EXPECT_EQ(audio.defaultInput, "builtin-mic");

        scheduler.advance(3000);
        QCoreApplication::processEvents();
        EXPECT_TRUE(QXUserInfoData::sharedInstance().isConnect());
        EXPECT_EQ(audio.calls, QStringList{"setDefaultInput receiver-mic"});
        EXPECT_EQ(audio.defaultInput, "receiver-mic");
        EXPECT_EQ(services.statusItem().imageName(), "Icon");
        EXPECT_EQ(services.statusItem().menuTitles(), (QStringList{"打开Quellix", "退出Quellix"}));

        // Model 56 gets the preferences page; the device page is shown.
        QXMainWindow &window = services.mainWindow();
        QList<qint64> tags;
        for (QXTabItem *item : window.btnArr())
            tags << item->property("viewTag").toLongLong();
        EXPECT_EQ(tags, (QList<qint64>{0, 1, 2, 3, 6}));
        EXPECT_EQ(window.visiblePageTag(), 0);
        EXPECT_TRUE(window.isVisible());
        // No X11 session: Accessibility and Screen Recording are missing.
        EXPECT_FALSE(services.authorityManagementWindowController().isAllOpenAuthority());

        // The firmware transfers of both links show their tips in the tip
        // window: a data step with no image downloaded tells so.
        QXShowTipWindow &tip = QXPopupWindowTool::sharedInstance().tipWindow();
        for (const std::function<void()> &dataStep : std::initializer_list<std::function<void()>>{
                 [] { QXOTAHidTransfer::sharedInstance().sendOTAFileData(); },
                 [] { QXBLEMouseCommandManager::sharedInstance().sendOTAFileData(); }}) {
            tip.dismissTipWindow();
            ASSERT_TRUE(tip.tipContentView()->message().isEmpty());
            dataStep();
            EXPECT_EQ(tip.tipContentView()->message(), "没有找到OTA文件");
        }
        tip.dismissTipWindow();
        window.hide();
        services.authorityManagementWindowController().hide();
    }

    Service<AudioDevices>::install(nullptr);
    MMEventMonitor::setGlobalSource(nullptr);
    MMEventMonitor::setLocalSource(nullptr);
    QXBLELink::resetSharedForTesting();
    QXBLELink::setCentralFactory({});
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    Scheduler::setMain(previous);
}

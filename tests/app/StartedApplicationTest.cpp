// The application started the way it starts: its own start-up wiring, frame
// and launch, over a replayed receiver, the cloud on a loopback peer and the
// platform's fakes (keyboard, clipboard, global shortcuts, workspace). What
// the user reaches from there: the AI window from the device page, no report
// of zeros to a receiver, one fetch of the command lists, a key target saved
// although the page rebuilt its rows, the screenshot chord held only while
// it can act, and the permissions window from the device page's button. Each
// test's half runs in a fresh process (on a private X server where the
// permissions must be found granted).

#include "FreshProcessRun.h"
#include "ai/AIWindowShot.h"

#include "ai/QXAIWebPlugin.h"
#include "ai/QXAIWebWindowController.h"
#include "ai/QXAIWindowTool.h"
#include "app/AppDelegate.h"
#include "app/ApplicationServices.h"
#include "app/QXApplicationWiring.h"
#include "app/QXAuthorityManagementWindowController.h"
#include "app/QXMainWindow.h"
#include "cloud/QXCloudURLs.h"
#include "cloud/QXHttpRequestManager.h"
#include "common/TestFolders.h"
#include "device/HIDDevice.h"
#include "device/QXAIWindowService.h"
#include "device/QXBLELink.h"
#include "device/QXDeviceLink.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXDeviceStateNotifications.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/AppPaths.h"
#include "mmkit/MMEventMonitor.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "pages/MouseSettingViewController.h"
#include "pages/keys/AddCommandView.h"
#include "pages/keys/KeySettingSubView.h"
#include "pages/keys/KeySettingView.h"
#include "pages/smart/SnipTranslateView.h"
#include "peers/HttpPeer.h"
#include "peers/WebSocketAsrPeer.h"
#include "platform/GlobalHotKeys.h"
#include "platform/PulseServer.h"
#include "platform/Service.h"
#include "platform/fake/FakeAudioDevices.h"
#include "platform/fake/FakeBleCentral.h"
#include "platform/fake/FakeEventSource.h"
#include "platform/fake/FakeGlobalHotKeys.h"
#include "platform/fake/FakeKeyboardEvents.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"
#include "platform/fake/ReplayHidBackend.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopContentView.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXPopupWindow.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXTextField.h"
#include "ui/QXUiNotifications.h"
#include "voice/QXAudioMonitorService.h"
#include "voice/QXCommandViewModel.h"
#include "voice/QXSpeechManagerRecognitionStatusChangeProtocol.h"
#include "voice/QXVoiceCommandMatcher.h"
#include "voice/QXVoiceServices.h"
#include "voice/QXWebApiAsrService.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <iostream>

// Xlib's macros clash with Qt's names: after every Qt header.
#include "platform/XvfbServer.h"

namespace {

constexpr char kChildVariable[] = "QX_STARTED_APPLICATION_CHILD";
// The code of the UI language a child starts in ("zh" or "en"), where its
// parent sets one.
constexpr char kUiLanguageVariable[] = "QX_STARTED_APPLICATION_UI_LANGUAGE";

// The device model's configuration as the cloud sends it: an AI chat page,
// report rates, and one key whose single press offers voice input, the AI
// conversation and a fixed text (a function with a target).
QVariantMap configuration(const QString &chatUrl)
{
    auto option = [](const char *name, const char *cmd, const char *first, const char *id) {
        return QVariantMap{{"name", QString::fromUtf8(name)}, {"cmd", cmd},        {"first", first},
                           {"cmdId", QString("c-") + id},      {"keyId", "k-1"},    {"opId", QString("o-") + id}};
    };
    const QVariantMap single{{"name", QString::fromUtf8("单击")},
                             {"operation", "sk"},
                             {"childs", QVariantList{option("语音输入", "Action_VI", "1", "1"),
                                                     option("AI", "Action_GPT", "0", "2"),
                                                     option("固定文本", "Action_FT", "0", "3")}}};
    return {{"id", "model-9"},
            {"chatChromeUrl", chatUrl},
            {"functions", QVariantList{QVariantMap{{"name", "ReportRate"}, {"code", "125,250,500,1000"}}}},
            {"keyInfos", QVariantList{QVariantMap{
                             {"key", "Action_Voice"}, {"name", QString::fromUtf8("语音键")}, {"childs", QVariantList{single}}}}}};
}

HttpPeerAnswer reply(const QVariant &data)
{
    return HttpPeerAnswer::json(
        QJsonDocument::fromVariant(QVariantMap{{"rc", 0}, {"msg", "ok"}, {"data", data}}).toJson(QJsonDocument::Compact));
}

// What the recognizer read from the service, in order: the status and the
// whole text.
struct HeardTexts final : QXSpeechManagerRecognitionStatusChangeProtocol {
    QStringList texts;
    void speechManagerRecognitionStatusChangeRecognizingAsr(const QString &allText, const QString &,
                                                            qint64 status) override
    {
        texts << QStringLiteral("%1 %2").arg(status).arg(allText);
    }
    using QXSpeechManagerRecognitionStatusChangeProtocol::speechManagerRecognitionStatusChangeRecognizingAsr;
};

bool allZero(const QByteArray &report)
{
    return std::all_of(report.cbegin(), report.cend(), [](char b) { return b == 0; });
}

struct StartOptions {
    // The device model's configuration names an AI chat page.
    bool chatAddress = true;
    // The AI window's web plugin from the build folder; else none, and the
    // window shows without a page view.
    bool webEngine = false;
};

// The application as quellixMain starts it, minus the Linux platform: the
// platform's fakes stand in, the receiver is the replay of a transcript and
// the maker's cloud the loopback peer.
class StartedApplication {
  public:
    explicit StartedApplication(const char *transcript, StartOptions options = {})
    {
        Scheduler::setMain(&scheduler);
        QXBLELink::setCentralFactory(radio.factory());
        MMEventMonitor::setGlobalSource(&others);
        MMEventMonitor::setLocalSource(&own);
        Service<Pasteboard>::install(&pasteboard);
        Service<KeyboardEvents>::install(&keyboard);
        Service<AudioDevices>::install(&audio);
        Service<GlobalHotKeys>::install(&hotKeys);
        Service<Workspace>::install(&workspace);
#ifdef QUELLIX_AIWEB_PLUGIN
        QXAIWebPlugin::setPathForTesting(options.webEngine ? QStringLiteral(QUELLIX_AIWEB_PLUGIN)
                                                           : QStringLiteral("/nonexistent/libquellix_aiweb.so"));
#else
        QXAIWebPlugin::setPathForTesting(QStringLiteral("/nonexistent/libquellix_aiweb.so"));
#endif

        peer.route("/getModelInfo", reply(configuration(options.chatAddress ? peer.baseUrl() + "/chat" : QString())));
        peer.route("/commonCmd", reply(QVariantList{QVariantMap{{"cmdWord", QString::fromUtf8("打开地图")},
                                                                 {"cmdType", "website"},
                                                                 {"cmdExecute", "https://maps.example.test"}}}));
        peer.route("/deviceCmd", reply(QVariantList{}));
        UserDefaults &defaults = UserDefaults::standard();
        defaults.setValue(QXDeviceLink::kReplayFileKey,
                          QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/") + QLatin1String(transcript));
        defaults.setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey), peer.baseUrl() + "/api");
        // Nothing leaves the machine.
        defaults.setValue(QStringLiteral("QX_AsrServerURL_Key"), QStringLiteral("ws://127.0.0.1:1/asr"));
        defaults.setValue(QStringLiteral("QX_ReachabilityHost_Key"), QStringLiteral("127.0.0.1"));
        defaults.setValue(QStringLiteral("QX_AppVersionURL_Key"), peer.baseUrl() + "/version.txt");

        NotificationCenter::defaultCenter().addObserver(this, QXDeviceNotifications::HadUSBInfoNotification,
                                                        [this](const Notification &) { ++deviceInformation; });

        QXApplicationWiring::installBeforeFrame();
        services = std::make_unique<ApplicationServices>();
        QXApplicationWiring::installAfterFrame(*services);
        delegate = std::make_unique<AppDelegate>(*services);
        delegate->applicationDidFinishLaunching();
        services->finishLaunching();
    }

    // Moves virtual time on in 50 ms steps, letting the loopback cloud answer
    // in between. Virtual time stands still while a cloud request is on its
    // way: on a loaded machine the loopback answer can take longer in real
    // time than a request's time-out takes in virtual time.
    void play(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 50) {
            if (!QTest::qWaitFor([] { return !cloudRequestInFlight(); }, 10000))
                ADD_FAILURE() << "the loopback cloud left a request unanswered";
            scheduler.advance(50);
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        }
    }
    // Plays until done, at most ms of virtual time; then, for an answer of
    // the loopback cloud that is slow in coming, waits in real time.
    bool playUntil(const std::function<bool()> &done, qint64 ms = 10000)
    {
        for (qint64 t = 0; t < ms && !done(); t += 50)
            play(50);
        return done() || QTest::qWaitFor(done, 10000);
    }

    static bool cloudRequestInFlight()
    {
        const QNetworkAccessManager &session = QXHttpRequestManager::sharedInstance().urlSessionManager();
        const QList<QNetworkReply *> replies = session.findChildren<QNetworkReply *>();
        return std::any_of(replies.cbegin(), replies.cend(), [](const QNetworkReply *r) { return r->isRunning(); });
    }

    MouseSettingViewController &devicePage()
    {
        return *static_cast<MouseSettingViewController *>(services->mainWindow().page(0));
    }
    ReplayHidBackend &replay() const { return *static_cast<ReplayHidBackend *>(HIDDevice::sharedInstance().backend()); }
    QStringList zeroReports() const
    {
        QStringList out;
        for (const ReplayHidBackend::Write &w : replay().writes())
            if (allZero(w.bytes))
                out << QStringLiteral("%1 ms on %2").arg(w.atMs).arg(w.interfaceName);
        return out;
    }
    QList<HttpPeerRequest> requests(const QByteArray &path) const
    {
        QList<HttpPeerRequest> out;
        for (const HttpPeerRequest &r : peer.requests())
            if (r.target.contains(path))
                out << r;
        return out;
    }
    static QString cacheKey()
    {
        QXUserInfoData &user = QXUserInfoData::sharedInstance();
        return MouseSettingViewController::modelInfoCacheKey(user.productCode(), user.mouseInfoItem().sn());
    }
    QString cacheEntry() const { return UserDefaults::standard().stringForKey(cacheKey()); }
    // Waits until the device is connected and its layout came from the cloud.
    void waitForLayout()
    {
        ASSERT_TRUE(playUntil([] { return QXUserInfoData::sharedInstance().isConnect(); })) << "the device connected";
        // The device reports who it is (its serial number names the layout's
        // local copy), then the layout for it comes from the cloud.
        ASSERT_TRUE(playUntil([] { return !QXUserInfoData::sharedInstance().mouseInfoItem().sn().isEmpty(); }));
        ASSERT_TRUE(playUntil([this] { return !cacheEntry().isEmpty(); })) << "the layout came from the cloud";
        play(1000);
        ASSERT_TRUE(playUntil([this] { return !cacheEntry().isEmpty(); })) << cacheKey().toStdString();
    }
    // The row of a group of the device page: the auxiliary group's "DPI" or
    // "ReportRate", else the single press of the key.
    KeySettingSubView *row(const QString &group)
    {
        for (KeySettingView *view : devicePage().keyViews())
            for (KeySettingSubView *r : view->rows())
                if (r->keyModel()->name() == group)
                    return r;
        return nullptr;
    }
    QString log() const
    {
        QFile f(QXToolManager::logFilePathForDate(QXToolManager::now().date()));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    TestFolders folders;
    VirtualScheduler scheduler;
    FakeBleRadio radio{scheduler};
    FakeEventSource others;
    FakeEventSource own;
    FakePasteboard pasteboard;
    FakeKeyboardEvents keyboard;
    FakeAudioDevices audio;
    FakeGlobalHotKeys hotKeys;
    FakeWorkspace workspace;
    HttpPeer peer;
    int deviceInformation = 0;
    std::unique_ptr<ApplicationServices> services;
    std::unique_ptr<AppDelegate> delegate;
};

// A UI language the windows are looked at in.
struct UiLanguage {
    quint64 index;
    const char *code;
    // Made the application's, as its language menu does.
    void choose() const
    {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(index);
        NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    }
};
constexpr UiLanguage kChinese{0, "zh"};
constexpr UiLanguage kEnglish{2, "en"};

constexpr quint16 kKeyS = 1;
constexpr quint64 kOption = GlobalHotKeys::kOptionFlag;

} // namespace

TEST(StartedApplicationTest, TheDevicePageReachesTheAIWindow)
{
    runInFreshProcess("StartedApplicationChild.TheDevicePageReachesTheAIWindow", kChildVariable);
}

TEST(StartedApplicationChild, TheDevicePageReachesTheAIWindow)
{
    QX_FRESH_PROCESS_ONLY(kChildVariable);
    StartedApplication app("chip-plan-2-mouse-3151-22ab.hid");
    ASSERT_TRUE(Service<QXAIWindowService>::isInstalled()) << "the start-up installs the AI window service";
    EXPECT_EQ(&Service<QXAIWindowService>::get(), static_cast<QXAIWindowService *>(&QXAIWindowTool::sharedInstance()));
    app.waitForLayout();

    // The configuration's chat page was built for the AI window, with its
    // tab buttons hidden, before the window was ever shown.
    QXAIWindowTool &tool = QXAIWindowTool::sharedInstance();
    QXAIWebWindowController &web = tool.webWindow();
    ASSERT_TRUE(web.pendingPage().has_value()) << "the AI page was built for the new chat address";
    EXPECT_TRUE(web.pendingPage()->toString().startsWith(app.peer.baseUrl() + "/chat")) << web.pendingPage()->toString().toStdString();
    EXPECT_TRUE(web.aiBtn()->isHidden());
    EXPECT_TRUE(web.pptBtn()->isHidden());

    // "进入AI智能创作" opens the window.
    MouseSettingViewController &page = app.devicePage();
    ASSERT_FALSE(page.enterAIBtn()->isHidden()) << "the layout offers the AI conversation";
    page.enterAIBtn()->click();
    ASSERT_TRUE(web.window()->isVisible());
    EXPECT_TRUE(tool.isShowAIWindow());
    EXPECT_TRUE(app.delegate->isShowAIWindow());

    // Closed with its title-bar button, it is out: the next final text of an
    // AI key action is pasted rather than sent to a page nobody sees.
    web.window()->close();
    EXPECT_FALSE(web.window()->isVisible());
    EXPECT_FALSE(tool.isShowAIWindow());
    EXPECT_FALSE(app.delegate->isShowAIWindow());
    app.play(1500);
    page.enterAIBtn()->click();
    EXPECT_TRUE(web.window()->isVisible());
    EXPECT_TRUE(tool.isShowAIWindow());
    web.window()->close();

    // The refresh button forgets what the AI page stored: before the page
    // view exists, its profile's folder goes from disk.
    const QString storage = AppPaths::dataDirectory() + QStringLiteral("/webengine");
    ASSERT_TRUE(QDir().mkpath(storage + "/Local Storage"));
    QFile cookie(storage + "/Cookies");
    ASSERT_TRUE(cookie.open(QIODevice::WriteOnly));
    cookie.write("session=1");
    cookie.close();
    page.refreshBtn()->click();
    EXPECT_FALSE(QFile::exists(storage + "/Cookies"));
    EXPECT_FALSE(QDir(storage + "/Local Storage").exists());
    endFreshProcess();
}

TEST(StartedApplicationTest, TheAIWindowOpensOnTheLocalPageWhenNothingBuiltOneBefore)
{
#ifdef QUELLIX_AIWEB_PLUGIN
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    runInFreshProcess("StartedApplicationChild.TheAIWindowOpensOnTheLocalPageWhenNothingBuiltOneBefore", kChildVariable,
                      server.displayName());
#else
    GTEST_SKIP() << "the AI window's web plugin is not built";
#endif
}

TEST(StartedApplicationChild, TheAIWindowOpensOnTheLocalPageWhenNothingBuiltOneBefore)
{
    QX_FRESH_PROCESS_ONLY(kChildVariable);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The engine's sandbox is off, as the application turns it off for root.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // A model with the AI conversation but no chat page, on a receiver that
    // sends no chip authorisation: neither rebuild of the page ever comes.
    StartedApplication app("chip-plan-2-mouse-3151-22ab.hid", {.chatAddress = false, .webEngine = true});
    app.waitForLayout();
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    ASSERT_TRUE(info.chatGPTURL().isEmpty());
    ASSERT_TRUE(info.IFlytekChip_token().isEmpty());
    QXAIWebWindowController &web = QXAIWindowTool::sharedInstance().webWindow();
    ASSERT_FALSE(web.isCompleteLoad()) << "nothing built the page before the window opened";
    MouseSettingViewController &page = app.devicePage();
    ASSERT_FALSE(page.enterAIBtn()->isHidden()) << "the layout offers the AI conversation";

    const QString loaded = QStringLiteral("didFinishNavigation:qrc:/ai/chrome.html");
    for (const UiLanguage &language : {kEnglish, kChinese}) {
        SCOPED_TRACE(language.code);
        const qsizetype loadsBefore = app.log().count(loaded);
        language.choose();
        app.pasteboard.text.clear();

        // "Open AI creation", as the user clicks it.
        page.enterAIBtn()->click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(web.window()));
        ASSERT_NE(web.webView(), nullptr) << "the window opened without its page view";
        EXPECT_TRUE(web.isCompleteLoad());
        EXPECT_FALSE(web.pendingPage().has_value());
        ASSERT_TRUE(QTest::qWaitFor([&] { return app.log().count(loaded) > loadsBefore; }, 30000))
            << app.log().toStdString();

        // The page the engine shows is the local page, and it talks back:
        // its heading and title come over the script bridge.
        web.callJSFuncion(QStringLiteral("window.webkit.messageHandlers.iOS.postMessage({action: 'copyToClipboard', "
                                         "text: document.querySelector('h1').textContent + ' | ' + document.title})"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !app.pasteboard.text.isEmpty(); }, 30000));
        EXPECT_EQ(app.pasteboard.text, QStringLiteral("Quellix AI | AI"));
        // Loaded once: the show built it, and (in the second language) the
        // language change rebuilt it once.
        EXPECT_EQ(app.log().count(loaded), loadsBefore + 1) << app.log().toStdString();

        aiWindowShot(web.window(), web.webView()->widget(),
                     QStringLiteral("ai-window-opened-on-local-page-%1").arg(QLatin1String(language.code)));
        web.window()->close();
    }

    // A chat address that comes later still moves the window to its page
    // (in Chinese, the address itself with its query).
    info.setChatGPTURL(app.peer.baseUrl() + "/chat");
    QXAIWindowTool::sharedInstance().initSubViews();
    EXPECT_TRUE(QTest::qWaitFor([&app] { return !app.requests("/chat?").isEmpty(); }, 30000))
        << app.log().toStdString();
    endFreshProcess();
}

TEST(StartedApplicationTest, APointerVoiceSessionWithoutAMicrophoneSaysSoAndLateTextsChangeNothing)
{
    // The machine has a sound server but no audio input at all.
    PulseServer sound({});
    QX_REQUIRE_INSTALLED(sound.binaryFound(), "PulseAudio is not installed");
    ASSERT_FALSE(sound.server().isEmpty()) << "the sound server did not start";
    const auto unset = qScopeGuard([] {
        qunsetenv("PULSE_SERVER");
        qunsetenv(kUiLanguageVariable);
    });
    qputenv("PULSE_SERVER", sound.server().toLocal8Bit());
    for (const UiLanguage &language : {kChinese, kEnglish}) {
        SCOPED_TRACE(language.code);
        qputenv(kUiLanguageVariable, language.code);
        runInFreshProcess(
            "StartedApplicationChild.APointerVoiceSessionWithoutAMicrophoneSaysSoAndLateTextsChangeNothing",
            kChildVariable);
    }
}

TEST(StartedApplicationChild, APointerVoiceSessionWithoutAMicrophoneSaysSoAndLateTextsChangeNothing)
{
    QX_FRESH_PROCESS_ONLY(kChildVariable);
    // The recognition service answers the one block the session sends (the
    // silence that closes a capture) with a partial text, and later a final one.
    WebSocketAsrPeer asr;
    asr.replyWhenStreamEnds(WebSocketAsrPeer::reply("MID", "late"));
    // The presentation pointer: its voice key is held a second and a half.
    StartedApplication app("pointer_voice_key_3151_23ab.txt");
    UserDefaults::standard().setValue(QStringLiteral("QX_AsrServerURL_Key"), asr.url());
    const UiLanguage &language = qgetenv(kUiLanguageVariable) == kEnglish.code ? kEnglish : kChinese;
    language.choose();

    QXPopupWindowTool &popup = QXPopupWindowTool::sharedInstance();
    QXAudioMonitorService &session = QXAudioMonitorService::sharedInstance();
    // What the voice popup shows, each time it changes: hidden, or the
    // session sign's type, the text and whether the close button is there.
    QStringList shown{QStringLiteral("hidden")};
    const auto look = [&] {
        QString now = QStringLiteral("hidden");
        if (popup.isShow()) {
            QXPopContentView *card = popup.popupWindow().popContentView();
            now = QStringLiteral("%1 %2%3")
                      .arg(card->pressType())
                      .arg(card->fanText(), card->closeBtn()->isVisible() ? QStringLiteral(" [close]") : QString());
        }
        if (shown.last() != now)
            shown << now;
    };
    const QString speak = QStringLiteral("33 %1 [close]").arg(rozAppLocalizedString("请说话..."));
    const QString failure =
        QStringLiteral("0 %1 [close]").arg(rozAppLocalizedString("麦克风不可用,请检查音频输入设备"));

    ASSERT_TRUE(app.playUntil([&] {
        look();
        return session.hadStart();
    })) << "the voice key started a session";
    // The recognizer connects and starts the computer's microphone, which has
    // nothing to record from.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            look();
            return shown.last() == failure;
        },
        30000))
        << shown.join(" / ").toStdString() << "\n"
        << app.log().toStdString();
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/voice");
    QDir().mkpath(dir);
    const QString path =
        dir + QStringLiteral("/pointer-voice-without-microphone-%1.png").arg(QLatin1String(language.code));
    EXPECT_TRUE(popup.popupWindow().grab().save(path)) << path.toStdString();
    std::cout << "[ screenshot ] " << path.toStdString() << std::endl;

    // The key comes up; the service's texts arrive one after the other. The
    // recognizer hands each to its listeners just before the session
    // controller, so the popup is looked at after each.
    QXWebApiAsrService &recognizer = QXVoiceServices::shared().recognizer();
    HeardTexts heard;
    recognizer.addStatusListener(&heard);
    ASSERT_TRUE(app.playUntil([&] {
        look();
        return !session.hadStart();
    }));
    const auto hear = [&](qsizetype count) {
        return QTest::qWaitFor(
            [&] {
                look();
                return heard.texts.size() >= count;
            },
            30000);
    };
    ASSERT_TRUE(hear(1)) << asr.frames().size();
    look();
    asr.send(WebSocketAsrPeer::reply("LAST", "late text"));
    ASSERT_TRUE(hear(2));
    look();
    EXPECT_EQ(heard.texts, QStringList({"0 late", "2 late text"}));
    recognizer.removeStatusListener(&heard);
    // On to the end time-out and past the failure's time.
    for (int step = 0; step < 120; ++step) {
        app.play(50);
        look();
    }

    EXPECT_EQ(shown, QStringList({"hidden", speak, failure, "hidden"}))
        << "the failure names the microphone, and nothing the service sent after it changed the popup";
    EXPECT_TRUE(app.pasteboard.text.isEmpty()) << app.pasteboard.text.toStdString();
    EXPECT_TRUE(app.keyboard.posted.isEmpty()) << "nothing was pasted";
    const QString log = app.log();
    EXPECT_TRUE(log.contains("voice session: the microphone failed (")) << log.toStdString();
    EXPECT_TRUE(log.contains("voice session: a final result came after the session had ended; its text is dropped"))
        << log.toStdString();
    endFreshProcess();
}

TEST(StartedApplicationTest, AnOlderReceiverIsWrittenNoReportOfZerosAndTheComputerCopies)
{
    runInFreshProcess("StartedApplicationChild.AnOlderReceiverIsWrittenNoReportOfZerosAndTheComputerCopies",
                      kChildVariable);
}

TEST(StartedApplicationChild, AnOlderReceiverIsWrittenNoReportOfZerosAndTheComputerCopies)
{
    QX_FRESH_PROCESS_ONLY(kChildVariable);
    StartedApplication app("older_receiver_comes_and_goes_25ba_24ab.txt");
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    info.setCompatibleModeSwitch(true);
    info.setWordInputSwitch(true);
    ASSERT_TRUE(app.playUntil([&info] { return info.isConnect(); }));
    app.play(1000);
    ASSERT_EQ(info.chipPlan(), 1);

    // A selection dragged in another application: the receiver cannot type
    // the copy chord, so the computer sends Control+C.
    auto send = [&app](int type, QPointF at) {
        MMEvent e;
        e.type = type;
        e.screenLocation = at;
        e.locationInWindow = at;
        app.others.deliver(e);
    };
    send(MMEventTypeLeftMouseDown, {100, 100});
    send(MMEventTypeLeftMouseDragged, {150, 100});
    send(MMEventTypeLeftMouseUp, {200, 100});
    EXPECT_EQ(app.keyboard.posted, (QList<FakeKeyboardEvents::Key>{{QXKeyCodeC, QXEventFlagControl}}));
    app.play(500);

    // The tool service's copy (selected-text translation) does the same.
    app.keyboard.posted.clear();
    QXToolManager::sharedInstance().getText({});
    EXPECT_EQ(app.keyboard.posted, (QList<FakeKeyboardEvents::Key>{{QXKeyCodeC, QXEventFlagControl}}));
    app.play(500);

    EXPECT_EQ(app.zeroReports(), QStringList()) << "no report of zeros reached the receiver";
    EXPECT_FALSE(app.log().contains("HID replay > ctl 00")) << app.log().toStdString();
    endFreshProcess();
}

TEST(StartedApplicationTest, AReportRatePickWithoutAFrameSendsAndSavesNothing)
{
    runInFreshProcess("StartedApplicationChild.AReportRatePickWithoutAFrameSendsAndSavesNothing", kChildVariable);
}

TEST(StartedApplicationChild, AReportRatePickWithoutAFrameSendsAndSavesNothing)
{
    QX_FRESH_PROCESS_ONLY(kChildVariable);
    // The chip-plan-2 mouse 3151/22AB has no report-rate frame.
    StartedApplication app("chip-plan-2-mouse-3151-22ab.hid");
    app.waitForLayout();
    KeySettingSubView *rates = app.row(QStringLiteral("ReportRate"));
    ASSERT_NE(rates, nullptr);
    const qint64 deviceRate = QXUserInfoData::sharedInstance().reportRate();
    const qint64 shownBefore = rates->popUpBtn()->selectIndex();
    const QString cacheKey = StartedApplication::cacheKey();
    const QString cache = app.cacheEntry();
    const qsizetype writesBefore = qsizetype(app.replay().writes().size());
    const int savesBefore = int(app.requests("/addCustomerKey").size());

    rates->popUpBtn()->showSelectIndex(3, true); // 1000 a second
    app.play(1000);
    QTest::qWait(200); // a save would have reached the cloud by now
    rates = app.row(QStringLiteral("ReportRate")); // the page may have rebuilt its rows meanwhile
    ASSERT_NE(rates, nullptr);

    EXPECT_EQ(int(app.requests("/addCustomerKey").size()), savesBefore) << "nothing saved";
    EXPECT_EQ(UserDefaults::standard().stringForKey(cacheKey), cache) << "the layout's local copy stays";
    EXPECT_EQ(app.zeroReports(), QStringList());
    for (auto w = app.replay().writes().cbegin() + writesBefore; w != app.replay().writes().cend(); ++w)
        EXPECT_NE(w->bytes.toHex().left(8), QByteArray("0da54d05")) << "no report-rate frame of any kind";
    // The row shows the rate the device reports, not the pick.
    QList<int> marked;
    const QList<KeySettingSubModelPtr> &options = rates->keyModel()->childs();
    for (int i = 0; i < options.size(); ++i)
        if (options.at(i)->first() == QLatin1String("1"))
            marked << i;
    QList<int> reported;
    for (int i = 0; i < options.size(); ++i)
        if (options.at(i)->name().toLongLong() == deviceRate)
            reported << i;
    EXPECT_EQ(marked, reported) << deviceRate;
    EXPECT_EQ(rates->popUpBtn()->selectIndex(), reported.isEmpty() ? shownBefore : reported.first());
    EXPECT_NE(rates->popUpBtn()->selectIndex(), 3);
    EXPECT_TRUE(app.log().contains("report rate 1000: the receiver has no frame for it, not sent")) << app.log().toStdString();
    endFreshProcess();
}

TEST(StartedApplicationTest, ThePersonalizationPageAloneFetchesTheCommandLists)
{
    runInFreshProcess("StartedApplicationChild.ThePersonalizationPageAloneFetchesTheCommandLists", kChildVariable);
}

TEST(StartedApplicationChild, ThePersonalizationPageAloneFetchesTheCommandLists)
{
    QX_FRESH_PROCESS_ONLY(kChildVariable);
    StartedApplication app("chip-plan-6-mouse-248a-60ab.hid");
    app.waitForLayout();
    app.play(2000);
    ASSERT_GE(app.deviceInformation, 1);
    ASSERT_TRUE(app.playUntil([&app] { return app.requests("/deviceCmd").size() >= 1 + app.deviceInformation; }, 0));
    QTest::qWait(200); // a second fetch would be here by now

    // Once at the start, and the device's own list again on each arrival of
    // device information.
    EXPECT_EQ(app.requests("/commonCmd").size(), 1);
    EXPECT_EQ(app.requests("/deviceCmd").size(), 1 + app.deviceInformation);
    // The page was never opened, yet a spoken command finds its match.
    EXPECT_NE(app.services->mainWindow().visiblePageTag(), 3);
    QXCommandViewModel &commands = QXCommandViewModel::sharedInstance();
    const QXVoiceCommandItemPtr hit =
        QXVoiceCommandMatcher::searchCmdFromCommandArr(commands.commonCmdListArray(), QString::fromUtf8("打开地图"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->cmdExecute(), "https://maps.example.test");
    endFreshProcess();
}

TEST(StartedApplicationTest, AKeyTargetIsSavedAlthoughThePageRebuiltItsRowsMeanwhile)
{
    runInFreshProcess("StartedApplicationChild.AKeyTargetIsSavedAlthoughThePageRebuiltItsRowsMeanwhile",
                      kChildVariable);
}

TEST(StartedApplicationChild, AKeyTargetIsSavedAlthoughThePageRebuiltItsRowsMeanwhile)
{
    QX_FRESH_PROCESS_ONLY(kChildVariable);
    StartedApplication app("chip-plan-6-mouse-248a-60ab.hid");
    app.waitForLayout();
    QPointer<KeySettingSubView> press(app.row(QString::fromUtf8("单击")));
    ASSERT_FALSE(press.isNull());

    // The fixed text: marked and saved, and the editor opens for its text.
    press->popUpBtn()->showSelectIndex(2, true);
    ASSERT_TRUE(app.playUntil([&app] { return app.requests("/addCustomerKey").size() >= 1; }, 500));
    auto *editor = app.devicePage().view()->findChild<AddCommandView *>();
    ASSERT_NE(editor, nullptr);

    // The device reports its DPI while the editor is open: the page rebuilds
    // its rows.
    NotificationCenter::defaultCenter().post(QXDeviceStateNotifications::kUpdateDPIItemNotification);
    app.play(200);
    ASSERT_TRUE(press.isNull()) << "the row was rebuilt";

    editor->pathTextField()->setText(QStringLiteral("Kind regards"));
    editor->createBtn()->click();
    app.playUntil([&app] { return app.requests("/addCustomerKey").size() >= 2; }, 500);
    const QList<HttpPeerRequest> saves = app.requests("/addCustomerKey");
    ASSERT_EQ(saves.size(), 2) << "the target was saved";
    EXPECT_TRUE(saves.last().target.contains("attr0=Kind%20regards")) << saves.last().target.constData();
    EXPECT_TRUE(saves.last().target.contains("cmdId=c-3")) << saves.last().target.constData();
    endFreshProcess();
}

TEST(StartedApplicationTest, TheScreenshotChordIsHeldOnlyWhileItsActionCanAct)
{
    runInFreshProcess("StartedApplicationChild.TheScreenshotChordIsHeldOnlyWhileItsActionCanAct", kChildVariable);
}

TEST(StartedApplicationChild, TheScreenshotChordIsHeldOnlyWhileItsActionCanAct)
{
    QX_FRESH_PROCESS_ONLY(kChildVariable);
    StartedApplication app("older_receiver_comes_and_goes_25ba_24ab.txt");
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    ASSERT_TRUE(info.screenshotsTranslateSwitch());
    app.play(100);
    EXPECT_FALSE(app.hotKeys.isGrabbed(kKeyS, kOption)) << "no device: Option+S stays with the other applications";

    ASSERT_TRUE(app.playUntil([&info] { return info.isConnect(); }));
    app.play(200);
    EXPECT_TRUE(app.hotKeys.isGrabbed(kKeyS, kOption)) << "a device and the switch on";

    // The switch on the smart settings page.
    app.services->mainWindow().page(1);
    auto *snip = app.services->mainWindow().findChild<SnipTranslateView *>();
    ASSERT_NE(snip, nullptr);
    snip->switchBtn()->click();
    ASSERT_FALSE(info.screenshotsTranslateSwitch());
    EXPECT_FALSE(app.hotKeys.isGrabbed(kKeyS, kOption)) << "switched off";
    snip->switchBtn()->click();
    ASSERT_TRUE(info.screenshotsTranslateSwitch());
    EXPECT_TRUE(app.hotKeys.isGrabbed(kKeyS, kOption)) << "switched on again";

    // The receiver is pulled out.
    ASSERT_TRUE(app.playUntil([&info] { return !info.isConnect(); }));
    app.play(200);
    EXPECT_FALSE(app.hotKeys.isGrabbed(kKeyS, kOption)) << "the device left";
    endFreshProcess();
}

TEST(StartedApplicationTest, ThePermissionButtonShowsTheThreeRowsWhenNothingWasMissingAtLaunch)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    runInFreshProcess("StartedApplicationChild.ThePermissionButtonShowsTheThreeRowsWhenNothingWasMissingAtLaunch",
                      kChildVariable, server.displayName());
}

TEST(StartedApplicationChild, ThePermissionButtonShowsTheThreeRowsWhenNothingWasMissingAtLaunch)
{
    QX_FRESH_PROCESS_ONLY(kChildVariable);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    StartedApplication app("chip-plan-2-mouse-3151-22ab.hid");
    QXAuthorityManagementWindowController &permissions = app.services->authorityManagementWindowController();
    // On an X server with its input extensions and no receiver node to
    // decide on, the launch check finds nothing missing and leaves the
    // window unmade.
    ASSERT_TRUE(permissions.isAllOpenAuthority()) << "the launch check found a permission missing";
    ASSERT_FALSE(permissions.isWindowLoaded());
    ASSERT_TRUE(app.playUntil([] { return QXUserInfoData::sharedInstance().isConnect(); }));

    for (const UiLanguage &language : {kChinese, kEnglish}) {
        SCOPED_TRACE(language.code);
        language.choose();
        // The device page's gear, as the user clicks it.
        app.devicePage().permissionBtn()->click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&permissions));
        ASSERT_TRUE(permissions.isWindowLoaded()) << "the window was shown without its content";
        EXPECT_EQ(permissions.windowTitle(), rozAppLocalizedString("权限管理"));
        EXPECT_EQ(permissions.tipLabel()->text(),
                  QStringLiteral("%1 Quellix Pro %2")
                      .arg(rozAppLocalizedString("请授权"), rozAppLocalizedString("所需要的权限，以使用设备语音功能")));

        ASSERT_EQ(permissions.btnBgViewArr().size(), 3);
        const QRect inside = permissions.rect();
        QXButton *const adds[] = {permissions.auxiliaryFunctionBtn(), permissions.inputMonitoringBtn(),
                                  permissions.screenRecordingBtn()};
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            QXButton *background = permissions.btnBgViewArr()[row];
            ASSERT_NE(adds[row], nullptr);
            for (QWidget *w : {static_cast<QWidget *>(background), static_cast<QWidget *>(adds[row])}) {
                EXPECT_TRUE(w->isVisibleTo(&permissions));
                const QRect at(w->mapTo(&permissions, QPoint()), w->size());
                EXPECT_FALSE(at.isEmpty());
                EXPECT_TRUE(inside.contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
            }
        }
        // Accessibility and screen capture are there: the tick, no title.
        EXPECT_TRUE(permissions.auxiliaryFunctionBtn()->title().isEmpty());
        EXPECT_TRUE(permissions.screenRecordingBtn()->title().isEmpty());
        // No receiver node yet: the receiver's row says so and still offers its button.
        EXPECT_EQ(permissions.inputMonitoringBtn()->title(), rozAppLocalizedString("添加"));
        EXPECT_EQ(permissions.detailLabel(1)->text(), rozAppLocalizedString("未检测到接收器"));
        EXPECT_EQ(permissions.instructionsImageName(), QStringLiteral("quanxian1"));

        // On screen: the white window with three grey rows, the first one
        // picked, and the accent of the one add button.
        const QImage shot = permissions.grab().toImage();
        auto count = [&shot](const QColor &colour) {
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    n += shot.pixelColor(x, y) == colour ? 1 : 0;
            return n;
        };
        EXPECT_GT(count(Qt::white), shot.width() * shot.height() / 3);
        EXPECT_GT(count(QColor(240, 240, 240)), 2 * 300 * 60) << "the two other rows";
        EXPECT_GT(count(QColor(210, 210, 210)), 300 * 60) << "the first row, picked";
        EXPECT_GT(count(QColor(0, 175, 204)), 40 * 20) << "the receiver row's add button";
        const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/app");
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/permissions-window-from-device-page-%1.png").arg(language.code);
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;

        permissions.close();
        EXPECT_FALSE(permissions.isVisible()) << "closing only hides it";
    }
    endFreshProcess();
}

/*
 * Tests QXTextDelivery, which puts recognised text on the clipboard and then pastes it. The paste
 * is a chord synthesised through the installed KeyboardEvents service or, in compatible mode, a
 * key command typed by the receiver device; some text goes to the AI chat instead. Tests also
 * cover QXLoopbackHook, which posts each text as JSON to an HTTP hook on localhost. Fakes record
 * every clipboard, keyboard and device call for comparison. The hook runs against an HttpPeer that
 * answers on the main loop, so blocking posts run on a thread of their own.
 */
#include "VoiceTestRig.h"
#include "common/PostedWork.h"

#include "device/QXMouseCommandManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MainThread.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "peers/HttpPeer.h"
#include "platform/Service.h"
#include "platform/fake/FakeKeyboardEvents.h"
#include "platform/fake/FakePasteboard.h"
#include "voice/QXAIChatRoute.h"
#include "voice/QXLoopbackHook.h"
#include "voice/QXTextDelivery.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Listens on port 0 so the system picks a free port; the probe is destroyed on return, so nothing
// listens there afterwards and a connection to it is refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Stands in for the AI chat: a test sets whether its window is shown, and every question it is
// asked is recorded.
struct RecordingChat : QXAIChatRoute {
    bool shown = false;
    QStringList questions;
    bool isShowAIWindow() const override { return shown; }
    void requestChatGPT(const QString &text) override { questions << text; }
};

class Delivery : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Points the hook at a port nobody listens on, so each delivery's post fails quickly
        // instead of waiting.
        UserDefaults::standard().setValue(QXLoopbackHook::kHookPortKey, closedPort());
        QXUserInfoData::resetSharedInstanceForTesting();
        info = std::make_unique<QXUserInfoData>();
        info->setCompatibleModeSwitch(false);
        facade = std::make_unique<QXMouseCommandManager>(*info, usb, ble, scheduler);
        // The fake receives the synthesised key chords. TearDown uninstalls it because the fake is
        // a fixture member and is destroyed with the fixture.
        Service<KeyboardEvents>::install(&keyboard);
        QXTextDelivery::Collaborators c;
        c.info = info.get();
        c.pasteboard = &pasteboard;
        c.facade = facade.get();
        c.aiChat = &chat;
        c.hook = &hook;
        delivery = std::make_unique<QXTextDelivery>(c);
    }
    void TearDown() override { Service<KeyboardEvents>::install(nullptr); }

    TestFolders folders;
    VirtualScheduler scheduler;
    std::unique_ptr<QXUserInfoData> info;
    RecordingTarget usb;
    RecordingTarget ble;
    std::unique_ptr<QXMouseCommandManager> facade;
    FakeKeyboardEvents keyboard;
    FakePasteboard pasteboard;
    RecordingChat chat;
    QXLoopbackHook hook;
    // Declared last, so it is destroyed first, before the collaborators it points at.
    std::unique_ptr<QXTextDelivery> delivery;
};

TEST_F(Delivery, TheTextIsPastedIntoTheFocusedApplication)
{
    QElapsedTimer timer;
    timer.start();
    delivery->copyAndPasteResult("你好");
    // The hook port is closed, so the post fails at once.
    EXPECT_LT(timer.elapsed(), 2000) << "a hook that is not listening fails quickly";
    // The clipboard is cleared before the text is set, and Control+V is synthesised; the device
    // types nothing while compatible mode is off.
    EXPECT_EQ(pasteboard.calls, QStringList({"clear", "set 你好"}));
    EXPECT_EQ(keyboard.posted, QList<FakeKeyboardEvents::Key>({{QXKeyCodeV, QXEventFlagControl}}));
    EXPECT_TRUE(usb.calls.isEmpty());
}

TEST_F(Delivery, EachTerminalGetsThePasteChordItBinds)
{
    // xterm binds no paste to Control(+Shift)+V: it pastes the primary
    // selection with Shift+Insert. The other terminals take Control+Shift+V.
    struct Case {
        QStringList windowClass;
        bool compatibleMode;
        QStringList clipboard;
        QList<FakeKeyboardEvents::Key> synthesised;
        QStringList device;
    };
    const FakeKeyboardEvents::Key shiftInsert{QXTextDelivery::kKeyCodeInsert, QXEventFlagShift};
    const FakeKeyboardEvents::Key controlShiftV{QXKeyCodeV, QXEventFlagControl | QXEventFlagShift};
    // Each row: the window class of the focused window, compatible mode, the expected clipboard
    // calls, the synthesised keys and the device commands. For both xterm classes, the text is
    // also put in the primary selection.
    const Case cases[] = {
        {{"xterm", "XTerm"}, false, {"clear", "set ls", "primary ls"}, {shiftInsert}, {}},
        {{"xterm", "UXTerm"}, false, {"clear", "set ls", "primary ls"}, {shiftInsert}, {}},
        {{"gnome-terminal-server", "Gnome-terminal"}, false, {"clear", "set ls"}, {controlShiftV}, {}},
        {{"xterm", "XTerm"}, true, {"clear", "set ls", "primary ls"}, {}, {"key 02 49"}},
        {{"xtermlike", "Editor"}, true, {"clear", "set ls"}, {}, {"key 01 19"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 compatible %2").arg(c.windowClass.join('/')).arg(c.compatibleMode));
        pasteboard.calls.clear();
        keyboard.posted.clear();
        usb.calls.clear();
        keyboard.windowClass = c.windowClass;
        // Set for each case, since the cases share the one fixture.
        info->setCompatibleModeSwitch(c.compatibleMode);
        delivery->deliver("ls");
        EXPECT_EQ(pasteboard.calls, c.clipboard);
        EXPECT_EQ(keyboard.posted, c.synthesised);
        EXPECT_EQ(usb.calls, c.device);
    }
}

TEST_F(Delivery, InCompatibleModeTheDeviceTypesControlVWhenItCan)
{
    // Called first so that the once-only log line checked below is counted from zero.
    QXTextDelivery::resetForTesting();
    info->setCompatibleModeSwitch(true);
    delivery->copyAndPasteResult("text");
    EXPECT_EQ(pasteboard.text, "text");
    EXPECT_EQ(usb.calls, QStringList({"key 01 19"}));
    EXPECT_TRUE(keyboard.posted.isEmpty());

    // A receiver without a key-command frame: the chord is synthesised.
    usb.typesKeys = false;
    // With typesKeys off and chip plan 1, the two deliveries below add no device command, so
    // usb.calls keeps only the first one. Each delivery synthesises Control+V instead, and the
    // reason is logged only once.
    info->setChipPlan(1);
    for (const char *text : {"one", "two"})
        delivery->deliver(text);
    EXPECT_EQ(usb.calls.size(), 1);
    EXPECT_EQ(keyboard.posted, QList<FakeKeyboardEvents::Key>(2, {QXKeyCodeV, QXEventFlagControl}));
    EXPECT_EQ(appLogText().count("compatible mode: the receiver (chip plan 1) cannot type key commands; paste and "
                                 "Enter are synthesised instead"),
              1);
}

TEST_F(Delivery, TheAIChatTakesTheTextWhileItsWindowIsUpForTheAIKey)
{
    struct Case {
        const char *product;
        bool window;
        quint64 keyAction;
        bool toChat;
    };
    // Only product "216", with the chat window shown and key action 18, sends the text to the
    // chat. A different product, a hidden window or another key action pastes instead. The
    // clipboard receives the text in every case.
    const Case cases[] = {
        {"216", true, 18, true},   {"209", true, 18, false}, {"285", true, 18, false},
        {"216", false, 18, false}, {"216", true, 5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.product).arg(c.window).arg(c.keyAction));
        info->setProductCode(c.product);
        info->setKeyAction(c.keyAction);
        chat.shown = c.window;
        chat.questions.clear();
        keyboard.posted.clear();
        delivery->deliver("问题");
        EXPECT_EQ(pasteboard.text, "问题");
        EXPECT_EQ(chat.questions.size(), c.toChat ? 1 : 0);
        EXPECT_EQ(keyboard.posted.size(), c.toChat ? 0 : 1);
    }
}

TEST_F(Delivery, ARefusedClipboardWriteTypesNothingAndEmptyTextDoesNothing)
{
    pasteboard.refuseWrites = true;
    chat.shown = true;
    info->setKeyAction(18);
    // The clipboard refuses the write, so neither the paste nor the chat is reached, even with the
    // window shown and key action 18.
    delivery->copyAndPasteResult("x");
    EXPECT_TRUE(keyboard.posted.isEmpty());
    EXPECT_TRUE(chat.questions.isEmpty());

    pasteboard.calls.clear();
    // Empty text is dropped before the clipboard is touched.
    delivery->copyAndPasteResult("");
    EXPECT_TRUE(pasteboard.calls.isEmpty());
}

TEST_F(Delivery, WhileTheHookTakesItsTimeTheMainLoopGoesOn)
{
    // The clipboard that the paste reads from is served by the main loop:
    // a hook that never answers must not hold it up.
    HttpPeer silentHook;
    HttpPeerAnswer silent;
    silent.neverAnswer = true;
    silentHook.setDefaultAnswer(silent);
    UserDefaults::standard().setValue(QXLoopbackHook::kHookPortKey, silentHook.port());
    // The serial number becomes the "snr" field of the posted body.
    info->setSno("SN7");

    delivery->copyAndPasteResult("你好");
    EXPECT_EQ(pasteboard.text, "你好") << "pasted before the post";
    EXPECT_EQ(keyboard.posted.size(), 1);
    // The paste is done and the post is still open when copyAndPasteResult returns.
    EXPECT_EQ(hook.postsInFlight(), 1);
    // The peer answers from the main loop: it sees the post only while the
    // loop runs, and the post is still waiting then.
    ASSERT_TRUE(silentHook.waitForRequests(1));
    EXPECT_EQ(silentHook.requests()[0].body, QXLoopbackHook::requestBody("你好", "SN7"));
    EXPECT_EQ(hook.postsInFlight(), 1);

    // The next text goes out after it, once the first post has given up.
    delivery->copyAndPasteResult("再见");
    EXPECT_EQ(pasteboard.text, "再见");
    EXPECT_EQ(keyboard.posted.size(), 2);
    // Runs the main loop for a while and lets the second post stay queued behind the first, which
    // never gets an answer.
    watchThatNothingHappens();
    EXPECT_EQ(silentHook.requests().size(), 1) << "one post at a time";
}

// The hook post blocks its thread, so it runs on a thread of its own while
// the peer answers on the main thread.
class Hook : public ::testing::Test {
  protected:
    // Runs the blocking send on a std::thread while qWaitFor spins the main loop, where the peer
    // answers. done is atomic because the main thread polls it; ok is read only after join, which
    // orders it after the thread's write.
    bool postInBackground(QXLoopbackHook &hook, const QString &text, const QString &serial)
    {
        std::atomic<bool> done{false};
        bool ok = false;
        std::thread t([&] {
            ok = hook.sendLocalhostHttp(text, serial);
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 20000));
        t.join();
        return ok;
    }
    // The hook is the peer, which takes every post and never answers.
    void hookNeverAnswers()
    {
        UserDefaults::standard().setValue(QXLoopbackHook::kHookPortKey, peer.port());
        HttpPeerAnswer silent;
        silent.neverAnswer = true;
        peer.setDefaultAnswer(silent);
    }
    TestFolders folders;
    HttpPeer peer;
};

TEST_F(Hook, TheBodyIsTheFiveLineJsonTextByteForByte)
{
    UserDefaults::standard().setValue(QXLoopbackHook::kHookPortKey, peer.port());
    // The answer is JSON {"code":0}; the post is expected to count as a success.
    peer.setDefaultAnswer(HttpPeerAnswer::json(R"({"code":0})"));
    QXLoopbackHook hook;
    EXPECT_TRUE(postInBackground(hook, "你好", "SN1"));
    ASSERT_EQ(peer.requests().size(), 1);
    const HttpPeerRequest &r = peer.requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/api");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    // The exact bytes: CRLF line ends, four-space indent, the text in UTF-8 and no space after
    // each colon.
    EXPECT_EQ(r.body, QByteArray("{\r\n    \"cmd\":\"voicetext\",\r\n    \"data\":\"") + QString("你好").toUtf8() +
                          "\",\r\n    \"snr\":\"SN1\"\r\n}");
}

TEST_F(Hook, QuotesAndLineBreaksStillMakeValidJson)
{
    UserDefaults::standard().setValue(QXLoopbackHook::kHookPortKey, peer.port());
    QXLoopbackHook hook;
    // A quote, a line break, a backslash, a tab and the control character 0x01; each one must be
    // escaped for the body to parse and give back the same text.
    const QString text = "say \"hi\"\nback\\slash\ttab\x01";
    postInBackground(hook, text, "");
    ASSERT_EQ(peer.requests().size(), 1);
    QJsonParseError error{};
    const QJsonObject body = QJsonDocument::fromJson(peer.requests()[0].body, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << peer.requests()[0].body;
    EXPECT_EQ(body["data"].toString(), text);
    EXPECT_EQ(body["cmd"].toString(), "voicetext");
    EXPECT_EQ(body["snr"].toString(), "");
}

TEST_F(Hook, AHookThatIsNotListeningFailsAtOnce)
{
    UserDefaults::standard().setValue(QXLoopbackHook::kHookPortKey, closedPort());
    QXLoopbackHook hook;
    QElapsedTimer timer;
    timer.start();
    // The port is closed, so the connection is refused and the send returns false within 2 s.
    EXPECT_FALSE(hook.sendLocalhostHttp("x", ""));
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST_F(Hook, AHookThatNeverAnswersIsGivenUpAfterTenSeconds)
{
    hookNeverAnswers();
    // Each look at the clock moves it on 1 s; the waits on the socket are 20 ms.
    std::atomic<qint64> clock{0};
    std::atomic<qint64> lastRead{0};
    // The injected clock moves on 1000 ms at each read, and each socket wait is 20 ms. The
    // time-out is judged on this clock, so ten reads cover 10 s while little real time passes.
    QXLoopbackHook hook(
        [&] {
            lastRead = clock.fetch_add(1000);
            return lastRead.load();
        },
        20);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(postInBackground(hook, "x", ""));
    EXPECT_EQ(peer.requests().size(), 1) << "the request went out";
    // lastRead is the last clock value returned. The send must stop at the first read at or past
    // kTimeoutMs, and within three reads after it.
    EXPECT_GE(lastRead.load(), QXLoopbackHook::kTimeoutMs);
    EXPECT_LT(lastRead.load(), QXLoopbackHook::kTimeoutMs + 3000);
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST_F(Hook, InTheBackgroundItReportsOnTheMainThreadWhenItGivesUp)
{
    hookNeverAnswers();
    // The clock stands still until the test moves it past the time-out.
    std::atomic<qint64> clock{0};
    // The clock stays at 0, so the post waits until the test sets the clock.
    QXLoopbackHook hook([&] { return clock.load(); }, 20);
    struct Report {
        bool ok;
        bool onMainThread;
    };
    QList<Report> reports;
    // Each report records whether the callback ran on the main thread.
    hook.sendLocalhostHttpInBackground("你好", "SN1", [&](bool ok) { reports.append({ok, MainThread::isCurrent()}); });
    EXPECT_EQ(hook.postsInFlight(), 1);
    ASSERT_TRUE(peer.waitForRequests(1)) << "the main loop runs while the post waits";
    EXPECT_EQ(peer.requests()[0].body, QByteArray("{\r\n    \"cmd\":\"voicetext\",\r\n    \"data\":\"") +
                                           QString("你好").toUtf8() + "\",\r\n    \"snr\":\"SN1\"\r\n}");
    watchThatNothingHappens();
    EXPECT_TRUE(reports.isEmpty()) << "still waiting for the hook";

    // Once the clock reads the time-out, the worker gives up. It reports false on the main thread
    // and logs the give-up to the day's log file.
    clock = QXLoopbackHook::kTimeoutMs;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }, 5000));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports[0].ok);
    EXPECT_TRUE(reports[0].onMainThread);
    EXPECT_EQ(hook.postsInFlight(), 0);
    QFile log(QXToolManager::logFilePathForDate(QXToolManager::now().date()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("did not answer in time"));
}

TEST_F(Hook, InTheBackgroundAnAnsweredPostReportsSuccess)
{
    UserDefaults::standard().setValue(QXLoopbackHook::kHookPortKey, peer.port());
    peer.setDefaultAnswer(HttpPeerAnswer::json(R"({"code":0})"));
    QXLoopbackHook hook;
    QList<bool> reports;
    // Two posts are queued one after the other; each must be reported as a success, in the order
    // they were asked for.
    for (const char *text : {"one", "two"})
        hook.sendLocalhostHttpInBackground(text, "", [&](bool ok) { reports.append(ok); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.size() == 2; }, 10000));
    EXPECT_EQ(reports, QList<bool>({true, true}));
    ASSERT_EQ(peer.requests().size(), 2);
    EXPECT_TRUE(peer.requests()[0].body.contains("\"data\":\"one\"")) << "in the order asked for";
    EXPECT_TRUE(peer.requests()[1].body.contains("\"data\":\"two\""));
}

TEST_F(Hook, APostStillWaitingIsAbandonedWhenTheHookGoesAway)
{
    hookNeverAnswers();
    bool reported = false;
    QElapsedTimer timer;
    {
        // A clock stuck at 0 never reaches the time-out, so only destroying the hook can end the
        // wait.
        QXLoopbackHook hook([] { return qint64(0); }, 20); // would wait for ever
        hook.sendLocalhostHttpInBackground("x", "", [&](bool) { reported = true; });
        ASSERT_TRUE(peer.waitForRequests(1));
        // Started just before the scope ends, so the timer measures the hook's destructor.
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), 2000) << "the worker stops within a slice of its wait";
    watchThatNothingHappens(); // no report of an abandoned post
    EXPECT_FALSE(reported);
}

TEST(HookPort, ThePortComesFromTheUserDefaultsElse10668)
{
    TestFolders folders;
    EXPECT_EQ(QXLoopbackHook::port(), 10668);
    UserDefaults::standard().setValue(QXLoopbackHook::kHookPortKey, 4321);
    EXPECT_EQ(QXLoopbackHook::port(), 4321);
    UserDefaults::standard().setValue(QXLoopbackHook::kHookPortKey, 70000);
    // 70000 does not fit in a 16-bit port, so the default 10668 is used.
    EXPECT_EQ(QXLoopbackHook::port(), 10668);
}

} // namespace

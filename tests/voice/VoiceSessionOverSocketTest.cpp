// The session controller and the real recognizer front together, against the
// recognition service on a loopback websocket, with the computer's
// microphone as a fake the test feeds. Timers run on virtual time; the socket
// on the event loop.
#include "VoiceTestRig.h"
#include "peers/WebSocketAsrPeer.h"

#include "device/QXMouseCommandManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/fake/FakeKeyboardEvents.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"
#include "cloud/QXHttpRequestManager.h"
#include "foundation/VEZSqliteOperation.h"
#include "voice/QXCmdService.h"
#include "voice/QXCommandViewModel.h"
#include "voice/QXHotWordViewModel.h"
#include "voice/QXVoiceCommandMatcher.h"
#include "voice/QXAudioMonitorService.h"
#include "voice/QXWebApiAsrService.h"

#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Wires the real recognizer and session service to fakes. The recognizer talks to the loopback
// peer. The service's popups, deliveries and microphone starts are recorded for checking. Every
// timer runs on the virtual scheduler, so time moves only when a test calls at().
class SessionOverSocket : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Installing the virtual scheduler as the main one lets delayed work scheduled through the
        // main scheduler run under at() rather than on wall-clock time.
        Scheduler::setMain(&scheduler);
        MKRDelayInvocation::resetForTesting();
        // Points the recognizer at the loopback peer's websocket URL.
        UserDefaults::standard().setValue(QStringLiteral("QX_AsrServerURL_Key"), peer.url());
        QXUserInfoData::resetSharedInstanceForTesting();
        info = std::make_unique<QXUserInfoData>();
        info->setIsSupportKeySetting(true);
        // Device commands from the voice feature go to the two recording targets, one for USB and
        // one for BLE.
        facade = std::make_unique<QXMouseCommandManager>(*info, usb, ble, scheduler);
        facade->setIsFromMicData(true);
        Service<KeyboardEvents>::install(&keyboard);

        QXWebApiAsrService::Collaborators r;
        r.info = info.get();
        r.languages = &QXLanguageManager::sharedInstance();
        r.scheduler = &scheduler;
        r.popup = &popup;
        r.capture = &capture;
        r.facade = facade.get();
        // The service is built after the recognizer, so this reads it lazily and answers 0 until
        // the service exists.
        r.pressType = [this] { return service ? service->pressType() : 0; };
        recognizer = std::make_unique<QXWebApiAsrService>(r);

        QXAudioMonitorService::Collaborators c;
        c.info = info.get();
        c.languages = &QXLanguageManager::sharedInstance();
        c.scheduler = &scheduler;
        c.notifications = &center;
        c.popup = &popup;
        c.recognizer = recognizer.get();
        c.facade = facade.get();
        c.delivery = &delivery;
        c.capture = &capture;
        // The session's clock is in seconds of virtual time; for example, 2500 ms reads as 2.5.
        c.clock = [this] { return double(scheduler.nowMs()) / 1000.0; };
        service = std::make_unique<QXAudioMonitorService>(c);
    }
    void TearDown() override
    {
        // The service keeps a raw pointer to the recognizer, so the service goes first.
        service.reset();
        recognizer.reset();
        // Uninstalled before the fake keyboard member is destroyed, so nothing reaches a dead
        // service.
        Service<KeyboardEvents>::install(nullptr);
        MKRDelayInvocation::resetForTesting();
        Scheduler::setMain(nullptr);
        QXUserInfoData::resetSharedInstanceForTesting();
    }

    // Moves virtual time to an absolute moment, not by a step: at 1000 ms, at(3.0) advances by
    // 2000 ms.
    void at(double seconds) { scheduler.advance(qint64(seconds * 1000) - scheduler.nowMs()); }
    // Feeds a key event type as the device callback would; the tests pair 33 with 34 and 35 with
    // 36 as press and release.
    void press(qint64 type) { service->hidCallbackType(type); }
    // Runs the event loop until the socket of the session is open and the
    // microphone has been started for the n-th time.
    bool waitForRecording(int starts)
    {
        // The event loop must run because the socket lives on it; both conditions are needed, as
        // the microphone can start before the socket opens.
        return QTest::qWaitFor([&] { return recognizer->isWebSocketOpen() && capture.starts >= starts; }, 5000);
    }

    TestFolders folders;
    VirtualScheduler scheduler;
    WebSocketAsrPeer peer;
    std::unique_ptr<QXUserInfoData> info;
    NotificationCenter center;
    RecordingPopup popup;
    FakeCapture capture;
    RecordingTarget usb;
    RecordingTarget ble;
    std::unique_ptr<QXMouseCommandManager> facade;
    FakeKeyboardEvents keyboard;
    RecordingDelivery delivery;
    std::unique_ptr<QXWebApiAsrService> recognizer;
    std::unique_ptr<QXAudioMonitorService> service;
};

// The peer's final result after two frames ends the first session while the key is still held. The
// second session must open a new connection and stream only its own audio.
TEST_F(SessionOverSocket, ASessionAfterAFinalResultWhileTheKeyWasHeldStartsItsOwnStream)
{
    // The service ends the first session while the key is still down.
    peer.replyAfterFrames(2, WebSocketAsrPeer::reply("LAST", "hello"));
    press(33);
    ASSERT_TRUE(waitForRecording(1));
    // Two blocks of 1280 bytes, so the peer's reply after two frames fires.
    capture.deliver(QByteArray(1280, '\x01'));
    capture.deliver(QByteArray(1280, '\x02'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service->hadStart(); }, 5000));
    EXPECT_FALSE(capture.recording) << "the microphone stops with the session";
    EXPECT_TRUE(delivery.texts.isEmpty()) << "held-key results are not delivered";
    // Releasing at 1 s and pressing again at 3 s keeps the two sessions apart in virtual time.
    at(1.0);
    press(34);

    // The next session: its stream starts afresh, and nothing of the first
    // one's microphone reaches its socket or its frame state.
    at(3.0);
    press(33);
    ASSERT_TRUE(peer.waitForConnections(2));
    ASSERT_TRUE(waitForRecording(2));
    capture.deliver(QByteArray(1280, '\x03'));
    capture.deliver(QByteArray(1280, '\x04'));
    // Only blocks 3 and 4 count here; the first frame must carry block 3 exactly and have the
    // start flag.
    ASSERT_TRUE(peer.waitForFrames(2));
    const QList<QJsonObject> frames = peer.frames();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_TRUE(frames[0]["start"].toBool());
    EXPECT_FALSE(frames[0]["end"].toBool());
    EXPECT_EQ(frames[0]["content"].toString(), QString::fromLatin1(QByteArray(1280, '\x03').toBase64()));
    EXPECT_FALSE(frames[1]["start"].toBool());
    EXPECT_FALSE(frames[1]["end"].toBool()) << "the key is still held";
    EXPECT_TRUE(service->hadStart());
    EXPECT_EQ(recognizer->status(), 1);
}

// A microphone that fails at start shows its failure, which no timeout prompt and no late result
// replaces. The failure is shown again when the release timeout expires, then dismissed.
TEST_F(SessionOverSocket, AMicrophoneThatCannotStartShowsTheFailureInTheUiLanguageUntilAfterTheRelease)
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    const quint64 uiLanguage = languages.uiLanguageIndex();
    languages.setUiLanguageIndex(2); // English
    // The language manager is shared, so its index is restored even if an assertion fails.
    const auto restore = qScopeGuard([&] { languages.setUiLanguageIndex(uiLanguage); });
    const QString failure = "show 0 The microphone is not available. Please check the audio input device";
    // The closing block of silence still reaches the service, which answers
    // it with a partial and a final text: neither is the user's.
    peer.replyAfterFrames(1, WebSocketAsrPeer::reply("MID", "late"));
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "late text"));

    // Every start now reports this reason at once; waitForRecording still passes because the fake
    // counts the start and stays recording.
    capture.failure = QStringLiteral("no audio input device");
    press(33);
    ASSERT_TRUE(waitForRecording(1));
    EXPECT_EQ(popup.take(), QStringList({"show 33 Please speak...", failure}));
    // Six seconds of holding bring no prompt that the user was not heard.
    at(6.0);
    EXPECT_TRUE(popup.take().isEmpty()) << "no \"didn't hear you\" over the failure";
    press(34);
    ASSERT_TRUE(peer.waitForFrames(1));
    // The final text closes the connection once the recognizer has read both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recognizer->isWebSocketOpen(); }, 5000));
    EXPECT_TRUE(popup.take().isEmpty()) << "the late texts leave the failure as it is";
    EXPECT_TRUE(delivery.texts.isEmpty());
    // Released at 6 s with a 3000 ms wait for a final result, the timeout falls at 9 s and reshows
    // the failure; the dismissal follows at 11 s.
    at(9.0);
    EXPECT_EQ(popup.take(), QStringList({failure}));
    at(11.0);
    EXPECT_EQ(popup.take(), QStringList({"dismiss"}));
    const QString log = appLogText();
    EXPECT_TRUE(log.contains("voice session: the microphone failed (no audio input device)"));
    EXPECT_TRUE(log.contains("voice session: a final result came after the session had ended; its text is dropped"));
    EXPECT_TRUE(log.contains("voice session: no final result came from the recognizer 3000 ms after the release"));
}

// Stores a phrase, a text command and another phrase, then checks two things. A spoken command
// pastes its target text and opens no web search. Every frame sent lists the phrase rows as hot
// words.
TEST_F(SessionOverSocket, AVoiceSearchRunsTheCustomCommandAndEveryFrameCarriesTheHotWords)
{
    FakePasteboard pasteboard;
    FakeWorkspace workspace;
    Service<Pasteboard>::install(&pasteboard);
    Service<Workspace>::install(&workspace);
    const auto uninstall = qScopeGuard([] {
        Service<Pasteboard>::install(nullptr);
        Service<Workspace>::install(nullptr);
    });

    // The lists as a restart finds them in the database.
    VEZSqliteOperation store(folders.root() + QStringLiteral("/commands.sqlite"));
    const QString table = QLatin1String(QXCommandViewModel::kCustomizeTable);
    ASSERT_TRUE(store.createTableWithtableName(table, QXVoiceCommandItem()));
    QList<std::shared_ptr<QXVoiceCommandItem>> rows;
    for (const auto &[type, phrase, target] : {std::tuple{"phrase", "张三", ""}, std::tuple{"text", "打开邮件", "已打开"},
                                               std::tuple{"phrase", "李四", ""}}) {
        auto item = std::make_shared<QXVoiceCommandItem>();
        item->setCmdType(QString::fromUtf8(type));
        item->setCustomCmd(QString::fromUtf8(phrase));
        item->setCustomName(QString::fromUtf8(target));
        rows << item;
    }
    bool stored = false;
    // The assertion below passes only if this callback has run before the call returns.
    store.replaceAllDataBaseWithtableName(table, {rows[0].get(), rows[1].get(), rows[2].get()},
                                          [&](bool ok, const QString &) { stored = ok; });
    ASSERT_TRUE(stored);
    QXHttpRequestManager requests;
    QXHotWordViewModel hotWords(store);
    QXCommandViewModel commands({&store, &requests, &hotWords});
    QXVoiceCommandMatcher matcher({&commands, &QXCmdService::sharedInstance(), &QXLanguageManager::sharedInstance(),
                                   [this] { popup.dismissSpeechView(); }});
    // The expected hot words, "张三,李四", are the two phrase rows joined by a comma in stored order;
    // the text command row is not among them.
    recognizer->setHotWordsProvider([&] { return hotWords.getLocalHotWordListString(); });
    // Final results go to the matcher, which looks them up among the stored commands.
    service->setCommandMatcher([&](const QString &text) { matcher.requestMatchingCmd(text); });

    // The final text ends in a full stop, yet the test expects it to match the stored "打开邮件"
    // command and paste "已打开".
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "打开邮件。"));
    press(35);
    ASSERT_TRUE(waitForRecording(1));
    capture.deliver(QByteArray(1280, '\x01'));
    capture.deliver(QByteArray(1280, '\x02'));
    ASSERT_TRUE(peer.waitForFrames(2));
    at(2.0);
    press(36);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pasteboard.text.isEmpty(); }, 5000));
    EXPECT_EQ(pasteboard.text, "已打开");
    EXPECT_TRUE(workspace.opened.isEmpty()) << "no web search";
    EXPECT_TRUE(popup.take().contains("dismiss"));
    const QList<QJsonObject> frames = peer.frames();
    // Two audio frames plus at least the closing frame sent after the release.
    ASSERT_GE(frames.size(), 3);
    EXPECT_TRUE(frames.last()["end"].toBool());
    for (const QJsonObject &frame : frames)
        EXPECT_EQ(frame["phrases"].toString(), "张三,李四");
}

} // namespace

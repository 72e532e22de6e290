/*
 * Drives QXAudioMonitorService through virtual time with recording fakes. It checks how the key
 * codes fed to hidCallbackType start, release, cancel or refuse voice sessions, what the popup
 * shows, and when recognized or translated text reaches delivery, command matching or translation.
 * The fixture builds the service from Collaborators that point at fakes it owns. Each test reads
 * the outcome back from popup, recognizer, delivery, keys, translations and the posted
 * notification names. Time moves only through the VirtualScheduler, so the guard window, end
 * time-out and no-speech tip fire exactly at the instant a test steps to.
 */
#include "VoiceTestRig.h"

#include "device/QXMouseCommandManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "platform/Service.h"
#include "platform/fake/FakeKeyboardEvents.h"
#include "voice/QXAudioMonitorService.h"
#include "voice/QXVoiceNotifications.h"

#include <gtest/gtest.h>

namespace {

// Owns every fake the service is wired to. The service is declared last, so it is destroyed before
// the fakes it points at, and TearDown also resets it first.
class VoiceSession : public ::testing::Test {
  protected:
    // One request made through the translate collaborator. The callback is kept unanswered so a
    // test can reply later, in any order, through answer().
    struct TranslateCall {
        QString from;
        QString to;
        QString text;
        QXNetCallback callback;
    };

    void SetUp() override
    {
        // The virtual scheduler becomes the main one before anything that may schedule work is
        // built. Delayed invocations and the shared user info left by an earlier test are cleared
        // for the same reason.
        Scheduler::setMain(&scheduler);
        MKRDelayInvocation::resetForTesting();
        QXUserInfoData::resetSharedInstanceForTesting();
        info = std::make_unique<QXUserInfoData>();
        // Compatible mode starts off; EnterIsTypedBySynthesisOrByTheDeviceInCompatibleMode turns
        // it on to see Enter go to the device instead.
        info->setCompatibleModeSwitch(false);
        languages = std::make_unique<QXLanguageManager>();
        // The facade sends device commands to the usb and ble recorders, whose calls tests such as
        // the guard-window test read back.
        facade = std::make_unique<QXMouseCommandManager>(*info, usb, ble, scheduler);
        // Installed for the whole test and removed in TearDown, so synthesised key events land in
        // keyboard.posted.
        Service<KeyboardEvents>::install(&keyboard);
        // Built with no capture; the microphone-failure tests rebuild with a FakeCapture.
        build(nullptr);
        // Only these two names are recorded, in posting order, so tests can tell whether a release
        // or cancel has happened.
        for (const QString &name :
             {QXVoiceNotifications::ASRStartNotification, QXVoiceNotifications::ASRFinishNotification})
            center.addObserver(this, name, [this](const Notification &n) { posted << n.name; });
    }
    // The controller, with the microphone whose failures it shows when given.
    void build(QXAudioCapture *capture)
    {
        // The old service goes before the new one is made, so two services never hold the same
        // fakes at once.
        service.reset();
        QXAudioMonitorService::Collaborators c;
        c.info = info.get();
        c.languages = languages.get();
        c.scheduler = &scheduler;
        c.notifications = &center;
        c.popup = &popup;
        c.recognizer = &recognizer;
        c.facade = facade.get();
        c.delivery = &delivery;
        c.keyPress = &keys;
        // The request is only stored; nothing answers it until a test calls answer() with its
        // index.
        c.translate = [this](const QString &from, const QString &to, const QString &text, QXNetCallback cb) {
            translations.append({from, to, text, std::move(cb)});
        };
        c.capture = capture;
        // Seconds from the virtual clock, e.g. 1500 ms gives 1.5.
        c.clock = [this] { return double(scheduler.nowMs()) / 1000.0; };
        service = std::make_unique<QXAudioMonitorService>(c);
        service->setBlePressTypeSink([this](qint64 t) { blePressTypes << t; });
        service->setCommandMatcher([this](const QString &t) { searches << t; });
    }
    void TearDown() override
    {
        service.reset();
        Service<KeyboardEvents>::install(nullptr);
        MKRDelayInvocation::resetForTesting();
        Scheduler::setMain(nullptr);
    }

    // Moves virtual time to the given second.
    void at(double seconds) { scheduler.advance(qint64(seconds * 1000) - scheduler.nowMs()); }
    // Feeds one key code to the service as the device callback would.
    void press(qint64 type) { service->hidCallbackType(type); }
    // A failure passes an empty QVariant; a success passes a map whose text is what the service
    // compares with the text it asked to translate.
    void answer(int index, bool ok, const QString &text, const QString &translation)
    {
        QVariantMap data{{"text", text}, {"transText", translation}};
        translations.at(index).callback(ok, ok ? QVariant(data) : QVariant());
    }

    TestFolders folders;
    VirtualScheduler scheduler;
    std::unique_ptr<QXUserInfoData> info;
    std::unique_ptr<QXLanguageManager> languages;
    NotificationCenter center;
    RecordingPopup popup;
    FakeRecognizer recognizer;
    RecordingTarget usb;
    RecordingTarget ble;
    std::unique_ptr<QXMouseCommandManager> facade;
    FakeKeyboardEvents keyboard;
    RecordingDelivery delivery;
    RecordingKeyPress keys;
    QList<TranslateCall> translations;
    QList<qint64> blePressTypes;
    QStringList searches;
    QStringList posted;
    std::unique_ptr<QXAudioMonitorService> service;
};

// Trace: a start at 0 is taken; at 1.2 s a press is refused; at 2.4 s, 1.2 s after that refusal,
// it is refused again; at 3.95 s, 1.55 s later, it is taken. The window is longer than 1.2 s and
// no longer than 1.55 s, counted from the last press, taken or refused.
TEST_F(VoiceSession, StartsWithinTheGuardWindowAreRefusedAndEachRefusalRestartsIt)
{
    press(33);
    EXPECT_EQ(recognizer.begins, 1);
    EXPECT_TRUE(service->hadStart());
    EXPECT_EQ(popup.take(), QStringList({"show 33 请说话..."}));
    EXPECT_EQ(posted, QStringList({"ASRStartNotification"}));
    at(0.5);
    press(34);
    EXPECT_EQ(recognizer.ends, 1);

    usb.streaming = true; // the device still streams: the refusal closes its microphone
    at(1.2);
    press(33);
    EXPECT_EQ(recognizer.begins, 1);
    EXPECT_FALSE(service->hadStart());
    // The refusal leaves the reset-key mark set while no session runs.
    EXPECT_TRUE(service->isResetKey());
    EXPECT_EQ(popup.take(), QStringList({"show 33 点击太快了", "dismiss after 0.3"}));
    EXPECT_EQ(usb.calls, QStringList({"closeMic"}));

    at(2.4);
    press(33);
    EXPECT_EQ(recognizer.begins, 1) << "1.2 s after a refused press is still too fast";

    at(3.95);
    press(33);
    EXPECT_EQ(recognizer.begins, 2);
    EXPECT_TRUE(service->hadStart());
}

// In these replies status 2 is a final result and 0 a partial one; a final result while the key is
// still down ends the session, and the BLE sink is told press type 0.
TEST_F(VoiceSession, AFinalResultWhileTheKeyIsHeldEndsTheSessionWithoutDelivery)
{
    press(33);
    recognizer.reply("hello", "hello", 0);
    EXPECT_EQ(service->resultText(), "hello");
    recognizer.reply("hello world", "world", 2);
    EXPECT_TRUE(delivery.texts.isEmpty());
    EXPECT_FALSE(service->hadStart());
    EXPECT_EQ(service->pressType(), 0);
    EXPECT_EQ(blePressTypes, QList<qint64>({0}));
    EXPECT_EQ(recognizer.ends, 1) << "the recognizer's capture stops with the session";
    EXPECT_TRUE(posted.endsWith("ASRStartNotification")) << "no release has happened";

    popup.take();
    // The release after the session ended has nothing to stop, so it only dismisses the popup and
    // arms no end time-out.
    press(34);
    EXPECT_EQ(recognizer.ends, 1) << "no session is left to end";
    EXPECT_EQ(popup.take(), QStringList({"dismiss"}));
    EXPECT_TRUE(delivery.texts.isEmpty());
    EXPECT_FALSE(service->isEndTimeOutActive());
}

// The release posts the finish notification and arms the end time-out. The final result that
// follows is delivered once, so the time-out at 10 s finds it and shows nothing.
TEST_F(VoiceSession, AFinalResultAfterTheReleaseIsDeliveredOnce)
{
    press(33);
    recognizer.reply("hel", "hel", 0);
    at(1.0);
    press(34);
    EXPECT_EQ(posted, QStringList({"ASRStartNotification", "ASRFinishNotification"}));
    EXPECT_TRUE(service->isEndTimeOutActive());
    recognizer.reply("hello world", "hello world", 2);
    EXPECT_EQ(delivery.texts, QStringList({"hello world"}));
    EXPECT_EQ(service->pressType(), 0);

    popup.take();
    at(10);
    EXPECT_TRUE(popup.take().isEmpty()) << "the time-out finds the final result and does nothing";
    EXPECT_FALSE(service->isManualEnd());
}

// Release at 1.0 s: nothing at 3.999 s, the failure at exactly 4.0 s, 3000 ms after the release.
// The late final result is then dropped and clears the manual-end mark, and the failure stays 2 s
// until 6.0 s.
TEST_F(VoiceSession, WithoutAFinalResultTheEndTimeOutShowsTheFailureAndDropsTheLateResult)
{
    press(33);
    recognizer.reply("partial", "partial", 0);
    at(1.0);
    press(34);
    popup.take();
    at(3.999);
    EXPECT_TRUE(popup.take().isEmpty());
    at(4.0);
    EXPECT_EQ(popup.take(), QStringList({"show 0 连接服务器失败,请检查网络"}));
    EXPECT_TRUE(service->isManualEnd());
    EXPECT_EQ(service->pressType(), 0);
    EXPECT_FALSE(service->hadStart());
    EXPECT_TRUE(appLogText().contains("voice session: no final result came from the recognizer 3000 ms after the "
                                      "release; the session ends without its text"));

    recognizer.reply("partial text", "", 2);
    EXPECT_TRUE(delivery.texts.isEmpty());
    EXPECT_FALSE(service->isManualEnd()) << "one result is dropped, then the mark is gone";
    EXPECT_TRUE(popup.take().isEmpty()) << "the failure stays up for its time";
    at(5.999);
    EXPECT_TRUE(popup.take().isEmpty());
    at(6.0);
    EXPECT_EQ(popup.take(), QStringList({"dismiss"}));
}

TEST_F(VoiceSession, TheEndTimeOutWaitsForTheOfflineEngineButNotForTheWebsocket)
{
    // A final result 3.5 s after the release: the offline engine, still
    // finishing, is waited for; the websocket path ends at 3 s as always.
    struct Case {
        const char *name;
        bool engineFinishing;
        QStringList delivered;
        QStringList popupAt3s;
        QStringList popupAtResult;
    };
    const QString failure = "show 0 连接服务器失败,请检查网络";
    const Case cases[] = {
        {"offline engine", true, {"a long dictation"}, {}, {"dismiss"}},
        {"websocket", false, {}, {failure}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        delivery.texts.clear();
        recognizer.engineFinishing = c.engineFinishing;
        // Each case starts 10 s past the current time, so the previous case's timers and guard
        // window are over.
        const double start = double(scheduler.nowMs()) / 1000.0 + 10;
        at(start);
        press(33);
        recognizer.reply("a long", "a long", 0);
        at(start + 60);
        press(34);
        popup.take();
        // At 3 s after the release the offline case keeps its time-out armed, while the websocket
        // case has already shown the failure.
        at(start + 63);
        EXPECT_EQ(popup.take(), c.popupAt3s);
        EXPECT_EQ(service->isEndTimeOutActive(), c.engineFinishing);
        at(start + 63.5);
        // The engine is done before its result arrives, so the reply reads as an ordinary final
        // result.
        recognizer.engineFinishing = false;
        recognizer.reply("a long dictation", "dictation", 2);
        EXPECT_EQ(delivery.texts, c.delivered);
        EXPECT_EQ(popup.take(), c.popupAtResult);
        EXPECT_EQ(service->pressType(), 0);
        EXPECT_FALSE(service->isManualEnd());
        at(start + 70);
        EXPECT_EQ(popup.take(), c.engineFinishing ? QStringList() : QStringList({"dismiss"}));
        EXPECT_FALSE(service->isEndTimeOutActive());
    }
    // The waiting message is logged by the offline case alone, hence exactly once over both cases.
    EXPECT_EQ(appLogText().count("voice session: the offline engine is still finishing 3000 ms after the release; "
                                 "waiting for its final result (at most 30000 ms)"),
              1);
    EXPECT_TRUE(appLogText().contains("voice session: a final result came 3500 ms after the release, after the end "
                                      "time-out; its text is dropped"));
}

// Both cases end with the failure. One engine is still finishing at the 30000 ms bound; the other
// stops at 7.2 s, and the failure follows at 7.5 s, not at the instant it stops.
TEST_F(VoiceSession, AnOfflineEngineThatNeverFinishesOrFailsEndsTheSessionWithTheFailure)
{
    struct Case {
        const char *name;
        double engineStopsAfter; // seconds after the release; 0: never
        double failureAfter;     // when the failure shows, seconds after the release
        const char *why;
    };
    const Case cases[] = {
        {"still finishing at the bound", 0, 30.0, "the offline engine was still finishing 30000 ms"},
        {"stops without a result", 7.2, 7.5, "the offline engine stopped without a final result 7500 ms"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const double release = double(scheduler.nowMs()) / 1000.0 + 10;
        // The key is pressed 2 s before the release, so the release is not a too-fast press.
        at(release - 2);
        press(33);
        at(release);
        press(34);
        recognizer.engineFinishing = true;
        popup.take();
        // Trace: with a stop at 7.2 s the first step goes to min(7.2, 7.499) = 7.2, finishing is
        // switched off, then time goes on to 7.499. With no stop, 40 lies past the bound, so the
        // step goes to 29.999 and finishing stays on.
        const double end = c.engineStopsAfter > 0 ? c.engineStopsAfter : 40;
        at(release + std::min(end, c.failureAfter - 0.001));
        recognizer.engineFinishing = c.engineStopsAfter == 0;
        at(release + c.failureAfter - 0.001);
        EXPECT_TRUE(popup.take().isEmpty());
        EXPECT_FALSE(service->isManualEnd());
        at(release + c.failureAfter);
        EXPECT_EQ(popup.take(), QStringList({"show 0 连接服务器失败,请检查网络"}));
        EXPECT_TRUE(service->isManualEnd());
        EXPECT_TRUE(appLogText().contains(QStringLiteral("voice session: %1 after the release; the session ends "
                                                         "without its text")
                                              .arg(c.why)));
        recognizer.engineFinishing = false;
        // A result after the failure is dropped, and the failure is dismissed 2 s after it showed.
        recognizer.reply("too late", "too late", 2);
        EXPECT_TRUE(delivery.texts.isEmpty());
        at(release + c.failureAfter + 2);
        EXPECT_EQ(popup.take(), QStringList({"dismiss"}));
    }
}

// The failure shown at 4.0 s would be dismissed at 6.0 s. A press at 5.0 s replaces it, and the
// old dismissal then leaves the new session's popup alone.
TEST_F(VoiceSession, ANewPressTakesOverFromAFailureStillShown)
{
    press(33);
    at(1.0);
    press(34);
    at(4.0);
    EXPECT_TRUE(service->isFailureTipShown());
    popup.take();
    at(5.0);
    press(33);
    EXPECT_EQ(popup.take(), QStringList({"show 33 请说话..."}));
    EXPECT_FALSE(service->isFailureTipShown());
    at(8.0);
    EXPECT_TRUE(popup.take().isEmpty()) << "the old failure's dismissal does not close the new session's popup";
    EXPECT_TRUE(service->hadStart());
}

TEST_F(VoiceSession, ASearchKeyHeldUnderOneAndAHalfSecondsCancelsLongerEnds)
{
    struct Case {
        double heldSeconds;
        int cancels;
        int ends;
    };
    // 1.49 s cancels and 1.5 s ends, so a hold of exactly 1.5 s already counts as long.
    for (const Case c : {Case{1.0, 1, 0}, Case{1.49, 1, 0}, Case{1.5, 0, 1}, Case{2.0, 0, 1}}) {
        SCOPED_TRACE(c.heldSeconds);
        // A fresh recognizer zeroes the counters, and the 5 s step puts each press past the guard
        // window.
        recognizer = FakeRecognizer();
        at(double(scheduler.nowMs()) / 1000.0 + 5);
        const double start = double(scheduler.nowMs()) / 1000.0;
        press(35);
        at(start + c.heldSeconds);
        press(36);
        EXPECT_EQ(recognizer.cancels, c.cancels);
        EXPECT_EQ(recognizer.ends, c.ends);
    }
}

TEST_F(VoiceSession, ResultsReachAHiddenPopupOnlyForTheAIChatDevices)
{
    struct Case {
        const char *product;
        quint64 keyAction;
        bool used;
    };
    // Only products 41, 209 and 285 with key action 18 get delivery while the popup is hidden;
    // product 216, or key action 5, gets none.
    for (const Case c : {Case{"41", 18, true}, Case{"209", 18, true}, Case{"285", 18, true}, Case{"216", 18, false},
                         Case{"209", 5, false}}) {
        SCOPED_TRACE(c.product);
        info->setProductCode(c.product);
        info->setKeyAction(c.keyAction);
        delivery.texts.clear();
        at(double(scheduler.nowMs()) / 1000.0 + 5);
        press(33);
        press(34);
        popup.shown = false; // the popup stays hidden while the AI chat runs
        recognizer.reply("question", "question", 2);
        EXPECT_EQ(delivery.texts.size(), c.used ? 1 : 0);
    }
}

// A final result from the search key loses its trailing sentence mark and goes to the command
// matcher instead of delivery.
TEST_F(VoiceSession, AFinalSearchTextLosesItsMarksAndGoesToCommandMatching)
{
    press(35);
    at(2.0);
    press(36);
    recognizer.reply("打开浏览器。", "", 2);
    EXPECT_EQ(searches, QStringList({"打开浏览器"}));
    EXPECT_TRUE(delivery.texts.isEmpty());
}

// The second release finds no session, so the recognizer is ended only once.
TEST_F(VoiceSession, ASecondUpCodeOnlyDismissesThePopup)
{
    press(33);
    press(34);
    popup.take();
    press(34);
    EXPECT_EQ(popup.take(), QStringList({"dismiss"}));
    EXPECT_EQ(recognizer.ends, 1);
}

// With product 260 and its switch off, every code is ignored: no session, popup, key event or key
// action. Turning the switch on makes the same key start a session.
TEST_F(VoiceSession, Product260WithItsFunctionSwitchOffIgnoresEveryKey)
{
    info->setProductCode("260");
    info->setFuncSwitch(false);
    for (qint64 type : {30, 33, 34, 50, 51})
        press(type);
    EXPECT_EQ(recognizer.begins, 0);
    EXPECT_TRUE(popup.calls.isEmpty());
    EXPECT_TRUE(keyboard.posted.isEmpty());
    EXPECT_TRUE(keys.events.isEmpty());

    info->setFuncSwitch(true);
    press(33);
    EXPECT_EQ(recognizer.begins, 1);
}

// The tip comes exactly 5000 ms after the press, and only on an open connection with nothing heard
// and a pointer that is not both laser and voice. The session keeps running in every case.
TEST_F(VoiceSession, TheNoSpeechTipShowsOnlyWhileNothingWasHeardOnAnOpenConnection)
{
    struct Case {
        const char *name;
        bool socketOpen;
        bool heardSomething;
        bool microphoneOnlyPointer;
        bool tip;
    };
    const Case cases[] = {
        {"silence on an open connection", true, false, false, true},
        {"connection not open", false, false, false, false},
        {"text already heard", true, true, false, false},
        {"pointer used as a plain microphone", true, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cancelling first ends the previous case's session; the 5 s step clears the guard window.
        service->cancelAsr();
        at(double(scheduler.nowMs()) / 1000.0 + 5);
        recognizer.socketOpen = c.socketOpen;
        info->setIsLaser(c.microphoneOnlyPointer);
        info->setIsVoice(c.microphoneOnlyPointer);
        press(33);
        if (c.heardSomething)
            recognizer.reply("hi", "hi", 0);
        popup.take();
        scheduler.advance(4999);
        EXPECT_TRUE(popup.calls.isEmpty());
        scheduler.advance(1);
        EXPECT_EQ(popup.take().contains("show 0 没有听到您说话，请按语音键重说"), c.tip);
        EXPECT_TRUE(service->hadStart()) << "the session goes on";
    }
}

// Code 50 types Enter. It is synthesised with no modifier flags, sent to the receiver as a key
// command in compatible mode, and synthesised again when the receiver cannot type key commands.
TEST_F(VoiceSession, EnterIsTypedBySynthesisOrByTheDeviceInCompatibleMode)
{
    press(50);
    ASSERT_EQ(keyboard.posted.size(), 1);
    EXPECT_EQ(keyboard.posted.first().keyCode, 76);
    EXPECT_EQ(keyboard.posted.first().flags, 0u);

    info->setCompatibleModeSwitch(true);
    press(50);
    EXPECT_EQ(keyboard.posted.size(), 1);
    EXPECT_EQ(usb.calls, QStringList({"key 00 28"}));

    // A receiver that cannot type key commands: Enter is synthesised.
    usb.typesKeys = false;
    press(50);
    EXPECT_EQ(usb.calls.size(), 1);
    ASSERT_EQ(keyboard.posted.size(), 2);
    EXPECT_EQ(keyboard.posted.last().keyCode, 76);
}

// A capture failure with no session is only logged. During a session it replaces the prompt and
// stops the no-speech timer. After the release at 4.0 s it shows again at 7.0 s, the end time-out,
// and goes 2 s later.
TEST_F(VoiceSession, AMicrophoneThatFailsShowsTheFailureInsteadOfAskingToSpeak)
{
    FakeCapture capture;
    build(&capture);
    const QString failure = "show 0 麦克风不可用,请检查音频输入设备";

    capture.failure = "no audio input device";
    capture.startRecordWithBlock([](const QByteArray &) {});
    EXPECT_TRUE(popup.take().isEmpty()) << "no session: only the log hears of it";

    press(33);
    EXPECT_EQ(popup.take(), QStringList({"show 33 请说话..."}));
    // The recognizer starts the microphone once its connection is open.
    capture.startRecordWithBlock([](const QByteArray &) {});
    EXPECT_EQ(popup.take(), QStringList({failure})) << "the failure names the microphone";
    EXPECT_FALSE(service->isNoSpeechTimerActive()) << "no \"didn't hear you\" over the failure";
    EXPECT_TRUE(appLogText().contains("voice session: the microphone failed (no audio input device)"));

    at(4.0);
    press(34);
    EXPECT_TRUE(popup.take().isEmpty()) << "the failure stays up after the release";
    at(7.0);
    EXPECT_EQ(popup.take(), QStringList({failure}));
    at(9.0);
    EXPECT_EQ(popup.take(), QStringList({"dismiss"}));
    // The last start comes after the service is destroyed, so it is heard by no service.
    service.reset();
    capture.startRecordWithBlock([](const QByteArray &) {});
}

// Once the microphone has failed, no reply, partial or final, before or after the end time-out,
// changes the popup or reaches delivery or the command matcher.
TEST_F(VoiceSession, WhatTheRecognizerSendsAfterTheMicrophoneFailedChangesNothing)
{
    // With no audio the recognizer may still answer (the closing block of
    // silence reaches the service): none of it is the user's words.
    struct Reply {
        const char *name;
        double at; // seconds; the key is held from 1 to 2
        const char *text;
        qint64 status;
    };
    const Reply replies[] = {
        {"a partial while the key is held", 1.5, "held", 0},
        {"a partial after the release", 2.5, "late", 0},
        {"a final result before the end time-out", 3.0, "late text", 2},
        {"a final result after the end time-out", 5.5, "later text", 2},
        {"a partial after that", 5.6, "latest", 0},
    };
    FakeCapture capture;
    build(&capture);
    capture.failure = "no audio input device";
    at(1.0);
    press(33);
    capture.startRecordWithBlock([](const QByteArray &) {});
    ASSERT_EQ(popup.take(), QStringList({"show 33 请说话...", "show 0 麦克风不可用,请检查音频输入设备"}));

    for (const Reply &r : replies) {
        SCOPED_TRACE(r.name);
        // The release at 2.0 s is made once, before the first reply that comes after it.
        if (r.at > 2.0 && service->hadStart()) {
            at(2.0);
            press(34);
        }
        at(r.at);
        // The end time-out shows the same failure again: the text it shows does not change.
        const QStringList before = popup.take();
        EXPECT_TRUE(before.isEmpty() || before == QStringList({"show 0 麦克风不可用,请检查音频输入设备"}))
            << before.join('|').toStdString();
        recognizer.reply(r.text, r.text, r.status);
        EXPECT_TRUE(popup.take().isEmpty());
        EXPECT_TRUE(popup.shown);
        EXPECT_TRUE(delivery.texts.isEmpty());
    }
    at(8.0);
    EXPECT_EQ(popup.take(), QStringList({"dismiss"})) << "the failure goes after its time";
    EXPECT_TRUE(searches.isEmpty());

    // A translation session's texts are not sent for translation either.
    at(10.0);
    // Codes 37 and 38 run a translation session; with the failed microphone even a finished clause
    // makes no translate request.
    press(37);
    capture.startRecordWithBlock([](const QByteArray &) {});
    popup.take();
    recognizer.reply("你好。", "你好。", 0);
    EXPECT_TRUE(translations.isEmpty());
    EXPECT_TRUE(popup.take().isEmpty());
    at(11.0);
    press(38);

    // The next session is heard again.
    capture.failure.clear();
    at(20.0);
    popup.take();
    press(33);
    capture.startRecordWithBlock([](const QByteArray &) {});
    recognizer.reply("heard", "heard", 0);
    EXPECT_EQ(popup.take(), QStringList({"show 33 请说话...", "show 33 heard"}));
    service.reset(); // before the microphone it listens to
}

TEST_F(VoiceSession, ConfigurableKeysReachTheKeyActionsWithKindAndKey)
{
    // Each configurable code gives exactly one (kind, key) event, e.g. 181 gives kind 2 and key 9;
    // every code in the second loop gives none.
    const QList<std::tuple<qint64, qint64, qint64>> table = {{51, 1, 3},   {54, 4, 3},   {55, 1, 4},  {62, 4, 5},
                                                             {63, 1, 6},   {70, 4, 7},   {176, 1, 8}, {181, 2, 9},
                                                             {186, 3, 10}, {224, 1, 11}, {227, 4, 11}};
    for (const auto &[type, kind, key] : table) {
        keys.events.clear();
        press(type);
        ASSERT_EQ(keys.events.size(), 1) << type;
        EXPECT_EQ(keys.events.first(), qMakePair(kind, key)) << type;
    }
    keys.events.clear();
    for (qint64 type : {49, 71, 175, 188, 223, 228})
        press(type);
    EXPECT_TRUE(keys.events.isEmpty());
}

// Code 31 sets press type 37 and code 30 sets 33, each showing its mode tip in press order.
TEST_F(VoiceSession, ModeKeysSetThePressTypeAndShowTheirTip)
{
    press(31);
    EXPECT_EQ(service->pressType(), 37);
    press(30);
    EXPECT_EQ(service->pressType(), 33);
    EXPECT_EQ(popup.calls, QStringList({"tip laserPen_icon-7 切换到翻译模式", "tip laserPen_icon-6 切换到打字模式"}));
}

// Cancel ends the session on the recognizer, resets the press type, tells the BLE sink 0 and posts
// the finish notification. A second cancel finds nothing to cancel and only dismisses.
TEST_F(VoiceSession, CancelEndsTheRunningSessionAndResetsThePressType)
{
    press(33);
    popup.take();
    service->cancelAsr();
    EXPECT_EQ(recognizer.cancels, 1);
    EXPECT_FALSE(service->hadStart());
    EXPECT_EQ(service->pressType(), 0);
    EXPECT_EQ(blePressTypes, QList<qint64>({0}));
    EXPECT_EQ(popup.take(), QStringList({"dismiss"}));
    EXPECT_EQ(posted.last(), "ASRFinishNotification");

    service->cancelAsr();
    EXPECT_EQ(recognizer.cancels, 1) << "nothing left to cancel";
    EXPECT_EQ(popup.take(), QStringList({"dismiss"}));
}

// A finished clause is sent once. After its answer, the open clause is sent and sent again on each
// update. The popup shows the kept finished translation with the open one appended, e.g. "Hello."
// then " Today", while yiResultText keeps only "Hello.". On release the whole final text is
// translated and delivered.
TEST_F(VoiceSession, TranslationModeTranslatesFinishedClausesOnceAndTheOpenClauseAgain)
{
    press(37);
    recognizer.reply("你好。今天", "今天", 0);
    EXPECT_EQ(service->phraseArray(), QStringList({"你好。", "今天"}));
    ASSERT_EQ(translations.size(), 1);
    EXPECT_EQ(translations[0].text, "你好。");
    // The source language given to translate is ZH_CN here.
    EXPECT_EQ(translations[0].from, "ZH_CN");
    answer(0, true, "你好。", "Hello.");
    EXPECT_EQ(service->yiResultText(), "Hello.");
    ASSERT_EQ(translations.size(), 2);
    EXPECT_EQ(translations[1].text, "今天");
    answer(1, true, "今天", " Today");
    EXPECT_EQ(service->yiResultText(), "Hello.") << "the open clause is never kept";

    recognizer.reply("你好。今天天气", "今天天气", 0);
    ASSERT_EQ(translations.size(), 3);
    EXPECT_EQ(translations[2].text, "今天天气");
    answer(2, true, "今天天气", " The weather today");
    EXPECT_TRUE(popup.calls.contains("yi Hello. Today"));
    EXPECT_TRUE(popup.calls.contains("yi Hello. The weather today"));
    EXPECT_TRUE(delivery.texts.isEmpty());

    // Released: the last result is translated whole and delivered.
    press(38);
    recognizer.reply("你好。今天天气很好。", "很好。", 2);
    ASSERT_EQ(translations.size(), 4);
    EXPECT_EQ(translations[3].text, "你好。今天天气很好。");
    answer(3, true, "你好。今天天气很好。", "Hello. The weather is nice today.");
    EXPECT_EQ(delivery.texts, QStringList({"Hello. The weather is nice today."}));
    EXPECT_EQ(popup.calls.last(), "yi Hello. The weather is nice today.");
}

// An answer whose text differs from the one asked for is not shown and does not move
// currentTranslateIndex. A failed answer clears the finished translation kept so far.
TEST_F(VoiceSession, ATranslationReplyForAnotherTextOrAFailureIsNotShown)
{
    press(37);
    recognizer.reply("一。二", "二", 0);
    answer(0, true, "别的", "Other");
    EXPECT_FALSE(popup.calls.join("|").contains("yi"));
    EXPECT_EQ(service->currentTranslateIndex(), 0);

    recognizer.reply("一。二", "二", 0);
    answer(1, true, "一。", "One.");
    EXPECT_EQ(service->yiResultText(), "One.");
    recognizer.reply("一。二。三", "三", 1);
    answer(3, false, {}, {});
    EXPECT_EQ(service->yiResultText(), "") << "a failed clause clears the finished part";
}

// Empty text fails at once with no request. CR LF becomes one space, and the source sent is ZH_CN
// even when ZH_TW is given. A failed answer reaches the callback as false with an empty string.
TEST_F(VoiceSession, OneShotTranslationCleansTheTextAndReportsFailure)
{
    QList<QPair<bool, QString>> results;
    auto record = [&](bool ok, const QString &t) { results.append({ok, t}); };
    service->requestTranslateText({}, "EN_US", "ZH_CN", record);
    EXPECT_EQ(results.takeFirst(), qMakePair(false, QString()));
    EXPECT_TRUE(translations.isEmpty());

    service->requestTranslateText("a\r\nb", "ZH_TW", "EN_US", record);
    ASSERT_EQ(translations.size(), 1);
    EXPECT_EQ(translations[0].text, "a b");
    EXPECT_EQ(translations[0].from, "ZH_CN");
    answer(0, true, "a b", "AB");
    EXPECT_EQ(results.takeFirst(), qMakePair(true, QString("AB")));

    service->requestTranslateText("c", "EN_US", "ZH_CN", record);
    answer(1, false, {}, {});
    EXPECT_EQ(results.takeFirst(), qMakePair(false, QString()));
}

// Runs of line breaks become one space, or nothing between two Chinese or Japanese characters.
// Breaks at either end are dropped, an existing space is not doubled, and a null callback is
// accepted.
TEST_F(VoiceSession, OneShotTranslationJoinsTheLinesOfASelectionWithASpace)
{
    const struct {
        const char *selected;
        const char *sent;
    } cases[] = {
        {"good morning\nthank you", "good morning thank you"},
        {"good morning\r\nthank you", "good morning thank you"},
        {"one\n\n\ntwo\rthree", "one two three"},
        {"\nline\n", "line"},
        {"ends with a space \nnext", "ends with a space next"},
        {"你好\n谢谢", "你好谢谢"},
        {"こんにちは\r\n世界。", "こんにちは世界。"},
        {"你好，\nworld", "你好， world"},
        {"안녕\n하세요", "안녕 하세요"},
        {"no breaks", "no breaks"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selected);
        translations.clear();
        service->requestTranslateText(QString::fromUtf8(c.selected), "EN_US", "ZH_CN", nullptr);
        ASSERT_EQ(translations.size(), 1);
        EXPECT_EQ(translations[0].text, QString::fromUtf8(c.sent));
    }
}

// Text is cut after each full-width or ASCII sentence mark, which stays with its clause. The
// following space starts the next clause, each repeated mark ends its own clause, and empty text
// gives no clauses.
TEST(VoiceClauses, TextIsCutAfterEachSentenceMark)
{
    EXPECT_EQ(QXAudioMonitorService::clauses("你好。今天"), QStringList({"你好。", "今天"}));
    EXPECT_EQ(QXAudioMonitorService::clauses("A. B? C! D"), QStringList({"A.", " B?", " C!", " D"}));
    EXPECT_EQ(QXAudioMonitorService::clauses("好！！"), QStringList({"好！", "！"}));
    EXPECT_TRUE(QXAudioMonitorService::clauses("").isEmpty());
}

} // namespace

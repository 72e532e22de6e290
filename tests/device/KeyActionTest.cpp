// The operations a device key or the middle button runs, against recording
// keystroke, clipboard, browser, sleep and desktop fakes and the device's
// command target.
#include "KeyPressTestRig.h"

#include "common/RowName.h"
#include "mmkit/UserDefaults.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Key numbers handed to handlePressKeyEvent. The tests pair 3 with the "voice_key" entry and 4
// with "search_key", and they pass 5 to 8 inline for translate_key, M_key, AI_key and M_key1.
constexpr qint64 kVoiceKey = 3;
constexpr qint64 kSearchKey = 4;

// Fixture holding one KeyRig per test. Settings, the shared singletons and every recording fake
// therefore start empty in each test.
class KeyActionTest : public ::testing::Test {
protected:
    // Runs `cmd` assigned to the voice key's single press.
    void runSingle(const QString &cmd, const QString &attr0 = {})
    {
        // assign replaces the whole layout, so each runSingle call drops whatever an earlier call
        // or test step assigned. attr0 carries the option's argument, such as a URL, path, text or
        // shortcut JSON.
        rig.assign({{"voice_key", "sk", cmd, attr0}});
        rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kVoiceKey);
    }

    KeyRig rig;
};

// Chords: typed by the device in compatible mode, posted here otherwise.
struct ChordCase {
    // Name of the option assigned to the voice key's single press.
    const char *cmd;
    // Command text the USB target records when the device types the chord itself.
    const char *deviceKey;
    // keyCode and flags (below) expected on the one event posted to the fake keyboard when the
    // chord is posted locally.
    quint16 keyCode;
    quint64 flags;
};

class KeyChordTest : public KeyActionTest, public ::testing::WithParamInterface<ChordCase> {};

// With compatible mode on, the chord goes to the device as a key command and no local keyboard
// event is made.
TEST_P(KeyChordTest, CompatibleModeHasTheDeviceTypeTheChord)
{
    rig.info->setCompatibleModeSwitch(true);
    runSingle(GetParam().cmd);
    EXPECT_EQ(rig.usb.calls, QStringList{GetParam().deviceKey});
    EXPECT_TRUE(rig.keyboard.posted.isEmpty());
}

TEST_P(KeyChordTest, OtherwiseTheChordIsPostedHere)
{
    // With compatible mode off, the device gets nothing and exactly one key event is posted.
    rig.info->setCompatibleModeSwitch(false);
    runSingle(GetParam().cmd);
    EXPECT_TRUE(rig.usb.calls.isEmpty());
    // ASSERT rather than EXPECT, so first() is never read from an empty list.
    ASSERT_EQ(rig.keyboard.posted.size(), 1);
    EXPECT_EQ(rig.keyboard.posted.first().keyCode, GetParam().keyCode);
    EXPECT_EQ(rig.keyboard.posted.first().flags, GetParam().flags);
}

// Copy and paste use Control; switching windows and browsing back and
// forward are Alt chords on Linux desktops.
INSTANTIATE_TEST_SUITE_P(Chords, KeyChordTest,
                         ::testing::Values(ChordCase{"Action_copy", "key 01 06", 8, 0x40000},
                                           ChordCase{"Action_paste", "key 01 19", 9, 0x40000},
                                           ChordCase{"Action_W_TAB", "key 04 2b", 48, 0x80000},
                                           ChordCase{"Action_forward", "key 04 4f", 124, 0x80000},
                                           ChordCase{"Action_back", "key 04 50", 123, 0x80000},
                                           ChordCase{"DEL_OPT", "key 00 2a", 51, 0}),
                         [](const auto &row) { return rowName(row.index, row.param.cmd); });

// keyAction holds the code of the option last run: 18 for Action_GPT and 1 for Action_IT.
TEST_F(KeyActionTest, TheOperationCodeIsStoredForTheVoiceSession)
{
    runSingle("Action_GPT");
    EXPECT_EQ(rig.info->keyAction(), 18u);
    runSingle("Action_IT");
    EXPECT_EQ(rig.info->keyAction(), 1u);
    // An empty layout leaves the press with no option, and the stored code is reset to 0 instead
    // of keeping the earlier 1.
    rig.assign({});
    rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kVoiceKey);
    EXPECT_EQ(rig.info->keyAction(), 0u);
}

TEST_F(KeyActionTest, OptionsThatOnlyConfigureThePageDoNothing)
{
    // Both options only record keyAction. No device command, voice press type or key event may
    // come out of them.
    for (const char *cmd : {"Action_IT", "Action_ReportRate"}) {
        runSingle(cmd);
        EXPECT_TRUE(rig.usb.calls.isEmpty()) << cmd;
        EXPECT_TRUE(rig.voice.pressTypes.isEmpty()) << cmd;
        EXPECT_TRUE(rig.keyboard.posted.isEmpty()) << cmd;
    }
}

TEST_F(KeyActionTest, TheLastSelectedOptionInTheLayoutWins)
{
    // Two entries for the same key and press kind. Only the later one (Action_OM_AI) runs: the AI
    // window is shown once and no Enter press type (50) is sent.
    rig.assign({{"voice_key", "sk", "Action_ENTER", {}}, {"voice_key", "sk", "Action_OM_AI", {}}});
    rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kVoiceKey);
    EXPECT_EQ(rig.ai.shown, 1);
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
}

TEST_F(KeyActionTest, OneProductIgnoresKeysWhileItsFunctionSwitchIsOff)
{
    // With product code "260" and the function switch off, the press is dropped before keyAction
    // is even stored.
    rig.info->setProductCode("260");
    rig.info->setFuncSwitch(false);
    runSingle("Action_ENTER");
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
    EXPECT_EQ(rig.info->keyAction(), 0u);
    // Turning the switch back on lets the same layout run Enter on the next press.
    rig.info->setFuncSwitch(true);
    rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kVoiceKey);
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{50});
}

TEST_F(KeyActionTest, VoiceTypingStartsOnOnePressAndEndsOnTheNext)
{
    // The first press opens the microphone, sends press type 33 and remembers 33 as the last press
    // type.
    runSingle("Action_VI");
    EXPECT_EQ(rig.usb.calls, QStringList{"openMic"});
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{33});
    EXPECT_EQ(rig.manager->lastPressType(), 33);
    // Marking the fake session as started makes the next press end it: the mic is closed, 34 is
    // sent and the last press type goes back to 0.
    rig.voice.started = true;
    rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kVoiceKey);
    EXPECT_EQ(rig.usb.calls, (QStringList{"openMic", "closeMic"}));
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{33, 34}));
    EXPECT_EQ(rig.manager->lastPressType(), 0);
}

TEST_F(KeyActionTest, ALongPressVoiceActionStartsAtItsStartAndEndsAtItsEnd)
{
    // A long press assigned to the translate key sends 37 and opens the mic at LongPressStart. It
    // sends 38 and closes the mic at LongPressEnd.
    rig.assign({{"translate_key", "lk", "Action_VT", {}}});
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressStart, 5);
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressEnd, 5);
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{37, 38}));
    EXPECT_EQ(rig.usb.calls, (QStringList{"openMic", "closeMic"}));
}

TEST_F(KeyActionTest, AVoiceSearchHeldByOneKeyBlocksVoiceTypingOnAnother)
{
    rig.assign({{"voice_key", "sk", "Action_VI", {}}, {"search_key", "sk", "Action_VS", {}}});
    rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kSearchKey);
    rig.voice.started = true;
    // While the search session (35) counts as started, the voice key's press adds no press type at
    // all.
    rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kVoiceKey);
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{35});
    // The search key's second press ends its own session with 36.
    rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kSearchKey);
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{35, 36}));
    rig.voice.started = false;
    // Once the session is no longer started, the voice key starts voice typing (33) again.
    rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kVoiceKey);
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{35, 36, 33}));
}

TEST_F(KeyActionTest, VoiceByModeFollowsTheTranslationMode)
{
    // In translation mode the by-mode option starts translation (37) instead of voice typing (33).
    rig.voice.translate = true;
    runSingle("Action_VI_VT");
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{37});
}

TEST_F(KeyActionTest, SwitchingModeFlipsTranslationAndShowsTheNewMode)
{
    // Pretends voice typing is running. The mode switch must clear it, and lastPressType goes back
    // to 0.
    rig.manager->setLastPressType(33);
    runSingle("Action_VI_VT_CHANGE");
    EXPECT_TRUE(rig.voice.translate);
    EXPECT_EQ(rig.manager->lastPressType(), 0);
    // A second switch flips translation back off. Each switch shows one tip naming the new mode
    // with its icon, in the order of the switches.
    rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kVoiceKey);
    EXPECT_FALSE(rig.voice.translate);
    EXPECT_EQ(rig.tips.tips, (QStringList{"切换到翻译模式|laserPen_icon-7", "切换到打字模式|laserPen_icon-6"}));
}

TEST_F(KeyActionTest, AIVoiceShowsTheWindowAndTogglesVoiceTyping)
{
    rig.assign({{"AI_key", "lk", "Action_GPT", {}}});
    // The AI option shows the window at both ends of the long press. It sends 33 at the start and
    // 34 at the end, even though the fake session's started flag stays false.
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressStart, 7);
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressEnd, 7);
    EXPECT_EQ(rig.ai.shown, 2);
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{33, 34}));
}

TEST_F(KeyActionTest, ReleaseOnlyRunsTheActionsThatRunOnEveryPressKind)
{
    rig.assign({{"M_key", "lk", "Action_OW", "example.org"}, {"M_key1", "lk", "Action_copy", {}}});
    rig.info->setCompatibleModeSwitch(true);
    // A LongPressEnd alone does not open the browser for Action_OW.
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressEnd, 6);
    EXPECT_TRUE(rig.workspace.opened.isEmpty());
    // The copy chord is typed at the start and again at the end of the long press, so it appears
    // twice.
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressStart, 8);
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressEnd, 8);
    EXPECT_EQ(rig.usb.calls, (QStringList{"key 01 06", "key 01 06"}));
}

TEST_F(KeyActionTest, WebAddressesOpenInTheBrowser)
{
    runSingle("Action_OW", "example.org/page");
    runSingle("Action_OW_OFFICIAL", "https://www.example.com");
    EXPECT_EQ(rig.workspace.opened,
              (QList<QUrl>{QUrl("https://example.org/page"), QUrl("https://www.example.com")}));
}

TEST_F(KeyActionTest, FilesAndFoldersOpenFromTheirStoredLocation)
{
    // A real empty file is created under the rig's private folder root so the open can find it.
    const QString path = rig.folders.root() + "/notes.txt";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Stores the file's location under its own path as key; Action_OF looks the location up there.
    UserDefaults::standard().setValue(path, path);
    runSingle("Action_OF", path);
    // A path with no stored entry and no file behind it opens nothing, so only the first URL is
    // recorded.
    runSingle("Action_OFJ", rig.folders.root() + "/missing");
    EXPECT_EQ(rig.workspace.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
}

TEST_F(KeyActionTest, AStoredShortcutIsReplayed)
{
    // Stored shortcut JSON: keyCode 11 and a one-character modifier string, which replays as one
    // key event with flags 0x20000.
    const QString shortcut = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"keyCode", 11}, {"modifierFlagsString", QString(QChar(0x21E7))}}).toJson());
    runSingle("Action_SK", shortcut);
    EXPECT_EQ(rig.keyboard.posted, (QList<FakeKeyboardEvents::Key>{{11, 0x20000}}));
}

TEST_F(KeyActionTest, FixedTextGoesThroughTheClipboard)
{
    // The clipboard is cleared and then given the text, and the device types the paste chord ("key
    // 01 19") afterwards.
    rig.info->setCompatibleModeSwitch(true);
    runSingle("Action_FT", "hello");
    EXPECT_EQ(rig.pasteboard.calls, (QStringList{"clear", "set hello"}));
    EXPECT_EQ(rig.usb.calls, QStringList{"key 01 19"});

    rig.info->setCompatibleModeSwitch(false);
    // An unassigned double press in between must leave the clipboard and the keyboard untouched.
    rig.manager->handlePressKeyEvent(QXKeyPressManager::DoublePress, kVoiceKey); // nothing assigned
    runSingle("Action_FT", "again");
    EXPECT_EQ(rig.pasteboard.text, "again");
    // Without compatible mode the paste chord is posted locally (9 with flag 0x40000), once.
    EXPECT_EQ(rig.keyboard.posted, (QList<FakeKeyboardEvents::Key>{{9, 0x40000}}));
}

TEST_F(KeyActionTest, ScreenshotTranslationNeedsAConnectedDevice)
{
    // With no device connected the screenshot translation is skipped. The same press after
    // connecting runs it once.
    runSingle("Action_ST");
    EXPECT_EQ(rig.translator.snips, 0);
    rig.info->setMouseIsConnect(true);
    rig.manager->handlePressKeyEvent(QXKeyPressManager::SinglePress, kVoiceKey);
    EXPECT_EQ(rig.translator.snips, 1);
}

TEST_F(KeyActionTest, ShowDesktopLeavesFullScreenFirstThenAsksTheWindowManager)
{
    rig.ai.fullScreen = true;
    // Full screen is left at once, but the desktop toggle waits 1000 ticks: nothing at 999, one
    // toggle at 1000.
    runSingle("GO_HOME");
    EXPECT_EQ(rig.ai.fullScreenToggles, 1);
    rig.scheduler.advance(999);
    EXPECT_EQ(rig.desktop.toggles, 0);
    rig.scheduler.advance(1);
    EXPECT_EQ(rig.desktop.toggles, 1);
    EXPECT_TRUE(rig.usb.calls.isEmpty()); // no key is typed for it
}

TEST_F(KeyActionTest, SleepAsksTheSystemOnEveryPressKind)
{
    // Sleep runs at both LongPressStart and LongPressEnd, giving two requests.
    rig.assign({{"voice_key", "lk", "Action_LockScreen", {}}});
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressStart, kVoiceKey);
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressEnd, kVoiceKey);
    EXPECT_EQ(rig.sleep.requests, 2);
}

TEST_F(KeyActionTest, EnterIsTypedByTheVoiceSession)
{
    runSingle("Action_ENTER");
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{50});
}

TEST_F(KeyActionTest, SelectedTextIsCopiedThenTranslated)
{
    // The stale text must be cleared before the copy chord is posted, so it can never be mistaken
    // for the selection.
    rig.info->setCompatibleModeSwitch(false);
    rig.pasteboard.text = "stale";
    runSingle("Action_GetWord_Trans");
    EXPECT_EQ(rig.pasteboard.calls, QStringList{"clear"});
    EXPECT_EQ(rig.keyboard.posted, (QList<FakeKeyboardEvents::Key>{{8, 0x40000}}));
    // Stands in for the text the focused application copies once the chord arrives.
    rig.pasteboard.text = "selected words"; // what the application copied
    // The clipboard is read 400 ticks after the press: nothing at 399, then the text is stored in
    // info and hyperTranslate runs once.
    rig.scheduler.advance(399);
    EXPECT_EQ(rig.translator.hyper, 0);
    rig.scheduler.advance(1);
    EXPECT_EQ(rig.info->pasteboardContent(), "selected words");
    EXPECT_EQ(rig.translator.hyper, 1);
}

struct DpiCase {
    // Index of the device's current DPI entry.
    qint64 current;
    // Number of DPI entries, filled with 800, 1600, 2400 and so on.
    int entries;
    // Command the USB target should record.
    const char *sent;
};

class KeyDpiTest : public KeyActionTest, public ::testing::WithParamInterface<DpiCase> {};

// Action_DPI sends the index after the current one and wraps to 0 past the last. For example,
// current 2 of 4 sends "dpi 3", current 3 of 4 sends "dpi 0", and current 1 of 2 sends "dpi 0".
TEST_P(KeyDpiTest, NextDpiWrapsAfterTheLastEntry)
{
    QStringList entries;
    for (int i = 0; i < GetParam().entries; ++i)
        entries << QString::number(800 * (i + 1));
    rig.info->setDpiArray(entries);
    rig.info->mouseInfoItem().setDpi(GetParam().current);
    runSingle("Action_DPI");
    EXPECT_EQ(rig.usb.calls, QStringList{GetParam().sent});
}

INSTANTIATE_TEST_SUITE_P(Steps, KeyDpiTest,
                         ::testing::Values(DpiCase{0, 4, "dpi 1"}, DpiCase{2, 4, "dpi 3"}, DpiCase{3, 4, "dpi 0"},
                                           DpiCase{1, 2, "dpi 0"}),
                         [](const auto &row) { return rowName(row.index, row.param.sent); });

// The middle button of a keyboard-type receiver is its voice key when no
// action is assigned.
class KeyCenterDefaultTest : public KeyActionTest {
protected:
    // Every condition the default needs: a connected device, chip plan 2, a non-empty serial and
    // device type 3. ShortPressesAndOtherDevicesDoNothing changes each one in turn.
    void SetUp() override
    {
        rig.info->setMouseIsConnect(true);
        rig.info->setChipPlan(2);
        rig.info->setSno("SN42");
        rig.info->mouseInfoItem().setDeviceType(3);
    }
    // Presses the middle button by its key number; no layout is ever assigned in this fixture.
    void press(qint64 kind) { rig.manager->handlePressKeyEvent(kind, QXKeyPressManager::kCenterKey); }
};

TEST_F(KeyCenterDefaultTest, AHeldMiddleButtonTogglesVoiceTyping)
{
    // With nothing assigned, the hold opens the mic with 33 and the release closes it with 34,
    // clearing the last press type.
    press(QXKeyPressManager::LongPressStart);
    rig.voice.started = true;
    press(QXKeyPressManager::LongPressEnd);
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{33, 34}));
    EXPECT_EQ(rig.usb.calls, (QStringList{"openMic", "closeMic"}));
    EXPECT_EQ(rig.manager->lastPressType(), 0);
}

TEST_F(KeyCenterDefaultTest, InTranslationModeItTogglesTranslation)
{
    // In translation mode the same hold starts translation (37).
    rig.voice.translate = true;
    press(QXKeyPressManager::LongPressStart);
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{37});
}

TEST_F(KeyCenterDefaultTest, ShortPressesAndOtherDevicesDoNothing)
{
    // A single press never triggers the default, and a release with no session running ends
    // nothing.
    press(QXKeyPressManager::SinglePress);
    press(QXKeyPressManager::LongPressEnd); // no session to end
    // An empty serial, chip plan 6 or device type 1 each turn the default off, so none of these
    // holds sends anything.
    rig.info->setSno({});
    press(QXKeyPressManager::LongPressStart);
    rig.info->setSno("SN42");
    rig.info->setChipPlan(6);
    press(QXKeyPressManager::LongPressStart);
    rig.info->setChipPlan(2);
    rig.info->mouseInfoItem().setDeviceType(1);
    press(QXKeyPressManager::LongPressStart);
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
    EXPECT_TRUE(rig.usb.calls.isEmpty());
}

} // namespace

/*
 * Exercises the tool manager's system-facing helpers: reading the current selection through a copy
 * chord and the clipboard, granting the microphone from the audio device list, parsing os-release
 * text, replacing a looping sound, and looking up an IP address's country over HTTP. Fakes are
 * installed as services per fixture, and a VirtualScheduler set as the main scheduler lets tests
 * step time in milliseconds instead of sleeping. Answers the tool manager queues for the main
 * thread are delivered explicitly with deliverPostedCalls, so a test can first check that nothing
 * arrived synchronously.
 */
#include "common/RowName.h"
#include "common/TestFolders.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "peers/HttpPeer.h"
#include "platform/AudioPlayer.h"
#include "platform/Service.h"
#include "platform/fake/FakeAudioDevices.h"
#include "platform/fake/FakeAudioPlayer.h"
#include "platform/fake/FakeKeyboardEvents.h"
#include "platform/fake/FakePasteboard.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Every completion call, in order.
struct TextLog {
    QStringList calls;
    // The returned callback captures this, so the TextLog must outlive any request that can still
    // answer.
    std::function<void(const QString &)> callback()
    {
        return [this](const QString &text) { calls << text; };
    }
};

// Makes a virtual clock the main scheduler for one scope.
struct VirtualMainScheduler {
    // The destructor sets the main scheduler back to null, so the virtual clock never stays the
    // main one after its scope ends.
    VirtualScheduler clock;
    VirtualMainScheduler() { Scheduler::setMain(&clock); }
    ~VirtualMainScheduler() { Scheduler::setMain(nullptr); }
};

// Runs queued method calls waiting for any object, the route by which calls posted to the main
// thread arrive, without spinning a full event loop.
void deliverPostedCalls()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// --- Copy-and-read --------------------------------------------------------

struct GetTextCase {
    const char *name;
    bool compatibleMode;
    // Whether a device key sender is registered for the row.
    bool deviceSenderRegistered;
    const char *clipboardBefore;
    const char *selection; // what the focused application copies; null: nothing
    // Whether the copy chord must go through the device key sender rather than posted keyboard
    // events.
    bool typedByDevice;
    // Text the getText callback must receive at 100 ms.
    const char *handedOver;
    // Clipboard content expected once the callback has run.
    const char *clipboardAfter;
};

// main is declared before clock, so the reference binds to an already constructed scheduler;
// reordering these members would break that.
struct GetText : ::testing::TestWithParam<GetTextCase> {
    TestFolders folders;
    VirtualMainScheduler main;
    VirtualScheduler &clock = main.clock;
    FakeKeyboardEvents keyboard;
    FakePasteboard pasteboard;
    QList<std::pair<qint64, qint64>> deviceChords;

    void SetUp() override
    {
        // Resets the shared user info so one row's compatible mode does not carry into the next.
        QXUserInfoData::resetSharedInstanceForTesting();
        Service<KeyboardEvents>::install(&keyboard);
        Service<Pasteboard>::install(&pasteboard);
    }
    void TearDown() override
    {
        // The shared tool manager outlives the fixture and the registered sender captures this
        // fixture, so the sender is cleared first.
        QXToolManager::sharedInstance().setDeviceKeySender({});
        Service<KeyboardEvents>::install(nullptr);
        Service<Pasteboard>::install(nullptr);
        QXUserInfoData::resetSharedInstanceForTesting();
    }
};

TEST_P(GetText, CopiesTheSelectionAndReadsItBackAfterATenthOfASecond)
{
    const GetTextCase &c = GetParam();
    QXUserInfoData::sharedInstance().setCompatibleModeSwitch(c.compatibleMode);
    if (c.deviceSenderRegistered)
        QXToolManager::sharedInstance().setDeviceKeySender([this](qint64 modifier, qint64 usage) {
            deviceChords.append({modifier, usage});
            return true;
        });
    pasteboard.text = QString::fromUtf8(c.clipboardBefore);

    TextLog log;
    QXToolManager::sharedInstance().getText(log.callback());
    // getText empties the clipboard synchronously, before anything is copied, so any later text
    // must come from the copy.
    EXPECT_TRUE(pasteboard.text.isEmpty()) << "cleared before the copy";
    if (c.typedByDevice) {
        EXPECT_EQ(deviceChords, (QList<std::pair<qint64, qint64>>{{0x01, 0x06}})) << "left Control and C";
        EXPECT_TRUE(keyboard.posted.isEmpty());
    } else {
        EXPECT_TRUE(deviceChords.isEmpty());
        EXPECT_EQ(keyboard.posted, (QList<FakeKeyboardEvents::Key>{{QXKeyCodeC, QXEventFlagControl}}));
    }
    // Simulates the focused application answering the copy chord; a null selection leaves the
    // clipboard empty.
    if (c.selection)
        pasteboard.text = QString::fromUtf8(c.selection);

    // At 99 ms there is no answer yet; the 100th millisecond delivers exactly one callback, and a
    // long further wait shows no second one.
    clock.advance(99);
    EXPECT_TRUE(log.calls.isEmpty());
    clock.advance(1);
    EXPECT_EQ(log.calls, QStringList{QString::fromUtf8(c.handedOver)});
    EXPECT_EQ(pasteboard.text, QString::fromUtf8(c.clipboardAfter));
    clock.advance(10000);
    EXPECT_EQ(log.calls.size(), 1);
}

// When the copy yields only whitespace or nothing, the callback gets an empty text and the
// clipboard goes back to what it held before; a real selection is handed over and stays on the
// clipboard. The device sender is used only when compatible mode is on and a sender is registered;
// if either is missing, the posted Control+C is used.
INSTANTIATE_TEST_SUITE_P(
    Table, GetText,
    ::testing::Values(
        GetTextCase{"LocalCopy", false, false, "before", "selected words", false, "selected words", "selected words"},
        GetTextCase{"WhiteSpaceOnlyRestores", false, false, "before", " \t\n", false, "", "before"},
        GetTextCase{"NothingCopiedRestores", false, false, "before", nullptr, false, "", "before"},
        GetTextCase{"NothingCopiedEmptyBefore", false, false, "", nullptr, false, "", ""},
        GetTextCase{"CompatibleModeTypedByDevice", true, true, "before", "typed", true, "typed", "typed"},
        GetTextCase{"CompatibleModeWithoutDevice", true, false, "", "here", false, "here", "here"},
        GetTextCase{"DeviceIgnoredOutsideCompatibleMode", false, true, "", "here", false, "here", "here"}),
    [](const auto &info) { return std::string(info.param.name); });

// --- Microphone -----------------------------------------------------------

struct MicrophoneCase {
    const char *name;
    // Whether an AudioDevices service is installed at all.
    bool soundServer;
    QList<AudioDevice> devices;
    // Answer expected for the row.
    bool granted;
};

struct Microphone : ::testing::TestWithParam<MicrophoneCase> {
    FakeAudioDevices audio;
    // Uninstalled after every row, though only rows asking for a sound server install the fake.
    void TearDown() override { Service<AudioDevices>::install(nullptr); }
};

TEST_P(Microphone, IsGrantedWhenTheSoundServerOffersACaptureDevice)
{
    audio.list = GetParam().devices;
    if (GetParam().soundServer)
        Service<AudioDevices>::install(&audio);
    QXToolManager &tools = QXToolManager::sharedInstance();
    // Primes the flag with the opposite of the expected answer, so the later check proves
    // authorMicphone itself set it.
    tools.setIsAuthMicphone(!GetParam().granted);
    std::optional<bool> answer;
    int calls = 0;
    tools.authorMicphone([&](bool granted) {
        answer = granted;
        ++calls;
    });
    // The flag is updated before authorMicphone returns, while the callback waits in the queue
    // until posted calls are delivered and then runs once.
    EXPECT_EQ(calls, 0) << "answered later, on the main thread";
    EXPECT_EQ(tools.isAuthMicphone(), GetParam().granted);
    deliverPostedCalls();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(answer, GetParam().granted);
}

// The NoSoundServer row lists a capture device but installs no service, so access is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, Microphone,
    ::testing::Values(MicrophoneCase{"CaptureDevice",
                                     true,
                                     {{"out", "Speakers", false, true}, {"mic", "USB Mic", true, false}},
                                     true},
                      MicrophoneCase{"OnlyOutputs", true, {{"out", "Speakers", false, true}}, false},
                      MicrophoneCase{"NoDevices", true, {}, false},
                      MicrophoneCase{"NoSoundServer", false, {{"mic", "USB Mic", true, false}}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// --- The system's description of itself ----------------------------------

struct OsReleaseCase {
    const char *line;
    // Key expected to be read; unused when value is null.
    const char *key;
    const char *value; // null: the line assigns nothing
};

class OsReleaseLines : public ::testing::TestWithParam<OsReleaseCase> {};

TEST_P(OsReleaseLines, AreReadAsAssignments)
{
    // A valid OTHER=1 line follows every tested line, so a malformed line must be skipped without
    // stopping the parse.
    const QVariantMap fields = QXToolManager::parseOsRelease(QByteArray(GetParam().line) + "\nOTHER=1\n");
    EXPECT_EQ(fields.value(QStringLiteral("OTHER")), QStringLiteral("1")) << "the next line still reads";
    if (GetParam().value) {
        EXPECT_EQ(fields.size(), 2);
        EXPECT_EQ(fields.value(QString::fromUtf8(GetParam().key)), QString::fromUtf8(GetParam().value));
    } else {
        // Only OTHER may be present; the message prints the map's first key to help spot an extra
        // entry.
        EXPECT_EQ(fields.size(), 1) << fields.firstKey().toStdString();
    }
}

// Double-quoted values unescape \", \\, \$ and \`, single-quoted values are taken literally, and
// surrounding spaces are trimmed. Comments, blank lines, an unclosed quote, text without =, an
// empty key, and keys holding a hyphen or a space give no entry.
INSTANTIATE_TEST_SUITE_P(
    Table, OsReleaseLines,
    ::testing::Values(OsReleaseCase{"NAME=\"Debian GNU/Linux\"", "NAME", "Debian GNU/Linux"},
                      OsReleaseCase{"VERSION_ID=12", "VERSION_ID", "12"},
                      OsReleaseCase{"PRETTY_NAME='Fedora Linux 39 (Workstation)'", "PRETTY_NAME",
                                    "Fedora Linux 39 (Workstation)"},
                      OsReleaseCase{R"(QUOTED="say \"hi\" \\ cost \$5 \`x\`")", "QUOTED", R"(say "hi" \ cost $5 `x`)"},
                      OsReleaseCase{R"(SINGLE='a \n b')", "SINGLE", R"(a \n b)"},
                      OsReleaseCase{"  SPACED=value  ", "SPACED", "value"}, OsReleaseCase{"EMPTY=", "EMPTY", ""},
                      OsReleaseCase{"NAME=\"名前\"", "NAME", "名前"}, OsReleaseCase{"# NAME=comment", "", nullptr},
                      OsReleaseCase{"", "", nullptr}, OsReleaseCase{"BROKEN=\"no closing quote", "", nullptr},
                      OsReleaseCase{"not an assignment", "", nullptr}, OsReleaseCase{"=value", "", nullptr},
                      OsReleaseCase{"BAD-KEY=x", "", nullptr}, OsReleaseCase{"TWO WORDS=x", "", nullptr}),
    [](const auto &row) { return rowName(row.index, row.param.line); });

// Writes a small os-release file with a comment line and both quoted and bare values, then checks
// that the comment is dropped and the quotes removed; a path that does not exist gives an empty
// map.
TEST(ToolManagerDeviceInfo, ReadsTheGivenFileAndNothingWhenItIsMissing)
{
    TestFolders folders;
    const QString path = folders.root() + QStringLiteral("/os-release");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# written by a test\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nID=debian\n");
    file.close();
    EXPECT_EQ(QXToolManager::getDeviceInfo(path),
              (QVariantMap{{"NAME", "Debian GNU/Linux"}, {"VERSION_ID", "12"}, {"ID", "debian"}}));
    EXPECT_TRUE(QXToolManager::getDeviceInfo(folders.root() + QStringLiteral("/missing")).isEmpty());
}

// With no argument getDeviceInfo reads this machine's file; the test is skipped where neither
// standard location exists, and otherwise needs ID or NAME to be non-empty.
TEST(ToolManagerDeviceInfo, ThisMachineNamesItself)
{
    if (!QFile::exists(QStringLiteral("/etc/os-release")) && !QFile::exists(QStringLiteral("/usr/lib/os-release")))
        GTEST_SKIP() << "no os-release on this machine";
    const QVariantMap info = QXToolManager::getDeviceInfo();
    EXPECT_FALSE(info.value(QStringLiteral("ID")).toString().isEmpty() &&
                 info.value(QStringLiteral("NAME")).toString().isEmpty());
}

// --- The looping sound ----------------------------------------------------

struct LoopingSound : ::testing::Test {
    FakeAudioPlayer player;
    void SetUp() override { Service<AudioPlayer>::install(&player); }
    // The tool manager's player is cleared before the service is removed, so the shared instance
    // keeps nothing tied to this fixture's fake.
    void TearDown() override
    {
        QXToolManager::sharedInstance().setAudioPlayer(nullptr);
        Service<AudioPlayer>::install(nullptr);
    }
};

// Each new path stops the current sound before the next play; when the new file cannot play, the
// earlier one has still been stopped and audioPlayer ends null.
TEST_F(LoopingSound, EachNewSoundStopsTheOneBefore)
{
    QXToolManager &tools = QXToolManager::sharedInstance();
    EXPECT_TRUE(tools.playLocalAudioWithPath(QStringLiteral("/sounds/a.wav")));
    ASSERT_NE(tools.audioPlayer(), nullptr);
    EXPECT_EQ(tools.audioPlayer()->path(), QStringLiteral("/sounds/a.wav"));
    EXPECT_TRUE(tools.audioPlayer()->isPlaying());

    EXPECT_TRUE(tools.playLocalAudioWithPath(QStringLiteral("/sounds/b.wav")));
    EXPECT_EQ(tools.audioPlayer()->path(), QStringLiteral("/sounds/b.wav"));

    player.unplayable << QStringLiteral("/sounds/broken.wav");
    EXPECT_FALSE(tools.playLocalAudioWithPath(QStringLiteral("/sounds/broken.wav")));
    EXPECT_EQ(tools.audioPlayer(), nullptr);
    // The call order shows a.wav stopped between the two plays and b.wav stopped before the broken
    // file is tried.
    EXPECT_EQ(player.calls, (QStringList{"play /sounds/a.wav", "stop /sounds/a.wav", "play /sounds/b.wav",
                                         "stop /sounds/b.wav", "play /sounds/broken.wav"}));
}

TEST_F(LoopingSound, ClearingThePlayerStopsTheSound)
{
    QXToolManager &tools = QXToolManager::sharedInstance();
    ASSERT_TRUE(tools.playLocalAudioWithPath(QStringLiteral("/sounds/a.wav")));
    // Setting null stops the current sound, which is the second recorded call.
    tools.setAudioPlayer(nullptr);
    EXPECT_EQ(tools.audioPlayer(), nullptr);
    EXPECT_EQ(player.calls, (QStringList{"play /sounds/a.wav", "stop /sounds/a.wav"}));
    EXPECT_FALSE(tools.playLocalAudioWithPath(QString()));
    EXPECT_EQ(player.calls.size(), 2) << "an empty path asks nothing";
}

// No AudioPlayer service is installed here, so playing fails and no player is kept.
TEST(LoopingSoundWithoutPlayer, PlaysNothing)
{
    EXPECT_FALSE(QXToolManager::sharedInstance().playLocalAudioWithPath(QStringLiteral("/sounds/a.wav")));
    EXPECT_EQ(QXToolManager::sharedInstance().audioPlayer(), nullptr);
}

// --- Country of an IP address ---------------------------------------------

struct ReplyCase {
    const char *body;
    const char *country;
};

class IpCountryReplies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(IpCountryReplies, GiveTheCountryOnlyForASuccessfulReply)
{
    EXPECT_EQ(QXToolManager::countryFromIpReply(GetParam().body), QString::fromUtf8(GetParam().country));
}

// Only a reply whose code is zero, as a number, a string or 0.0, and whose data object holds a
// string country_id yields that country; every other row, including a top-level array, non-JSON
// and empty input, yields an empty text.
INSTANTIATE_TEST_SUITE_P(Table, IpCountryReplies,
                         ::testing::Values(ReplyCase{R"({"code":0,"data":{"country_id":"CN","city":"x"}})", "CN"},
                                           ReplyCase{R"({"code":"0","data":{"country_id":"DE"}})", "DE"},
                                           ReplyCase{R"({"code":0.0,"data":{"country_id":"FR"}})", "FR"},
                                           ReplyCase{R"({"code":1,"data":{"country_id":"CN"}})", ""},
                                           ReplyCase{R"({"code":"abc","data":{"country_id":"CN"}})", ""},
                                           ReplyCase{R"({"code":null,"data":{"country_id":"CN"}})", ""},
                                           ReplyCase{R"({"data":{"country_id":"CN"}})", ""},
                                           ReplyCase{R"({"code":0,"data":"CN"})", ""},
                                           ReplyCase{R"({"code":0,"data":{"country":"CN"}})", ""},
                                           ReplyCase{R"({"code":0,"data":{"country_id":null}})", ""},
                                           ReplyCase{R"([{"code":0}])", ""}, ReplyCase{"not json", ""},
                                           ReplyCase{"", ""}),
                         [](const auto &row) { return rowName(row.index, row.param.body); });

// Points the configured service address at the local HTTP peer, so each test controls the reply
// and can inspect the request.
struct IpCountry : ::testing::Test {
    TestFolders folders;
    HttpPeer peer;
    TextLog log;

    void SetUp() override
    {
        folders.defaults().setValue(QStringLiteral("QX_IpCountryURL_Key"), peer.baseUrl() + QStringLiteral("/ipinfo"));
    }
    // Pumps events for up to 5000 ms until a callback arrives; false means none came.
    bool waitForAnswer()
    {
        return QTest::qWaitFor([this] { return !log.calls.isEmpty(); }, 5000);
    }
};

// The address is sent as an ip query item on a GET to the configured path, and the parsed country
// is handed over.
TEST_F(IpCountry, AsksTheServiceWithTheAddressAndHandsOverTheCountry)
{
    peer.enqueue(HttpPeerAnswer::json(R"({"code":0,"data":{"country_id":"US"}})"));
    QXToolManager::sharedInstance().getCountryWithIP(QStringLiteral("8.8.8.8"), log.callback());
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(log.calls, QStringList{"US"});
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(peer.requests()[0].method, "GET");
    EXPECT_EQ(peer.requests()[0].target, "/ipinfo?ip=8.8.8.8");
}

TEST_F(IpCountry, TheAddressCannotAddQueryItemsAndTheConfiguredQueryIsKept)
{
    folders.defaults().setValue(QStringLiteral("QX_IpCountryURL_Key"),
                                peer.baseUrl() + QStringLiteral("/ipinfo?lang=en"));
    peer.enqueue(HttpPeerAnswer::json(R"({"code":0,"data":{"country_id":"NL"}})"));
    QXToolManager::sharedInstance().getCountryWithIP(QStringLiteral("1.2.3.4&ip=5.6.7.8"), log.callback());
    ASSERT_TRUE(waitForAnswer());
    ASSERT_EQ(peer.requests().size(), 1);
    // The address is percent-encoded as one value, & as %26 and = as %3D, so it cannot add a
    // second ip item, and the configured lang=en stays ahead of it.
    EXPECT_EQ(peer.requests()[0].target, "/ipinfo?lang=en&ip=1.2.3.4%26ip%3D5.6.7.8");
}

TEST_F(IpCountry, AFailedRequestHandsOverAnEmptyText)
{
    // The body would parse as a country, but status 500 makes the answer an empty text.
    peer.enqueue(HttpPeerAnswer::json(R"({"code":0,"data":{"country_id":"US"}})", 500));
    QXToolManager::sharedInstance().getCountryWithIP(QStringLiteral("8.8.8.8"), log.callback());
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(log.calls, QStringList{QString()});
}

// Time comes from the virtual main clock created here; waiting for the request ensures it was sent
// before the clock moves.
TEST_F(IpCountry, ASilentServiceTimesOut)
{
    VirtualMainScheduler main;
    VirtualScheduler &clock = main.clock;
    HttpPeerAnswer silent;
    silent.neverAnswer = true;
    peer.enqueue(silent);
    QXToolManager::sharedInstance().getCountryWithIP(QStringLiteral("8.8.8.8"), log.callback());
    ASSERT_TRUE(peer.waitForRequests(1));
    // One millisecond short of the timeout nothing is answered; the last millisecond delivers an
    // empty text, and a further full timeout adds no second answer.
    clock.advance(QXToolManager::ipCountryTimeoutMs - 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.calls.isEmpty());
    clock.advance(1);
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(log.calls, QStringList{QString()});
    clock.advance(QXToolManager::ipCountryTimeoutMs);
    QCoreApplication::processEvents();
    EXPECT_EQ(log.calls.size(), 1);
}

// A service address that is not HTTP sends no request, yet the empty answer is still posted rather
// than given synchronously.
TEST_F(IpCountry, AServiceAddressThatIsNotHttpAsksNothing)
{
    folders.defaults().setValue(QStringLiteral("QX_IpCountryURL_Key"), QStringLiteral("file:///etc/passwd"));
    QXToolManager::sharedInstance().getCountryWithIP(QStringLiteral("8.8.8.8"), log.callback());
    EXPECT_TRUE(log.calls.isEmpty()) << "answered later, like a request";
    deliverPostedCalls();
    EXPECT_EQ(log.calls, QStringList{QString()});
    EXPECT_TRUE(peer.requests().isEmpty());
}

// With a fresh TestFolders and nothing stored under the service key, ipCountryServiceUrl falls
// back to its built-in default.
TEST(IpCountryService, DefaultsToThePlaceholderHost)
{
    TestFolders folders;
    EXPECT_EQ(QXToolManager::ipCountryServiceUrl(), QStringLiteral("https://ip.quellix.invalid/country"));
}

} // namespace

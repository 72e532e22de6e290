// The whole voice path against real neighbours: a replayed chip-plan-2
// receiver whose voice key is held while it streams ADPCM speech, the
// recognition service on a loopback websocket, a real X server (Xvfb) with a
// text window that pastes from the clipboard like any editor, and the
// loopback hook.
//
// The application side runs in a child process of this test binary (the
// VoiceEndToEndChild test), on the X server's display through Qt's xcb
// platform, so that its clipboard and keystrokes are the real X11 ones; this
// process keeps the offscreen platform and plays the window, the service and
// the hook.
#include "common/RequireInstalled.h"
#include "VoiceTestRig.h"
#include "peers/WebSocketAsrPeer.h"
#include "common/ChildHome.h"

#include "cloud/MouseSettingModel.h"
#include "device/ADPCMCodec.h"
#include "device/HIDDevice.h"
#include "device/QXDeviceLink.h"
#include "device/QXInboundReportDispatcher.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/UserDefaults.h"
#include "peers/HttpPeer.h"
#include "platform/Service.h"
#include "platform/fake/FakeAudioDevices.h"
#include "platform/linux/LinuxKeyboardEvents.h"
#include "platform/linux/LinuxPasteboard.h"
#include "voice/QXLoopbackHook.h"
#include "voice/QXTextDelivery.h"
#include "voice/QXVoiceServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

// Xlib last: it defines None, True and False.
#include "platform/XvfbServer.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <vector>

namespace {

const char kConfigVariable[] = "QX_VOICE_E2E_CONFIG";

// A chip-plan-2 receiver session: the link's start-up exchange, then the
// voice key held (long-press start), the stream with the speech as ADPCM in
// 50-byte chunks, the key released and the stream's end.
QByteArray transcriptWithSpeech(const QByteArray &adpcm)
{
    QByteArray t = R"(# Voice key held over a chip-plan-2 receiver, ADPCM speech, key released.
0 + @ctl vid=3151 pid=22ab page=ff05 usage=0000 version=0120 product="Quellix Receiver" interface=0
0 > @ctl 0d a5 4d 04 69 4c
8 < @ctl 0d 5a 4d 69 00 4c
0 > @ctl 0d a5 4d 04 67 4c
0 =
0 > @ctl 0d a5 4d 04 61 4c
12 < @ctl 0d 5a 4d 61 00 51 58 32 30 32 34 41 30 30 30 31 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 ab 22 51 31 01 00 01 02 38 57 31 2e 30 2e 30 37 4c
0 =
1000 < @ctl 0d 5a 4d 37 00 4c
1000 < @ctl 0d 5a 4d 5a 00 4c
)";
    int sequence = 1;
    for (qsizetype at = 0; at + 50 <= adpcm.size(); at += 50, ++sequence) {
        QByteArray report("\x0d\x5a\x3f\x02", 4);
        report.append(char(sequence & 0xff));
        report.append(char((sequence >> 8) & 0xff));
        report.append(adpcm.mid(at, 50));
        t += "2 < @ctl " + report.toHex(' ') + "\n";
    }
    t += "50 < @ctl 0d 5a 4d 38 00 4c\n";
    t += "20 < @ctl 0d 5a 4d 00 00 4c\n";
    t += "60000 =\n";
    return t;
}

// The voice key's long press runs voice typing.
QVariantList voiceKeyLayout()
{
    const QByteArray json = R"([{"id":"1","key":"voice_key","name":"Voice","childs":[
        {"id":"2","operation":"lk","name":"Hold","childs":[{"id":"3","name":"Voice typing","cmd":"Action_VI","first":"1"}]}]}])";
    return MouseSettingModel::toVariantList(MouseSettingModel::listFromJsonText(json));
}

// A window that pastes the way editors do: on Control+V it asks the
// clipboard's owner for the text as UTF-8 and takes what comes back.
class PastingWindow {
  public:
    explicit PastingWindow(X11TestClient &client) : m_client(client), m_display(client.display())
    {
        m_window = client.createWindow(20, 20, 400, 200, KeyPressMask | PropertyChangeMask, "quellix-e2e-text",
                                       "QuellixE2EText");
        client.focus(m_window);
        m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
        m_utf8 = XInternAtom(m_display, "UTF8_STRING", False);
        m_property = XInternAtom(m_display, "QX_PASTED", False);
    }

    // Handles what the server has sent so far; never blocks.
    void pump()
    {
        while (XPending(m_display) > 0) {
            XEvent e;
            XNextEvent(m_display, &e);
            if (e.type == KeyPress && (e.xkey.state & ControlMask) && XLookupKeysym(&e.xkey, 0) == XK_v) {
                ++pasteChords;
                shiftHeld = shiftHeld || (e.xkey.state & ShiftMask);
                XConvertSelection(m_display, m_clipboard, m_utf8, m_property, m_window, e.xkey.time);
                XFlush(m_display);
            } else if (e.type == SelectionNotify && e.xselection.property != 0) {
                text += readProperty();
            }
        }
    }

    QString text;
    int pasteChords = 0;
    bool shiftHeld = false;

  private:
    QString readProperty()
    {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        XGetWindowProperty(m_display, m_window, m_property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &items,
                           &after, &data);
        const QString pasted = data ? QString::fromUtf8(reinterpret_cast<const char *>(data), int(items)) : QString();
        if (data)
            XFree(data);
        return pasted;
    }

    X11TestClient &m_client;
    Display *m_display;
    Window m_window = 0;
    Atom m_clipboard = 0;
    Atom m_utf8 = 0;
    Atom m_property = 0;
};

// Starts the application's side (the test named by filter) in a child
// process on the X server, with its configuration in a file of dir, its home.
void startChild(QProcess &app, const ChildHome &dir, const XvfbServer &xvfb, QJsonObject config,
                const QString &filter)
{
    const QString path = dir.filePath("config.json");
    config["display"] = QString::fromLatin1(xvfb.displayName());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(config).toJson());
    f.close();
    QProcessEnvironment env = dir.environment();
    env.insert(kConfigVariable, path);
    env.insert("DISPLAY", QString::fromLatin1(xvfb.displayName()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
    ASSERT_TRUE(app.waitForStarted(10000));
}

// The child's configuration; empty when this process is not such a child.
QJsonObject childConfig()
{
    QFile file(qEnvironmentVariable(kConfigVariable));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

#define QX_REQUIRE_XCB()                                                                                               \
    do {                                                                                                               \
        QX_REQUIRE_INSTALLED(                                                                                          \
            QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqxcb.so"),                \
            "Qt's xcb platform is not installed");                                                                     \
    } while (false)

TEST(VoiceEndToEnd, SpokenTextReachesAnX11WindowAndTheHook)
{
    XvfbServer xvfb;
    QX_REQUIRE_XVFB(xvfb);
    QX_REQUIRE_XCB();

    // The speech as the device codes it.
    const QByteArray speech = voiceTestData("hello_world_16k.raw");
    ASSERT_FALSE(speech.isEmpty());
    std::vector<int16_t> samples(size_t(speech.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(speech.constData() + i * 2);
    ADPCMState state{0, 0};
    QByteArray adpcm(qsizetype(samples.size() + 1) / 2, '\0');
    ADPCMEncode(&state, samples.data(), int(samples.size()), reinterpret_cast<uint8_t *>(adpcm.data()));

    const ChildHome dir;
    const QString transcriptPath = dir.filePath("voice-key.hid");
    {
        QFile f(transcriptPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(transcriptWithSpeech(adpcm));
    }

    WebSocketAsrPeer service;
    service.replyAfterFrames(1, WebSocketAsrPeer::reply("MID", "hello"));
    service.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "hello world"));
    HttpPeer hook;
    hook.setDefaultAnswer(HttpPeerAnswer::json(R"({"code":0})"));

    X11TestClient client(xvfb.displayName());
    ASSERT_NE(client.display(), nullptr);
    PastingWindow window(client);

    const QString doneFile = dir.filePath("done");
    QProcess app;
    startChild(
        app, dir, xvfb,
        QJsonObject{
            {"transcript", transcriptPath}, {"asr", service.url()}, {"hookPort", int(hook.port())}, {"done", doneFile}},
        "VoiceEndToEndChild.RunsTheVoicePathOnTheDisplay");
    if (HasFatalFailure())
        return;

    const bool arrived = QTest::qWaitFor(
        [&] {
            window.pump();
            return !window.text.isEmpty() && !hook.requests().isEmpty();
        },
        90000);
    QFile(doneFile).open(QIODevice::WriteOnly);
    const bool exited = app.waitForFinished(30000);
    const QByteArray output = app.readAll();
    ASSERT_TRUE(arrived) << "pasted: " << window.text << "\nchild output:\n" << output;
    EXPECT_TRUE(exited);
    EXPECT_EQ(app.exitCode(), 0) << output;

    // The text window got Control+V and the clipboard held the final text.
    EXPECT_EQ(window.text, "hello world");
    EXPECT_EQ(window.pasteChords, 1);
    EXPECT_FALSE(window.shiftHeld);

    // The hook got the same text.
    const HttpPeerRequest &post = hook.requests().first();
    EXPECT_EQ(post.target, "/api");
    const QJsonObject body = QJsonDocument::fromJson(post.body).object();
    EXPECT_EQ(body["cmd"].toString(), "voicetext");
    EXPECT_EQ(body["data"].toString(), "hello world");

    // The service heard the device's ADPCM from the first frame to the last.
    const QList<QJsonObject> frames = service.frames();
    ASSERT_GE(frames.size(), 2);
    EXPECT_TRUE(frames.first()["start"].toBool());
    EXPECT_TRUE(frames.last()["end"].toBool());
    EXPECT_EQ(frames.first()["format"].toString(), "adpcm");
    QByteArray streamed;
    for (const QJsonObject &frame : frames)
        streamed += QByteArray::fromBase64(frame["content"].toString().toLatin1());
    // Audio that came before the socket was open is not sent (how much that
    // is depends on how fast the machine opens it); the rest goes on in
    // order, byte for byte, up to the device's last frame.
    ASSERT_FALSE(streamed.isEmpty());
    EXPECT_GE(adpcm.indexOf(streamed), 0);
    EXPECT_TRUE(adpcm.endsWith(streamed.right(qMin<qsizetype>(streamed.size(), 64))))
        << "the stream stops before the device's last frame";
}

// The application's side of the test above; runs only as its child.
TEST(VoiceEndToEndChild, RunsTheVoicePathOnTheDisplay)
{
    const QJsonObject config = childConfig();
    if (!config.contains("transcript"))
        GTEST_SKIP() << "runs as the child of VoiceEndToEnd only";

    TestFolders folders;
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setValue(QXDeviceLink::kReplayFileKey, config["transcript"].toString());
    defaults.setValue("QX_AsrServerURL_Key", config["asr"].toString());
    defaults.setValue("QX_HookPort_Key", config["hookPort"].toInt());

    QXUserInfoData::resetSharedInstanceForTesting();
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    info.setCompatibleModeSwitch(false);
    info.setMouseSettingArr(voiceKeyLayout());

    LinuxKeyboardEvents keyboard(config["display"].toString().toLatin1());
    LinuxPasteboard pasteboard;
    FakeAudioDevices audio;
    Service<KeyboardEvents>::install(&keyboard);
    Service<Pasteboard>::install(&pasteboard);
    Service<AudioDevices>::install(&audio);

    HIDDevice &hid = HIDDevice::sharedInstance();
    hid.setInboundReportHandler(&QXInboundReportDispatcher::sharedInstance());
    QXVoiceServices::install();
    hid.startMonitor();

    // Stays up, serving the clipboard, until the test has what it needs.
    const QString done = config["done"].toString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(done); }, 120000));
}

TEST(VoiceEndToEnd, TheClipboardIsServedWhileTheHookKeepsThePostWaiting)
{
    XvfbServer xvfb;
    QX_REQUIRE_XVFB(xvfb);
    QX_REQUIRE_XCB();

    // A hook that takes the post and never answers.
    HttpPeer hook;
    HttpPeerAnswer silent;
    silent.neverAnswer = true;
    hook.setDefaultAnswer(silent);
    X11TestClient client(xvfb.displayName());
    ASSERT_NE(client.display(), nullptr);
    PastingWindow window(client);

    const ChildHome dir;
    const QString doneFile = dir.filePath("done");
    QProcess app;
    startChild(
        app, dir, xvfb,
        QJsonObject{{"deliver", QStringLiteral("今天天气很好")}, {"hookPort", int(hook.port())}, {"done", doneFile}},
        "VoiceEndToEndChild.DeliversATextOnTheDisplay");
    if (HasFatalFailure())
        return;

    // Only once the post is out and waiting does the window ask for the
    // clipboard: the application's event loop must answer it all the same.
    const bool posted = hook.waitForRequests(1, 60000);
    const bool pasted = posted && QTest::qWaitFor(
                                      [&] {
                                          window.pump();
                                          return !window.text.isEmpty();
                                      },
                                      30000);
    QFile(doneFile).open(QIODevice::WriteOnly);
    const bool exited = app.waitForFinished(30000);
    const QByteArray output = app.readAll();
    ASSERT_TRUE(posted) << "child output:\n" << output;
    ASSERT_TRUE(pasted) << "the clipboard was not served\nchild output:\n" << output;
    EXPECT_EQ(window.text, "今天天气很好");
    EXPECT_EQ(window.pasteChords, 1);
    EXPECT_EQ(QJsonDocument::fromJson(hook.requests()[0].body).object()["data"].toString(), "今天天气很好");
    EXPECT_TRUE(exited) << "a post still waiting does not hold up the exit";
    EXPECT_EQ(app.exitCode(), 0) << output;
}

// The application's side of the test above: one delivered text, whose hook
// post waits for ever (its clock stands still); runs only as its child.
TEST(VoiceEndToEndChild, DeliversATextOnTheDisplay)
{
    const QJsonObject config = childConfig();
    if (!config.contains("deliver"))
        GTEST_SKIP() << "runs as the child of VoiceEndToEnd only";

    TestFolders folders;
    UserDefaults::standard().setValue("QX_HookPort_Key", config["hookPort"].toInt());
    QXUserInfoData info;
    info.setCompatibleModeSwitch(false);
    LinuxKeyboardEvents keyboard(config["display"].toString().toLatin1());
    LinuxPasteboard pasteboard;
    Service<KeyboardEvents>::install(&keyboard);
    QXLoopbackHook hook([] { return qint64(0); });
    QXTextDelivery::Collaborators c;
    c.info = &info;
    c.pasteboard = &pasteboard;
    c.hook = &hook;
    QXTextDelivery delivery(c);
    delivery.copyAndPasteResult(config["deliver"].toString());

    const QString done = config["done"].toString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(done); }, 120000));
    EXPECT_EQ(hook.postsInFlight(), 1) << "the post was still waiting";
    Service<KeyboardEvents>::install(nullptr);
}

} // namespace

// The real clipboard store against another X11 client's clipboard: what that
// client offered (an image and a file list) is put back format for format.
//
// Qt chooses its platform once per process and the test binary runs
// offscreen, so the store works in a child process of this binary that talks
// to the private X server; this process plays the other application.

#include "app/QXQtClipboardStore.h"
#include "common/ChildHome.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QThread>

// Xlib's macros clash with Qt's names: after every Qt header.
#include "X11ClipboardPeer.h"

#include <thread>

#include <unistd.h>

// Readable failures: the type and the size and start of the bytes.
static void PrintTo(const QXClipboardStore::Format &format, std::ostream *os)
{
    *os << format.mimeType.toStdString() << " (" << format.data.size()
        << " bytes: " << format.data.left(16).toHex(' ').toStdString() << ")";
}

namespace {

const char kChildVariable[] = "QX_CLIPBOARD_STORE_CHILD";
const char kRestoredMark[] = "QX-CLIPBOARD-RESTORED";
// What Qt's X11 clipboard offers with every text/uri-list it holds.
const QStringList kFileListCompanions{QStringLiteral("text/x-moz-url"), QStringLiteral("text/plain")};

// What the other application copied: a small picture and two files.
QXClipboardStore::Snapshot copiedByTheOtherApplication()
{
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 * x, 60 * y, 200));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {{QStringLiteral("image/png"), png},
            {QStringLiteral("text/uri-list"), "file:///home/user/report.pdf\r\nfile:///home/user/photo%201.jpg\r\n"}};
}

// Another application on the test server: owns the CLIPBOARD with the given
// formats and answers for them until some other client takes it; afterwards
// it reads the clipboard like any paste target.
class OtherApplication {
  public:
    OtherApplication(const QByteArray &displayName, const QXClipboardStore::Snapshot &copied)
    {
        m_display = XOpenDisplay(displayName.constData());
        if (!m_display)
            return;
        m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
        m_targets = XInternAtom(m_display, "TARGETS", False);
        m_property = XInternAtom(m_display, "QX_TEST_PASTE", False);
        for (const QXClipboardStore::Format &format : copied)
            m_offers.append({atom(format.mimeType), format.data});
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(m_display, m_clipboard, m_window, CurrentTime);
        XSync(m_display, False);
        m_owned = XGetSelectionOwner(m_display, m_clipboard) == m_window;
        m_thread = std::thread([this] {
            X11ClipboardPeer::serveUntil(m_display, m_stop, [this](const XEvent &e) {
                if (e.type == SelectionRequest)
                    X11ClipboardPeer::answer(m_display, e.xselectionrequest, m_targets, m_offers);
                else if (e.type == SelectionClear)
                    m_lost = true;
            });
        });
    }
    ~OtherApplication()
    {
        stopServing();
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ownedTheClipboard() const { return m_owned; }
    bool lostTheClipboard() const { return m_lost; }
    bool ownsTheClipboardNow() { return XGetSelectionOwner(m_display, m_clipboard) == m_window; }

    // Ends the answering thread; the display is this thread's afterwards.
    void stopServing()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    // The MIME types the clipboard's owner offers now, in its order.
    QStringList offeredTypes()
    {
        QStringList types;
        const std::optional<QByteArray> reply = paste(m_targets);
        if (!reply)
            return types;
        const auto *atoms = reinterpret_cast<const Atom *>(reply->constData());
        for (qsizetype i = 0; i < reply->size() / qsizetype(sizeof(Atom)); ++i) {
            char *name = XGetAtomName(m_display, atoms[i]);
            if (name && strchr(name, '/'))
                types << QString::fromLatin1(name);
            XFree(name);
        }
        return types;
    }
    // The bytes the owner gives for a type; nothing when it refuses.
    std::optional<QByteArray> read(const QString &type) { return paste(atom(type)); }

  private:
    Atom atom(const QString &name) { return XInternAtom(m_display, name.toLatin1().constData(), False); }
    std::optional<QByteArray> paste(Atom target)
    {
        return X11ClipboardPeer::paste(m_display, m_window, m_clipboard, target, m_property);
    }

    QList<X11ClipboardPeer::Offer> m_offers;
    Display *m_display = nullptr;
    Window m_window = 0;
    Atom m_clipboard = 0, m_targets = 0, m_property = 0;
    bool m_owned = false;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_lost{false};
};

} // namespace

TEST(QtClipboardStoreXvfbTest, PutsBackAnotherApplicationsImageAndFileListByteForByte)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    const QXClipboardStore::Snapshot original = copiedByTheOtherApplication();
    OtherApplication other(server.displayName(), original);
    ASSERT_TRUE(other.ownedTheClipboard());

    const ChildHome home;
    QProcess store;
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.displayName()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    store.setProcessEnvironment(env);
    store.setProcessChannelMode(QProcess::MergedChannels);
    store.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=QtClipboardStoreXvfbChild.*"});
    ASSERT_TRUE(store.waitForStarted(10000));
    QByteArray output;
    const QDeadlineTimer deadline(30000);
    while (!output.contains(kRestoredMark) && store.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        store.waitForReadyRead(100);
        output += store.readAll();
    }
    ASSERT_TRUE(output.contains(kRestoredMark)) << output.constData();

    // The store replaced the clipboard and then put the snapshot back: the
    // clipboard is the child's now, with the other application's formats.
    // The other application's thread sees the selection clear on its next
    // poll, which may come after the child's mark on a busy machine.
    const QDeadlineTimer lostBy(10000);
    while (!other.lostTheClipboard() && !lostBy.hasExpired())
        QThread::msleep(10);
    other.stopServing();
    EXPECT_TRUE(other.lostTheClipboard());
    EXPECT_FALSE(other.ownsTheClipboardNow());
    QStringList originalTypes;
    for (const QXClipboardStore::Format &format : original)
        originalTypes << format.mimeType;
    const QStringList offered = other.offeredTypes();
    EXPECT_EQ(offered.mid(0, originalTypes.size()), originalTypes) << "the owner's formats, in its order";
    for (const QXClipboardStore::Format &format : original) {
        SCOPED_TRACE(format.mimeType.toStdString());
        EXPECT_EQ(other.read(format.mimeType), std::optional<QByteArray>(format.data));
    }
    // Beyond them Qt offers only its usual companions of a file list, filled
    // from that list: no image type that has nothing behind it.
    for (const QString &type : offered.mid(originalTypes.size())) {
        SCOPED_TRACE(type.toStdString());
        EXPECT_TRUE(kFileListCompanions.contains(type));
        const std::optional<QByteArray> bytes = other.read(type);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_FALSE(bytes->isEmpty());
    }

    store.closeWriteChannel();
    ASSERT_TRUE(store.waitForFinished(10000));
    output += store.readAll();
    EXPECT_EQ(store.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}

// The store's side of the test above, in a process on the test server.
TEST(QtClipboardStoreXvfbChild, SnapshotsReplacesAndRestoresTheClipboard)
{
    if (qEnvironmentVariableIsEmpty(kChildVariable))
        GTEST_SKIP() << "runs as the child of QtClipboardStoreXvfbTest only";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QXQtClipboardStore store;
    const QXClipboardStore::Snapshot snapshot = store.snapshot();
    EXPECT_EQ(snapshot, copiedByTheOtherApplication()) << "only what the owner offered, in its order";

    // The copy of a selection takes the clipboard's place for a moment.
    store.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("selected words"));
    EXPECT_EQ(store.string(), QStringLiteral("selected words"));

    ASSERT_TRUE(store.restore(snapshot));
    printf("%s\n", kRestoredMark);
    fflush(stdout);
    // Own the clipboard, answering its readers, until the test is done with it.
    const QDeadlineTimer deadline(30000);
    bool done = false;
    while (!done && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        pollfd in{STDIN_FILENO, POLLIN, 0};
        char c = 0;
        done = poll(&in, 1, 20) > 0 && read(STDIN_FILENO, &c, 1) <= 0;
    }
    EXPECT_TRUE(done) << "the test never finished reading";
}

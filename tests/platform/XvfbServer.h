#pragma once

#include "common/RequireInstalled.h"

// GoogleTest names a type None, which Xlib defines as a macro: gtest first.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <optional>

#include <poll.h>

// A private X server for one test: Xvfb on a display number it picks itself
// (the first free one), killed when the object goes away. It listens on the
// abstract socket alone, so it makes no socket file in /tmp (nor the
// /tmp/.X11-unix folder where there is none); its lock file there goes with
// it. Tests open their own connections to it by name; the process-wide Qt
// platform stays as it is.
class XvfbServer {
public:
    XvfbServer()
    {
        const QString binary = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (binary.isEmpty())
            return;
        m_found = true;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -displayfd 1: once it listens, it writes its display number to
        // its standard output.
        m_process.start(binary, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                 QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp"), QStringLiteral("-nolisten"), QStringLiteral("unix")});
        if (!m_process.waitForStarted(5000))
            return;
        const QDeadlineTimer deadline(30000);
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running && !deadline.hasExpired())
            m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        bool ok = false;
        const int number = m_process.readLine().trimmed().toInt(&ok);
        if (ok)
            m_name = ":" + QByteArray::number(number);
        else
            stop();
    }
    ~XvfbServer() { stop(); }
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    bool binaryFound() const { return m_found; }
    bool running() const { return !m_name.isEmpty(); }
    // ":<n>", for XOpenDisplay.
    QByteArray displayName() const { return m_name; }

private:
    // Asked to end, the server removes its lock file.
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QProcess m_process;
    QByteArray m_name;
    bool m_found = false;
};

// Ends the test when Xvfb is not installed (common/RequireInstalled.h), fails
// it when Xvfb is there but would not start.
#define QX_REQUIRE_XVFB(server)                                                                                        \
    do {                                                                                                               \
        QX_REQUIRE_INSTALLED((server).binaryFound(), "Xvfb is not installed");                                         \
        ASSERT_TRUE((server).running()) << "Xvfb did not start";                                                       \
    } while (0)

// The test's own client of the server: makes windows, moves the focus and
// reads what its windows were sent.
class X11TestClient {
public:
    explicit X11TestClient(const QByteArray &displayName) : m_display(XOpenDisplay(displayName.constData())) {}
    ~X11TestClient()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    X11TestClient(const X11TestClient &) = delete;
    X11TestClient &operator=(const X11TestClient &) = delete;

    Display *display() const { return m_display; }

    // A mapped top-level window listening for eventMask; WM_CLASS set when
    // names are given.
    Window createWindow(int x, int y, unsigned width, unsigned height, long eventMask, const char *instanceName = nullptr,
                        const char *className = nullptr)
    {
        const Window w = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), x, y, width, height, 0, 0, 0);
        if (instanceName) {
            XClassHint hint{const_cast<char *>(instanceName), const_cast<char *>(className)};
            XSetClassHint(m_display, w, &hint);
        }
        XSelectInput(m_display, w, eventMask | StructureNotifyMask);
        XMapWindow(m_display, w);
        XSync(m_display, False);
        while (auto e = nextEvent(5000)) {
            if (e->type == MapNotify && e->xmap.window == w)
                break;
        }
        return w;
    }

    void focus(Window w)
    {
        XSetInputFocus(m_display, w, RevertToParent, CurrentTime);
        XSync(m_display, False);
    }

    // The next event sent to this client, waiting at most timeoutMs.
    std::optional<XEvent> nextEvent(int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            if (XPending(m_display) > 0) {
                XEvent e;
                XNextEvent(m_display, &e);
                return e;
            }
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            const int left = int(deadline.remainingTime());
            if (left <= 0 || poll(&fd, 1, left) <= 0)
                return std::nullopt;
        }
    }

    // Whether the server thinks any key is down.
    bool anyKeyDown()
    {
        char keys[32] = {};
        XQueryKeymap(m_display, keys);
        return std::any_of(std::begin(keys), std::end(keys), [](char c) { return c != 0; });
    }

private:
    Display *m_display;
};

// A property of a window as the server holds it, in bytes (32-bit items come
// as longs, as Xlib hands them out), or empty when it has none of that type.
inline QByteArray windowProperty(Display *display, Window w, const char *name, Atom type)
{
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    QByteArray value;
    if (XGetWindowProperty(display, w, XInternAtom(display, name, False), 0, 1024, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        data) {
        value = QByteArray(reinterpret_cast<const char *>(data), int(count * (format == 32 ? sizeof(long) : 1)));
    }
    if (data)
        XFree(data);
    return value;
}

#include "platform/linux/X11GlobalEventSource.h"

#include "mmkit/MainThread.h"
#include "platform/linux/X11ErrorTrap.h"

#include <QGuiApplication>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Windows can nest deeply in odd clients; the chain is only needed to find
// the application's own top-level window.
constexpr int kMaxWindowDepth = 16;

Qt::KeyboardModifiers modifiersOf(unsigned int state)
{
    Qt::KeyboardModifiers m;
    if (state & ShiftMask)
        m |= Qt::ShiftModifier;
    if (state & ControlMask)
        m |= Qt::ControlModifier;
    if (state & Mod1Mask)
        m |= Qt::AltModifier;
    if (state & Mod4Mask)
        m |= Qt::MetaModifier;
    return m;
}

// X numbers the middle button 2 and the right 3; monitors count left,
// right, middle, then the further buttons after the four wheel "buttons".
int buttonNumberOf(int xButton)
{
    switch (xButton) {
    case Button1:
        return 0;
    case Button3:
        return 1;
    case Button2:
        return 2;
    default:
        return xButton >= 8 ? xButton - 5 : -1;
    }
}

bool isWheelButton(int xButton)
{
    return xButton >= 4 && xButton <= 7;
}

} // namespace

struct X11GlobalEventSource::Reader {
    using Post = std::function<void(MMEvent, QList<quint64>)>;

    Display *display = nullptr;
    int xiOpcode = 0;
    int wakeFds[2] = {-1, -1};
    std::thread thread;
    std::atomic<quint64> wantedMask{0};
    Post post;
    quint32 heldButtons = 0; // bit n: X button n is down; reader thread only

    ~Reader()
    {
        stop();
        if (display) {
            X11ErrorTrap::release(display);
            XCloseDisplay(display);
        }
        for (int fd : wakeFds) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    bool open(const QByteArray &name)
    {
        display = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
        if (!display)
            return false;
        X11ErrorTrap::adopt(display);
        int event = 0;
        int error = 0;
        int major = 2;
        int minor = 1; // raw events reach the root whatever grabs are active
        if (!XQueryExtension(display, "XInputExtension", &xiOpcode, &event, &error) ||
            XIQueryVersion(display, &major, &minor) != Success) {
            X11ErrorTrap::release(display);
            XCloseDisplay(display);
            display = nullptr;
            return false;
        }
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
        XISetMask(bits, XI_RawMotion);
        XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
        XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
        // A round trip: the server has taken the selection before the
        // constructor returns, so no event after it is missed.
        XSync(display, False);
        return pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) == 0;
    }

    void start()
    {
        if (display && !thread.joinable())
            thread = std::thread([this] { run(); });
    }

    void stop()
    {
        if (!thread.joinable())
            return;
        const char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeFds[1], &byte, 1);
        thread.join();
    }

    void run()
    {
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakeFds[0], POLLIN, 0}};
        for (;;) {
            while (XPending(display) > 0) {
                XEvent ev;
                XNextEvent(display, &ev);
                XGenericEventCookie *cookie = &ev.xcookie;
                if (cookie->type != GenericEvent || cookie->extension != xiOpcode ||
                    !XGetEventData(display, cookie))
                    continue;
                handle(cookie->evtype, static_cast<const XIRawEvent *>(cookie->data));
                XFreeEventData(display, cookie);
            }
            if (poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents != 0 || (fds[0].revents & (POLLERR | POLLHUP)))
                return;
        }
    }

    int typeOf(int evtype, int button) const
    {
        if (evtype == XI_RawMotion) {
            if (heldButtons & (1u << Button1))
                return MMEventTypeLeftMouseDragged;
            if (heldButtons & (1u << Button3))
                return MMEventTypeRightMouseDragged;
            if (heldButtons != 0)
                return MMEventTypeOtherMouseDragged;
            return MMEventTypeMouseMoved;
        }
        const bool down = evtype == XI_RawButtonPress;
        if (isWheelButton(button))
            return down ? MMEventTypeScrollWheel : 0;
        if (button == Button1)
            return down ? MMEventTypeLeftMouseDown : MMEventTypeLeftMouseUp;
        if (button == Button3)
            return down ? MMEventTypeRightMouseDown : MMEventTypeRightMouseUp;
        return down ? MMEventTypeOtherMouseDown : MMEventTypeOtherMouseUp;
    }

    void handle(int evtype, const XIRawEvent *raw)
    {
        const int button = evtype == XI_RawMotion ? 0 : raw->detail;
        MMEvent event;
        event.type = typeOf(evtype, button);
        if (evtype != XI_RawMotion && !isWheelButton(button) && button > 0 && button < 32) {
            if (evtype == XI_RawButtonPress)
                heldButtons |= 1u << button;
            else
                heldButtons &= ~(1u << button);
        }
        if (event.type == 0 || !(wantedMask.load() & MMEventMaskForType(event.type)))
            return;
        if (event.type == MMEventTypeScrollWheel) {
            event.scrollingDelta = QPointF(button == 6 ? -1 : button == 7 ? 1 : 0, button == 4 ? 1 : button == 5 ? -1 : 0);
        } else if (evtype != XI_RawMotion) {
            event.buttonNumber = buttonNumberOf(button);
            event.clickCount = 1;
        }

        Window root = DefaultRootWindow(display);
        Window rootReturn = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int winX = 0;
        int winY = 0;
        unsigned int state = 0;
        if (!XQueryPointer(display, root, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &state))
            return; // the pointer is on another screen of this display
        event.screenLocation = QPointF(rootX, rootY);
        event.modifierFlags = modifiersOf(state);
        QList<quint64> windows;
        for (int depth = 0; child != None && depth < kMaxWindowDepth; ++depth) {
            windows.append(child);
            Window next = None;
            if (!XQueryPointer(display, child, &rootReturn, &next, &rootX, &rootY, &winX, &winY, &state))
                break;
            child = next;
        }
        post(event, windows);
    }
};

X11GlobalEventSource::X11GlobalEventSource(QByteArray displayName, OwnWindowTest isOwnWindow)
    : m_isOwnWindow(isOwnWindow ? std::move(isOwnWindow) : OwnWindowTest(&X11GlobalEventSource::isQtWindow)),
      m_reader(std::make_shared<Reader>()), m_alive(std::make_shared<X11GlobalEventSource *>(this))
{
    if (!m_reader->open(displayName)) {
        m_reader.reset();
        return;
    }
    std::weak_ptr<X11GlobalEventSource *> alive = m_alive;
    m_reader->post = [alive](MMEvent event, QList<quint64> windows) {
        MainThread::post([alive, event = std::move(event), windows = std::move(windows)] {
            if (auto self = alive.lock())
                (*self)->deliver(event, windows);
        });
    };
}

X11GlobalEventSource::~X11GlobalEventSource()
{
    m_alive.reset();
    m_reader.reset(); // joins the reader thread before the display closes
}

bool X11GlobalEventSource::isAvailable() const
{
    return m_reader != nullptr;
}

void X11GlobalEventSource::monitorsChanged()
{
    if (!m_reader)
        return;
    m_reader->wantedMask = combinedMask();
    if (monitorCount() > 0)
        m_reader->start();
}

bool X11GlobalEventSource::isQtWindow(const QList<quint64> &windowsUnderPointer)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (QWindow *w : windows) {
        // winId() would create a native window; only look at existing ones.
        if (w->handle() != nullptr && w->isVisible() && windowsUnderPointer.contains(quint64(w->winId())))
            return true;
    }
    return false;
}

void X11GlobalEventSource::deliver(MMEvent event, const QList<quint64> &windowsUnderPointer)
{
    if (m_isOwnWindow(windowsUnderPointer))
        return;
    // The server counts device pixels; the application's coordinates are
    // device-independent.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    event.screenLocation /= ratio;
    event.locationInWindow = event.screenLocation;
    dispatch(event);
}

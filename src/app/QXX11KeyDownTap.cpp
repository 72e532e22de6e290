#include "app/QXX11KeyDownTap.h"

#include "mmkit/MainThread.h"
#include "platform/linux/X11ErrorTrap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <atomic>
#include <cerrno>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

struct QXX11KeyDownTap::Reader {
    Display *display = nullptr;
    int xiOpcode = 0;
    int wakeFds[2] = {-1, -1};
    std::thread thread;
    Callback callback;
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
    std::set<KeySym> held; // modifier keys down; reader thread only

    ~Reader()
    {
        *alive = false;
        if (thread.joinable()) {
            const char byte = 1;
            [[maybe_unused]] ssize_t n = ::write(wakeFds[1], &byte, 1);
            thread.join();
        }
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
        int minor = 1;
        if (!XQueryExtension(display, "XInputExtension", &xiOpcode, &event, &error) ||
            XIQueryVersion(display, &major, &minor) != Success)
            return false;
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
        XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
        XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
        XSync(display, False);
        return pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) == 0;
    }

    static bool isModifier(KeySym sym)
    {
        switch (sym) {
        case XK_Shift_L:
        case XK_Shift_R:
        case XK_Control_L:
        case XK_Control_R:
        case XK_Alt_L:
        case XK_Alt_R:
        case XK_Meta_L:
        case XK_Meta_R:
        case XK_Super_L:
        case XK_Super_R:
        case XK_ISO_Level3_Shift:
            return true;
        default:
            return false;
        }
    }

    quint64 flags() const
    {
        quint64 f = 0x100;
        if (held.count(XK_Shift_L) || held.count(XK_Shift_R))
            f |= 0x20000;
        const bool left = held.count(XK_Control_L) != 0;
        if (left || held.count(XK_Control_R))
            f |= 0x40000;
        if (left)
            f |= 0x1;
        if (held.count(XK_Alt_L) || held.count(XK_Alt_R) || held.count(XK_Meta_L) || held.count(XK_Meta_R) ||
            held.count(XK_ISO_Level3_Shift))
            f |= 0x80000;
        if (held.count(XK_Super_L) || held.count(XK_Super_R))
            f |= 0x100000;
        return f;
    }

    void handle(int evtype, const XIRawEvent *raw)
    {
        const KeySym sym = XkbKeycodeToKeysym(display, KeyCode(raw->detail), 0, 0);
        if (isModifier(sym)) {
            if (evtype == XI_RawKeyPress)
                held.insert(sym);
            else
                held.erase(sym);
            return;
        }
        if (evtype != XI_RawKeyPress)
            return;
        const quint64 f = flags();
        MainThread::post([alive = alive, cb = callback, f] {
            if (*alive && cb)
                cb(f);
        });
    }

    void run()
    {
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakeFds[0], POLLIN, 0}};
        for (;;) {
            while (XPending(display) > 0) {
                XEvent ev;
                XNextEvent(display, &ev);
                XGenericEventCookie *cookie = &ev.xcookie;
                if (cookie->type != GenericEvent || cookie->extension != xiOpcode || !XGetEventData(display, cookie))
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
};

QXX11KeyDownTap::QXX11KeyDownTap(QByteArray displayName) : m_displayName(std::move(displayName)) {}

QXX11KeyDownTap::~QXX11KeyDownTap() = default;

bool QXX11KeyDownTap::create(Callback callback)
{
    if (m_reader)
        return false;
    auto reader = std::make_shared<Reader>();
    if (!reader->open(m_displayName))
        return false;
    reader->callback = std::move(callback);
    Reader *raw = reader.get();
    reader->thread = std::thread([raw] { raw->run(); });
    m_reader = std::move(reader);
    return true;
}

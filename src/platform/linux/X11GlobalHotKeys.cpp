#include "platform/linux/X11GlobalHotKeys.h"

#include <QSocketNotifier>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <unordered_map>

namespace {

// macOS virtual key codes of the keys a shortcut may use.
const std::unordered_map<quint16, unsigned long> &macKeyTable()
{
    static const std::unordered_map<quint16, unsigned long> table = {
        {0, XK_a}, {1, XK_s}, {2, XK_d}, {3, XK_f}, {4, XK_h}, {5, XK_g}, {6, XK_z}, {7, XK_x},
        {8, XK_c}, {9, XK_v}, {11, XK_b}, {12, XK_q}, {13, XK_w}, {14, XK_e}, {15, XK_r}, {16, XK_y},
        {17, XK_t}, {18, XK_1}, {19, XK_2}, {20, XK_3}, {21, XK_4}, {22, XK_6}, {23, XK_5}, {24, XK_equal},
        {25, XK_9}, {26, XK_7}, {27, XK_minus}, {28, XK_8}, {29, XK_0}, {30, XK_bracketright}, {31, XK_o},
        {32, XK_u}, {33, XK_bracketleft}, {34, XK_i}, {35, XK_p}, {36, XK_Return}, {37, XK_l}, {38, XK_j},
        {39, XK_apostrophe}, {40, XK_k}, {41, XK_semicolon}, {42, XK_backslash}, {43, XK_comma}, {44, XK_slash},
        {45, XK_n}, {46, XK_m}, {47, XK_period}, {48, XK_Tab}, {49, XK_space}, {50, XK_grave},
        {51, XK_BackSpace}, {53, XK_Escape}, {96, XK_F5}, {97, XK_F6}, {98, XK_F7}, {99, XK_F3},
        {100, XK_F8}, {101, XK_F9}, {103, XK_F11}, {109, XK_F10}, {111, XK_F12}, {118, XK_F4},
        {120, XK_F2}, {122, XK_F1}, {123, XK_Left}, {124, XK_Right}, {125, XK_Down}, {126, XK_Up},
    };
    return table;
}

unsigned int xModifiers(quint64 flags)
{
    unsigned int mods = 0;
    if (flags & GlobalHotKeys::kShiftFlag)
        mods |= ShiftMask;
    if (flags & GlobalHotKeys::kControlFlag)
        mods |= ControlMask;
    if (flags & GlobalHotKeys::kOptionFlag)
        mods |= Mod1Mask;
    if (flags & GlobalHotKeys::kCommandFlag)
        mods |= Mod4Mask;
    return mods;
}

// Lock states a grab must ignore: none, Caps Lock, Num Lock, both.
constexpr unsigned int kLockVariants[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};
constexpr unsigned int kRelevantMask = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;

bool g_grabFailed = false;
int recordGrabError(Display *, XErrorEvent *event)
{
    if (event->error_code == BadAccess)
        g_grabFailed = true;
    return 0;
}

} // namespace

unsigned long X11GlobalHotKeys::keysymForMacKeyCode(quint16 macKeyCode)
{
    auto it = macKeyTable().find(macKeyCode);
    return it == macKeyTable().end() ? 0 : it->second;
}

X11GlobalHotKeys::X11GlobalHotKeys(const QByteArray &displayName)
{
    m_display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!m_display)
        return;
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read);
    QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] { drain(); });
}

X11GlobalHotKeys::~X11GlobalHotKeys()
{
    delete m_notifier;
    if (m_display) {
        for (const Grab &g : std::as_const(m_grabs))
            setGrab(g, false);
        XCloseDisplay(m_display);
    }
}

void X11GlobalHotKeys::setGrab(const Grab &grab, bool on)
{
    const Window root = DefaultRootWindow(m_display);
    for (unsigned int lock : kLockVariants) {
        if (on)
            XGrabKey(m_display, grab.keycode, grab.modifiers | lock, root, False, GrabModeAsync, GrabModeAsync);
        else
            XUngrabKey(m_display, grab.keycode, grab.modifiers | lock, root);
    }
}

GlobalHotKeys::GrabId X11GlobalHotKeys::grab(quint16 macKeyCode, quint64 macModifierFlags, Handler onPress)
{
    if (!m_display)
        return 0;
    const unsigned long keysym = keysymForMacKeyCode(macKeyCode);
    if (keysym == 0)
        return 0;
    const int keycode = XKeysymToKeycode(m_display, keysym);
    if (keycode == 0)
        return 0;
    Grab g{keycode, xModifiers(macModifierFlags), std::move(onPress)};

    // Another client holding the chord answers BadAccess; catch it here rather
    // than let Xlib's default handler end the process.
    XSync(m_display, False);
    g_grabFailed = false;
    XErrorHandler previous = XSetErrorHandler(recordGrabError);
    setGrab(g, true);
    XSync(m_display, False);
    XSetErrorHandler(previous);
    if (g_grabFailed) {
        setGrab(g, false);
        XFlush(m_display);
        return 0;
    }
    const GrabId id = m_next++;
    m_grabs.insert(id, std::move(g));
    // Events may already sit in Xlib's queue, where the socket notifier cannot see them.
    QTimer::singleShot(0, m_notifier, [this] { drain(); });
    return id;
}

void X11GlobalHotKeys::ungrab(GrabId id)
{
    auto it = m_grabs.find(id);
    if (it == m_grabs.end() || !m_display)
        return;
    const Grab g = *it;
    m_grabs.erase(it);
    // Another grab of the same chord keeps the server-side grab.
    for (const Grab &other : std::as_const(m_grabs)) {
        if (other.keycode == g.keycode && other.modifiers == g.modifiers)
            return;
    }
    setGrab(g, false);
    XFlush(m_display);
}

void X11GlobalHotKeys::drain()
{
    while (m_display && XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type != KeyPress)
            continue;
        const int keycode = int(event.xkey.keycode);
        const unsigned int mods = event.xkey.state & kRelevantMask;
        Handler handler;
        for (const Grab &g : std::as_const(m_grabs)) {
            if (g.keycode == keycode && g.modifiers == mods) {
                handler = g.handler;
                break;
            }
        }
        if (handler)
            handler();
    }
}

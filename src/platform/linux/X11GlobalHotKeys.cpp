#include "platform/linux/X11GlobalHotKeys.h"

#include "platform/linux/MacKeyTable.h"
#include "platform/linux/X11ErrorTrap.h"

#include <QSocketNotifier>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/keysym.h>


namespace {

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


} // namespace

X11GlobalHotKeys::X11GlobalHotKeys(const QByteArray &displayName)
{
    m_display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!m_display)
        return;
    X11ErrorTrap::adopt(m_display);
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read);
    QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] { drain(); });
}

X11GlobalHotKeys::~X11GlobalHotKeys()
{
    delete m_notifier;
    if (m_display) {
        for (const Grab &g : std::as_const(m_grabs))
            setGrab(g, false);
        XSync(m_display, False);
        X11ErrorTrap::release(m_display);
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
    const std::optional<quint32> keysym = MacKeyTable::keysymForKeyCode(macKeyCode);
    if (!keysym)
        return 0;
    const int keycode = XKeysymToKeycode(m_display, *keysym);
    if (keycode == 0)
        return 0;
    Grab g{keycode, xModifiers(macModifierFlags), std::move(onPress)};

    // Another client holding the chord answers with an error, which the
    // trap counts instead of letting Xlib end the process.
    XSync(m_display, False);
    const int errorsBefore = X11ErrorTrap::errorCount(m_display);
    setGrab(g, true);
    XSync(m_display, False);
    if (X11ErrorTrap::errorCount(m_display) != errorsBefore) {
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

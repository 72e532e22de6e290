#include "platform/linux/LinuxKeyboardEvents.h"

#include "platform/linux/MacKeyTable.h"
#include "platform/linux/X11ErrorTrap.h"

#include <QList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// The focus may sit on a child of the client window; WM_CLASS is on the
// client. Looks upwards from w for the first window that carries it.
QStringList classOfWindowOrAncestor(Display *dpy, Window w)
{
    const Window root = DefaultRootWindow(dpy);
    for (int depth = 0; w != None && w != root && depth < 16; ++depth) {
        XClassHint hint{};
        if (XGetClassHint(dpy, w, &hint)) {
            QStringList result{QString::fromLocal8Bit(hint.res_name ? hint.res_name : ""),
                               QString::fromLocal8Bit(hint.res_class ? hint.res_class : "")};
            XFree(hint.res_name);
            XFree(hint.res_class);
            return result;
        }
        Window rootReturn = None;
        Window parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(dpy, w, &rootReturn, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        w = parent;
    }
    return {};
}

// The window managers' own idea of the active window, for when the focus is
// "pointer root" or none.
Window activeWindow(Display *dpy)
{
    const Atom property = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", True);
    if (property == None)
        return None;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    Window result = None;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32 && count == 1)
        result = *reinterpret_cast<Window *>(data);
    if (data)
        XFree(data);
    return result;
}

} // namespace

LinuxKeyboardEvents::LinuxKeyboardEvents(QByteArray displayName) : m_displayName(std::move(displayName)) {}

LinuxKeyboardEvents::~LinuxKeyboardEvents()
{
    if (m_display) {
        X11ErrorTrap::release(m_display);
        XCloseDisplay(m_display);
    }
}

Display *LinuxKeyboardEvents::display()
{
    if (m_triedOpen)
        return m_display;
    m_triedOpen = true;
    m_display = XOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (m_display && !XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
    if (m_display)
        X11ErrorTrap::adopt(m_display);
    return m_display;
}

bool LinuxKeyboardEvents::isAvailable()
{
    return display() != nullptr;
}

bool LinuxKeyboardEvents::postKey(quint16 macKeyCode, quint64 macFlags)
{
    Display *dpy = display();
    const std::optional<quint32> keysym = MacKeyTable::keysymForKeyCode(macKeyCode);
    if (!dpy || !keysym)
        return false;
    const KeyCode key = XKeysymToKeycode(dpy, *keysym);
    if (key == 0)
        return false;
    // Resolve everything before the first key goes down, so that a failure
    // never leaves a modifier held.
    QList<KeyCode> modifiers;
    for (quint32 modifierKeysym : MacKeyTable::modifierKeysymsForFlags(macFlags)) {
        const KeyCode code = XKeysymToKeycode(dpy, modifierKeysym);
        if (code == 0)
            return false;
        modifiers.append(code);
    }
    for (KeyCode code : std::as_const(modifiers))
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, key, True, CurrentTime);
    XTestFakeKeyEvent(dpy, key, False, CurrentTime);
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
        XTestFakeKeyEvent(dpy, *it, False, CurrentTime);
    XSync(dpy, False);
    return true;
}

QStringList LinuxKeyboardEvents::focusedWindowClass()
{
    Display *dpy = display();
    if (!dpy)
        return {};
    Window focus = None;
    int revert = 0;
    XGetInputFocus(dpy, &focus, &revert);
    if (focus == None || focus == PointerRoot)
        focus = activeWindow(dpy);
    return classOfWindowOrAncestor(dpy, focus);
}

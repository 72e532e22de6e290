#include "platform/linux/X11ShowDesktop.h"

#include <QLoggingCategory>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Q_LOGGING_CATEGORY(lcDesktop, "quellix.desktop")

// The 32-bit items of a root-window property of the given type; empty when absent.
QList<unsigned long> rootProperty(Display *dpy, Atom property, Atom type)
{
    QList<unsigned long> items;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), property, 0, 4096, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto *values = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            items << values[i];
    }
    if (data)
        XFree(data);
    return items;
}

} // namespace

X11ShowDesktop::X11ShowDesktop(QByteArray displayName) : m_displayName(std::move(displayName)) {}

X11ShowDesktop::~X11ShowDesktop()
{
    if (m_display)
        XCloseDisplay(m_display);
}

Display *X11ShowDesktop::display()
{
    if (!m_triedOpen) {
        m_triedOpen = true;
        m_display = XOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
        if (!m_display)
            qCInfo(lcDesktop) << "no X display: show desktop unavailable";
    }
    return m_display;
}

bool X11ShowDesktop::toggleShowDesktop()
{
    Display *dpy = display();
    if (!dpy)
        return false;
    const Atom showing = XInternAtom(dpy, "_NET_SHOWING_DESKTOP", False);
    const Atom supported = XInternAtom(dpy, "_NET_SUPPORTED", False);
    if (!rootProperty(dpy, supported, XA_ATOM).contains(showing)) {
        qCInfo(lcDesktop) << "the window manager offers no show-desktop mode";
        return false;
    }
    const QList<unsigned long> current = rootProperty(dpy, showing, XA_CARDINAL);
    const long wanted = !current.isEmpty() && current.first() != 0 ? 0 : 1;

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = DefaultRootWindow(dpy);
    event.xclient.message_type = showing;
    event.xclient.format = 32;
    event.xclient.data.l[0] = wanted;
    XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(dpy);
    return true;
}

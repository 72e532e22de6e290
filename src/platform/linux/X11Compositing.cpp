#include "platform/linux/X11Compositing.h"

#include <X11/Xlib.h>

X11Compositing::X11Compositing(QByteArray displayName) : m_displayName(std::move(displayName)) {}

X11Compositing::~X11Compositing()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool X11Compositing::isCompositing()
{
    if (!m_triedOpen) {
        m_triedOpen = true;
        m_display = XOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
    }
    if (!m_display)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(m_display));
    const Atom selection = XInternAtom(m_display, name.constData(), False);
    return XGetSelectionOwner(m_display, selection) != None;
}

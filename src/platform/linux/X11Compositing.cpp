/*
 * Reports whether a compositing manager is running by checking whether the selection
 * _NET_WM_CM_S<screen> has an owner. It uses the application's connection from X11QtDisplay when
 * there is one, and otherwise its own connection, which the destructor closes.
 */
#include "platform/linux/X11Compositing.h"

#include "platform/linux/X11QtDisplay.h"

#include <X11/Xlib.h>

X11Compositing::X11Compositing(QByteArray displayName) : m_displayName(std::move(displayName)) {}

X11Compositing::~X11Compositing()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool X11Compositing::isCompositing()
{
    // Asked again each time: the application's connection is not kept here,
    // as it ends with the application.
    Display *display = X11QtDisplay::sharedFor(m_displayName);
    if (!display) {
        // The open is tried only once; if it fails, every later call returns false without
        // retrying.
        if (!m_triedOpen) {
            m_triedOpen = true;
            m_display = XOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
        }
        display = m_display;
    }
    if (!display)
        return false;
    // For example, screen 0 asks about "_NET_WM_CM_S0".
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != None;
}

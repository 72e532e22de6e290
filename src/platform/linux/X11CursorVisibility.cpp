/*
 * Hides and shows the pointer through XFixes on a display connection of its own, opened on first
 * use. Nested hide calls are counted, so only the changes from 0 to 1 and from 1 to 0 reach the
 * server.
 */
#include "platform/linux/X11CursorVisibility.h"

#include <QLoggingCategory>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace {
Q_LOGGING_CATEGORY(lcCursor, "quellix.cursor")
}

X11CursorVisibility::X11CursorVisibility(QByteArray displayName) : m_displayName(std::move(displayName)) {}

X11CursorVisibility::~X11CursorVisibility()
{
    if (m_display) {
        // If hides still outnumber shows, the pointer is shown again before the connection closes.
        if (m_hidden > 0 && m_haveFixes)
            XFixesShowCursor(m_display, DefaultRootWindow(m_display));
        XCloseDisplay(m_display);
    }
}

Display *X11CursorVisibility::display()
{
    // The display is opened at most once. Without XFixes 4, display() returns null from then on,
    // and hide and show only change the count.
    if (!m_triedOpen) {
        m_triedOpen = true;
        m_display = XOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
        int event = 0, error = 0;
        m_haveFixes = m_display && XFixesQueryExtension(m_display, &event, &error);
        // HideCursor needs version 4 of the extension.
        int major = 4, minor = 0;
        if (m_haveFixes)
            m_haveFixes = XFixesQueryVersion(m_display, &major, &minor) && major >= 4;
        if (!m_haveFixes)
            qCInfo(lcCursor) << "no X display with XFixes 4: the pointer stays visible during effects";
    }
    return m_haveFixes ? m_display : nullptr;
}

void X11CursorVisibility::hideCursor()
{
    // The server counts nothing for us: the first hide hides, the last show shows.
    if (++m_hidden == 1) {
        if (Display *dpy = display()) {
            XFixesHideCursor(dpy, DefaultRootWindow(dpy));
            XFlush(dpy);
        }
    }
}

void X11CursorVisibility::showCursor()
{
    // A show without a matching hide is ignored, so the count never drops below zero.
    if (m_hidden == 0)
        return;
    if (--m_hidden == 0) {
        if (Display *dpy = display()) {
            XFixesShowCursor(dpy, DefaultRootWindow(dpy));
            XFlush(dpy);
        }
    }
}

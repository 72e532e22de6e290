#pragma once

#include "platform/ShowDesktop.h"

#include <QByteArray>

struct _XDisplay;

// Show desktop through the window managers' common hint: a
// _NET_SHOWING_DESKTOP client message to the root window, asking for the
// opposite of the mode the root property reports. Only sent when the window
// manager lists the hint in _NET_SUPPORTED. A connection of its own, opened
// on first use. Main thread only.
class X11ShowDesktop : public ShowDesktop {
public:
    // displayName: an X display such as ":1"; empty takes $DISPLAY.
    explicit X11ShowDesktop(QByteArray displayName = {});
    ~X11ShowDesktop() override;
    X11ShowDesktop(const X11ShowDesktop &) = delete;
    X11ShowDesktop &operator=(const X11ShowDesktop &) = delete;

    bool toggleShowDesktop() override;

private:
    _XDisplay *display();

    QByteArray m_displayName;
    _XDisplay *m_display = nullptr;
    bool m_triedOpen = false;
};

#pragma once

#include "platform/CursorVisibility.h"

#include <QByteArray>

struct _XDisplay;

// Hides the pointer with XFixes on the root window, on a connection of its
// own opened on first use. The server ties a hidden pointer to the client that
// hid it, so the pointer comes back by itself if the process dies. Main
// thread only.
class X11CursorVisibility : public CursorVisibility {
  public:
    // displayName: an X display such as ":1"; empty takes $DISPLAY.
    explicit X11CursorVisibility(QByteArray displayName = {});
    ~X11CursorVisibility() override;
    X11CursorVisibility(const X11CursorVisibility &) = delete;
    X11CursorVisibility &operator=(const X11CursorVisibility &) = delete;

    void hideCursor() override;
    void showCursor() override;
    int hiddenCount() const override { return m_hidden; }

  private:
    _XDisplay *display();

    QByteArray m_displayName;
    _XDisplay *m_display = nullptr;
    bool m_triedOpen = false;
    bool m_haveFixes = false;
    int m_hidden = 0;
};

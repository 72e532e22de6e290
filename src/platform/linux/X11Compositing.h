#pragma once

#include "platform/Compositing.h"

#include <QByteArray>

struct _XDisplay;

// A compositing manager owns the selection _NET_WM_CM_S<screen>; asked at
// each call, as one may start or stop at any time. Asked on the application's
// own connection when it is on that display, else on a connection of its own
// opened on first use.
class X11Compositing : public Compositing {
  public:
    explicit X11Compositing(QByteArray displayName = {});
    ~X11Compositing() override;
    X11Compositing(const X11Compositing &) = delete;
    X11Compositing &operator=(const X11Compositing &) = delete;

    bool isCompositing() override;

  private:
    QByteArray m_displayName;
    _XDisplay *m_display = nullptr;
    bool m_triedOpen = false;
};

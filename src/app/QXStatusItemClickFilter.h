#pragma once

#include <QPointF>
#include <QRect>
#include <QtGlobal>

#include <functional>

// Tells a click on the application's own status item from a click outside
// the application. The global left-button monitor that closes the guide
// popover sees every click outside this application's windows, and the
// status item's icon is one of those clicks: drawn by the desktop's tray
// (an XEmbed window Qt does not count among its top-level windows, or a
// StatusNotifierItem the panel draws and reports over D-Bus).
//
// Where the item's place on screen is known, a click inside it is the
// item's and any other is outside. Where it is not (a StatusNotifierItem), the item's activation and the
// monitor's event arrive by separate ways and in either order; the two are
// taken for one click when they come within kSameClickMs of each other.
class QXStatusItemClickFilter {
  public:
    static constexpr qint64 kSameClickMs = 400;

    // itemGeometry: where the item is now, empty when unknown; nowMs: a
    // monotonic clock in milliseconds.
    QXStatusItemClickFilter(std::function<QRect()> itemGeometry, std::function<qint64()> nowMs);

    // A left button went down outside the application's windows. True when
    // it is a click outside: the caller closes what a click outside closes
    // and says with outsideClickClosed() whether that closed something.
    bool isClickOutside(const QPointF &screenLocation);
    void outsideClickClosed();

    // The item was clicked. False when this is the click that was just taken
    // for a click outside and already closed what the item's click would
    // have closed.
    bool shouldHandleItemClick();

  private:
    std::function<QRect()> m_itemGeometry;
    std::function<qint64()> m_nowMs;
    qint64 m_lastItemClickMs = -1;
    qint64 m_lastOutsideMs = -1;
    qint64 m_lastOutsideCloseMs = -1;
};

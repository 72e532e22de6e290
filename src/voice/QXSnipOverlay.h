#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

class QScreen;

// One screen's dimming while the user picks an area: a frameless window over
// the whole screen, above every other, that bypasses the window manager and
// never takes the keyboard focus. The selection is cut out of the window
// with a window mask (an X Shape region on X11), so the live screen shows
// through it whether or not a compositing manager runs.
//
// With a compositor the window is black at alpha 0.3. Without one a
// translucent window would show solid black, so it shows the picture of the
// screen taken before it opened, dimmed the same way.
class QXSnipOverlay final : public QWidget {
    Q_OBJECT
  public:
    static constexpr qreal kDimAlpha = 0.3;

    // screenBefore: the screen's picture for a desktop without a
    // compositor; null for a translucent window.
    QXSnipOverlay(QScreen *screen, const QPixmap &screenBefore);

    // Whether the desktop blends translucent windows: always off the X11
    // platform, and on X11 when a compositing manager owns _NET_WM_CM_S<n>.
    static bool desktopIsCompositing();

    // The area, in this window's coordinates, that shows the screen
    // undimmed; an empty one dims everything.
    void setSelection(const QRect &selection);
    QRect selection() const { return m_selection; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QPixmap m_screenBefore;
    QRect m_selection;
};

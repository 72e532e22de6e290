#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <functional>

// What the floating windows (voice popup, tip) share: a borderless,
// transparent tool window above other windows that never takes keyboard
// focus, so that keys and synthesised pastes keep going to the window the
// user is in. It is ordered out, never closed.
class QXFloatingWindow : public QWidget {
    Q_OBJECT
  public:
    explicit QXFloatingWindow(QWidget *parent = nullptr);

    // Shows the window above the others without activating it. A window with
    // an outline first follows whether the desktop composites (see
    // setOutline).
    void orderFront();
    void orderOut();

    // For a window that paints only part of itself (a rounded card, a round
    // badge) and leaves the rest transparent: where it paints, in its own
    // coordinates, and the colour under what it paints there. With a
    // compositing manager the rest shows the desktop through. Without one a
    // transparent part would show black, so the window is made opaque, its
    // ground filled, and cut to its outline. Asked at each orderFront, as a
    // compositing manager may come or go, and the cut follows each resize.
    using Outline = std::function<QPainterPath()>;
    void setOutline(Outline outline, const QColor &ground);
    // Empty for a window that paints all of itself.
    QPainterPath outline() const { return m_outline ? m_outline() : QPainterPath(); }
    // Cuts the window to its outline again after its parts moved; nothing to
    // do while the desktop shows through the window.
    void updateShape();
    // Whether the window's transparent parts show what is below it.
    bool isSeeThrough() const { return testAttribute(Qt::WA_TranslucentBackground); }

    // Whether translucent windows show what is below them here: always but on
    // an X11 desktop without a compositing manager (asked of the installed
    // Compositing service; none installed counts as composited).
    static bool desktopComposites();
    // The pixels of an outline, as a window's shape.
    static QRegion regionOf(const QPainterPath &outline);

  protected:
    // A platform that activates the window anyway (some window managers, the
    // offscreen platform) gets the activation handed back to the window that
    // had it.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    void followCompositing();

    QPointer<QWidget> m_userWindow;
    Outline m_outline;
    QColor m_ground;
};

#pragma once

#include "ui/QXFloatingWindow.h"

#include <QColor>
#include <QImage>
#include <QRectF>

// The window a pointer effect draws on: frameless, above everything, never
// focused, over the whole primary screen. With a compositing manager it is
// translucent; without one it paints a grab of the screen taken when the
// effect started (the backdrop), so that what is around the effect still
// shows, as a still picture.
class QXPointerOverlay : public QXFloatingWindow {
    Q_OBJECT
  public:
    enum class Effect { None, Spotlight, LightSpot, Pen, BlackScreen };

    // screenGeometry: the primary screen on the virtual desktop; backdrop:
    // null when a compositing manager shows the screen through.
    QXPointerOverlay(const QRect &screenGeometry, QImage backdrop);

    Effect effect() const { return m_effect; }
    // The dark mask with a clear hole of `diameter`.
    void setSpotlight(double maskAlpha, double diameter);
    // A disc of `colour`, the rest clear.
    void setLightSpot(const QColor &colour, double diameter);
    // A pen view fills the window; the nearly clear background keeps the
    // window taking the clicks that land on the drawing.
    void setPen();
    // Opaque black over the whole screen (the countdown): it needs neither a
    // compositing manager nor a backdrop.
    void setBlackScreen();

    // Places the effect at `at` (overlay coordinates: the global position
    // less the screen's origin). Repaints only the squares it left and
    // entered, and returns them.
    QRegion moveEffectTo(const QPointF &at);
    QRectF effectSquare() const;

    const QImage &backdrop() const { return m_backdrop; }
    // Pixels painted so far (the benchmark reads it).
    qint64 paintedPixels() const { return m_paintedPixels; }
    int paintCount() const { return m_paintCount; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    Effect m_effect = Effect::None;
    QImage m_backdrop;
    QColor m_colour;
    double m_maskAlpha = 0;
    double m_diameter = 0;
    QPointF m_at{-1e6, -1e6};
    qint64 m_paintedPixels = 0;
    int m_paintCount = 0;
};

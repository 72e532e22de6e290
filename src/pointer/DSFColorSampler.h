#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CursorVisibility;
class MMEventMonitor;

// Draws the loupe's picture: the capture stretched over a circle with square
// (unsmoothed) pixels, a 5-point square at the centre and a ring.
class DSFColorSamplerView : public QWidget {
  public:
    explicit DSFColorSamplerView(QWidget *parent = nullptr);
    double pixelZoom() const { return m_pixelZoom; }
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    double m_pixelZoom = 5.0;
    QImage m_image;
};

// The round loupe window. It takes no input: clicks reach what is below,
// which is how a click elsewhere closes the loupe.
class DSFColorSamplerWindow : public QWidget {
  public:
    // source: the screen as it was when the loupe opened, in the screen's
    // device pixels, with screenOrigin its top-left on the virtual desktop.
    DSFColorSamplerWindow(const QRect &frame, QImage source, const QPoint &screenOrigin);

    double pixelZoom() const { return m_pixelZoom; }
    void setPixelZoom(double zoom) { m_pixelZoom = zoom; }
    const QImage &image() const { return m_image; }
    DSFColorSamplerView *view() const { return m_view; }
    // Captures the square around p (global), recentres on p.
    void mouseMoved(const QPoint &p);

  private:
    double m_pixelZoom = 5.0;
    QImage m_image;
    QImage m_source;
    QPoint m_screenOrigin;
    DSFColorSamplerView *m_view;
};

// The screen loupe: a round window that follows the pointer and shows the
// screen under it enlarged. Main thread only.
class DSFColorSampler {
  public:
    // cursor: may be null; pointer: the global pointer position.
    DSFColorSampler(CursorVisibility *cursor, std::function<QPoint()> pointer);
    ~DSFColorSampler();

    void zoomInPixelZoom(double pixelZoom, double zoomWidth);
    void dismiss();

    double zoomWidth() const { return m_zoomWidth; }
    DSFColorSamplerWindow *window() const { return m_window; }

  private:
    void close();
    void showPointer();

    CursorVisibility *m_cursor;
    std::function<QPoint()> m_pointer;
    double m_zoomWidth = 50;
    QPointer<DSFColorSamplerWindow> m_window;
    std::shared_ptr<MMEventMonitor> m_monitor;
    bool m_hidPointer = false;
};

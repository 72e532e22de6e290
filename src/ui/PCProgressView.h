#pragma once

#include <QAbstractButton>
#include <QColor>

class Scheduler;
class SchedulerTween;

// A ring progress indicator: a background ring and over it the progress arc,
// starting at the top and growing clockwise. Changes of value animate over
// duration() with ease-in-ease-out timing when asked to.
class PCProgressView : public QAbstractButton {
    Q_OBJECT
  public:
    explicit PCProgressView(QWidget *parent = nullptr, Scheduler *scheduler = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress) { setProgress(progress, false); }
    // Clamps to 0..1 and moves the arc there from the value it shows.
    void setProgress(double progress, bool animated);
    // The value the arc starts its next animation from.
    double currentProgress() const { return m_currentProgress; }
    // The fraction of the ring the arc covers now.
    double shownProgress() const { return m_shownProgress; }

    double progressLineWidth() const { return m_progressLineWidth; }
    void setProgressLineWidth(double w) { m_progressLineWidth = w; }
    QColor progressLineColor() const { return m_progressLineColor; }
    void setProgressLineColor(const QColor &c) { m_progressLineColor = c; }
    double backgroundLineWidth() const { return m_backgroundLineWidth; }
    void setBackgroundLineWidth(double w) { m_backgroundLineWidth = w; }
    QColor backgroundLineColor() const { return m_backgroundLineColor; }
    void setBackgroundLineColor(const QColor &c) { m_backgroundLineColor = c; }
    double duration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }

    // The square the ring is drawn in.
    QRectF ringRect() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void setUp();

    double m_progress = 0;
    double m_currentProgress = 0;
    double m_shownProgress = 0;
    double m_progressLineWidth = 5;
    QColor m_progressLineColor{170, 170, 170};
    double m_backgroundLineWidth = 5;
    QColor m_backgroundLineColor{85, 85, 85};
    double m_duration = 0.4;
    // What the rings are drawn with, taken at each setProgress.
    double m_drawnProgressWidth = 5;
    QColor m_drawnProgressColor{170, 170, 170};
    double m_drawnBackgroundWidth = 5;
    QColor m_drawnBackgroundColor{85, 85, 85};
    SchedulerTween *m_tween;
};

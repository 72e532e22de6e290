#pragma once

#include "mmkit/Scheduler.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

// An image view that plays a sequence of pictures endlessly, each stretched
// over the view. One pass lasts time() seconds. The animating flag and the
// per-image duration are shared by every instance: while any instance
// animates, none accepts new images or a new time, and the first images given
// set the pace that later ones inherit. Callers change sequences by
// stopAnimation, setImages, startAnimation.
// A started animation advances its pictures only while the view is shown: it
// pauses when the view (or a window it lies in) is hidden and goes on from the
// same picture when it is shown again, so a hidden view never wakes the loop.
class NSAnimateImageView : public QWidget {
    Q_OBJECT
  public:
    // Frames advance on the scheduler (the main one when none is given).
    explicit NSAnimateImageView(QWidget *parent = nullptr, Scheduler *scheduler = nullptr);
    ~NSAnimateImageView() override;

    QList<QPixmap> images() const { return m_images; }
    void setImages(const QList<QPixmap> &images);
    float time() const { return m_time; }
    void setTime(float seconds);

    void startAnimation();
    void stopAnimation();

    // Started with pictures to play and not stopped, shown or not.
    bool isAnimating() const { return m_frameMs > 0; }
    // The pictures are advancing now: animating and shown.
    bool isAdvancing() const { return m_frameTimer != 0; }
    // The picture on show, -1 when none.
    int currentFrameIndex() const { return m_frame; }

    static bool sharedAnimating() { return s_animating; }
    static float sharedImageDuration() { return s_imageDuration; }
    // Back to the state at start: not animating, 0.1 s per image.
    static void resetSharedState();

  protected:
    void animationDidStart();
    void animationDidStop(bool finished);
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    Scheduler &scheduler() const { return m_scheduler ? *m_scheduler : Scheduler::main(); }
    void resumeFrames();
    void pauseFrames();

    static bool s_animating;
    static float s_imageDuration;

    Scheduler *m_scheduler;
    Scheduler *m_running = nullptr;
    QList<QPixmap> m_images;
    float m_time = 0;
    qint64 m_frameMs = 0; // per-picture interval of the started animation, 0 when none
    Scheduler::TimerId m_frameTimer = 0;
    int m_frame = -1;
};

#pragma once

#include "mmkit/Scheduler.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QWidget>

class QNetworkAccessManager;

// Plays an animated GIF frame by frame, centred and scaled down to fit (never
// up), every frame shown for the first frame's duration. A still picture is
// not drawn.
class QXGifView : public QWidget {
    Q_OBJECT
  public:
    explicit QXGifView(QWidget *parent = nullptr, Scheduler *scheduler = nullptr);
    ~QXGifView() override;

    // The encoded picture; an empty or undecodable one is ignored.
    void setImage(const QByteArray &image);
    QByteArray image() const { return m_image; }
    // Loads a picture from the address and plays it; failures are ignored.
    void setImageURL(const QString &address);

    bool isPlaying() const { return m_giftimer != 0; }
    int frameCount() const { return int(m_frames.size()); }
    // The frame drawn next.
    int currentFrameIdx() const { return m_currentFrameIdx; }
    qint64 frameDurationMs() const { return m_frameDurationMs; }
    // Where the frames are drawn in the view.
    QRectF drawRect() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void animateGif();
    void drawGif(QPainter &painter);
    void stopTimer();
    Scheduler &scheduler() const { return m_scheduler ? *m_scheduler : Scheduler::main(); }

    Scheduler *m_scheduler;
    Scheduler *m_running = nullptr;
    QByteArray m_image;
    QList<QImage> m_frames;
    int m_currentFrameIdx = 0;
    qint64 m_frameDurationMs = 0;
    Scheduler::TimerId m_giftimer = 0;
    QNetworkAccessManager *m_network = nullptr;
};

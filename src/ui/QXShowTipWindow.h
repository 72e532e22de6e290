#pragma once

#include "mmkit/Scheduler.h"
#include "ui/QXFloatingWindow.h"

class QXShowTipContentView;

// The transient notice: a 150 x 180 card at the bottom centre of the main
// screen, 100 pt above its bottom edge, for 2.0 s. A new tip replaces the one
// on screen and counts its 2.0 s from its own call.
class QXShowTipWindow : public QXFloatingWindow {
    Q_OBJECT
  public:
    // The timer runs on the scheduler (the main one when none is given).
    explicit QXShowTipWindow(Scheduler *scheduler = nullptr);
    ~QXShowTipWindow() override;

    static constexpr int kWidth = 150;
    static constexpr int kHeight = 180;
    static constexpr int kBottomOffset = 100;
    static constexpr qint64 kShowMs = 2000;

    static QRect tipFrame();

    // Orders a key main window out, places the card, shows the picture (none
    // when there is no such picture) and the message, and (re)starts the timer.
    void showTipMessage(const QString &message, const QString &imageName);
    // Hides the tip now and empties its text; the picture stays until the next tip.
    void dismissTipWindow();
    void startTipTimer();
    void invalidateTipTimer();
    bool hasTipTimer() const { return m_tipTimer != 0; }

    QXShowTipContentView *tipContentView() const { return m_tipContentView; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    Scheduler &scheduler() const { return m_scheduler ? *m_scheduler : Scheduler::main(); }

    Scheduler *m_scheduler;
    Scheduler *m_timerScheduler = nullptr;
    QXShowTipContentView *m_tipContentView;
    Scheduler::TimerId m_tipTimer = 0;
};

#pragma once

#include "ui/QXBaseView.h"

class QLabel;

// The black countdown screen: the remaining time in large white figures in
// the middle of the view. The label is made on first use, from the view's
// size at that moment.
class QXCountDownWarningView : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXCountDownWarningView(const QRect &frame, QWidget *parent = nullptr);

    QLabel *timeLabel();

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QLabel *m_timeLabel = nullptr;
};

#pragma once

#include "ui/QXBaseView.h"

// A view that swallows mouse clicks, laid behind sheets and panels so that
// clicks do not reach what lies underneath.
class QXBackGroundView : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXBackGroundView(QWidget *parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

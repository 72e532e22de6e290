#pragma once

#include <QLabel>

// A wrapping text that, after each paint, moves and resizes itself so that
// its text sits vertically centred in the box it was painted in.
class QXTextFiledCenter : public QLabel {
    Q_OBJECT
  public:
    explicit QXTextFiledCenter(QWidget *parent = nullptr);

    // r's width, the height the text needs at that width, moved down by half
    // the spare height of r (rounded down); in the parent's coordinates.
    QRect adjustedFrameToVerticallyCenterText(const QRect &r) const;

  protected:
    void paintEvent(QPaintEvent *event) override;
};

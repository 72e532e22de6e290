#pragma once

#include "ui/QXBaseView.h"

#include <QList>

#include <functional>

class QXButton;

// The snip's white bar of five picture buttons under a finished selection:
// 0 recognize, 1 recognize and translate, 2 save as, 3 copy, 4 cancel. A
// click reports the button's index through btnClickedBlock.
class QXSnipToolView final : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXSnipToolView(QWidget *parent = nullptr);

    static constexpr int kButtonCount = 5;
    static constexpr int kButtonSize = 40;
    static constexpr int kCornerRadius = 8;

    void configUI() override;

    std::function<void(qint64 index)> btnClickedBlock;

    // Places the bar for a selection (in its parent's coordinates) whose
    // lower right corner is p: right edge at p.x, top 10 below p.y, kept
    // inside the parent (see QXSnipGeometry::toolBarFrame). selectionTop lets
    // the bar go above the selection when there is no room below.
    void setCenterPoint(const QPoint &p, int selectionTop);

    QXButton *button(int index) const { return m_buttons.value(index); }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void btnClicked(int tag);

    QList<QXButton *> m_buttons;
};

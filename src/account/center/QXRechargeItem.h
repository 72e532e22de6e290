#pragma once

#include "account/center/QXCollectionView.h"

class QXLabel;

// One package tile of the recharge grid: a price over a package text in a
// box with rounded corners, bordered in the accent colour while selected and
// in grey otherwise.
class QXRechargeItem : public QXCollectionViewCell {
    Q_OBJECT
  public:
    explicit QXRechargeItem(QWidget *parent = nullptr);

    void setSelected(bool selected) override;
    QColor borderColor() const;

    QXLabel *priceLabel();
    QXLabel *infoLabel();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    QXLabel *m_priceLabel = nullptr;
    QXLabel *m_infoLabel = nullptr;
};

#pragma once

#include "cloud/QXGoodsSpecsModel.h"

#include <QWidget>

#include <functional>

class QXButton;
class QXLabel;

// A row for one recharge option of the goods catalogue: a radio mark, the
// option's name and its display price. A click on a shown option that is not
// the selected one calls selectedBlock with it; marking the choice is the
// receiver's.
class RechargeCellView : public QWidget {
    Q_OBJECT
  public:
    explicit RechargeCellView(QWidget *parent = nullptr);

    QXGoodsSpecsModelPtr goodsSpecsModel() const { return m_goodsSpecsModel; }
    // Shows the option; none gives an empty row.
    void setGoodsSpecsModel(QXGoodsSpecsModelPtr model);

    void radioBtnClicked();

    std::function<void(QXGoodsSpecsModelPtr)> selectedBlock() const { return m_selectedBlock; }
    void setSelectedBlock(std::function<void(QXGoodsSpecsModelPtr)> block) { m_selectedBlock = std::move(block); }

    // The name of the picture the radio mark shows ("6_radio_sel" or
    // "6_radio_nor").
    QString radioImageName() const { return m_radioImageName; }

    QXButton *radioBtn();
    QXLabel *contentLabel();
    QXLabel *priceLabel();
    // The clear button over the whole row that takes its clicks.
    QXButton *clickBtn();

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutControls();

    QXGoodsSpecsModelPtr m_goodsSpecsModel;
    std::function<void(QXGoodsSpecsModelPtr)> m_selectedBlock;
    QString m_radioImageName;
    QXButton *m_radioBtn = nullptr;
    QXLabel *m_contentLabel = nullptr;
    QXLabel *m_priceLabel = nullptr;
    QXButton *m_clickBtn = nullptr;
};

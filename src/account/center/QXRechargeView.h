#pragma once

#include "ui/QXBaseView.h"

#include <functional>

class QXButton;
class QXCollectionView;
class QXCollectionViewCell;

// The personal centre's choice of a recharge package: a dark grid of nine
// alike tiles with one selected, and a cancel and a confirm button under it.
// It reports no choice and sends no request; cancel hides the panel and then
// calls cancelBlock, confirm only calls sureBlock.
class QXRechargeView : public QXBaseView {
    Q_OBJECT
  public:
    static constexpr int kNumberOfItems = 9;
    static QString cellIdentifier() { return QStringLiteral("CELL"); }

    explicit QXRechargeView(QWidget *parent = nullptr);

    // Resets the panel: titles, nine tiles, the first one selected. The host
    // calls it again each time it shows the panel.
    void initUIData();
    void configTitle() override;

    void cancelBtnClicked(QXButton *sender);
    void sureBtnClicked(QXButton *sender);

    // The grid's data source.
    int numberOfSectionsInCollectionView() const { return 1; }
    int numberOfItemsInSection(int section) const { return section == 0 ? kNumberOfItems : 0; }
    QXCollectionViewCell *cellForItemAtIndex(int index);
    // The grid layout's delegate.
    static QSize sizeForItemInCollectionView() { return {120, 70}; }

    std::function<void()> cancelBlock() const { return m_cancelBlock; }
    void setCancelBlock(std::function<void()> block) { m_cancelBlock = std::move(block); }
    std::function<void()> sureBlock() const { return m_sureBlock; }
    void setSureBlock(std::function<void()> block) { m_sureBlock = std::move(block); }

    QXCollectionView *collectionView();
    QXButton *cancelBtn();
    QXButton *sureBtn();

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutControls();

    std::function<void()> m_cancelBlock;
    std::function<void()> m_sureBlock;
    QXCollectionView *m_collectionView = nullptr;
    QXButton *m_cancelBtn = nullptr;
    QXButton *m_sureBtn = nullptr;
};

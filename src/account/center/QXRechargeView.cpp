/*
 * Builds the recharge panel: a grid made on first use and fed by this panel's own data source, and
 * two buttons centred under it. The grid asks numberOfItemsInSection for its count and
 * cellForItemAtIndex for each tile, which hands back a reusable QXRechargeItem made by the
 * registered factory. initUIData reloads the grid and selects the first tile, so calling it again
 * resets the choice.
 */
#include "account/center/QXRechargeView.h"

#include "account/center/QXCollectionView.h"
#include "account/center/QXPanelKit.h"
#include "account/center/QXRechargeItem.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/QXButton.h"
#include "ui/QXReadingDirection.h"

#include <algorithm>

namespace {
const QColor kGridGround(28, 28, 29);
const QColor kButtonGround(17, 17, 18);
} // namespace

QXRechargeView::QXRechargeView(QWidget *parent) : QXBaseView(parent)
{
    // The personal centre's panels place their parts by hand.
    QXReadingDirection::keepLeftToRight(this);
    initUIData();
}

void QXRechargeView::initUIData()
{
    // configTitle makes both buttons, and through them the grid, then lays them out.
    configTitle();
    collectionView()->reloadData();
    collectionView()->setOverlayScrollers();
    collectionView()->selectItemAtIndex(0, false);
}

QXCollectionView *QXRechargeView::collectionView()
{
    if (!m_collectionView) {
        m_collectionView = new QXCollectionView(this);
        m_collectionView->setBackgroundColor(kGridGround);
        // The tile size comes from the static layout delegate, 120 by 70.
        m_collectionView->setItemSize(sizeForItemInCollectionView());
        m_collectionView->setVerticalSpacing(20);
        m_collectionView->setHorizontalMargin(45);
        m_collectionView->setContentInsets(QMargins(0, 20, 100, 0));
        m_collectionView->registerCellFactory(cellIdentifier(), [] { return new QXRechargeItem; });
        m_collectionView->setNumberOfItems([this] { return numberOfItemsInSection(0); });
        m_collectionView->setCellForItem([this](int index) { return cellForItemAtIndex(index); });
    }
    return m_collectionView;
}

QXCollectionViewCell *QXRechargeView::cellForItemAtIndex(int)
{
    // The tiles are alike: a reused one is handed back as it is.
    return collectionView()->dequeueReusableCellWithIdentifier(cellIdentifier());
}

QXButton *QXRechargeView::cancelBtn()
{
    if (!m_cancelBtn) {
        m_cancelBtn = QXPanelKit::makeBlackButton(this, 10, 10);
        m_cancelBtn->setBackgroundColor(kButtonGround);
        // The grid is made before the button, so it comes earlier among the panel's children and
        // the button stacks above it.
        collectionView();
        connect(m_cancelBtn, &QAbstractButton::clicked, this, [this] { cancelBtnClicked(m_cancelBtn); });
    }
    return m_cancelBtn;
}

QXButton *QXRechargeView::sureBtn()
{
    if (!m_sureBtn) {
        m_sureBtn = QXPanelKit::makeBlackButton(this, 10, 10);
        m_sureBtn->setBackgroundColor(kButtonGround);
        collectionView();
        connect(m_sureBtn, &QAbstractButton::clicked, this, [this] { sureBtnClicked(m_sureBtn); });
    }
    return m_sureBtn;
}

void QXRechargeView::configTitle()
{
    cancelBtn()->setTitle(rozAppLocalizedString(QStringLiteral("取消")));
    sureBtn()->setTitle(rozAppLocalizedString(QStringLiteral("确定")));
    layoutControls();
}

void QXRechargeView::cancelBtnClicked(QXButton *)
{
    // The panel hides before the block runs, so the shell's reselect starts with it already
    // hidden.
    hide();
    if (m_cancelBlock)
        m_cancelBlock();
}

void QXRechargeView::sureBtnClicked(QXButton *)
{
    if (m_sureBlock)
        m_sureBlock();
}

void QXRechargeView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutControls();
}

void QXRechargeView::layoutControls()
{
    // The grid takes all but the bottom 50 pixels, and 0 height on a panel lower than that.
    collectionView()->setGeometry(0, 0, width(), std::max(0, height() - 50));
    // bottom() is the last row of the grid, so +1 is its lower edge; a panel 400 high gives a grid
    // 350 high and buttons at y 370.
    const int top = collectionView()->geometry().bottom() + 1 + 20;
    const int centre = width() / 2;
    // 70 x 20, wider when a title needs it.
    auto place = [top](QXButton *button, int centreX) {
        // A title 40 wide gives 52, so the button stays 70 wide; the two centres lie 50 left and
        // 50 right of the middle.
        const int w = std::max(70, button->fontMetrics().horizontalAdvance(button->title()) + 12);
        button->setGeometry(centreX - w / 2, top, w, 20);
    };
    place(cancelBtn(), centre - 50);
    place(sureBtn(), centre + 50);
}

// The recharge grid of the personal centre and the catalogue row: single
// selection read from the drawn borders, the reset, the blocks, and the row's
// rule for calling its block.

#include "account/AccountRig.h"
#include "common/PostedWork.h"

#include "account/center/QXCollectionView.h"
#include "account/center/QXRechargeItem.h"
#include "account/center/QXRechargeView.h"
#include "account/center/RechargeCellView.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXUiNotifications.h"

#include <QScrollBar>

namespace {

// kAccent is the expected border of the selected tile and kGrey the border of every other tile.
const QColor kAccent(0, 175, 204);
const QColor kGrey(112, 112, 112);

// The rig is declared before the panel, so it is built before the panel and destroyed after it.
struct RechargePanelTest : ::testing::Test {
    AccountRig rig;
    QXRechargeView panel;

    RechargePanelTest()
    {
        // Wide enough for three columns, tall enough for every row.
        panel.resize(700, 420);
        // The panel is shown so it is laid out before tiles are measured or grabbed.
        panel.show();
    }

    QXRechargeItem *tile(int index)
    {
        // qobject_cast gives null when the cell is not a QXRechargeItem, which the first test
        // asserts against for every index.
        return qobject_cast<QXRechargeItem *>(panel.collectionView()->cellForItemAtIndex(index));
    }

    // The border colour of every tile, as drawn: the pixel in the middle of
    // its top edge in a picture of the whole panel.
    QList<QColor> drawnBorders()
    {
        const QImage shot = panel.grab().toImage();
        QList<QColor> colours;
        for (int i = 0; i < QXRechargeView::kNumberOfItems; ++i) {
            QXRechargeItem *item = tile(i);
            // Takes the middle of the tile's top edge, maps it into panel coordinates and scales
            // it by the shot's device pixel ratio. For example, a 120-wide tile at panel position
            // (20, 20) with ratio 2 is sampled at (160, 40).
            const QPoint top = item->mapTo(&panel, QPoint(item->width() / 2, 0)) * shot.devicePixelRatio();
            colours << shot.pixelColor(top);
        }
        return colours;
    }

    static QList<QColor> bordersWithSelected(int selected)
    {
        // Expected borders: accent at the selected index and grey everywhere else. Passing -1
        // would give all grey.
        QList<QColor> colours;
        for (int i = 0; i < QXRechargeView::kNumberOfItems; ++i)
            colours << (i == selected ? kAccent : kGrey);
        return colours;
    }
};

} // namespace

TEST_F(RechargePanelTest, NineAlikeTilesWithTheFirstSelected)
{
    ASSERT_EQ(panel.collectionView()->numberOfItems(), 9);
    for (int i = 0; i < 9; ++i) {
        ASSERT_NE(tile(i), nullptr);
        EXPECT_EQ(tile(i)->size(), QSize(120, 70));
        EXPECT_EQ(tile(i)->priceLabel()->text(), "$9.9");
        EXPECT_EQ(tile(i)->infoLabel()->text(), "录音包60分钟");
    }
    EXPECT_EQ(panel.collectionView()->selectedIndex(), 0);
    EXPECT_EQ(drawnBorders(), bordersWithSelected(0));
    // The grid's ground, and its top inset above the first row.
    const QImage shot = panel.grab().toImage();
    // The point (5, 5) lies in the inset above and left of the first tile, so it shows the grid's
    // ground colour.
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(28, 28, 29));
    EXPECT_EQ(tile(0)->y(), 20);
    // Tile 3 starts the second row of three columns. If tile 0 is at y 20 and 70 high, its
    // inclusive bottom is 89, so tile 3 at y 110 gives 110 - 89 - 1 = 20.
    EXPECT_EQ(tile(3)->y() - tile(0)->geometry().bottom() - 1, 20);
}

TEST_F(RechargePanelTest, AClickMovesTheBorderAndTheResetMovesItBack)
{
    // A click at the tile's centre, (60, 35) of 120 x 70, moves the selection.
    QTest::mouseClick(tile(4), Qt::LeftButton, Qt::NoModifier, QPoint(60, 35));
    EXPECT_EQ(panel.collectionView()->selectedIndex(), 4);
    EXPECT_EQ(drawnBorders(), bordersWithSelected(4));

    // A click near the corner at (10, 10) is expected to select the tile as well.
    QTest::mouseClick(tile(8), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(drawnBorders(), bordersWithSelected(8));

    // initUIData must keep nine items and put the selection back on tile 0.
    panel.initUIData();
    EXPECT_EQ(panel.collectionView()->numberOfItems(), 9);
    EXPECT_EQ(drawnBorders(), bordersWithSelected(0));
}

TEST_F(RechargePanelTest, ANarrowGridScrollsToEveryTile)
{
    // At 375 wide the test expects a single column, so nine tiles 70 high no longer fit in 420.
    panel.resize(375, 420);
    QXCollectionView *grid = panel.collectionView();
    // Queued work is run so the scroll area takes its new size before the scroll bar and positions
    // are read.
    ASSERT_TRUE(runPostedWork()); // the scroll area takes its new size
    EXPECT_GT(grid->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(tile(0)->x(), tile(8)->x()); // one column
    const QRect viewport(QPoint(0, 0), grid->viewport()->size());
    // Before selection, the last tile lies at least partly outside the viewport.
    EXPECT_FALSE(viewport.contains(QRect(tile(8)->mapTo(grid->viewport(), QPoint(0, 0)), tile(8)->size())));

    // With the second argument true, the selection is expected to scroll the tile fully into view.
    grid->selectItemAtIndex(8, true);
    EXPECT_TRUE(viewport.contains(QRect(tile(8)->mapTo(grid->viewport(), QPoint(0, 0)), tile(8)->size())));
    EXPECT_TRUE(tile(8)->isSelected());
    EXPECT_FALSE(tile(0)->isSelected());
}

TEST_F(RechargePanelTest, CancelHidesThenCallsAndConfirmOnlyCalls)
{
    // With no blocks set, confirm neither hides the panel nor fails.
    AccountRig::click(panel.sureBtn()); // no block: nothing happens
    EXPECT_FALSE(panel.isHidden());

    int cancels = 0;
    int sures = 0;
    bool hiddenInBlock = false;
    panel.setCancelBlock([&] {
        ++cancels;
        hiddenInBlock = panel.isHidden();
    });
    panel.setSureBlock([&] { ++sures; });
    AccountRig::click(panel.sureBtn());
    EXPECT_EQ(sures, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(panel.isHidden());

    // Cancel hides the panel before its block runs, as hiddenInBlock shows, and the panel stays
    // hidden afterwards.
    AccountRig::click(panel.cancelBtn());
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(hiddenInBlock);
    EXPECT_TRUE(panel.isHidden());

    panel.show();
    // With the cancel block cleared, cancel still hides the panel.
    panel.setCancelBlock(nullptr);
    AccountRig::click(panel.cancelBtn());
    EXPECT_TRUE(panel.isHidden());
}

TEST_F(RechargePanelTest, ALanguageChangeRetitlesTheButtonsButNotTheTiles)
{
    EXPECT_EQ(panel.cancelBtn()->title(), "取消");
    EXPECT_EQ(panel.sureBtn()->title(), "确定");
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(panel.cancelBtn()->title(), rozAppLocalizedString(QStringLiteral("取消")));
    EXPECT_EQ(panel.sureBtn()->title(), rozAppLocalizedString(QStringLiteral("确定")));
    EXPECT_NE(panel.sureBtn()->title(), "确定");
    EXPECT_EQ(tile(2)->priceLabel()->text(), "$9.9");
    EXPECT_EQ(tile(2)->infoLabel()->text(), "录音包60分钟");
    // This fixture has no destructor that resets the language, so the test does it here. No
    // notification is posted, so the panel keeps its translated titles until it is destroyed.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
}

TEST(QXCollectionView, ReloadReusesCellsAndClearsTheSelection)
{
    QXCollectionView grid;
    grid.resize(300, 200);
    int made = 0;
    int count = 4;
    // The factory counts cells created, which shows reuse: a reload that only draws on existing
    // cells adds nothing to the count.
    grid.registerCellFactory(QStringLiteral("C"), [&] {
        ++made;
        return new QXCollectionViewCell;
    });
    grid.setNumberOfItems([&] { return count; });
    grid.setCellForItem([&](int) { return grid.dequeueReusableCellWithIdentifier(QStringLiteral("C")); });
    grid.setItemSize(QSize(50, 40));
    grid.reloadData();
    // Four items and an empty reuse pool give four new cells.
    EXPECT_EQ(made, 4);
    grid.selectItemAtIndex(2, false);
    EXPECT_TRUE(grid.cellForItemAtIndex(2)->isSelected());

    count = 3;
    grid.reloadData();
    // The count is still 4, because all three cells for the smaller reload come from reuse.
    EXPECT_EQ(made, 4);
    EXPECT_EQ(grid.numberOfItems(), 3);
    // reloadData clears the selection to -1, and the cell at index 2 no longer shows as selected.
    EXPECT_EQ(grid.selectedIndex(), -1);
    EXPECT_FALSE(grid.cellForItemAtIndex(2)->isSelected());
    // Index 7 is beyond the three items, so the selection stays at -1.
    grid.selectItemAtIndex(7, false);
    EXPECT_EQ(grid.selectedIndex(), -1);
    // An identifier with no registered factory gives nullptr.
    EXPECT_EQ(grid.dequeueReusableCellWithIdentifier(QStringLiteral("unknown")), nullptr);
}

namespace {

// One row scenario. name becomes the test's suffix, image is the expected radio image name, and
// callsOnClick is how many times the selected block should run.
struct RowCase {
    const char *name;
    bool hasOption;
    bool selected;
    const char *image;
    int callsOnClick;
};

// Only a present, unselected option fires the block. A selected option, or no option at all, fires
// nothing, and only a selected option shows the selected image.
const RowCase kRowCases[] = {
    {"selected", true, true, "6_radio_sel", 0},
    {"not_selected", true, false, "6_radio_nor", 1},
    {"no_option", false, false, "6_radio_nor", 0},
};

struct RechargeRowTest : ::testing::TestWithParam<RowCase> {
    AccountRig rig;
};

} // namespace

TEST_P(RechargeRowTest, ShowsTheOptionAndCallsOnlyForAnUnselectedOne)
{
    const RowCase &c = GetParam();
    RechargeCellView row;
    row.resize(600, 60);
    // The option stays null in the no_option case, so the row receives a null model.
    QXGoodsSpecsModelPtr option;
    if (c.hasOption) {
        option = QXGoodsSpecsModel::fromJson({{"name", "60 min"}, {"priceShow", "$9.9"}});
        option->setIsSelected(c.selected);
    }
    row.setGoodsSpecsModel(option);
    QList<QXGoodsSpecsModelPtr> calls;
    row.setSelectedBlock([&](QXGoodsSpecsModelPtr chosen) { calls << chosen; });

    EXPECT_EQ(row.radioImageName(), c.image);
    EXPECT_FALSE(row.radioBtn()->image().isNull());
    // Both pixmaps are converted to QImage for comparison, so equal pictures match even as
    // different pixmap objects.
    EXPECT_EQ(row.radioBtn()->image().toImage(), ImageMM::imageNamed(QString::fromLatin1(c.image)).toImage());
    EXPECT_EQ(row.radioBtn()->isHidden(), !c.hasOption);
    EXPECT_EQ(row.contentLabel()->isHidden(), !c.hasOption);
    EXPECT_EQ(row.priceLabel()->isHidden(), !c.hasOption);
    EXPECT_EQ(row.contentLabel()->text(), c.hasOption ? "60 min" : "");
    EXPECT_EQ(row.priceLabel()->text(), c.hasOption ? "$9.9" : "");
    EXPECT_EQ(row.radioBtn()->size(), QSize(24, 24));
    EXPECT_EQ(row.radioBtn()->x(), 40);
    // The click area covers the whole row, so childAt at the row's middle is expected to hit it.
    EXPECT_EQ(row.clickBtn()->geometry(), row.rect());

    // A click anywhere on the row lands on its click area.
    QTest::mouseClick(row.childAt(300, 30), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(calls.size(), c.callsOnClick);
    if (!calls.isEmpty())
        EXPECT_EQ(calls.first(), option);
    // The row leaves the marking to whoever gets the block.
    if (option)
        EXPECT_EQ(option->isSelected(), c.selected);
    // The radio image does not change after the click either.
    EXPECT_EQ(row.radioImageName(), c.image);
}

// Names each instance after its case's name field, for example
// Options/RechargeRowTest.ShowsTheOptionAndCallsOnlyForAnUnselectedOne/not_selected.
INSTANTIATE_TEST_SUITE_P(Options, RechargeRowTest, ::testing::ValuesIn(kRowCases),
                         [](const auto &row) { return std::string(row.param.name); });

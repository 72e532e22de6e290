/*
 * Lays out the problem check row: one label per item key below the title, and the row's switch
 * beside the first item, its value mirrored into QXUserInfoData::checkMicSwitch. The constructor
 * runs configUI before configTitle because configTitle retranslates and positions the labels that
 * configUI creates.
 */
#include "pages/rows/ProblemDetectionView.h"

#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"

#include <QFontMetrics>

namespace {

constexpr int kItemHeight = 22;

} // namespace

ProblemDetectionView::ProblemDetectionView(QWidget *parent) : QXSwitchRowView(parent)
{
    configUI();
    configTitle();
}

QStringList ProblemDetectionView::itemKeys()
{
    return {QStringLiteral("检测麦克风")};
}

void ProblemDetectionView::configUI()
{
    const QStringList keys = itemKeys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QXLabel *label = makeLabel(this, 16);
        label->setText(rozAppLocalizedString(keys[i]));
        label->show();
        m_itemLabels << label;
        // Only the first item is tied to the switch. Setting it from the stored value and then
        // running the click handler writes that same value back.
        if (i == 0) {
            m_functionLabel1 = label;
            setSwitchOn(checkMicBtn(), QXUserInfoData::sharedInstance().checkMicSwitch());
            checkMicBtnClicked();
        }
    }
    // 69 for the title part plus 69 per item, so one item gives 138.
    setViewHeight(69 + 69 * double(keys.size()));
}

void ProblemDetectionView::configTitle()
{
    setTitleText(rozAppLocalizedString(QStringLiteral("问题检测")));
    if (m_functionLabel1)
        m_functionLabel1->setText(rozAppLocalizedString(itemKeys().constFirst()));
    placeItems();
}

// Items sit 8 right of the title's left edge, 30 + 52 i below its bottom; the
// switch goes 84 right of the title, centred on the first item.
void ProblemDetectionView::placeItems()
{
    const QRect title = titleLabel()->geometry();
    for (qsizetype i = 0; i < m_itemLabels.size(); ++i) {
        QXLabel *label = m_itemLabels[i];
        // Each label is as wide as its text's advance plus 4 and 22 high.
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4;
        // title.bottom() + 1 is the first row under the title, so item 0 sits 30 below it and item
        // 1 would sit 82 below.
        label->setGeometry(title.left() + 8, title.bottom() + 1 + 30 + 52 * int(i), width, kItemHeight);
    }
    if (m_functionLabel1) {
        QXButton *button = checkMicBtn();
        button->move(title.right() + 1 + 84, m_functionLabel1->geometry().center().y() - button->height() / 2);
        // The minimum width reaches the right edge of whichever ends further right, the switch or
        // the first label.
        setMinimumWidth(std::max(button->geometry().right(), m_functionLabel1->geometry().right()) + 1);
    }
}

void ProblemDetectionView::checkMicBtnClicked()
{
    const bool on = checkMicBtn()->isChecked();
    setSwitchOn(checkMicBtn(), on);
    QXUserInfoData::sharedInstance().setCheckMicSwitch(on);
}

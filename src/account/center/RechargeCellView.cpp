/*
 * Shows one recharge option as a row. The parts are made on demand; setGoodsSpecsModel builds all
 * of them, fills or empties them from the model and places them. A clear button laid over the
 * whole row takes every click and passes it to radioBtnClicked, which reports only a change of
 * choice.
 */
#include "account/center/RechargeCellView.h"

#include "account/QXAccountResources.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"

#include <algorithm>

namespace {
const QColor kRowText(38, 12, 12);

QXLabel *makeRowLabel(QWidget *parent)
{
    auto *label = new QXLabel(parent);
    label->setFont(QXFont::systemFontOfSize(16));
    label->setTextColor(kRowText);
    return label;
}
} // namespace

RechargeCellView::RechargeCellView(QWidget *parent) : QWidget(parent)
{
    // Runs before setGoodsSpecsModel asks ImageMM for the radio pictures.
    initAccountResources();
}

QXButton *RechargeCellView::radioBtn()
{
    if (!m_radioBtn)
        m_radioBtn = new QXButton(this);
    return m_radioBtn;
}

QXLabel *RechargeCellView::contentLabel()
{
    if (!m_contentLabel)
        m_contentLabel = makeRowLabel(this);
    return m_contentLabel;
}

QXLabel *RechargeCellView::priceLabel()
{
    if (!m_priceLabel)
        m_priceLabel = makeRowLabel(this);
    return m_priceLabel;
}

QXButton *RechargeCellView::clickBtn()
{
    if (!m_clickBtn) {
        // Above the radio mark, so the whole row answers a click.
        radioBtn();
        m_clickBtn = new QXButton(this);
        m_clickBtn->raise();
        connect(m_clickBtn, &QAbstractButton::clicked, this, [this] { radioBtnClicked(); });
    }
    return m_clickBtn;
}

void RechargeCellView::setGoodsSpecsModel(QXGoodsSpecsModelPtr model)
{
    m_goodsSpecsModel = std::move(model);
    // With no model, the mark and both labels are hidden, but the click button stays;
    // radioBtnClicked then returns at once.
    const bool shown = m_goodsSpecsModel != nullptr;
    clickBtn();
    radioBtn()->setHidden(!shown);
    contentLabel()->setHidden(!shown);
    priceLabel()->setHidden(!shown);
    const bool selected = shown && m_goodsSpecsModel->isSelected();
    m_radioImageName = selected ? QStringLiteral("6_radio_sel") : QStringLiteral("6_radio_nor");
    radioBtn()->setImage(ImageMM::imageNamed(m_radioImageName));
    contentLabel()->setText(shown ? m_goodsSpecsModel->name() : QString());
    priceLabel()->setText(shown ? m_goodsSpecsModel->priceShow() : QString());
    layoutControls();
}

void RechargeCellView::radioBtnClicked()
{
    // A click on an empty row or on the option already selected calls nothing, so the block hears
    // only of a new choice.
    if (!m_goodsSpecsModel || m_goodsSpecsModel->isSelected())
        return;
    if (m_selectedBlock)
        m_selectedBlock(m_goodsSpecsModel);
}

void RechargeCellView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void RechargeCellView::layoutControls()
{
    // layoutControls uses the parts directly, so it waits until clickBtn exists;
    // setGoodsSpecsModel builds that button together with the other parts.
    if (!m_clickBtn)
        return;
    const int centre = height() / 2;
    m_radioBtn->setGeometry(40, centre - 12, 24, 24);
    // The price ends 65 in from the right and is 80 wide: a 600-wide row puts it at x 455.
    m_priceLabel->setGeometry(width() - 65 - 80, centre - 10, 80, 20);
    const int nameLeft = m_radioBtn->geometry().right() + 1 + 120;
    // The name starts 120 after the 24-wide mark at x 40, so at x 184, and stops 20 before the
    // price: 455 - 20 - 184 = 251 wide; std::max keeps the width from going negative on narrow
    // rows.
    m_contentLabel->setGeometry(nameLeft, centre - 10, std::max(0, m_priceLabel->x() - 20 - nameLeft), 20);
    m_clickBtn->setGeometry(rect());
    // Raised again so the click button stays above the other parts after they are moved.
    m_clickBtn->raise();
}

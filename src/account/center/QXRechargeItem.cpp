/*
 * Draws one recharge tile: two centred labels made on first use, and a 1-pixel rounded border
 * whose colour follows the selection state.
 */
#include "account/center/QXRechargeItem.h"

#include "account/center/QXPanelKit.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"

#include <QPainter>

#include <algorithm>

namespace {
// The light grey of both labels' text.
const QColor kTileText(204, 204, 204);

QXLabel *makeTileLabel(QWidget *parent, qreal size, QFont::Weight weight)
{
    auto *label = new QXLabel(parent);
    label->setFont(QXFont::systemFontOfSize(size, weight));
    label->setTextColor(kTileText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

QXRechargeItem::QXRechargeItem(QWidget *parent) : QXCollectionViewCell(parent)
{
    // Every package is the same; these texts are not translated.
    priceLabel()->setText(QStringLiteral("$9.9"));
    infoLabel()->setText(QStringLiteral("录音包60分钟"));
}

QXLabel *QXRechargeItem::priceLabel()
{
    if (!m_priceLabel)
        m_priceLabel = makeTileLabel(this, 18, QFont::Bold);
    return m_priceLabel;
}

QXLabel *QXRechargeItem::infoLabel()
{
    if (!m_infoLabel)
        m_infoLabel = makeTileLabel(this, 12, QFont::Normal);
    return m_infoLabel;
}

void QXRechargeItem::setSelected(bool selected)
{
    // Only passes the state on; the border colour is read again at the next paint.
    QXCollectionViewCell::setSelected(selected);
}

QColor QXRechargeItem::borderColor() const
{
    return isSelected() ? QXPanelKit::accentColor() : QXPanelKit::greyColor();
}

void QXRechargeItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(borderColor(), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1-pixel pen on whole pixels inside the widget's edge, so the
    // border is not cut; the corners have radius 5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

void QXRechargeItem::resizeEvent(QResizeEvent *event)
{
    QXCollectionViewCell::resizeEvent(event);
    // 18 high, or as high as the font needs.
    const int priceHeight = std::max(18, priceLabel()->sizeHint().height());
    // With the price 18 high at y 10, the package text starts at 10 + 18 + 10, that is y 38.
    priceLabel()->setGeometry(0, 10, width(), priceHeight);
    infoLabel()->setGeometry(0, 10 + priceHeight + 10, width(), std::max(18, infoLabel()->sizeHint().height()));
}

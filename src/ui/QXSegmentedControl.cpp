/*
 * Draws a rounded dark grey frame around a row of buttons built from a title list and tracks which
 * one is selected. setTitleArr spaces the buttons by a third of the current width, so titles
 * should be set after the control is sized. Each button keeps its index in a "tag" property, which
 * the click handler reads back to select it through showSelectIndex. That method recolours every
 * button and fires the block only when asked.
 */
#include "ui/QXSegmentedControl.h"

#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kDarkGrey(60, 60, 60);
constexpr qreal kCornerRadius = 5;
} // namespace

QXSegmentedControl::QXSegmentedControl(QWidget *parent) : QXBaseView(parent) {}

void QXSegmentedControl::setTitleArr(const QStringList &titles)
{
    m_titleArr = titles;
    m_allItemArr.clear();
    // Computed once from the current width: at width 300 the segments sit at x 0, 100 and 200,
    // each 99 wide, with separators at x 100 and 200. Later resizes change only heights.
    const int third = width() / 3;
    for (int i = 0; i < titles.size(); ++i) {
        auto *item = new QXButton(this);
        item->setFont(QXFont::systemFontOfSize(15));
        item->setBackgroundColor(Qt::white);
        item->setTitleColor(kDarkGrey);
        item->setTitle(titles[i]);
        item->setProperty("tag", i);
        item->setGeometry(i * third, 0, third - 1, height());
        connect(item, &QXButton::clicked, this, [this, item] { btnClicked(item); });
        item->show();
        m_allItemArr.append(item);
        if (i + 1 < titles.size()) {
            auto *separator = new QXLabel(this);
            separator->setBackgroundColor(kDarkGrey);
            separator->setGeometry((i + 1) * third, 0, 1, height());
            separator->show();
        }
    }
    setSelectIndex(0);
}

void QXSegmentedControl::showSelectIndex(qint64 index, bool isCallback)
{
    m_selectIndex = index;
    for (int i = 0; i < m_allItemArr.size(); ++i) {
        QXButton *item = m_allItemArr[i];
        // An index outside the buttons leaves every button unselected in looks, while
        // m_selectIndex still stores it.
        const bool selected = i == index;
        item->setBackgroundColor(selected ? kDarkGrey : QColor(Qt::white));
        item->setTitleColor(selected ? QColor(Qt::white) : kDarkGrey);
    }
    if (isCallback && m_selectBlock)
        m_selectBlock(index);
}

void QXSegmentedControl::btnClicked(QXButton *sender)
{
    showSelectIndex(sender->property("tag").toLongLong(), true);
}

void QXSegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    // Inset by half a pixel so the 1-pixel pen falls on whole pixels inside the widget.
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    painter.strokePath(frame, QPen(kDarkGrey, 1));
}

void QXSegmentedControl::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    // Segments and separators keep their places and follow the height.
    for (QObject *child : children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            widget->resize(widget->width(), height());
    }
}

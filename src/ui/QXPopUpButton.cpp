/*
 * Draws a bordered drop-down field from two child labels, a title and an arrow, placed by hand in
 * layoutParts and then mirrored for right-to-left reading. Picking a menu action reaches
 * showSelectIndex with the callback set, while setSelectIndex and setItemsArr reuse it without
 * one. The menu is made on first use, and its show and hide signals swap the arrow picture.
 * Changes of text, arrow, alignment, size, font or direction lay the parts out again, shortening
 * the title to fit and setting the tooltip.
 */
#include "ui/QXPopUpButton.h"

#include "ui/ImageMM.h"
#include "ui/QXFont.h"
#include "ui/QXHoverCursor.h"
#include "ui/QXLabel.h"
#include "ui/QXReadingDirection.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr int kTitleInset = 14;
constexpr int kMenuGap = 5;
constexpr int kArrowGapAfterTitle = 5;
} // namespace

QXPopUpButton::QXPopUpButton(QWidget *parent)
    : QAbstractButton(parent), m_titleLabel(new QXLabel(this)), m_imageView(new QLabel(this))
{
    setFocusPolicy(Qt::NoFocus);
    setCheckable(false);
    m_titleLabel->setFont(QXFont::systemFontOfSize(12));
    m_titleLabel->setTextColor(QColor(116, 116, 116));
    m_titleLabel->setAlignment(Qt::AlignLeft);
    // Clicks on the arrow fall through to the button and open the menu.
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imageView->setAlignment(Qt::AlignCenter);
    // The down arrow shows from the start, before the menu exists.
    showArrow(m_downImageName);
    connect(this, &QAbstractButton::clicked, this, &QXPopUpButton::showMenu);
    layoutParts();
}

QMenu *QXPopUpButton::myMenu()
{
    if (m_menu == nullptr) {
        m_menu = new QMenu(this);
        // The arrow points up only while the menu is open.
        connect(m_menu, &QMenu::aboutToShow, this, &QXPopUpButton::menuWillOpen);
        connect(m_menu, &QMenu::aboutToHide, this, &QXPopUpButton::menuDidClose);
    }
    return m_menu;
}

void QXPopUpButton::setItemsArr(const QStringList &items)
{
    m_itemsArr = items;
    QMenu *menu = myMenu();
    // clear() deletes the old actions the menu owns, so the list that points at them is emptied as
    // well.
    menu->clear();
    m_allMenuItem.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QAction(items[i], menu);
        item->setCheckable(true);
        // Each action carries its row, which selectItem1 reads back.
        item->setData(i);
        connect(item, &QAction::triggered, this, [this, item] { selectItem1(item); });
        menu->addAction(item);
        m_allMenuItem.append(item);
    }
    // Applies the stored row to the new actions; a row past the new items marks none and keeps the
    // old text.
    setSelectIndex(m_selectIndex);
}

void QXPopUpButton::setSelectIndex(qint64 row)
{
    showSelectIndex(row, false);
}

void QXPopUpButton::showSelectIndex(qint64 row, bool isCallback)
{
    m_selectIndex = row;
    for (int i = 0; i < m_allMenuItem.size(); ++i) {
        QAction *item = m_allMenuItem[i];
        // A click toggles a checkable action before triggered fires, so setting every item here
        // leaves only the row's item checked, even after the chosen item is clicked again.
        const bool chosen = i == row;
        item->setChecked(chosen);
        if (chosen)
            m_shownText = item->text();
    }
    // Applying the alignment again lays the parts out, which fits the new text into the title.
    setImageAlignment(m_imageAlignment);
    if (isCallback && m_selectBlock)
        m_selectBlock(row);
}

void QXPopUpButton::selectItem1(QAction *item)
{
    m_shownText = item->text();
    // The text is set from the action, then the row goes through with the callback so selectBlock
    // runs.
    showSelectIndex(item->data().toLongLong(), true);
}

void QXPopUpButton::showMenu()
{
    QMenu *menu = myMenu();
    // The menu is at least as wide as the button and opens kMenuGap below its bottom-left corner,
    // in screen coordinates.
    menu->setMinimumWidth(width());
    menu->popup(mapToGlobal(QPoint(0, height() + kMenuGap)));
}

void QXPopUpButton::menuWillOpen()
{
    showArrow(m_upImageName);
}

void QXPopUpButton::menuDidClose()
{
    showArrow(m_downImageName);
}

void QXPopUpButton::setImageAlignment(quint64 alignment)
{
    m_imageAlignment = alignment;
    // Only 0 and 1 change the layout; any other value is stored, but the last 0 or 1 stays in
    // force.
    if (alignment == 0 || alignment == 1)
        m_appliedAlignment = alignment;
    layoutParts();
}

void QXPopUpButton::setUpImageName(const QString &name)
{
    m_upImageName = name;
    showArrow(name);
}

void QXPopUpButton::setDownImageName(const QString &name)
{
    m_downImageName = name;
    showArrow(name);
}

void QXPopUpButton::showArrow(const QString &name)
{
    m_shownImageName = name;
    // The new picture may differ in size, so the arrow is placed again.
    m_imageView->setPixmap(ImageMM::imageNamed(name));
    layoutParts();
}

void QXPopUpButton::setHiddenImageView(bool hidden)
{
    m_hiddenImageView = hidden;
    // This only hides the view; sizeHint leaves the arrow's width out while it is hidden.
    m_imageView->setHidden(hidden);
}

void QXPopUpButton::setTextAlignment(Qt::Alignment alignment)
{
    m_titleLabel->setAlignment(alignment);
}

void QXPopUpButton::setTextColor(const QColor &color)
{
    m_titleLabel->setTextColor(color);
}

QString QXPopUpButton::stringValue() const
{
    return m_shownText;
}

void QXPopUpButton::setStringValue(const QString &text)
{
    m_shownText = text;
    layoutParts();
}

void QXPopUpButton::setBgColor(const QColor &color)
{
    QPalette p = m_imageView->palette();
    p.setColor(QPalette::Window, color);
    m_imageView->setPalette(p);
    // Without auto-fill the label paints no background, so the colour would not show.
    m_imageView->setAutoFillBackground(true);
}

void QXPopUpButton::layoutParts()
{
    // The parts are placed for a reading from left to right, the text fitted
    // to its room, and then all turned for a right-to-left reading.
    const QPixmap shown = m_imageView->pixmap();
    // The right-edge layout is sized by the down arrow, so opening the menu does not move the
    // arrow even if the up picture differs in size.
    const QPixmap down = ImageMM::imageNamed(m_downImageName);
    if (m_appliedAlignment == 1) {
        const QSize own = shown.isNull() ? QSize() : shown.deviceIndependentSize().toSize();
        m_titleLabel->setGeometry(kTitleInset, 0, qMax(0, width() - 2 * kTitleInset), height());
        // The arrow follows the centred text: room for it at both sides.
        fitTitle(m_titleLabel->textBox().width() - 2 * (kArrowGapAfterTitle + own.width()));
        const qreal textWidth = m_titleLabel->fontMetrics().horizontalAdvance(m_titleLabel->text());
        // The arrow starts 5 past where text centred on the button ends: width 200 and text 80 put
        // it at 100 + 40 + 5 = 145.
        const int x = int(width() / 2.0 + textWidth / 2.0 + kArrowGapAfterTitle);
        m_imageView->setGeometry(x, (height() - own.height()) / 2, own.width(), own.height());
    } else {
        const QSize arrow = down.isNull() ? QSize() : down.deviceIndependentSize().toSize();
        // The arrow sits flush at the right edge and the title runs from 14 up to it: width 120
        // and a 20-wide arrow put the arrow at 100 and make the title 86 wide.
        const int arrowX = width() - arrow.width();
        m_imageView->setGeometry(arrowX, (height() - arrow.height()) / 2, arrow.width(), arrow.height());
        m_titleLabel->setGeometry(kTitleInset, 0, qMax(0, arrowX - kTitleInset), height());
        fitTitle(m_titleLabel->textBox().width());
    }
    // Mirroring after the placing lets both branches be worked out for left-to-right.
    QXReadingDirection::mirrorChildren(this);
}

void QXPopUpButton::fitTitle(qreal room)
{
    // A text longer than its room ends in "…" and shows whole as the tip.
    const QString fitted = m_titleLabel->fontMetrics().elidedText(m_shownText, Qt::ElideRight, int(std::floor(room)));
    m_titleLabel->setText(fitted);
    const QString tip = fitted == m_shownText ? QString() : m_shownText;
    // The tip is empty when the whole text fits, and it is set only when it changes.
    if (toolTip() != tip)
        setToolTip(tip);
}

QSize QXPopUpButton::sizeHint() const
{
    // The title label keeps 2 at each side of its text.
    const QFontMetricsF metrics(m_titleLabel->font());
    qreal widest = metrics.horizontalAdvance(m_shownText);
    for (const QString &item : m_itemsArr)
        widest = qMax(widest, metrics.horizontalAdvance(item));
    // For example, a widest text of 57.3 becomes 62; with a 20-wide arrow, layout 0 asks for 14 +
    // 62 + 20 = 96 and layout 1 for 62 + 28 + 5 + 40 = 135.
    const int text = int(std::ceil(widest)) + 4;
    const QPixmap down = ImageMM::imageNamed(m_downImageName);
    const int arrow = (down.isNull() || m_hiddenImageView) ? 0 : int(down.deviceIndependentSize().width());
    const int width = m_appliedAlignment == 1 ? text + 2 * kTitleInset + kArrowGapAfterTitle + 2 * arrow
                                            : kTitleInset + text + arrow;
    // The height is the title's hint, but never under 24.
    return QSize(width, qMax(m_titleLabel->sizeHint().height(), 24));
}

QSize QXPopUpButton::minimumSizeHint() const
{
    // Layouts therefore never give the button less than its full hint.
    return sizeHint();
}

void QXPopUpButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset puts the 1-pixel stroke on whole pixels, and alpha 51 of 255 is a 20%
    // black. Only this border is drawn: there is no fill and no pressed look.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.strokePath(shape, QPen(QColor(0, 0, 0, 51), 1));
}

void QXPopUpButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    layoutParts();
}

void QXPopUpButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // A font or direction change places the title and arrow again and mirrors them afresh.
    if (QXReadingDirection::changesDirection(event) || event->type() == QEvent::FontChange)
        layoutParts();
}

void QXPopUpButton::enterEvent(QEnterEvent *event)
{
    QXHoverCursor::pointerEntered(this);
    QAbstractButton::enterEvent(event);
}

void QXPopUpButton::leaveEvent(QEvent *event)
{
    QXHoverCursor::pointerLeft(this);
    QAbstractButton::leaveEvent(event);
}

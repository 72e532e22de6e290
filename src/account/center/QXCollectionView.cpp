/*
 * A single-section grid built on QScrollArea. reloadData asks the owner's count and cell callbacks
 * for the items. The owner's cell callback takes cells from dequeueReusableCellWithIdentifier,
 * which reuses hidden cells from the last reload or makes them with the registered factories.
 * layoutCells sizes a plain content widget and places cells row by row. It runs after every
 * reload, resize and spacing change.
 */
#include "account/center/QXCollectionView.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

QXCollectionViewCell::QXCollectionViewCell(QWidget *parent) : QWidget(parent) {}

void QXCollectionViewCell::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void QXCollectionViewCell::mousePressEvent(QMouseEvent *event)
{
    // Only a left-button press arms a click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void QXCollectionViewCell::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press and a left release inside the cell, so dragging out before
    // releasing cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

QXCollectionView::QXCollectionView(QWidget *parent) : QScrollArea(parent), m_content(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content widget is not resized by the scroll area; layoutCells sets its size.
    setWidgetResizable(false);
    setWidget(m_content);
    m_content->setAutoFillBackground(false);
}

void QXCollectionView::registerCellFactory(const QString &identifier, CellFactory factory)
{
    m_factories.insert(identifier, std::move(factory));
}

QXCollectionViewCell *QXCollectionView::dequeueReusableCellWithIdentifier(const QString &identifier)
{
    // The subscript creates an empty queue for an unseen identifier.
    QList<QXCollectionViewCell *> &queue = m_reuseQueues[identifier];
    if (!queue.isEmpty())
        return queue.takeFirst();
    const auto factory = m_factories.constFind(identifier);
    if (factory == m_factories.constEnd() || !*factory)
        return nullptr;
    QXCollectionViewCell *cell = (*factory)();
    // The identifier is stamped on the cell so reloadData can hand it back to the right queue.
    cell->setReuseIdentifier(identifier);
    cell->setParent(m_content);
    // The index is looked up at click time because a cell's position changes between reloads. A
    // cell not currently shown gives -1 and is ignored. The selection is made without scrolling.
    connect(cell, &QXCollectionViewCell::clicked, this, [this, cell] {
        const int index = int(m_cells.indexOf(cell));
        if (index >= 0)
            selectItemAtIndex(index, false);
    });
    return cell;
}

void QXCollectionView::setItemSize(const QSize &size)
{
    m_itemSize = size;
    layoutCells();
}

void QXCollectionView::setVerticalSpacing(int spacing)
{
    m_verticalSpacing = spacing;
    layoutCells();
}

void QXCollectionView::setHorizontalMargin(int margin)
{
    m_horizontalMargin = margin;
    layoutCells();
}

void QXCollectionView::setContentInsets(const QMargins &insets)
{
    m_contentInsets = insets;
    layoutCells();
}

void QXCollectionView::setBackgroundColor(const QColor &colour)
{
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, colour);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
}

void QXCollectionView::setOverlayScrollers()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void QXCollectionView::reloadData()
{
    // Every shown cell goes back, hidden and unselected, to its queue before the owner is asked
    // again.
    for (QXCollectionViewCell *cell : std::as_const(m_cells)) {
        cell->hide();
        cell->setSelected(false);
        m_reuseQueues[cell->reuseIdentifier()].append(cell);
    }
    m_cells.clear();
    m_selectedIndex = -1;
    // With no count callback, or a negative count, there are no items.
    const int count = m_numberOfItems ? std::max(0, m_numberOfItems()) : 0;
    for (int i = 0; i < count && m_cellForItem; ++i) {
        QXCollectionViewCell *cell = m_cellForItem(i);
        // A null cell is skipped, so the items after it move up one index.
        if (!cell)
            continue;
        // A cell may come from the reuse queue: keep it out of it.
        for (QList<QXCollectionViewCell *> &queue : m_reuseQueues)
            queue.removeAll(cell);
        m_cells.append(cell);
        cell->show();
    }
    layoutCells();
}

QXCollectionViewCell *QXCollectionView::cellForItemAtIndex(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells.at(index) : nullptr;
}

void QXCollectionView::selectItemAtIndex(int index, bool scroll)
{
    // Any index outside 0..count-1 becomes -1, which deselects every cell.
    m_selectedIndex = index >= 0 && index < m_cells.size() ? index : -1;
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells.at(i)->setSelected(i == m_selectedIndex);
    if (scroll && m_selectedIndex >= 0)
        ensureWidgetVisible(m_cells.at(m_selectedIndex), 0, 0);
}

void QXCollectionView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    layoutCells();
}

void QXCollectionView::layoutCells()
{
    const int viewWidth = viewport()->width();
    const int available = std::max(0, viewWidth - m_contentInsets.left() - m_contentInsets.right());
    const int step = m_itemSize.width() + m_horizontalMargin;
    // Example: viewport 400, insets 10 and 10, item width 100, margin 20. That gives available
    // 380, step 120 and columns (380+20)/120 = 3. Then used is 340 and left is 10+20 = 30.
    const int columns = step > 0 ? std::max(1, (available + m_horizontalMargin) / step) : 1;
    const int used = columns * m_itemSize.width() + (columns - 1) * m_horizontalMargin;
    const int left = m_contentInsets.left() + std::max(0, (available - used) / 2);
    const int count = int(m_cells.size());
    // Rows round up: 7 cells in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        m_cells.at(i)->setGeometry(left + column * step,
                                   m_contentInsets.top() + row * (m_itemSize.height() + m_verticalSpacing),
                                   m_itemSize.width(), m_itemSize.height());
    }
    // With no cells, rows is 0 and the height is only the top and bottom insets.
    const int height = m_contentInsets.top() + rows * m_itemSize.height() + std::max(0, rows - 1) * m_verticalSpacing +
                       m_contentInsets.bottom();
    // The content is exactly as wide as the viewport, since the horizontal scroll bar is always
    // off.
    m_content->resize(viewWidth, height);
}

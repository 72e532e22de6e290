/*
 * Builds a single-column list out of fixed-height, striped row widgets inside a scroll area. On
 * each reload the table grows or trims its ordered row views to max(count, kMinimumRows). It then
 * asks the caller's factory for a new cell for every row and hands each cell to its row, which
 * takes out and disposes of the cell it held before. Each row paints its own stripe from its
 * index, so padding rows past the data still alternate. Lookups by an index outside the current
 * rows return null.
 */
#include "pages/personal/CommandWordRowView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

int titleWidth(const QAbstractButton *button)
{
    // Adds 4 pixels to the measured advance, so a title that measures 60 gets 64.
    return QFontMetrics(button->font()).horizontalAdvance(button->text()) + 4;
}

QColor CommandWordRowView::stripeColor(qint64 row)
{
    // Row 0 is tinted, row 1 white, row 2 tinted, and so on.
    return row % 2 != 0 ? QColor(Qt::white) : QColor(241, 244, 248);
}

CommandWordRowView::CommandWordRowView(qint64 row, QWidget *parent) : QWidget(parent), m_row(row)
{
    auto *layout = new QVBoxLayout(this);
    // With zero margins the cell fills the row edge to edge.
    layout->setContentsMargins(0, 0, 0, 0);
}

void CommandWordRowView::setRow(qint64 row)
{
    m_row = row;
    // The stripe colour comes from the index, so the row must repaint before a new index shows.
    update();
}

void CommandWordRowView::setCell(QWidget *cell)
{
    // A reload may come from inside a click on the old cell: it goes once
    // that click is over.
    if (m_cell) {
        layout()->removeWidget(m_cell);
        // The focus leaves with the old cell rather than moving on to
        // another row.
        if (QWidget *focused = QApplication::focusWidget(); focused && m_cell->isAncestorOf(focused))
            focused->clearFocus();
        // Hiding takes the old cell off screen at once, because deleteLater frees it only after
        // control returns to the event loop.
        m_cell->hide();
        m_cell->deleteLater();
    }
    // A null cell leaves the row empty, so only its stripe shows.
    m_cell = cell;
    if (cell)
        layout()->addWidget(cell);
}

void CommandWordRowView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), stripeColor(m_row));
}

CommandWordTable::CommandWordTable(int rowHeight, QWidget *parent)
    : QScrollArea(parent), m_rowHeight(rowHeight), m_content(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    // Both scrollers are off; the content still moves through ensureWidgetVisible.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The resizable content follows the viewport's width, and its height comes from the rows'
    // fixed heights.
    setWidgetResizable(true);
    m_content->setAutoFillBackground(true);
    QPalette palette = m_content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_content->setPalette(palette);
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The trailing stretch keeps the rows packed at the top; new rows go in before it, at index
    // m_rows.size().
    layout->addStretch(1);
    setWidget(m_content);
}

void CommandWordTable::reloadData(qint64 count, const std::function<QWidget *(qint64)> &cellForRow)
{
    // Example: a count of 3 gives 10 rows, 7 of them padding; a count of 25 gives 25 rows.
    const qint64 rows = std::max<qint64>(count, kMinimumRows);
    auto *layout = static_cast<QVBoxLayout *>(m_content->layout());
    // Surplus rows are removed from the end, so the rows that stay keep their indices and need no
    // setRow.
    while (numberOfRows() > rows) {
        CommandWordRowView *gone = m_rows.takeLast();
        layout->removeWidget(gone);
        gone->hide();
        gone->deleteLater();
    }
    while (numberOfRows() < rows) {
        // Each new row takes the next index, so a row's index always equals its position in
        // m_rows.
        auto *row = new CommandWordRowView(numberOfRows(), m_content);
        row->setFixedHeight(m_rowHeight);
        layout->insertWidget(int(m_rows.size()), row);
        m_rows.append(row);
    }
    // Every row gets a new cell, padding rows included; the factory decides what those rows show.
    for (qint64 row = 0; row < rows; ++row)
        m_rows[row]->setCell(cellForRow(row));
}

CommandWordRowView *CommandWordTable::rowView(qint64 row) const
{
    // Negative and too-large indices give null, and cell() and scrollRowToVisible pass that on.
    return row >= 0 && row < numberOfRows() ? m_rows[row] : nullptr;
}

QWidget *CommandWordTable::cell(qint64 row) const
{
    CommandWordRowView *view = rowView(row);
    return view ? view->cell() : nullptr;
}

void CommandWordTable::scrollRowToVisible(qint64 row)
{
    // Zero margins scroll only far enough for the row's edges to reach the viewport's edges.
    if (CommandWordRowView *view = rowView(row))
        ensureWidgetVisible(view, 0, 0);
}

#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QScrollArea>
#include <QSize>
#include <QWidget>

#include <functional>

// One cell of a QXCollectionView: a widget with a selected state. A click on
// it asks its grid to select it.
class QXCollectionViewCell : public QWidget {
    Q_OBJECT
  public:
    explicit QXCollectionViewCell(QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &identifier) { m_reuseIdentifier = identifier; }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    bool m_selected = false;
    bool m_pressed = false;
    QString m_reuseIdentifier;
};

// A scrolling grid of equal cells in one section: the owner gives the number
// of items and a cell for each, made from cells registered under a reuse
// identifier. Rows fill from the top: as many columns as fit across the
// width between the insets, at least one, centred. Selection is single: a
// click or selectItemAtIndex selects one cell and clears the others.
class QXCollectionView : public QScrollArea {
    Q_OBJECT
  public:
    using CellFactory = std::function<QXCollectionViewCell *()>;

    explicit QXCollectionView(QWidget *parent = nullptr);

    void setNumberOfItems(std::function<int()> count) { m_numberOfItems = std::move(count); }
    void setCellForItem(std::function<QXCollectionViewCell *(int)> cell) { m_cellForItem = std::move(cell); }

    // Cells of this identifier are made by factory when the reuse queue is
    // empty.
    void registerCellFactory(const QString &identifier, CellFactory factory);
    // A cell handed back by the last reload, or a new one.
    QXCollectionViewCell *dequeueReusableCellWithIdentifier(const QString &identifier);

    QSize itemSize() const { return m_itemSize; }
    void setItemSize(const QSize &size);
    int verticalSpacing() const { return m_verticalSpacing; }
    void setVerticalSpacing(int spacing);
    int horizontalMargin() const { return m_horizontalMargin; }
    void setHorizontalMargin(int margin);
    QMargins contentInsets() const { return m_contentInsets; }
    void setContentInsets(const QMargins &insets);
    void setBackgroundColor(const QColor &colour);
    // Scroll bars show only while the content is taller than the view.
    void setOverlayScrollers();

    // Asks the owner for the items again; the selection is cleared.
    void reloadData();
    int numberOfItems() const { return int(m_cells.size()); }
    QXCollectionViewCell *cellForItemAtIndex(int index) const;
    // The selected item, -1 when none.
    int selectedIndex() const { return m_selectedIndex; }
    // Selects the item alone; scrolls to it when asked. An index outside the
    // items clears the selection.
    void selectItemAtIndex(int index, bool scroll);

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutCells();

    QWidget *m_content;
    std::function<int()> m_numberOfItems;
    std::function<QXCollectionViewCell *(int)> m_cellForItem;
    QHash<QString, CellFactory> m_factories;
    QHash<QString, QList<QXCollectionViewCell *>> m_reuseQueues;
    QList<QXCollectionViewCell *> m_cells;
    QSize m_itemSize;
    int m_verticalSpacing = 0;
    int m_horizontalMargin = 0;
    QMargins m_contentInsets;
    int m_selectedIndex = -1;
};

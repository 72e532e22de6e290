#pragma once

#include <QScrollArea>
#include <QWidget>

#include <functional>

class QAbstractButton;

// The width a button's title needs in its font (the tabs and the add button
// follow their titles).
int titleWidth(const QAbstractButton *button);

// One row's background in the personalization page's lists: white on odd
// rows, light blue-grey on even ones, so the stripes run down to the last
// padding row.
class CommandWordRowView : public QWidget {
    Q_OBJECT
  public:
    static QColor stripeColor(qint64 row);

    explicit CommandWordRowView(qint64 row, QWidget *parent = nullptr);
    qint64 row() const { return m_row; }
    void setRow(qint64 row);
    // The row's content, which fills it.
    QWidget *cell() const { return m_cell; }
    void setCell(QWidget *cell);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    qint64 m_row = 0;
    QWidget *m_cell = nullptr;
};

// The lists' table: one column of rows of a fixed height, never fewer than
// ten, in a scroll area that shows no vertical scroller (the wheel still
// scrolls). Rows cannot be selected; the cells handle their own clicks.
class CommandWordTable : public QScrollArea {
    Q_OBJECT
  public:
    static constexpr int kMinimumRows = 10;

    explicit CommandWordTable(int rowHeight, QWidget *parent = nullptr);

    // Builds max(count, 10) rows again; cellForRow makes the cell of a row.
    void reloadData(qint64 count, const std::function<QWidget *(qint64 row)> &cellForRow);
    qint64 numberOfRows() const { return qint64(m_rows.size()); }
    CommandWordRowView *rowView(qint64 row) const;
    QWidget *cell(qint64 row) const;
    int rowHeight() const { return m_rowHeight; }
    void scrollRowToVisible(qint64 row);

  private:
    int m_rowHeight;
    QWidget *m_content;
    QList<CommandWordRowView *> m_rows;
};

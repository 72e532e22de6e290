#pragma once

#include <QHeaderView>

// A table header on dark grey (60,60,60) with white titles.
class QXTableHeaderCell : public QHeaderView {
    Q_OBJECT
  public:
    explicit QXTableHeaderCell(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);

    static QColor textColor() { return Qt::white; }
    // Where a section's title is drawn: 4 pt down, 30 tall, inset 3 at top and bottom.
    static QRect titleRect(const QRect &section);

  protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

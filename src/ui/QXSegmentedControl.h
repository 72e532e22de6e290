#pragma once

#include "ui/QXBaseView.h"

#include <QList>
#include <QStringList>

#include <functional>

class QXButton;

// A row of button segments, each a third of the control wide, with dark grey
// separators; the selected one is dark grey with a white title. A click runs
// selectBlock; a selection set by code does not.
class QXSegmentedControl : public QXBaseView {
    Q_OBJECT
  public:
    using SelectBlock = std::function<void(qint64)>;

    explicit QXSegmentedControl(QWidget *parent = nullptr);

    QStringList titleArr() const { return m_titleArr; }
    // Builds a segment per title (earlier segments stay where they are) and
    // selects the first without the block.
    void setTitleArr(const QStringList &titles);
    qint64 selectIndex() const { return m_selectIndex; }
    void setSelectIndex(qint64 index) { showSelectIndex(index, false); }
    void showSelectIndex(qint64 index, bool isCallback);
    void setSelectBlock(SelectBlock block) { m_selectBlock = std::move(block); }

    QList<QXButton *> allItemArr() const { return m_allItemArr; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void btnClicked(QXButton *sender);

    QStringList m_titleArr;
    qint64 m_selectIndex = 0;
    SelectBlock m_selectBlock;
    QList<QXButton *> m_allItemArr;
};

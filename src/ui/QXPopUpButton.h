#pragma once

#include <QAbstractButton>
#include <QList>
#include <QStringList>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QXLabel;

// The drop-down chooser: a flat bordered field showing the chosen text and an
// arrow, opening a menu of its items 5 pt below itself. A pick by the user
// runs selectBlock; a selection set by code does not. A text longer than the
// field ends in "…" and shows whole as the field's tip; in a language read
// from right to left the arrow comes first.
class QXPopUpButton : public QAbstractButton {
    Q_OBJECT
  public:
    using SelectBlock = std::function<void(qint64)>;

    explicit QXPopUpButton(QWidget *parent = nullptr);

    QStringList itemsArr() const { return m_itemsArr; }
    // Rebuilds the menu and shows the stored row again, without the block.
    void setItemsArr(const QStringList &items);

    qint64 selectIndex() const { return m_selectIndex; }
    // Selects a row from code; selectBlock does not run.
    void setSelectIndex(qint64 row);
    // Stores the row, marks its item and shows its text, re-lays the arrow
    // and, when callback is set, runs selectBlock with the row. A row outside
    // the items marks nothing and keeps the shown text.
    void showSelectIndex(qint64 row, bool isCallback);

    void setSelectBlock(SelectBlock block) { m_selectBlock = std::move(block); }

    // Arrow layout: 0 beside the right edge, 1 following the centred title at
    // 5 pt. Other values are kept and change nothing.
    quint64 imageAlignment() const { return m_imageAlignment; }
    void setImageAlignment(quint64 alignment);

    QString upImageName() const { return m_upImageName; }
    void setUpImageName(const QString &name);
    QString downImageName() const { return m_downImageName; }
    void setDownImageName(const QString &name);
    // The arrow picture on show.
    QString shownImageName() const { return m_shownImageName; }

    bool hiddenImageView() const { return m_hiddenImageView; }
    void setHiddenImageView(bool hidden);

    void setTextAlignment(Qt::Alignment alignment);
    void setTextColor(const QColor &color);
    // The whole text shown (its title may show it shortened).
    QString stringValue() const;
    // Writes the shown text; the selection stays.
    void setStringValue(const QString &text);
    // A background behind the arrow.
    void setBgColor(const QColor &color);

    QXLabel *titleLabel() const { return m_titleLabel; }
    QLabel *imageView() const { return m_imageView; }
    QMenu *myMenu();
    QList<QAction *> allMenuItem() const { return m_allMenuItem; }

    // Opens the menu under the button (its action).
    void showMenu();

    // Room for the longest item (or the shown text) and the arrow.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

  private:
    void selectItem1(QAction *item);
    void menuWillOpen();
    void menuDidClose();
    void showArrow(const QString &name);
    void layoutParts();
    // Shows the text in the title, shortened to room when it is longer.
    void fitTitle(qreal room);

    QStringList m_itemsArr;
    qint64 m_selectIndex = 0;
    SelectBlock m_selectBlock;
    quint64 m_imageAlignment = 0;
    quint64 m_appliedAlignment = 0;
    QString m_upImageName = QStringLiteral("1_popUpBtn_up");
    QString m_downImageName = QStringLiteral("1_popUpBtn_down");
    QString m_shownImageName;
    bool m_hiddenImageView = false;
    QString m_shownText;

    QXLabel *m_titleLabel;
    QLabel *m_imageView;
    QMenu *m_menu = nullptr;
    QList<QAction *> m_allMenuItem;
};

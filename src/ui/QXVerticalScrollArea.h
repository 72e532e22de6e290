#pragma once

#include <QScrollArea>

// A scroll area that scrolls up and down only, so that a document too tall
// for it is scrolled to. Across it asks for what its document needs, with
// room for the scroll bar, and it asks again as the document's needs
// change: a page holding it is never made so narrow that it cuts its
// document from the side.
class QXVerticalScrollArea : public QScrollArea {
    Q_OBJECT
  public:
    explicit QXVerticalScrollArea(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

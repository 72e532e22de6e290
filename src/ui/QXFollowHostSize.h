#pragma once

#include <QObject>

class QWidget;

// Keeps a sheet laid over its host (its parent widget) as large as the host:
// whenever the host is resized, the sheet takes the host's width and height,
// and a sheet that comes to rest at the host's corner with another size takes
// the host's; so no part of the host is left undimmed and clickable beside
// it. A sheet marked as leaving (sliding out) is left alone.
class QXFollowHostSize : public QObject {
    Q_OBJECT
  public:
    // sheet must already have its host as parent; the follower lives as long
    // as the sheet.
    static void install(QWidget *sheet);
    static void setLeaving(QWidget *sheet);
    static bool isLeaving(const QWidget *sheet);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    explicit QXFollowHostSize(QWidget *sheet);
    QWidget *m_sheet;
};

#pragma once

#include "app/QXStatusItem.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QMenu;
class QSystemTrayIcon;

// The status item as a system tray icon. A left click opens the menu when
// there is one, else runs the click handler; a right click opens the menu.
class QXTrayStatusItem : public QObject, public QXStatusItem {
    Q_OBJECT
  public:
    QXTrayStatusItem();
    ~QXTrayStatusItem() override;

    bool isAvailable() const override;
    void setImageName(const QString &imageName) override;
    void setToolTip(const QString &toolTip) override;
    void setMenu(const QList<MenuItem> &items) override;
    void setClickHandler(std::function<void()> handler) override;
    QRect geometry() const override;

    // What the item shows now.
    QString imageName() const { return m_imageName; }
    QStringList menuTitles() const;

  private:
    QSystemTrayIcon &icon();

    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::unique_ptr<QMenu> m_menu;
    std::function<void()> m_clickHandler;
    QString m_imageName;
};

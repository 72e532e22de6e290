#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

// The application's item in the desktop's status area: an icon with a tool
// tip that either opens a small menu or runs a click handler. The desktop may
// show no status area at all (isAvailable() false); the application then
// keeps its main window reachable instead.
class QXStatusItem {
  public:
    struct MenuItem {
        QString title;
        std::function<void()> action;
    };

    virtual ~QXStatusItem() = default;

    virtual bool isAvailable() const = 0;
    // Creates the item on first use; later calls re-dress it.
    virtual void setImageName(const QString &imageName) = 0;
    virtual void setToolTip(const QString &toolTip) = 0;
    // Items shown when the icon is clicked; an empty list removes the menu.
    virtual void setMenu(const QList<MenuItem> &items) = 0;
    // Runs on a click while there is no menu; null clicks do nothing.
    virtual void setClickHandler(std::function<void()> handler) = 0;
    // Where the icon is on screen; empty when unknown.
    virtual QRect geometry() const = 0;
};

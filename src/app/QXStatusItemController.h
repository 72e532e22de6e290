#pragma once

#include "app/QXStatusItemClickFilter.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class QXAppDeviceLink;
class QXAppNeighbours;
class QXGuideViewController;
class QXStatusItem;
class QXTipService;
class QXUserInfoData;
class Scheduler;

// The status item and what follows the connection with it. Not connected:
// the dimmed icon, a click toggles the guide popover, and the main window,
// the AI window, a running voice session and the battery poll are stopped.
// Connected: the normal icon with the menu "open" and "quit", the screenshot
// shortcut bound again, the battery poll (re)started and, once per process,
// the main window opened a second later. Also the main window's opening,
// the quit sequence and the application's re-opening.
class QXStatusItemController {
  public:
    static constexpr qint64 kFirstOpenDelayMs = 1000;
    static constexpr qint64 kQuitDelayMs = 1000;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        QXStatusItem *statusItem = nullptr;
        QXAppDeviceLink *device = nullptr;
        Scheduler *scheduler = nullptr;
        QXTipService *tips = nullptr;
        // null: QXAppNeighbours::current() at each use.
        QXAppNeighbours *neighbours = nullptr;
        std::function<QWidget *()> mainWindow;
        // Grabs or gives back the screenshot-translation chord as the
        // connection now allows.
        std::function<void()> syncSnipShortcut;
        // Ends a running voice session and closes its popup.
        std::function<void()> cancelVoiceSession;
        std::function<void()> terminate;
        // The pointer's position on the desktop; null: QCursor::pos().
        std::function<QPointF()> pointer;
        // The launch sequence's "not opened automatically yet" mark.
        std::function<bool()> isFirstShow;
        std::function<void(bool)> setIsFirstShow;
    };

    explicit QXStatusItemController(Collaborators collaborators);
    ~QXStatusItemController();
    QXStatusItemController(const QXStatusItemController &) = delete;
    QXStatusItemController &operator=(const QXStatusItemController &) = delete;

    // Rebuilds the item for the current connection state; from another
    // thread the rebuild is queued to the main thread.
    void addStatusItem();
    // Toggles the guide popover.
    void itemPopoverAction();
    // Closes the popover when it is shown (a click elsewhere, the
    // application losing the active state).
    void closePopover();
    // A left button went down outside the application's windows: closes the
    // popover unless the click was on the status item itself, whose own
    // click toggles it.
    void leftMouseDownOutside(const QPointF &screenLocation);
    void applicationWillResignActive() { closePopover(); }
    bool isShow() const { return m_isShow; }
    // The popover window and its page, made on first read.
    QWidget *popover();
    QXGuideViewController *guideVC();

    // The user asked for the main window: it comes forward and takes the
    // keyboard.
    void openApp();
    // Sends the device its quit commands and ends the application a moment
    // later; asked again while that is under way, does nothing.
    void exitApp();
    // The user started the application again: a tip when no device is
    // connected, then the main window.
    bool applicationShouldHandleReopen(bool hasVisibleWindows);

    // Whether the desktop shows the item; without it the main window stays
    // reachable: opening it never hides it again.
    bool statusAreaAvailable() const;

  private:
    void rebuild();
    // activate: take the keyboard focus, as when the user asked for it.
    void showMainWindow(bool activate);
    void placePopover();
    QXAppNeighbours &neighbours() const;
    QWidget *mainWindow() const { return m_c.mainWindow ? m_c.mainWindow() : nullptr; }

    Collaborators m_c;
    bool m_isShow = false;
    // The quit's delayed end while it is under way, else 0.
    quint64 m_quitTimer = 0;
    QXStatusItemClickFilter m_clickFilter;
    std::unique_ptr<QWidget> m_popover;
    QXGuideViewController *m_guideVC = nullptr;
};

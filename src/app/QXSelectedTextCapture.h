#pragma once

#include "app/QXClipboardStore.h"
#include "mmkit/Scheduler.h"
#include "ui/QXFloatingWindow.h"

#include <QPointF>

#include <functional>
#include <memory>
#include <vector>

class MMEventMonitor;
class QWidget;
class QXAppDeviceLink;
class QXAppNeighbours;
class QXButton;
class QXTranslateWindowing;
class QXUserInfoData;
struct MMEvent;

// Selected-text translation: every left-button drag that ends in another
// application is taken as a possible selection. The clipboard, in every
// format it holds, is saved and cleared, the selection is copied with the
// copy chord, and 200 ms later the copied text is kept for the translation
// and the user's clipboard is put back. When the pointer really moved, a
// small search icon shows at the pointer; clicking it translates the text.
// Mouse-downs elsewhere hide the icon and close the translation window.
class QXSelectedTextCapture {
  public:
    static constexpr qint64 kRestoreDelayMs = 200;
    static constexpr qreal kMinimumMove = 5;
    static constexpr int kSearchIconSize = 20;

    // The copy chord the device types in compatible mode: left Control and
    // the C key, as HID modifier byte and usage.
    static constexpr qint64 kHidLeftControl = 0x01;
    static constexpr qint64 kHidUsageC = 0x06;

    // Key-down flags as the key-down tap reports them (the stored shortcut
    // numbering): Control, the left Control key's device bit and the bit of
    // an ordinary key event.
    static constexpr quint64 kFlagLeftControlKey = 0x1;
    static constexpr quint64 kCopyGuardFlags = 0x40000 | kFlagLeftControlKey | 0x100;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        Scheduler *scheduler = nullptr;
        QXClipboardStore *clipboard = nullptr;
        QXAppDeviceLink *device = nullptr;
        // Posts one keystroke (key code, key down, modifier flags); null:
        // PostKeyboardEvent.
        std::function<void(quint16, bool, quint64)> postKey;
        // The pointer's position on the desktop; null: QCursor::pos().
        std::function<QPointF()> pointer;
        // The floating translation window; null: the popup facade's.
        std::function<QXTranslateWindowing *()> translateWindow;
        std::function<QWidget *()> mainWindow;
        // null: QXAppNeighbours::current() at each use.
        QXAppNeighbours *neighbours = nullptr;
        // A left-button press in another application, with where it was on
        // the desktop (closes the popover).
        std::function<void(const QPointF &screenLocation)> leftMouseDown;
    };

    explicit QXSelectedTextCapture(Collaborators collaborators);
    ~QXSelectedTextCapture();
    QXSelectedTextCapture(const QXSelectedTextCapture &) = delete;
    QXSelectedTextCapture &operator=(const QXSelectedTextCapture &) = delete;

    // The four monitors of other applications' mouse events: left drag,
    // left up, left down, left or right down.
    void startMouseMonitors();
    void stopMouseMonitors();

    // The monitors' handlers.
    void leftMouseDragged(const MMEvent &event);
    void leftMouseUp(const MMEvent &event);
    void leftMouseDown(const MMEvent &event);
    void leftOrRightMouseDown(const MMEvent &event);
    // The delayed second half of a capture.
    void restorePasteboard();
    // Every key-down the key tap sees: the user's own copy or cut with the
    // left Control key alone keeps what it put on the clipboard.
    void copyKeyEventTapCallback(quint64 flags);
    static bool isCopyKeyPressed(quint64 flags);

    void searchBtnClicked();
    QXFloatingWindow *searchWindow();
    QXButton *searchBtn();

    bool isDragging() const { return m_isDragging; }
    QPointF lastPoint() const { return m_lastPoint; }
    // The user's clipboard while a capture is in flight.
    const QXClipboardStore::Snapshot &savedPasteboard() const { return m_saved; }
    bool isRestorePending() const { return m_restoreTimer != 0; }

  private:
    QPointF pointer() const;
    QXAppNeighbours &neighbours() const;
    QXTranslateWindowing *translateWindow() const;

    Collaborators m_c;
    bool m_isDragging = false;
    QPointF m_lastPoint;
    QXClipboardStore::Snapshot m_saved;
    Scheduler::TimerId m_restoreTimer = 0;
    std::unique_ptr<QXFloatingWindow> m_searchWindow;
    QXButton *m_searchBtn = nullptr;
    std::vector<std::shared_ptr<MMEventMonitor>> m_monitors;
};

#pragma once

#include "platform/GlobalHotKeys.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class MMEventMonitor;
struct MMEvent;
class Pasteboard;
class QScreen;
class QWidget;
class QXPopupWindowTool;
class QXSnipOverlay;
class QXSnipToolView;
class QXUserInfoData;
class SaveChooser;
class ShortcutBinder;

// The screen snip: every screen dims, the user drags a rectangle on one of
// them, and a tool bar under it recognizes the area's text, recognizes and
// translates it, saves it as a PNG file, copies it as an image or cancels.
// The area is captured from the live screen when a tool is chosen. Escape
// (the shortcut under "EscShortcutKey") cancels at any time.
//
// Every snip starts with an empty selection, so a click without a drag
// selects nothing and no tool uses an area of an earlier snip. Main thread
// only.
class QXSnip {
  public:
    struct Collaborators {
        QXUserInfoData *info = nullptr;
        QXPopupWindowTool *popup = nullptr;
        ShortcutBinder *binder = nullptr;
        // The translation service's recognition of a snipped picture.
        std::function<void(const QImage &)> translateImage;
        // The application's main window; may return null.
        std::function<QWidget *()> mainWindow;
        // The screens to cover, in the system's order; empty: Qt's list.
        std::function<QList<QScreen *>()> screens;
        // The whole screen now, in device pixels; empty: QScreen::grabWindow.
        std::function<QPixmap(QScreen *)> grabScreen;
        // Null: the installed platform services, looked up at use.
        SaveChooser *saveChooser = nullptr;
        Pasteboard *pasteboard = nullptr;
    };

    static const QString kEscShortcutKey;
    // Escape without modifiers, as the settings store keeps shortcuts.
    static constexpr quint16 kEscKeyCode = 53;

    enum Tool : qint64 { Recognize = 0, RecognizeAndTranslate = 1, SaveAs = 2, Copy = 3, Cancel = 4 };

    // Registers the default of "EscShortcutKey" and lets shortcut recorders
    // take any chord with Option.
    explicit QXSnip(const Collaborators &collaborators);
    ~QXSnip();
    QXSnip(const QXSnip &) = delete;
    QXSnip &operator=(const QXSnip &) = delete;

    // Wired to the process's settings, popup facade, shortcut binder,
    // translation service and main window on first use.
    static QXSnip &sharedInstance();

    // Begins a snip; does nothing while one is up.
    void startSnip();
    // Starts the mouse monitors and binds Escape.
    void startMouseMonitor();
    // The mouse went up: stops the monitors and shows the tool bar.
    void stopMouseMonitor();
    // One overlay per screen, in the screens' order.
    void createFullWindow();
    // Runs a tool of the bar; other indices do nothing.
    void toolSelectedWithIndex(qint64 index);
    // Closes the overlays, stops the monitors and breaks the Escape binding
    // when this snip made it.
    void dismissFullWindow();
    // The selected area of its screen now, in device pixels; null when
    // nothing is selected or the screen is gone.
    QImage savePictureWithPath(const QString &path);

    bool isStart() const { return m_isStart; }
    bool isSniping() const { return m_isSniping; }
    const QList<QXSnipOverlay *> &allFullWindow() const { return m_allFullWindow; }
    QXSnipOverlay *currentFullWindow() const { return m_currentFullWindow; }
    QXSnipToolView *toolView();
    int currentScreenIndex() const { return m_currentScreenIndex; }
    // The selection relative to its screen's top-left corner.
    QRect imageRect() const { return m_imageRect; }

  private:
    void mouseDown(const MMEvent &event);
    void mouseDragged(const MMEvent &event);
    void stopMonitors();
    void clearOverlays();
    void detachToolView();
    QList<QScreen *> screens() const;
    SaveChooser *saveChooser() const;
    Pasteboard *pasteboard() const;

    Collaborators m_c;
    bool m_isStart = false;
    bool m_isSniping = false;
    QList<QXSnipOverlay *> m_allFullWindow;
    // The screens and their frames when the overlays were made.
    QList<QPointer<QScreen>> m_screens;
    QList<QRect> m_frames;
    QXSnipOverlay *m_currentFullWindow = nullptr;
    QXSnipToolView *m_toolView = nullptr;
    std::shared_ptr<MMEventMonitor> m_leftMouseDownMonitor;
    std::shared_ptr<MMEventMonitor> m_leftMouseUpMonitor;
    std::shared_ptr<MMEventMonitor> m_mouseMoveMonitor;
    int m_currentScreenIndex = -1;
    QPoint m_startPoint;
    QRect m_imageRect;
};

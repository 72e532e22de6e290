#pragma once

#include <QObject>
#include <QPointF>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

// Input events as monitors see them. Types are numbered so that type n is
// selected by bit n of a monitor's mask (left button down is type 1, mask 2).
enum MMEventType : int {
    MMEventTypeLeftMouseDown = 1,
    MMEventTypeLeftMouseUp = 2,
    MMEventTypeRightMouseDown = 3,
    MMEventTypeRightMouseUp = 4,
    MMEventTypeMouseMoved = 5,
    MMEventTypeLeftMouseDragged = 6,
    MMEventTypeRightMouseDragged = 7,
    MMEventTypeKeyDown = 10,
    MMEventTypeKeyUp = 11,
    MMEventTypeScrollWheel = 22,
    MMEventTypeOtherMouseDown = 25,
    MMEventTypeOtherMouseUp = 26,
    MMEventTypeOtherMouseDragged = 27,
};

constexpr quint64 MMEventMaskForType(int type)
{
    return type >= 0 && type < 64 ? quint64(1) << type : 0;
}

struct MMEvent {
    int type = 0;
    // Pointer position on the virtual desktop, in device-independent pixels,
    // origin at the top left.
    QPointF screenLocation;
    // Position within `window` for events of this application; the screen
    // position for events that went to other applications.
    QPointF locationInWindow;
    // The application window the event was sent to; null for other applications.
    QObject *window = nullptr;
    // 0 left, 1 right, 2 middle, 3 and up the further buttons.
    int buttonNumber = 0;
    int clickCount = 0;
    Qt::KeyboardModifiers modifierFlags;
    // Scroll wheel: steps, positive away from the user and to the right.
    QPointF scrollingDelta;
    // Key events of this application: Qt's key code.
    int keyCode = 0;
};

// Where monitors are installed: one source for the events sent to this
// application, another for those sent to other applications. The platform
// layer provides both and the application hands them in at start-up.
class MMEventSource {
public:
    using Callback = std::function<void(const MMEvent &)>;

    virtual ~MMEventSource() = default;
    // Calls callback on the main thread for each event whose type bit is set
    // in mask, until the returned token (never 0) is removed.
    virtual quint64 addMonitor(quint64 mask, Callback callback) = 0;
    // Removes exactly the monitor the token names; unknown tokens do nothing.
    virtual void removeMonitor(quint64 token) = 0;
};

// The bookkeeping every source shares: tokens, masks and delivery. Sources
// derive from it and call dispatch() on the main thread for each event.
class MMEventSourceBase : public MMEventSource {
public:
    quint64 addMonitor(quint64 mask, Callback callback) override;
    void removeMonitor(quint64 token) override;

    int monitorCount() const { return int(m_monitors.size()); }
    // The types any installed monitor wants.
    quint64 combinedMask() const;

protected:
    // Calls every monitor whose mask selects the event's type, in the order
    // they were added. A monitor removed by an earlier callback is skipped.
    void dispatch(const MMEvent &event);
    // After a monitor was added or removed.
    virtual void monitorsChanged() {}

private:
    struct Entry {
        quint64 token;
        quint64 mask;
        Callback callback;
    };
    std::vector<Entry> m_monitors;
    quint64 m_nextToken = 1;
};

// One monitor object with a type, an event mask and a handler. Monitors are
// shared objects: a local half looks its monitor up at each event, so
// replacing the handler takes effect at once; a global half keeps the handler
// that was current at start. Releasing the last reference does not stop a
// monitor: its local half then passes events on without calling anything and
// its global half keeps calling its handler, which is what callers that start
// a monitor and let it go rely on. Main thread only.
class MMEventMonitor : public std::enable_shared_from_this<MMEventMonitor> {
public:
    using Handler = std::function<void(const MMEvent &)>;
    enum Type : quint64 { Local = 0, Global = 1, Both = 2 };

    static std::shared_ptr<MMEventMonitor> monitorWithType(quint64 type, quint64 mask, Handler handler);
    static std::shared_ptr<MMEventMonitor> localMonitorWithEvent(quint64 mask, Handler handler);
    static std::shared_ptr<MMEventMonitor> globalMonitorWithEvent(quint64 mask, Handler handler);
    static std::shared_ptr<MMEventMonitor> bothMonitorWithEvent(quint64 mask, Handler handler);

    // The sources every monitor installs into; null uninstalls (tests).
    static void setLocalSource(MMEventSource *source);
    static void setGlobalSource(MMEventSource *source);

    // Installs the monitors of the current type, after removing any installed
    // before: 0 local, 1 global, any other value both (local first).
    void start();
    // Removes whatever is installed.
    void stop();

    quint64 mask() const { return m_mask; }
    void setMask(quint64 mask) { m_mask = mask; }
    const Handler &handler() const { return m_handler; }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    quint64 type() const { return m_type; }
    void setType(quint64 type) { m_type = type; }
    // Tokens of the installed halves, 0 when none.
    quint64 localMonitor() const { return m_localMonitor; }
    quint64 globalMonitor() const { return m_globalMonitor; }

private:
    MMEventMonitor(quint64 type, quint64 mask, Handler handler);

    quint64 m_mask;
    Handler m_handler;
    quint64 m_type;
    quint64 m_localMonitor = 0;
    quint64 m_globalMonitor = 0;
    // The sources the tokens belong to, so stop reaches the right ones even
    // after the installed sources changed.
    MMEventSource *m_localSource = nullptr;
    MMEventSource *m_globalSource = nullptr;
};

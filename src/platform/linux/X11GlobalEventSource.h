#pragma once

#include "mmkit/MMEventMonitor.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <memory>

// Mouse events sent to other applications, taken from the X server's raw
// input events (XInput 2) on a connection and a reader thread of their own,
// and handed to the main thread. Raw events carry no position, so the reader
// asks the server where the pointer is and which windows lie under it; an
// event that lands in one of this application's windows is passed over, as
// the local source reports those.
//
// The position is the pointer's when the reader handles the event, which
// trails the event itself by the reader's latency.
//
// Delivers button presses and releases, motion and drags (only while some
// monitor asks for them), and wheel steps. Keys are not watched.
class X11GlobalEventSource : public MMEventSourceBase {
public:
    // Tells whether any of the windows under the pointer (top-most first,
    // from the root's child down) belongs to this application. The default
    // compares them with the X windows of this application's top-level
    // windows when Qt itself runs on X11.
    using OwnWindowTest = std::function<bool(const QList<quint64> &windowsUnderPointer)>;

    // displayName: an X display such as ":1"; empty takes $DISPLAY.
    explicit X11GlobalEventSource(QByteArray displayName = {}, OwnWindowTest isOwnWindow = {});
    ~X11GlobalEventSource() override;

    // False when the display cannot be opened or lacks XInput 2; monitors
    // can still be added but never fire.
    bool isAvailable() const;

    static bool isQtWindow(const QList<quint64> &windowsUnderPointer);

protected:
    void monitorsChanged() override;

private:
    struct Reader;
    void deliver(MMEvent event, const QList<quint64> &windowsUnderPointer);

    OwnWindowTest m_isOwnWindow;
    std::shared_ptr<Reader> m_reader;
    // Guards posted deliveries against a source that went away meanwhile.
    std::shared_ptr<X11GlobalEventSource *> m_alive;
};

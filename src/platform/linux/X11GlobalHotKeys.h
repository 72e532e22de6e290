#pragma once

#include "platform/GlobalHotKeys.h"

#include <QByteArray>
#include <QMap>

class QSocketNotifier;
typedef struct _XDisplay Display;

// Global chords through XGrabKey on the root window of an X connection of our
// own. Key presses are read from that connection on the main thread's event
// loop. A chord is grabbed with and without Caps Lock and Num Lock, so those
// locks do not get in the way.
class X11GlobalHotKeys : public GlobalHotKeys {
public:
    // displayName: an X display such as ":3"; empty uses $DISPLAY.
    explicit X11GlobalHotKeys(const QByteArray &displayName = {});
    ~X11GlobalHotKeys() override;

    bool isConnected() const { return m_display != nullptr; }

    GrabId grab(quint16 macKeyCode, quint64 macModifierFlags, Handler onPress) override;
    void ungrab(GrabId id) override;

private:
    struct Grab {
        int keycode;
        unsigned int modifiers;
        Handler handler;
    };
    void setGrab(const Grab &grab, bool on);
    void drain();

    Display *m_display = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QMap<GrabId, Grab> m_grabs;
    GrabId m_next = 1;
};

/*
 * Keeps hot-key grabs in a map under increasing ids, so tests can see what is grabbed and press
 * chords by hand. press runs the handler of the first grab whose key code and flags both match.
 * With refuse set, grab records nothing and returns 0.
 */
#pragma once

#include "platform/GlobalHotKeys.h"

#include <QMap>

// Grabs in memory: tests press chords by hand and see what is grabbed.
class FakeGlobalHotKeys : public GlobalHotKeys {
public:
    struct Grab {
        quint16 keyCode;
        quint64 flags;
        Handler handler;
    };
    QMap<GrabId, Grab> grabs;
    bool refuse = false;

    GrabId grab(quint16 macKeyCode, quint64 macModifierFlags, Handler onPress) override
    {
        if (refuse)
            return 0;
        // Ids start at 1 and only grow, so 0 never names a grab and a removed id is not handed out
        // again.
        const GrabId id = m_next++;
        grabs.insert(id, {macKeyCode, macModifierFlags, std::move(onPress)});
        return id;
    }
    void ungrab(GrabId id) override { grabs.remove(id); }

    bool isGrabbed(quint16 keyCode, quint64 flags = 0) const
    {
        for (const Grab &g : grabs) {
            if (g.keyCode == keyCode && g.flags == flags)
                return true;
        }
        return false;
    }
    // Presses the chord; false when nothing has it grabbed.
    bool press(quint16 keyCode, quint64 flags = 0)
    {
        for (const Grab &g : std::as_const(grabs)) {
            if (g.keyCode == keyCode && g.flags == flags) {
                // The handler is copied first, so it may ungrab itself; the loop returns right
                // after it.
                const Handler h = g.handler;
                h();
                return true;
            }
        }
        return false;
    }

private:
    GrabId m_next = 1;
};

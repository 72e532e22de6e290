#pragma once

#include "platform/KeyboardEvents.h"

#include <QList>

// Records each keystroke as (key code, flags) and reports a window class that
// tests set.
class FakeKeyboardEvents : public KeyboardEvents {
public:
    struct Key {
        quint16 keyCode;
        quint64 flags;
        friend bool operator==(const Key &, const Key &) = default;
    };

    QList<Key> posted;
    QStringList windowClass;
    bool failing = false;

    bool postKey(quint16 macKeyCode, quint64 macFlags) override
    {
        if (failing)
            return false;
        posted.append({macKeyCode, macFlags});
        return true;
    }
    QStringList focusedWindowClass() override { return windowClass; }
};

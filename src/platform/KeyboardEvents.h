#pragma once

#include <QStringList>
#include <QtGlobal>

// Keystrokes posted to the system as if typed, addressed the way the stored
// shortcuts are: a macOS virtual key code and macOS modifier flags (Shift
// 0x20000, Control 0x40000, Option 0x80000, Command 0x100000; other bits are
// ignored). Each post is a whole keystroke: the modifiers go down, the key
// goes down and up, the modifiers come up again, so no key is left held.
class KeyboardEvents {
public:
    virtual ~KeyboardEvents() = default;

    // False when nothing could be posted: no display, or a key or modifier
    // that the keyboard layout cannot produce. Nothing is left held then.
    virtual bool postKey(quint16 macKeyCode, quint64 macFlags) = 0;

    // WM_CLASS of the window that has the keyboard focus: instance name and
    // class name; empty when it cannot be told.
    virtual QStringList focusedWindowClass() = 0;
};

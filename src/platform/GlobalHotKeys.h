#pragma once

#include <QtGlobal>

#include <functional>

// System-wide key chords: a grabbed chord reaches the application whichever
// window has the focus. Chords are given in the form the application stores
// them: a macOS virtual key code and macOS modifier flags (0x20000 Shift,
// 0x40000 Control, 0x80000 Option, 0x100000 Command); the implementation
// translates them for its own system.
class GlobalHotKeys {
public:
    using Handler = std::function<void()>;
    using GrabId = int;

    static constexpr quint64 kShiftFlag = 0x20000;
    static constexpr quint64 kControlFlag = 0x40000;
    static constexpr quint64 kOptionFlag = 0x80000;
    static constexpr quint64 kCommandFlag = 0x100000;

    virtual ~GlobalHotKeys() = default;

    // Grabs the chord; onPress runs on the main thread at each key press.
    // Returns 0 when the chord cannot be grabbed (unknown key, no display, or
    // another program holds it).
    virtual GrabId grab(quint16 macKeyCode, quint64 macModifierFlags, Handler onPress) = 0;
    virtual void ungrab(GrabId id) = 0;
};

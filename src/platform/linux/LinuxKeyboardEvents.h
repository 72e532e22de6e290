#pragma once

#include "platform/KeyboardEvents.h"

#include <QByteArray>

struct _XDisplay;

// Keystrokes through the XTest extension on a connection of its own, opened
// on first use. Main thread only.
class LinuxKeyboardEvents : public KeyboardEvents {
public:
    // displayName: an X display such as ":1"; empty takes $DISPLAY.
    explicit LinuxKeyboardEvents(QByteArray displayName = {});
    ~LinuxKeyboardEvents() override;
    LinuxKeyboardEvents(const LinuxKeyboardEvents &) = delete;
    LinuxKeyboardEvents &operator=(const LinuxKeyboardEvents &) = delete;

    bool postKey(quint16 macKeyCode, quint64 macFlags) override;
    QStringList focusedWindowClass() override;

    // Whether the display is reachable and offers XTest.
    bool isAvailable();

private:
    _XDisplay *display();

    QByteArray m_displayName;
    _XDisplay *m_display = nullptr;
    bool m_triedOpen = false;
};

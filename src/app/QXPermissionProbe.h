#pragma once

#include <QString>
#include <QStringList>

// The three things the voice and translation features need of the desktop,
// tested the way this system grants them:
// - Accessibility (typing recognised text into other applications, watching
//   other applications' mouse events): an X11 session whose server has the
//   XTEST and XInput 2 extensions.
// - Input Monitoring (talking to the receiver): read and write access to the
//   receiver's hidraw nodes, which the shipped udev rule grants to the user
//   at the seat. Undecided while no known receiver is plugged in.
// - Screen Recording (screenshot recognition): granted in an X11 session.
class QXPermissionProbe {
  public:
    enum class State { Granted, Missing, Undecided };

    virtual ~QXPermissionProbe() = default;

    virtual State accessibility() = 0;
    virtual State inputMonitoring() = 0;
    virtual State screenRecording() = 0;
    // The desktop session is Wayland (the application may still reach an
    // X server through XWayland).
    virtual bool isWaylandSession() = 0;
    // A compositing manager runs, so the pointer effects are see-through;
    // without one they are drawn over a still picture of the screen.
    virtual bool isCompositing() { return true; }
    // The hidraw nodes of known receivers found present, and those of them
    // the user cannot read and write.
    virtual QStringList receiverNodes() = 0;
    virtual QStringList inaccessibleReceiverNodes() = 0;
};

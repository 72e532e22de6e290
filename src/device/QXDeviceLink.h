#pragma once

#include <QString>

#include <memory>

class HIDDevice;
class HidBackend;
class QXHidCommandManager;
class QXMouseCommandManager;
class ReplayHidBackend;

// Wires the real USB link together: the receiver link, the USB command
// manager and the command facade, over the process's settings store,
// notification center and scheduler. The HID manager is chosen when the
// link first starts monitoring: the replay device when the user-defaults key
// QX_HidReplayFile_Key names a transcript, else the installed HidBackend
// service (the application installs HidapiBackend at start-up).
class QXDeviceLink {
public:
    static inline const QString kReplayFileKey = QStringLiteral("QX_HidReplayFile_Key");

    static QXDeviceLink &shared();
    // The shared link when something has built it, else null: for readers
    // that must not bring the receiver link up by asking.
    static QXDeviceLink *existing();
    // Drops the shared link so the next use builds it anew (tests only).
    static void resetSharedForTesting();

    HIDDevice &hidDevice();
    QXHidCommandManager &hidCommands();
    QXMouseCommandManager &facade();

    // The HID manager for this run, as described above; null when none.
    HidBackend *chooseBackend();

    ~QXDeviceLink();

private:
    QXDeviceLink();
    struct Parts;
    std::unique_ptr<Parts> d;
};

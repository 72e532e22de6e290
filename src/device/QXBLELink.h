#pragma once

#include "platform/BleCentral.h"

#include <memory>

class QXBLEManager;
class QXBLEMouseCommandManager;

// Wires the real BLE side together: the link over the installed BLE central
// maker (Qt Bluetooth unless one was set), the BLE command protocol that
// reads what the link receives, and their places in the USB side: the
// command facade's BLE route and the receiver link's BLE service (a USB
// receiver and the BLE device exclude each other).
class QXBLELink {
public:
    static QXBLELink &shared();
    // Drops the shared link so the next use builds it anew (tests only).
    static void resetSharedForTesting();
    // The central maker for links built from now on.
    static void setCentralFactory(BleCentralFactory factory);

    QXBLEManager &manager();
    QXBLEMouseCommandManager &commands();

    ~QXBLELink();

private:
    QXBLELink();
    struct Parts;
    std::unique_ptr<Parts> d;
};

#pragma once

#include <QtGlobal>

// What the application frame asks of the device link: USB and BLE excluding
// each other, the battery poll, and the commands sent on connection and at
// quit. The application hands in the shared managers (QXSharedDeviceLink);
// tests hand in a recorder.
class QXAppDeviceLink {
  public:
    virtual ~QXAppDeviceLink() = default;

    // BLE link.
    virtual void cancelPeripheralConnection() = 0;
    virtual void startScan() = 0;
    // USB receiver link.
    virtual void openHIDDevice() = 0;
    virtual void closeHIDDevice() = 0;
    // The USB connection-status poll of the command manager.
    virtual void invalidateConnectionPoll() = 0;
    // The command facade's 300 s battery poll.
    virtual void startBatteryPoll() = 0;
    virtual void invalidateBatteryPoll() = 0;
    // Commands through the facade (USB or BLE, whichever is up).
    virtual void sendGetMouseInfoData() = 0;
    virtual void sendOpenPopUpWebSiteData() = 0;
    virtual void sendClosePopUpWebSiteData() = 0;
    // The device types one chord: HID modifier byte and HID usage.
    virtual void sendKeyCommandDataKeyCode1(qint64 keyCode1, qint64 keyCode2) = 0;
    // Whether the connected receiver has a frame for typing a chord; where it
    // has none the computer sends the chord itself.
    virtual bool canTypeKeyCommand() = 0;
    // Tells a pointer that the application goes offline.
    virtual void sendTelinkLaserPenOffLineData() = 0;
};

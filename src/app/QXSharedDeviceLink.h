#pragma once

#include "app/QXAppDeviceLink.h"

// The device link of the running application: the shared receiver link, BLE
// link, USB command manager and command facade.
class QXSharedDeviceLink : public QXAppDeviceLink {
  public:
    void cancelPeripheralConnection() override;
    void startScan() override;
    void openHIDDevice() override;
    void closeHIDDevice() override;
    void invalidateConnectionPoll() override;
    void startBatteryPoll() override;
    void invalidateBatteryPoll() override;
    void sendGetMouseInfoData() override;
    void sendOpenPopUpWebSiteData() override;
    void sendClosePopUpWebSiteData() override;
    void sendKeyCommandDataKeyCode1(qint64 keyCode1, qint64 keyCode2) override;
    bool canTypeKeyCommand() override;
    void sendTelinkLaserPenOffLineData() override;
};

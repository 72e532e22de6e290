#pragma once

class QXBLEMouseCommandManager;
class QXOTAHidTransfer;
class QXUserInfoData;

// The firmware-transfer steps as the about page asks for them: device steps
// go to the BLE command protocol while a BLE device is connected, else over
// the USB receiver; receiver steps go over USB and do nothing while a BLE
// device is connected (it has no receiver). The connection is read at each call.
class QXOTACommandRouter {
public:
    QXOTACommandRouter(QXUserInfoData &info, QXOTAHidTransfer &usb, QXBLEMouseCommandManager &ble);

    static QXOTACommandRouter &sharedInstance();

    void sendStartOTAData();
    void sendOTAFileData();
    void sendEndOTAData();
    void sendCancelOTAData();
    void sendStartOTADongleData();
    void sendOTADongleFileData();
    void sendEndOTADongleData();
    void sendCancelOTADongleData();

private:
    QXUserInfoData &m_info;
    QXOTAHidTransfer &m_usb;
    QXBLEMouseCommandManager &m_ble;
};

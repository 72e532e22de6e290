/*
 * Routes each firmware-transfer step by the connection kind, which is read from m_info at the
 * moment of each call. Device steps go to the BLE command manager while a BLE connection is
 * reported, and to the USB transfer otherwise. Receiver steps reach the USB transfer only when no
 * BLE device is connected; with BLE they return without sending anything. The shared instance
 * binds the process-wide user info, USB transfer and BLE link commands.
 */
#include "device/QXOTACommandRouter.h"

#include "device/QXBLELink.h"
#include "device/QXBLEMouseCommandManager.h"
#include "device/QXOTAHidTransfer.h"
#include "foundation/QXUserInfoData.h"

QXOTACommandRouter::QXOTACommandRouter(QXUserInfoData &info, QXOTAHidTransfer &usb, QXBLEMouseCommandManager &ble)
    : m_info(info), m_usb(usb), m_ble(ble)
{
}

QXOTACommandRouter &QXOTACommandRouter::sharedInstance()
{
    // The router is built on first use, so the three shared objects it binds must be reachable by
    // then.
    static QXOTACommandRouter router(QXUserInfoData::sharedInstance(), QXOTAHidTransfer::sharedInstance(),
                                     QXBLELink::shared().commands());
    return router;
}

void QXOTACommandRouter::sendStartOTAData()
{
    m_info.bleConnect() ? m_ble.sendStartOTAData() : m_usb.sendStartOTAData();
}

void QXOTACommandRouter::sendOTAFileData()
{
    m_info.bleConnect() ? m_ble.sendOTAFileData() : m_usb.sendOTAFileData();
}

void QXOTACommandRouter::sendEndOTAData()
{
    m_info.bleConnect() ? m_ble.sendEndOTAData() : m_usb.sendEndOTAData();
}

void QXOTACommandRouter::sendCancelOTAData()
{
    m_info.bleConnect() ? m_ble.sendCancelOTAData() : m_usb.sendCancelOTAData();
}

void QXOTACommandRouter::sendStartOTADongleData()
{
    if (!m_info.bleConnect())
        m_usb.sendStartOTADongleData();
}

void QXOTACommandRouter::sendOTADongleFileData()
{
    if (!m_info.bleConnect())
        m_usb.sendOTADongleFileData();
}

void QXOTACommandRouter::sendEndOTADongleData()
{
    if (!m_info.bleConnect())
        m_usb.sendEndOTADongleData();
}

void QXOTACommandRouter::sendCancelOTADongleData()
{
    if (!m_info.bleConnect())
        m_usb.sendCancelOTADongleData();
}

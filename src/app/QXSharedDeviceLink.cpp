/*
 * Implements QXAppDeviceLink by passing each call, with its arguments unchanged, to one of four
 * process-wide singletons. Connection control goes to QXBLEManager and HIDDevice, the connection
 * poll and the laser-pen offline command to QXHidCommandManager, and the battery poll and mouse
 * commands to QXMouseCommandManager. The class holds no state of its own, so every instance drives
 * the same devices.
 */
#include "app/QXSharedDeviceLink.h"

#include "device/HIDDevice.h"
#include "device/QXBLEManager.h"
#include "device/QXHidCommandManager.h"
#include "device/QXMouseCommandManager.h"

void QXSharedDeviceLink::cancelPeripheralConnection()
{
    QXBLEManager::sharedInstance().cancelPeripheralConnection();
}

void QXSharedDeviceLink::startScan()
{
    QXBLEManager::sharedInstance().startScan();
}

void QXSharedDeviceLink::openHIDDevice()
{
    HIDDevice::sharedInstance().openHIDDevice();
}

void QXSharedDeviceLink::closeHIDDevice()
{
    HIDDevice::sharedInstance().closeHIDDevice();
}

// The connection poll is QXHidCommandManager's timer and the battery poll below is
// QXMouseCommandManager's, so each is stopped on its own.
void QXSharedDeviceLink::invalidateConnectionPoll()
{
    QXHidCommandManager::sharedInstance().invalidateTimer();
}

void QXSharedDeviceLink::startBatteryPoll()
{
    QXMouseCommandManager::sharedInstance().startTimer();
}

void QXSharedDeviceLink::invalidateBatteryPoll()
{
    QXMouseCommandManager::sharedInstance().invalidateTimer();
}

void QXSharedDeviceLink::sendGetMouseInfoData()
{
    QXMouseCommandManager::sharedInstance().sendGetMouseInfoData();
}

void QXSharedDeviceLink::sendOpenPopUpWebSiteData()
{
    QXMouseCommandManager::sharedInstance().sendOpenPopUpWebSiteData();
}

void QXSharedDeviceLink::sendClosePopUpWebSiteData()
{
    QXMouseCommandManager::sharedInstance().sendClosePopUpWebSiteData();
}

void QXSharedDeviceLink::sendKeyCommandDataKeyCode1(qint64 keyCode1, qint64 keyCode2)
{
    QXMouseCommandManager::sharedInstance().sendKeyCommandDataKeyCode1(keyCode1, keyCode2);
}

bool QXSharedDeviceLink::canTypeKeyCommand()
{
    return QXMouseCommandManager::sharedInstance().canTypeKeyCommand();
}

void QXSharedDeviceLink::sendTelinkLaserPenOffLineData()
{
    QXHidCommandManager::sharedInstance().sendTelinkLaserPenOffLineData();
}

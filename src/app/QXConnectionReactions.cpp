/*
 * Turns device-link events into application state. Each connection change sets the chip plan and
 * key-setting support where it applies, and re-adds the status item. The battery check shows or
 * hides the main window's low-battery mark. It throttles the tip with a latch that the scheduler
 * clears.
 */
#include "app/QXConnectionReactions.h"

#include "app/QXAppDeviceLink.h"
#include "device/QXTipService.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/Scheduler.h"

#include <QWidget>

QXConnectionReactions::QXConnectionReactions(Collaborators collaborators) : m_c(std::move(collaborators)) {}

void QXConnectionReactions::usbConnectDeviceNotification()
{
    // A plugged-in receiver takes over, so the BLE connection is dropped.
    m_c.device->cancelPeripheralConnection();
    m_c.addStatusItem();
}

void QXConnectionReactions::usbRemoveDeviceNotification()
{
    // With the receiver gone, scanning for a BLE mouse starts again.
    m_c.device->startScan();
    m_c.addStatusItem();
}

void QXConnectionReactions::bleMouseConnect()
{
    m_c.info->setChipPlan(2);
    m_c.info->setIsSupportKeySetting(true);
    m_c.addStatusItem();
    // A mouse that reconnects at once is asked only once it has settled.
    QXAppDeviceLink *device = m_c.device;
    MKRDebounceInvoke(
        QStringLiteral("QXConnectionReactions.bleMouseConnect"),
        [device] {
            device->sendGetMouseInfoData();
            device->sendClosePopUpWebSiteData();
        },
        {}, kBleSettleSeconds);
    // Over BLE the receiver is not used, so connection polling stops and its HID device closes.
    m_c.device->invalidateConnectionPoll();
    m_c.device->closeHIDDevice();
}

void QXConnectionReactions::bleMouseDisConnect()
{
    m_c.info->setChipPlan(0);
    m_c.info->setIsSupportKeySetting(false);
    m_c.addStatusItem();
    m_c.device->openHIDDevice();
}

bool QXConnectionReactions::isLowElectric(double powerPercent, qint64 lowPowerNum)
{
    // Example with threshold 20: 15% and 20% are low, 21% is not, and 0% never is.
    return powerPercent <= double(lowPowerNum) && powerPercent != 0.0;
}

void QXConnectionReactions::updateElectricInfo()
{
    const double percent = m_c.info->mouseInfoItem().powerPercent();
    QWidget *mark = m_c.lowElectricImageView ? m_c.lowElectricImageView() : nullptr;
    if (!isLowElectric(percent, m_c.info->lowPowerNum())) {
        if (mark)
            mark->hide();
        return;
    }
    if (mark)
        mark->show();
    // The mark follows every check, while the tip waits until the latch clears
    // kLowElectricTipIntervalMs later.
    if (m_showLowElectric)
        return;
    m_showLowElectric = true;
    if (m_c.tips)
        m_c.tips->showTipMessage(rozAppLocalizedString("电量低，请充电"), QStringLiteral("info_icon"));
    // Clearing the latch lets the next low reading show the tip again.
    m_c.scheduler->after(kLowElectricTipIntervalMs, [this] { m_showLowElectric = false; });
}

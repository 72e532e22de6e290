/*
 * Sends each device command to the BLE target while the settings store reports a BLE connection,
 * otherwise to the USB target. The flag is read again at every call, so a change of connection
 * applies from the next command on. Most methods forward straight through target(). A few add a
 * gate: the laser-pen quit goes out only with key settings, the connection-status search only over
 * USB, and the key-status reset sends nothing. A scheduler timer asks for device information every
 * 300000 ms as the battery poll.
 */
#include "device/QXMouseCommandManager.h"

#include "device/QXDeviceCommandTarget.h"
#include "device/QXDeviceLink.h"
#include "foundation/QXUserInfoData.h"

// The targets are held by pointer so setBleTarget can swap the BLE one later; the manager does not
// delete either.
QXMouseCommandManager::QXMouseCommandManager(QXUserInfoData &info, QXDeviceCommandTarget &usb,
                                             QXDeviceCommandTarget &ble, Scheduler &scheduler)
    : m_info(info), m_usb(&usb), m_ble(&ble), m_scheduler(scheduler)
{
}

QXMouseCommandManager::~QXMouseCommandManager()
{
    // Cancels the battery poll, whose callback captures this, so the scheduler does not call back
    // into a destroyed manager.
    invalidateTimer();
}

QXMouseCommandManager &QXMouseCommandManager::sharedInstance()
{
    // The shared instance is the facade owned by the device link, not a static of this class.
    return QXDeviceLink::shared().facade();
}

QXDeviceCommandTarget &QXMouseCommandManager::target() const
{
    // Example: once the BLE link drops and bleConnect turns false, the next command goes to the
    // USB target.
    return m_info.bleConnect() ? *m_ble : *m_usb;
}

void QXMouseCommandManager::sendGetMouseInfoData() { target().sendGetMouseInfoData(); }
void QXMouseCommandManager::sendOpenMicData() { target().sendOpenMicData(); }
void QXMouseCommandManager::sendCloseMicData() { target().sendCloseMicData(); }
void QXMouseCommandManager::sendOpenPopUpWebSiteData() { target().sendOpenPopUpWebSiteData(); }
void QXMouseCommandManager::sendClosePopUpWebSiteData() { target().sendClosePopUpWebSiteData(); }
void QXMouseCommandManager::sendSetDpiData(qint64 step) { target().sendSetDpiData(step); }
void QXMouseCommandManager::sendKeyCommandDataKeyCode1(qint64 keyCode1, qint64 keyCode2)
{
    target().sendKeyCommandDataKeyCode1(keyCode1, keyCode2);
}
bool QXMouseCommandManager::canTypeKeyCommand() const
{
    return target().canTypeKeyCommand();
}
void QXMouseCommandManager::sendSetLightingEffectsModeData(qint64 mode) { target().sendSetLightingEffectsModeData(mode); }
void QXMouseCommandManager::sendSetLightingEffectsBrightnessData(qint64 brightness)
{
    target().sendSetLightingEffectsBrightnessData(brightness);
}
void QXMouseCommandManager::sendSetLightingEffectsSpeedData(qint64 speed) { target().sendSetLightingEffectsSpeedData(speed); }
void QXMouseCommandManager::sendSetLightingEffectsColorData(qint64 color) { target().sendSetLightingEffectsColorData(color); }
void QXMouseCommandManager::sendSetMouseLeftOrRightHandBehaviorData(qint64 hand)
{
    target().sendSetMouseLeftOrRightHandBehaviorData(hand);
}
void QXMouseCommandManager::sendLaserPenModeData(qint64 mode) { target().sendLaserPenModeData(mode); }
void QXMouseCommandManager::sendLaserPenEnterMouseStatusData() { target().sendLaserPenEnterMouseStatusData(); }

void QXMouseCommandManager::sendLaserPenQuitMouseStatusData()
{
    // Receivers without key settings get nothing here.
    if (m_info.isSupportKeySetting())
        target().sendLaserPenQuitMouseStatusData();
}

void QXMouseCommandManager::sendOpenLedData() { target().sendOpenLedData(); }
void QXMouseCommandManager::sendCloseLedData() { target().sendCloseLedData(); }
void QXMouseCommandManager::sendOpenRGBLogoLEDData() { target().sendOpenRGBLogoLEDData(); }
void QXMouseCommandManager::sendCloseRGBLogoLEDData() { target().sendCloseRGBLogoLEDData(); }
void QXMouseCommandManager::sendSetBurnerInfoPID(qint64 pid, qint64 vid, qint64 icDirection, qint64 mode,
                                                 qint64 mouseType, qint64 websiteType)
{
    target().sendSetBurnerInfoPID(pid, vid, icDirection, mode, mouseType, websiteType);
}
void QXMouseCommandManager::sendLaserPenDpiData(qint64 dpi) { target().sendLaserPenDpiData(dpi); }
void QXMouseCommandManager::sendLaserPenShakeEffectData(double seconds) { target().sendLaserPenShakeEffectData(seconds); }
void QXMouseCommandManager::sendGetReceiveData() { target().sendGetReceiveData(); }
void QXMouseCommandManager::sendGetLightingEffectsModeData() { target().sendGetLightingEffectsModeData(); }
void QXMouseCommandManager::sendGetLightingEffectsBrightnessData() { target().sendGetLightingEffectsBrightnessData(); }
void QXMouseCommandManager::sendGetLightingEffectsSpeedData() { target().sendGetLightingEffectsSpeedData(); }
void QXMouseCommandManager::sendGetLightingEffectsColorData() { target().sendGetLightingEffectsColorData(); }
void QXMouseCommandManager::sendGetMouseLeftOrRightHandBehavior() { target().sendGetMouseLeftOrRightHandBehavior(); }
void QXMouseCommandManager::setPressType(qint64 pressType) { target().setPressType(pressType); }

bool QXMouseCommandManager::isStartVoice() const
{
    return target().isStartVoice();
}

void QXMouseCommandManager::sendSearchMouseConnectStatusData()
{
    // Uses m_usb directly rather than target(), so while BLE is connected nothing is sent.
    if (!m_info.bleConnect())
        m_usb->sendSearchMouseConnectStatusData();
}

void QXMouseCommandManager::sendResetKeyStatusData()
{
    // The device resets its keys by itself; nothing goes out.
}

bool QXMouseCommandManager::isFromMicData() const
{
    // Example: without key settings and with chip plan 2 the answer is true whatever the stored
    // flag holds; with key settings or chip plan 3 it is the stored flag.
    if (!m_info.isSupportKeySetting() && m_info.chipPlan() != 3)
        return true;
    return m_isFromMicData;
}

void QXMouseCommandManager::startTimer()
{
    // Cancelling first means repeated calls leave a single poll running instead of stacking
    // timers.
    invalidateTimer();
    m_timer = m_scheduler.every(kBatteryPollMs, [this] { checkElectricStatus(); });
}

void QXMouseCommandManager::invalidateTimer()
{
    m_scheduler.cancel(m_timer);
    // Zero marks "no poll" for isTimerRunning.
    m_timer = 0;
}

bool QXMouseCommandManager::isTimerRunning() const
{
    // A nonzero id alone is not enough; the scheduler must also still report it active.
    return m_timer != 0 && m_scheduler.isActive(m_timer);
}

void QXMouseCommandManager::checkElectricStatus()
{
    // Goes through the routed send, so each poll asks whichever device is connected at that
    // moment.
    sendGetMouseInfoData();
}

#pragma once

#include "mmkit/Scheduler.h"

#include <QByteArray>

#include <functional>

class QXDeviceCommandTarget;
class QXUserInfoData;

// The one entry through which features send device commands without caring
// how the device is connected: while a BLE mouse is connected a command goes
// to the BLE command manager, otherwise to the USB command manager (the BLE
// flag is read at each call). Also holds the device-audio sink, the
// microphone-capture flag and the 300 s battery poll.
class QXMouseCommandManager {
public:
    // (streaming, chunk): the chunk is only valid during the call.
    using VoiceDataBlock = std::function<void(bool isStartVoice, const QByteArray &data)>;
    static constexpr qint64 kBatteryPollMs = 300000;

    QXMouseCommandManager(QXUserInfoData &info, QXDeviceCommandTarget &usb, QXDeviceCommandTarget &ble,
                          Scheduler &scheduler);
    ~QXMouseCommandManager();

    static QXMouseCommandManager &sharedInstance();

    void setBleTarget(QXDeviceCommandTarget &ble) { m_ble = &ble; }

    // Routed: BLE while bleConnect, else USB.
    void sendGetMouseInfoData();
    void sendOpenMicData();
    void sendCloseMicData();
    void sendOpenPopUpWebSiteData();
    void sendClosePopUpWebSiteData();
    void sendSetDpiData(qint64 step);
    void sendKeyCommandDataKeyCode1(qint64 keyCode1, qint64 keyCode2);
    // Whether the connected device types the key commands sent above.
    bool canTypeKeyCommand() const;
    void sendSetLightingEffectsModeData(qint64 mode);
    void sendSetLightingEffectsBrightnessData(qint64 brightness);
    void sendSetLightingEffectsSpeedData(qint64 speed);
    void sendSetLightingEffectsColorData(qint64 color);
    void sendSetMouseLeftOrRightHandBehaviorData(qint64 hand);
    void sendLaserPenModeData(qint64 mode);
    void sendLaserPenEnterMouseStatusData();
    // Routed, but only for receivers with key settings; otherwise nothing.
    void sendLaserPenQuitMouseStatusData();
    void sendOpenLedData();
    void sendCloseLedData();
    void sendOpenRGBLogoLEDData();
    void sendCloseRGBLogoLEDData();
    void sendSetBurnerInfoPID(qint64 pid, qint64 vid, qint64 icDirection, qint64 mode, qint64 mouseType,
                              qint64 websiteType);
    void sendLaserPenDpiData(qint64 dpi);
    void sendLaserPenShakeEffectData(double seconds);
    void sendGetReceiveData();
    void sendGetLightingEffectsModeData();
    void sendGetLightingEffectsBrightnessData();
    void sendGetLightingEffectsSpeedData();
    void sendGetLightingEffectsColorData();
    void sendGetMouseLeftOrRightHandBehavior();
    void setPressType(qint64 pressType);
    bool isStartVoice() const;

    // USB only: nothing while a BLE mouse is connected.
    void sendSearchMouseConnectStatusData();

    // Kept for its callers; sends nothing.
    void sendResetKeyStatusData();

    // YES for a receiver without key settings (except chip plan 3, whose
    // voice interface streams the device's audio); otherwise the stored flag.
    bool isFromMicData() const;
    void setIsFromMicData(bool fromMic) { m_isFromMicData = fromMic; }

    const VoiceDataBlock &sendVoiceDataBlock() const { return m_sendVoiceDataBlock; }
    void setSendVoiceDataBlock(VoiceDataBlock block) { m_sendVoiceDataBlock = std::move(block); }

    // Battery poll: asks for the device information every 300 s.
    void startTimer();
    void invalidateTimer();
    bool isTimerRunning() const;
    void checkElectricStatus();

private:
    QXDeviceCommandTarget &target() const;

    QXUserInfoData &m_info;
    QXDeviceCommandTarget *m_usb;
    QXDeviceCommandTarget *m_ble;
    Scheduler &m_scheduler;
    bool m_isFromMicData = false;
    VoiceDataBlock m_sendVoiceDataBlock;
    Scheduler::TimerId m_timer = 0;
};

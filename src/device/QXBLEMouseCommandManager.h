#pragma once

#include "device/ADPCMCodec.h"
#include "device/QXDeviceCommandTarget.h"
#include "device/QXOTATransfer.h"
#include "mmkit/Scheduler.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class NotificationCenter;
class QXBLEManager;
class QXHidCommandSink;
class QXLaserPenService;
class QXMouseCommandManager;
class QXTipService;
class QXUserInfoData;
class QXVoiceRecordingSink;
class QXVoiceSessionControl;

// The command protocol of the Bluetooth LE voice mouse.
//
// Outbound, one frame per command: 4D, LEN, CMD, the arguments, 4C (LEN
// counts the whole frame), written with response on the link's write
// characteristic. Five pointer commands travel over the USB receiver instead.
//
// Inbound, every value the link receives: a value whose first byte is 4D and
// last byte 4C is a command frame, anything else voice audio. Command frames
// other than the device's own acknowledgement (0x10) are acknowledged, then
// turned into device state, notifications, press types for the voice
// session controller and pointer actions. Voice audio is kept only while
// the device streams (from its 0x5A frame to its 0x00 frame): it goes to the
// recognizer in blocks of the recognition language's ADPCM block size and,
// decoded, to the session's recording copy.
//
// The firmware transfer over BLE is started, continued and ended here too.
// Main thread only.
class QXBLEMouseCommandManager : public QXDeviceCommandTarget {
public:
    static constexpr int kDecodeUnitBytes = 100;
    static constexpr float kRescanInterval = 1.0f;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        NotificationCenter *notifications = nullptr;
        QXBLEManager *link = nullptr;
        QXMouseCommandManager *facade = nullptr; // the device-audio sink
        QXHidCommandSink *usb = nullptr;         // the pointer commands; null sends none
        // Neighbours; null ones are quiet stand-ins until registered.
        QXVoiceSessionControl *voice = nullptr;
        QXLaserPenService *laserPen = nullptr;
        QXTipService *tips = nullptr;
        QXVoiceRecordingSink *recording = nullptr;
        // The device firmware image; null: the update manager's stored path.
        std::function<QString()> firmwarePath;
    };

    explicit QXBLEMouseCommandManager(const Collaborators &collaborators);
    ~QXBLEMouseCommandManager() override;
    QXBLEMouseCommandManager(const QXBLEMouseCommandManager &) = delete;
    QXBLEMouseCommandManager &operator=(const QXBLEMouseCommandManager &) = delete;

    static QXBLEMouseCommandManager &sharedInstance();

    void setVoiceSession(QXVoiceSessionControl *voice);
    void setLaserPenService(QXLaserPenService *laserPen);
    void setTipService(QXTipService *tips);
    void setRecordingSink(QXVoiceRecordingSink *recording);

    // The inbound dispatcher: every value the link receives. The completion
    // is not called.
    void eventTypeConvertDataToHexStr(const QByteArray &data, const std::function<void()> &complete = {});

    // Commands.
    void sendGetMouseInfoData() override;
    void sendOpenMicData() override;
    void sendCloseMicData() override;
    void sendOpenLedData() override;
    void sendCloseLedData() override;
    void sendOpenPopUpWebSiteData() override;
    void sendClosePopUpWebSiteData() override;
    void sendSetDpiData(qint64 index) override;
    void sendOpenRGBLogoLEDData() override;
    void sendCloseRGBLogoLEDData() override;
    void sendKeyCommandDataKeyCode1(qint64 modifier, qint64 usage) override;
    void sendSetBurnerInfoPID(qint64 pid, qint64 vid, qint64 icDirection, qint64 mode, qint64 mouseType,
                              qint64 websiteType) override;
    void sendGetLightingEffectsModeData() override;
    void sendSetLightingEffectsModeData(qint64 mode) override;
    void sendGetLightingEffectsBrightnessData() override;
    void sendSetLightingEffectsBrightnessData(qint64 brightness) override;
    void sendGetLightingEffectsSpeedData() override;
    void sendSetLightingEffectsSpeedData(qint64 speed) override;
    void sendGetLightingEffectsColorData() override;
    void sendSetLightingEffectsColorData(qint64 color) override;
    void sendGetMouseLeftOrRightHandBehavior() override;
    void sendSetMouseLeftOrRightHandBehaviorData(qint64 hand) override;
    void sendGetReceiveData() override;
    // The BLE device has no connection-status query.
    void sendSearchMouseConnectStatusData() override {}

    // Pointer commands over the USB receiver.
    void sendLaserPenDpiData(qint64 dpi) override;
    void sendLaserPenShakeEffectData(double seconds) override;
    void sendLaserPenModeData(qint64 mode) override;
    void sendLaserPenEnterMouseStatusData() override;
    void sendLaserPenQuitMouseStatusData() override;

    // Firmware transfer over BLE.
    void sendStartOTAData();
    void sendOTAFileData();
    void sendEndOTAData();
    void sendCancelOTAData();
    const QXOTATransfer &otaTransfer() const { return m_ota; }
    qint64 currentOTAIndex() const { return m_ota.currentOTAIndex(); }
    qint64 otaDataTotalLength() const { return m_ota.otaDataTotalLength(); }
    qint64 otaDataChecksum() const { return m_ota.otaDataChecksum(); }

    bool isStartVoice() const override { return m_isStartVoice; }
    qint64 pressType() const { return m_pressType; }
    void setPressType(qint64 pressType) override { m_pressType = pressType; }
    const QByteArray &audioData() const { return m_audioData; }
    const QByteArray &encodeData() const { return m_encodeData; }
    ADPCMState msg() const { return m_msg; }

    // The hand-off block size: the recognition language's "adpcm" size, 1280
    // when it names none.
    static qint64 blockSize();

private:
    void sendFrame(quint8 command, const QByteArray &arguments = {});
    void sendPointerFrame(const QByteArray &frame);
    void handleAudio(const QByteArray &data);
    void passAudioOn(bool streaming);
    void handleCommand(const QByteArray &frame);
    bool handleKeyFrame(quint8 command);
    void handleInfoReply(const QByteArray &payload);
    void handleFirmwareReply(quint8 command, quint8 status);
    void legacyVoiceToggle();
    void legacyModeToggle();
    void openMicWithPressType(qint64 pressType);
    void closeMicWithPressType(qint64 pressType);
    void pointerVoiceKey();
    void pointerVoiceModeKey();
    void showTip(const QString &text, const QString &image);

    QXUserInfoData &m_info;
    NotificationCenter &m_notifications;
    QXBLEManager &m_link;
    QXMouseCommandManager *m_facade;
    QXHidCommandSink *m_usb;
    QXVoiceSessionControl *m_voice;
    QXLaserPenService *m_laserPen;
    QXTipService *m_tips;
    QXVoiceRecordingSink *m_recording;
    std::function<QString()> m_firmwarePath;

    ADPCMState m_msg{0, 0};
    bool m_isStartVoice = false;
    qint64 m_pressType = 0;
    QByteArray m_audioData;
    QByteArray m_encodeData;
    QXOTATransfer m_ota;
};

#pragma once

#include "device/ADPCMCodec.h"
#include "device/QXDeviceCommandTarget.h"
#include "mmkit/Scheduler.h"

#include <QByteArray>
#include <QString>

class QXHidCommandSink;
class QXMouseCommandManager;
class QXUserInfoData;
class QXVoiceSessionService;
struct QXHidFrameRow;

// Turns every device command into one USB output frame in the dialect of the
// receiver's chip plan and hands it to the receiver link. Also holds the
// USB side's voice state and the connection-status poll.
class QXHidCommandManager : public QXDeviceCommandTarget {
public:
    static constexpr int kFrameBufferSize = 256;
    static constexpr int kVoiceChunkBytes = 1280;

    QXHidCommandManager(QXUserInfoData &info, QXHidCommandSink &sink, Scheduler &scheduler);
    ~QXHidCommandManager() override;

    static QXHidCommandManager &sharedInstance();

    void setFacade(QXMouseCommandManager *facade) { m_facade = facade; }
    void setVoiceSession(QXVoiceSessionService *voice) { m_voice = voice; }

    // Commands that exist over BLE too.
    void sendGetMouseInfoData() override;
    void sendOpenMicData() override;
    void sendCloseMicData() override;
    void sendOpenPopUpWebSiteData() override;
    void sendClosePopUpWebSiteData() override;
    void sendSetDpiData(qint64 step) override;
    void sendKeyCommandDataKeyCode1(qint64 keyCode1, qint64 keyCode2) override;
    void sendSetLightingEffectsModeData(qint64 mode) override;
    void sendSetLightingEffectsBrightnessData(qint64 brightness) override;
    void sendSetLightingEffectsSpeedData(qint64 speed) override;
    void sendSetLightingEffectsColorData(qint64 color) override;
    void sendSetMouseLeftOrRightHandBehaviorData(qint64 hand) override;
    void sendLaserPenModeData(qint64 mode) override;
    void sendLaserPenEnterMouseStatusData() override;
    void sendLaserPenQuitMouseStatusData() override;
    void sendOpenLedData() override;
    void sendCloseLedData() override;
    void sendOpenRGBLogoLEDData() override;
    void sendCloseRGBLogoLEDData() override;
    void sendSetBurnerInfoPID(qint64 pid, qint64 vid, qint64 icDirection, qint64 mode, qint64 mouseType,
                              qint64 websiteType) override;
    void sendLaserPenDpiData(qint64 dpi) override;
    void sendLaserPenShakeEffectData(double seconds) override;
    void sendGetReceiveData() override;
    void sendGetLightingEffectsModeData() override;
    void sendGetLightingEffectsBrightnessData() override;
    void sendGetLightingEffectsSpeedData() override;
    void sendGetLightingEffectsColorData() override;
    void sendGetMouseLeftOrRightHandBehavior() override;
    void sendSearchMouseConnectStatusData() override;
    void setPressType(qint64 pressType) override { m_pressType = pressType; }
    bool isStartVoice() const override { return m_isStartVoice; }
    bool canTypeKeyCommand() const override;
    // Whether the open receiver's chip plan has a frame that sets the report
    // rate; without one modifyReturnRate sends nothing.
    bool canSetReportRate() const;

    // USB-only commands.
    void sendGetDongleInfo();
    void sendSetProductMode(qint64 mode);
    void sendSetSNData(const QString &serial);
    void sendGetMouseSN();
    void sendGetDeviceFireware();
    void sendOpenRGBData();
    void sendCloseRGBData();
    void modifyReturnRate(qint64 rateCode);
    void sendResetKeyStatusData();

    // Frames sent whatever the chip plan.
    void sendGetTelinkLaserPenInfoData();
    void sendTelinkLaserPenEnterMouseStatusData();
    void sendTelinkLaserPenQuitMouseStatusData();
    void sendTelinkLaserPenOpenMicData();
    void sendTelinkLaserPenCloseMicData();
    void sendTelinkLaserPenOpenHardLaserData();
    void sendTelinkLaserPenCloseHardLaserData();
    void sendTelinkLaserPenOnlineData();
    void sendTelinkLaserPenOffLineData();
    void sendTelinkLaserPenCountdownData(qint64 seconds);
    void sendTelinkLaserPenCurrentTimeData();
    void sendGetXunFeiChipDeviceInfoData();
    void sendGetXunFeiChipAuthData();
    void sendCurrentTimeData();
    void sendSetTelinkBurnerInfozAudio_reat(qint64 value);
    void sendSetTelinkBurnerInfoMouseType(qint64 value);
    void sendSetTelinkBurnerInfoWebsiteType(qint64 value);
    void sendSetTelinkBurnerInfoIC_Direction(qint64 value);
    void sendSetTelinkBurnerInfoSN(const QString &serial);
    void sendCommandOperation();

    // Streaming flag and press type of this link.
    void setIsStartVoice(bool on) { m_isStartVoice = on; }
    qint64 pressType() const { return m_pressType; }

    // Connection-status poll: every 5 s on chip plan 4, 3 s otherwise.
    void startTimer();
    void invalidateTimer();
    bool isTimerRunning() const;
    void checkConnectStatus();
    // The 1 s keep-alive of the voice chip; nothing starts it today.
    void startCheckVoiceTimer();
    void stopCheckVoiceTimer();

    // Reports of a separate voice interface (chip plan 3).
    void handleVoiceData(const QByteArray &report);

    // Voice state shared with the inbound dispatcher.
    QByteArray &audioData() { return m_audioData; }
    QByteArray &encodeData() { return m_encodeData; }
    ADPCMState &msg() { return m_msg; }

private:
    // Writes one frame; an all-zero one is refused.
    void send(QByteArray frame);
    // A command without a frame on the open receiver's chip plan is refused
    // with one log line and not written.
    void refuse(const char *command) const;
    bool hasFrame(const QXHidFrameRow &row) const;
    void sendRow(const QXHidFrameRow &row, const QByteArray &args = {});
    void sendHex(const char *hex);
    void sendTelinkBurner(quint8 command, const QByteArray &args);
    void handOnVoice(bool streaming, QByteArray &buffer);
    qint64 plan() const;

    QXUserInfoData &m_info;
    QXHidCommandSink &m_sink;
    Scheduler &m_scheduler;
    QXMouseCommandManager *m_facade = nullptr;
    QXVoiceSessionService *m_voice = nullptr;

    bool m_isStartVoice = false;
    qint64 m_pressType = 0;
    QByteArray m_audioData;
    QByteArray m_encodeData;
    ADPCMState m_msg{0, 0};
    Scheduler::TimerId m_timer = 0;
    Scheduler::TimerId m_checkVoiceTimer = 0;
};

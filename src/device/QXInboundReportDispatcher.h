#pragma once

#include "device/QXDeviceVoiceStream.h"
#include "device/QXInboundContext.h"
#include "device/QXInboundLinkState.h"
#include "device/QXInboundReportHandler.h"
#include "device/QXKeyEventHandler.h"
#include "device/QXSettingReplyHandler.h"

#include <QByteArray>

#include <functional>
#include <memory>

// Every input report of a receiver with key settings passes through here: it
// is recognised by its first bytes, read in the frame dialect of the current
// chip plan, acknowledged where the dialect asks for it, and handed on: key
// events to QXKeyEventHandler, voice audio to QXDeviceVoiceStream, replies to
// QXSettingReplyHandler, firmware-transfer answers to the firmware handler.
// The device's connection state is kept from the same reports
// (QXInboundLinkState), and the voice chip's information, its authorisation
// data and the device's requests for the time are answered here.
//
// Each route has a shortest report it reads; a shorter report (such as a
// prefix alone) is ignored entirely: not acknowledged, not a sign of life.
class QXInboundReportDispatcher : public QXInboundReportHandler {
  public:
    // The voice chip's authorisation data is collected from several replies;
    // beyond this size the collection is dropped rather than grown.
    static constexpr int kMaxAuthDataBytes = 4096;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        NotificationCenter *notifications = nullptr;
        Scheduler *scheduler = nullptr;
        QXHidCommandManager *commands = nullptr;
        QXMouseCommandManager *facade = nullptr;
        // Vendor and product id of the open receiver; null reads as none.
        std::function<HidDeviceIds()> receiverIds;
        // The configured hand-off size of device audio; null means the default.
        std::function<qint64()> chunkSize;
        // The app log; null means QXToolManager::writeLog.
        std::function<void(const QString &)> log;
    };

    explicit QXInboundReportDispatcher(const Collaborators &collaborators);
    ~QXInboundReportDispatcher() override;
    QXInboundReportDispatcher(const QXInboundReportDispatcher &) = delete;
    QXInboundReportDispatcher &operator=(const QXInboundReportDispatcher &) = delete;

    // The application's dispatcher over the shared receiver link, settings
    // store, notification center and scheduler, with the key-action runner
    // and the firmware transfer of this folder as neighbours, and
    // QXAIWindowSwitch and QXVoiceRecordingFile until the AI and voice
    // features register their own.
    static QXInboundReportDispatcher &sharedInstance();

    // Neighbours registered at start-up by the features that own them; null
    // goes back to the null object.
    void setVoiceSession(QXVoiceSessionControl *voice);
    void setKeyPressService(QXKeyPressService *keyPress);
    void setAIWindowService(QXAIWindowService *aiWindow);
    void setTranslateService(QXTranslateService *translate);
    void setLaserPenService(QXLaserPenService *laserPen);
    void setTipService(QXTipService *tips);
    void setBleLinkService(QXBleLinkService *ble);
    void setChipTokenService(QXChipTokenService *chipToken);
    void setFirmwareReplyHandler(QXFirmwareReplyHandler *firmware);
    void setRecordingSink(QXVoiceRecordingSink *recording);

    // One input report. complete, when given, is called for framed chip-plan-2
    // reports once they have been handled, with the command and the signed
    // status byte.
    void eventTypeConvertDataToHexStr(const QByteArray &report, Completion complete) override;

    QXInboundContext &context() { return m_ctx; }
    QXKeyEventHandler &keyEvents() { return m_keys; }
    QXDeviceVoiceStream &voiceStream() { return m_voice; }
    QXSettingReplyHandler &settingReplies() { return m_replies; }
    QXInboundLinkState &linkState() { return m_link; }

  private:
    void plan2Report(const QByteArray &report, const Completion &complete);
    void plan2Frame(const QByteArray &report, const Completion &complete);
    void plan3Report(const QByteArray &report);
    void plan4Report(QByteArray report);
    void plan6Report(const QByteArray &report);
    void plan6Frame(const QByteArray &report);
    void plan7Report(const QByteArray &report);
    // Commands of chip plans 6 and 7 that read or set the device; false when
    // the command is not one of them.
    bool plan67DeviceCommand(quint8 command, const QByteArray &report, qint64 chipPlan);
    // Shorter than what the command's reader needs (then the report is ignored).
    bool plan67TooShort(quint8 command, const QByteArray &report, qint64 chipPlan) const;
    // Commands 0x00 and 0x69, which say whether the device is there; false
    // for any other command.
    bool plan67LinkCommand(quint8 command, const QByteArray &report, qint64 chipPlan);
    void voiceChipInformation(const QByteArray &report);
    void statusLinkRule(qint8 status, QXInboundLinkState::InfoQuery via);

    QXInboundContext m_ctx;
    QXInboundLinkState m_link;
    QXKeyEventHandler m_keys;
    QXDeviceVoiceStream m_voice;
    QXSettingReplyHandler m_replies;
    // Lets a late answer of the cloud (the chip token) see that the
    // dispatcher is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

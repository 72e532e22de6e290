#pragma once

#include "platform/HidBackend.h"

#include <QString>

#include <functional>

class NotificationCenter;
class QXAIWindowService;
class QXBleLinkService;
class QXChipTokenService;
class QXFirmwareReplyHandler;
class QXHidCommandManager;
class QXKeyPressService;
class QXLaserPenService;
class QXMouseCommandManager;
class QXTipService;
class QXTranslateService;
class QXUserInfoData;
class QXVoiceRecordingSink;
class QXVoiceSessionControl;
class Scheduler;

// What the handlers of inbound reports share: the device state they read and
// write, the command senders (the USB command manager, which also holds the
// link's voice state, and the command facade), where notifications and log
// lines go, the clock, and the neighbours that consume press types, audio and
// requests. The neighbour pointers are never null: a neighbour that no
// feature registered is a null object that does nothing.
struct QXInboundContext {
    QXUserInfoData &info;
    NotificationCenter &notifications;
    Scheduler &scheduler;
    QXHidCommandManager &commands;
    QXMouseCommandManager &facade;

    QXVoiceSessionControl *voice = nullptr;
    QXKeyPressService *keyPress = nullptr;
    QXAIWindowService *aiWindow = nullptr;
    QXTranslateService *translate = nullptr;
    QXLaserPenService *laserPen = nullptr;
    QXTipService *tips = nullptr;
    QXBleLinkService *ble = nullptr;
    QXChipTokenService *chipToken = nullptr;
    QXFirmwareReplyHandler *firmware = nullptr;
    QXVoiceRecordingSink *recording = nullptr;

    // Vendor and product id of the open receiver (0, 0 when none).
    std::function<HidDeviceIds()> receiverIds;
    // The hand-off size of device audio, as configured (0 or less: the default).
    std::function<qint64()> chunkSize;
    // The app log.
    std::function<void(const QString &)> log;

    bool isReceiver(quint16 vendorId, quint16 productId) const;
    quint16 receiverVendorId() const;
    void writeLog(const QString &line) const;
    void post(const QString &name) const;
};

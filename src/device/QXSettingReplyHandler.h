#pragma once

#include "mmkit/Scheduler.h"

#include <QByteArray>
#include <QString>

struct QXInboundContext;

// The device's answers to the application's queries and its acknowledgements
// of set commands: each reply is read into the device info record and the
// settings store and announced with its notification; an acknowledgement only
// triggers a new query, so a value is never taken as set until the device
// reports it.
class QXSettingReplyHandler {
  public:
    // Chip plan 4: the firmware-version query follows the information reply this much later.
    static constexpr qint64 kPlan4FirmwareQueryDelayMs = 200;

    // Shortest reports the readers accept; shorter ones are ignored.
    static constexpr int kPlan7InfoMinLength = 21;          // bytes 0 to 20
    static constexpr int kPlan6InfoMinLength = 21;          // bytes 0 to 20; byte 21 tells the layout when present
    static constexpr int kPlan6StatusMinLength = 9;         // bytes 0 to 8
    static constexpr int kPlan7StatusMinLength = 8;         // bytes 0 to 7
    static constexpr int kPlan2InfoMinPayload = 40;         // P[0] to P[39]
    static constexpr int kPlan2KeyboardInfoMinPayload = 37; // device kind 3: P[0] to P[36]
    static constexpr int kPlan2Kind5InfoMinPayload = 16;    // device kind 5: P[0] to P[15]
    static constexpr int kPlan4InfoMinLength = 8;           // bytes 0 to 7
    static constexpr int kPlan4SerialMinLength = 9;         // bytes 0 to 8
    static constexpr int kPlan4FirmwareMinLength = 21;      // bytes 0 to 20
    static constexpr int kPlan3MinLength = 21;              // bytes 0 to 20

    explicit QXSettingReplyHandler(QXInboundContext &context);
    ~QXSettingReplyHandler();
    QXSettingReplyHandler(const QXSettingReplyHandler &) = delete;
    QXSettingReplyHandler &operator=(const QXSettingReplyHandler &) = delete;

    // Device information (framed command 0x61). timeRequest: the chip-plan-6
    // reply came as a "1c4d" frame, which also asks for the time.
    void plan7Information(const QByteArray &report);
    void plan6Information(const QByteArray &report, bool timeRequest);
    // Chip plan 2: the payload of the frame and the device kind.
    void plan2Information(const QByteArray &payload, quint64 deviceKind);
    // Chip plan 2 lighting and hand replies and acknowledgements (0x83 to 0x8C).
    void plan2Lighting(quint8 command, quint8 value);
    // Status reply (framed 0x69) of chip plan 6 or 7.
    void statusReply(const QByteArray &report, qint64 chipPlan);
    // Chip plan 4 replies by prefix: information ("0c102f"), serial number
    // ("0c1038"), firmware version ("0c102e").
    void plan4Information(const QByteArray &report);
    void plan4Serial(const QByteArray &report);
    void plan4Firmware(const QByteArray &report);
    // Chip plan 3 reports carry the whole state: the fields before the key
    // code (battery, sensor, DPI, firmware) and the ones after it.
    void plan3Fields(const QByteArray &report);
    void plan3Identity(const QByteArray &report);

    // A serial text that is only "0" characters means no serial number.
    static QString normalisedSerial(const QString &serial);

  private:
    void finishPlan67Information(const QString &serial, quint64 modelCode);

    QXInboundContext &m_ctx;
    Scheduler::TimerId m_firmwareTimer = 0;
};

/*
 * Reads the device's replies into the shared info record. Each reader drops a report or payload
 * shorter than its minimum, takes fields at fixed byte offsets through the bounded readers, stores
 * them in the mouse info item or the settings on m_ctx.info, and posts the matching notifications.
 * Chip plans 6 and 7 end in one shared step that records the serial and model code, logs the
 * result and may close the microphone. Several replies send further queries through
 * m_ctx.commands, so one information reply can start a chain of lighting, dongle, serial or
 * firmware queries. Its only state is the pending chip-plan-4 firmware timer.
 */
#include "device/QXSettingReplyHandler.h"

#include "device/QXDeviceNotifications.h"
#include "device/QXDeviceStateNotifications.h"
#include "device/QXHidCommandManager.h"
#include "device/QXInboundContext.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXReceiverTable.h"
#include "device/QXReportBytes.h"
#include "device/QXVoiceSessionControl.h"
#include "foundation/QXUserInfoData.h"

#include <algorithm>

namespace {

using namespace QXReportBytes;
using namespace QXDeviceNotifications;
using namespace QXDeviceStateNotifications;

// Vendor id that plan6Information compares with the open receiver's ids when it corrects the
// recording rate of firmware 11.
constexpr quint16 kVendor248A = 0x248A;

// The device counts DPI steps from 1 on chip plans 6 and 7 (and from 1 for
// one sensor of chip plan 3); a step read as 0 there stays the first step
// rather than becoming -1.
qint64 stepFromOne(qint64 value)
{
    return std::max<qint64>(0, value - 1);
}

// Serial number of the chip-plan-6 and -7 replies: bytes 4 and 5 as text,
// then bytes 6 to 13 in hexadecimal, upper case.
QString plan67Serial(const QByteArray &report)
{
    return (asciiText(mid(report, 4, 2)) + hexText(mid(report, 6, 8))).toUpper();
}

} // namespace

QXSettingReplyHandler::QXSettingReplyHandler(QXInboundContext &context) : m_ctx(context) {}

QXSettingReplyHandler::~QXSettingReplyHandler()
{
    // The pending firmware query captures this, so it is cancelled before the handler goes away.
    m_ctx.scheduler.cancel(m_firmwareTimer);
}

QString QXSettingReplyHandler::normalisedSerial(const QString &serial)
{
    // all_of is true for an empty text, so the isEmpty test keeps "" out of the zero case;
    // "000000" becomes empty, while "00a0" is kept.
    const bool onlyZeros =
        !serial.isEmpty() && std::all_of(serial.begin(), serial.end(), [](QChar c) { return c == QLatin1Char('0'); });
    return onlyZeros ? QString() : serial;
}

void QXSettingReplyHandler::finishPlan67Information(const QString &serial, quint64 modelCode)
{
    QXMouseInfoItem &item = m_ctx.info.mouseInfoItem();
    // The product code is written on every reply, but the new-device steps below run only when the
    // serial or the model code differs from the stored one.
    m_ctx.info.setProductCode(QString::number(modelCode));
    if (serial != item.sn() || modelCode != item.mouseType()) {
        item.setSn(serial);
        item.setMouseType(modelCode);
        // A new device: its voice chip's token is to be fetched anew. (The
        // settings store keeps a stored expiry over an empty text; the token
        // is asked for again anyway once the chip's authorisation completes.)
        m_ctx.info.setIFlytekChip_tokenExpireAt(QStringLiteral(""));
        m_ctx.post(HadUSBInfoNotification);
    }
    // These two are posted on every information reply, changed or not.
    m_ctx.post(kUpdateDPIItemNotification);
    m_ctx.post(kUpdateFirmwareVersionNotification);
    m_ctx.writeLog(QStringLiteral("鼠标信息：sn=%1，光电类型=%2，mouseType=%3，firmwareVersion=%4，productCode=%5")
                       .arg(item.sn())
                       .arg(item.icType())
                       .arg(item.mouseType())
                       .arg(item.firmwareVersion(), m_ctx.info.productCode()));
    // A microphone the device left open while no session runs is closed.
    if (item.mic() && !m_ctx.voice->hadStart())
        m_ctx.facade.sendCloseMicData();
}

void QXSettingReplyHandler::plan7Information(const QByteArray &report)
{
    // A reply shorter than this minimum changes nothing and sends nothing.
    if (report.size() < kPlan7InfoMinLength)
        return;
    QXMouseInfoItem &item = m_ctx.info.mouseInfoItem();
    const QString serial = plan67Serial(report);
    // Flag bits: bit 0 microphone, bit 1 LED, bit 2 sampling rate; for example, 0x05 gives
    // microphone on, LED off and sampling rate 1.
    const quint8 flags = at(report, 14);
    item.setMic(flags & 1);
    item.setLed((flags >> 1) & 1);
    m_ctx.info.setSamplingRate((flags >> 2) & 1);
    item.setIcType(at(report, 15));
    // Called after setIcType so that it is passed the sensor type just stored.
    m_ctx.info.setMouseDpiArrayWithType(item.icType());
    item.setDpi(stepFromOne(at(report, 16)));
    m_ctx.info.setProductType(0);
    // Low byte 17, high byte 20: bytes 0x12 and 0x01 give model code 274.
    const quint64 modelCode = at(report, 17) + 256u * at(report, 20);
    item.setPowerPercent(at(report, 18));
    item.setFirmwareVersion(byteText(at(report, 19)));
    finishPlan67Information(serial, modelCode);
}

void QXSettingReplyHandler::plan6Information(const QByteArray &report, bool timeRequest)
{
    if (report.size() < kPlan6InfoMinLength)
        return;
    QXMouseInfoItem &item = m_ctx.info.mouseInfoItem();
    const QString serial = plan67Serial(report);
    const quint8 flags = at(report, 14);
    const bool highRate = (flags >> 2) & 1;
    item.setMic(flags & 1);
    item.setLed((flags >> 1) & 1);
    m_ctx.info.setSamplingRate(highRate ? 1 : 0);
    item.setIcType(at(report, 15));
    m_ctx.info.setMouseDpiArrayWithType(item.icType());
    item.setDpi(stepFromOne(at(report, 16)));

    quint64 modelCode = 0;
    // Byte 21 chooses the layout. With 0x4C there, the model code is big-endian in bytes 17 and 18
    // and the rest moves one byte along; otherwise it is byte 17 alone.
    const bool shortFrame = report.size() > 21 && at(report, 21) == 0x4C;
    if (shortFrame) {
        m_ctx.info.setProductType((flags >> 3) & 1);
        modelCode = (quint64(at(report, 17)) << 8) | at(report, 18);
        item.setPowerPercent(at(report, 19));
        item.setFirmwareVersion(byteText(at(report, 20)));
    } else {
        m_ctx.info.setProductType(0);
        modelCode = at(report, 17);
        item.setPowerPercent(at(report, 18));
        item.setFirmwareVersion(byteText(at(report, 19)));
        // The firmware byte is stored as hex text and then read as decimal digits: byte 0x27 gives
        // "27", which is 27 and adds byte 20 as the high byte, while byte 0x1B gives "1b", which
        // is 1.
        if (leadingInteger(item.firmwareVersion()) >= 27)
            modelCode += 256u * at(report, 20);
    }
    // A serial with this fixed prefix and model code 193 is reported as model 14.
    if (serial.startsWith(QLatin1String("QX20231206")) && modelCode == 193)
        modelCode = 14;

    // Firmware that recorded at the wrong sampling rate is set right, but
    // never while a session records.
    const qint64 firmware = leadingInteger(item.firmwareVersion());
    if (!m_ctx.voice->hadStart()) {
        // With no ids callback the ids are zero, so the firmware-11 branch never matches the
        // vendor.
        const HidDeviceIds ids = m_ctx.receiverIds ? m_ctx.receiverIds() : HidDeviceIds{};
        // Firmware 12 to 21 at the low rate is set to rate 1. Firmware 11 is corrected only on
        // vendor 0x248A: product 0x61AB at the high rate is set to 0, and 0x60AB or 0x80AB at the
        // low rate to 1. Any other case sends nothing.
        if (firmware >= 12 && firmware <= 21 && !highRate) {
            m_ctx.commands.sendSetTelinkBurnerInfozAudio_reat(1);
        } else if (firmware == 11 && ids.vendorId == kVendor248A) {
            if (highRate && ids.productId == 0x61AB)
                m_ctx.commands.sendSetTelinkBurnerInfozAudio_reat(0);
            else if (!highRate && (ids.productId == 0x60AB || ids.productId == 0x80AB))
                m_ctx.commands.sendSetTelinkBurnerInfozAudio_reat(1);
        }
    }

    // The time commands go out after the information has been recorded; model 18 also gets the
    // laser-pen time.
    finishPlan67Information(serial, modelCode);
    if (modelCode == 18)
        m_ctx.commands.sendTelinkLaserPenCurrentTimeData();
    if (timeRequest)
        m_ctx.commands.sendCurrentTimeData();
}

void QXSettingReplyHandler::plan2Information(const QByteArray &payload, quint64 deviceKind)
{
    QXMouseInfoItem &item = m_ctx.info.mouseInfoItem();
    QXHidCommandManager &commands = m_ctx.commands;

    // Kind 5 layout: a 6-byte serial as hex text, little-endian product and vendor ids, a lights
    // byte, then sensor, DPI, model, battery and firmware bytes. This branch returns without the
    // lighting and dongle queries.
    if (deviceKind == 5) {
        if (payload.size() < kPlan2Kind5InfoMinPayload)
            return;
        item.setSn(normalisedSerial(hexText(mid(payload, 0, 6))));
        item.setPid(le16(payload, 6));
        item.setVid(le16(payload, 8));
        const quint8 lights = at(payload, 10);
        // A lights value above 3 leaves the LED and microphone as they were.
        if (lights <= 3) {
            item.setLed((lights >> 1) & 1);
            item.setMic(lights & 1);
        }
        item.setIcType(at(payload, 11));
        m_ctx.info.setMouseDpiArrayWithType(item.icType());
        item.setDpi(at(payload, 12));
        item.setMouseType(at(payload, 13));
        item.setPowerPercent(at(payload, 14));
        item.setFirmwareVersion(byteText(at(payload, 15)));
        m_ctx.info.setProductCode(QString::number(item.mouseType()));
        m_ctx.post(HadUSBInfoNotification);
        m_ctx.post(HadElectricInfoNotification);
        commands.sendClosePopUpWebSiteData();
        return;
    }

    const int minimum = deviceKind == 3 ? kPlan2KeyboardInfoMinPayload : kPlan2InfoMinPayload;
    if (payload.size() < minimum)
        return;
    // The first 30 payload bytes with spaces removed; text made only of "0" characters becomes no
    // serial.
    item.setSn(normalisedSerial(asciiText(mid(payload, 0, 30)).remove(QLatin1Char(' '))));

    if (deviceKind == 3) {
        item.setMouseType(at(payload, 30));
        m_ctx.info.setProductCode(QString::number(item.mouseType()));
        item.setFirmwareVersion(asciiText(mid(payload, 31, 6)));
        m_ctx.post(HadUSBInfoNotification);
        commands.sendClosePopUpWebSiteData();
        return;
    }

    // Little-endian at payload offsets 30 and 32, product id first.
    const quint16 productId = le16(payload, 30);
    const quint16 vendorId = le16(payload, 32);
    item.setPid(productId);
    item.setVid(vendorId);
    item.setLed(at(payload, 34));
    item.setMic(at(payload, 35));
    item.setIcType(at(payload, 36));
    m_ctx.info.setMouseDpiArrayWithType(item.icType());
    item.setDpi(at(payload, 37));
    const quint64 modelCode = at(payload, 38);
    item.setMouseType(modelCode);
    item.setPowerPercent(at(payload, 39));
    // Firmware is present only in payloads of at least 46 bytes; a shorter payload keeps the
    // previous version.
    if (payload.size() >= 46)
        item.setFirmwareVersion(asciiText(mid(payload, 40, 6)));
    // deviceEdition returns -1 for unknown ids, and then the stored mouse source is left
    // unchanged.
    if (const int edition = QXReceiverTable::deviceEdition(vendorId, productId); edition >= 0)
        item.setMouseSource(quint64(edition));
    if (modelCode == 56 || modelCode == 72) {
        // Models with lighting: read the lighting and the hand setting too.
        commands.sendGetLightingEffectsModeData();
        commands.sendGetLightingEffectsBrightnessData();
        commands.sendGetLightingEffectsSpeedData();
        commands.sendGetLightingEffectsColorData();
        commands.sendGetMouseLeftOrRightHandBehavior();
    } else if (modelCode == 202) {
        item.setDeviceType(2);
    }
    // Asked for on every reply of the general layout, whatever the model.
    commands.sendGetDongleInfo();
    m_ctx.info.setProductCode(QString::number(modelCode));
    if (item.mic() && !m_ctx.voice->hadStart())
        commands.sendCloseMicData();
    m_ctx.post(HadUSBInfoNotification);
    m_ctx.post(HadElectricInfoNotification);
    // The device's own pop-up-website function is off whenever the
    // application reads the device.
    commands.sendClosePopUpWebSiteData();
}

void QXSettingReplyHandler::plan2Lighting(quint8 command, quint8 value)
{
    QXMouseInfoItem &item = m_ctx.info.mouseInfoItem();
    QXHidCommandManager &commands = m_ctx.commands;
    // Commands 0x83, 0x85, 0x87, 0x89 and 0x8B carry a value that is stored and announced; 0x83
    // also asks for the colour again. The even codes store nothing and only query the matching
    // setting again. Any other command is ignored.
    switch (command) {
    case 0x83:
        commands.sendGetLightingEffectsColorData();
        item.setLightingEffectsMode(value);
        m_ctx.post(kUpdateLightingEffectsNotification);
        break;
    case 0x84:
        commands.sendGetLightingEffectsModeData();
        commands.sendGetLightingEffectsColorData();
        break;
    case 0x85:
        item.setLightingEffectsBrightness(value);
        m_ctx.post(kUpdateLightingEffectsNotification);
        break;
    case 0x86:
        commands.sendGetLightingEffectsBrightnessData();
        break;
    case 0x87:
        item.setLightingEffectsSpeed(value);
        m_ctx.post(kUpdateLightingEffectsNotification);
        break;
    case 0x88:
        commands.sendGetLightingEffectsSpeedData();
        break;
    case 0x89:
        item.setLightingEffectsColor(value);
        m_ctx.post(kUpdateLightingEffectsNotification);
        break;
    case 0x8A:
        commands.sendGetLightingEffectsColorData();
        break;
    case 0x8B:
        item.setMouseLeftOrRightHandBehavior(value);
        m_ctx.post(kUpdateMouseLeftOrRightHandBehaviorNotification);
        break;
    case 0x8C:
        commands.sendGetMouseLeftOrRightHandBehavior();
        break;
    default:
        break;
    }
}

void QXSettingReplyHandler::statusReply(const QByteArray &report, qint64 chipPlan)
{
    // Any chip plan other than 6 is held to the plan-7 minimum.
    if (report.size() < (chipPlan == 6 ? kPlan6StatusMinLength : kPlan7StatusMinLength))
        return;
    m_ctx.post(HadElectricInfoNotification);
    // Byte 6 is the report interval in milliseconds: 1 gives 1000, 8 gives 125, 3 gives 333 after
    // integer division. A zero byte is skipped so that nothing is divided by zero.
    const quint8 interval = at(report, 6);
    if (interval != 0) {
        const qint64 rate = 1000 / interval;
        if (rate != m_ctx.info.reportRate()) {
            m_ctx.info.setReportRate(rate);
            m_ctx.post(kUpdateReportRateItemNotification);
        }
    }
    // The lighting notification is posted on every status reply, even when the switch did not
    // change.
    m_ctx.info.setRgbSwitch(at(report, 7) == 1);
    m_ctx.post(kUpdateLightingEffectsNotification);
    if (chipPlan == 6) {
        // Chip plan 6 only: the function switch reads as on when byte 8 is zero.
        const bool on = at(report, 8) == 0;
        if (on != m_ctx.info.funcSwitch()) {
            m_ctx.info.setFuncSwitch(on);
            m_ctx.post(kUpdateFunctionNotification);
        }
    }
}

void QXSettingReplyHandler::plan4Information(const QByteArray &report)
{
    if (report.size() < kPlan4InfoMinLength)
        return;
    QXMouseInfoItem &item = m_ctx.info.mouseInfoItem();
    item.setPowerPercent(at(report, 3));
    item.setMouseType(at(report, 4));
    m_ctx.info.setProductCode(QString::number(item.mouseType()));
    item.setIcType(at(report, 6));
    item.setDpi(at(report, 7));
    m_ctx.commands.sendGetMouseSN();
    // Cancelling the earlier timer first means that replies arriving in quick succession lead to a
    // single firmware query, sent 200 ms after the last one.
    m_ctx.scheduler.cancel(m_firmwareTimer);
    m_firmwareTimer = m_ctx.scheduler.after(kPlan4FirmwareQueryDelayMs, [this] {
        // Cleared before sending, so a later cancel never refers to a timer that has already
        // fired.
        m_firmwareTimer = 0;
        m_ctx.commands.sendGetDeviceFireware();
    });
    m_ctx.post(HadUSBInfoNotification);
    m_ctx.post(HadElectricInfoNotification);
}

void QXSettingReplyHandler::plan4Serial(const QByteArray &report)
{
    if (report.size() < kPlan4SerialMinLength)
        return;
    // Bytes 3 to 8 as upper-case hex; the notification is posted only when the serial changes.
    const QString serial = hexText(mid(report, 3, 6)).toUpper();
    QXMouseInfoItem &item = m_ctx.info.mouseInfoItem();
    if (serial != item.sn()) {
        item.setSn(serial);
        m_ctx.post(HadUSBInfoNotification);
    }
}

void QXSettingReplyHandler::plan4Firmware(const QByteArray &report)
{
    if (report.size() < kPlan4FirmwareMinLength)
        return;
    // Up to 18 bytes from byte 3, taken as Latin-1 text.
    const QString version = asciiText(mid(report, 3, 18));
    QXMouseInfoItem &item = m_ctx.info.mouseInfoItem();
    if (version != item.firmwareVersion()) {
        item.setFirmwareVersion(version);
        m_ctx.post(HadUSBInfoNotification);
    }
}

void QXSettingReplyHandler::plan3Fields(const QByteArray &report)
{
    if (report.size() < kPlan3MinLength)
        return;
    QXMouseInfoItem &item = m_ctx.info.mouseInfoItem();
    item.setPowerPercent(at(report, 2));
    // Sensor codes 1 to 5 map to types 2, 1, 4, 5 and 6; any other code keeps the stored type, and
    // the DPI mapping below then uses that stored type.
    static constexpr quint64 kSensorTypes[] = {2, 1, 4, 5, 6};
    const quint8 sensor = at(report, 5);
    if (sensor >= 1 && sensor <= 5)
        item.setIcType(kSensorTypes[sensor - 1]);

    const quint8 code = at(report, 4);
    qint64 step = code;
    // Sensor type 1 turns codes 42, 48, 54 and 63 into steps 1 to 4, and any other code into 0.
    // Type 4 counts steps from 1. Every other type takes the code as it is.
    if (item.icType() == 1) {
        switch (code) {
        case 42:
            step = 1;
            break;
        case 48:
            step = 2;
            break;
        case 54:
            step = 3;
            break;
        case 63:
            step = 4;
            break;
        default:
            step = 0;
            break;
        }
    } else if (item.icType() == 4) {
        step = stepFromOne(code);
    }
    if (step != item.dpi()) {
        item.setDpi(step);
        m_ctx.post(HadUSBInfoNotification);
    }
    // Firmware is the decimal text of byte 7; it and the battery level are stored without a
    // notification of their own.
    item.setFirmwareVersion(QString::number(at(report, 7)));
}

void QXSettingReplyHandler::plan3Identity(const QByteArray &report)
{
    if (report.size() < kPlan3MinLength)
        return;
    QXMouseInfoItem &item = m_ctx.info.mouseInfoItem();
    item.setMic(at(report, 9));
    QByteArray serial;
    // Bytes 15 down to 10, reversed: bytes 10 to 15 of 01 02 03 04 05 06 give "060504030201".
    for (int i = 15; i >= 10; --i)
        serial.append(char(at(report, i)));
    item.setSn(hexText(serial));
    // On this chip plan the vendor and product ids are single bytes.
    item.setVid(at(report, 18));
    item.setPid(at(report, 19));
    item.setMouseType(at(report, 20));
    m_ctx.info.setProductCode(QString::number(item.mouseType()));
}

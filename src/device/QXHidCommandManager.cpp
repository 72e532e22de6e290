/*
 * Builds each outbound USB frame in the byte layout of the open receiver's chip plan and passes it
 * through send to the sink as a 256-byte zero-filled buffer. The chip plan is read from the user
 * info on every call. Most commands go through sendRow, which looks up a FrameTable row and does
 * one of two things: it wraps the command and arguments in the 4D…4C frame of plans 2, 6 and 7, or
 * it appends them to the hex prefix of plans 4 and 3. A command the plan lacks is logged and
 * dropped. Other frames are written as fixed hex or built from the clock. The class also keeps the
 * voice flag and audio buffers shared with the inbound side, and two scheduler timers that the
 * destructor cancels.
 */
#include "device/QXHidCommandManager.h"

#include "device/QXDeviceLink.h"
#include "device/QXHidCommandSink.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXVoiceSessionService.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"

#include <QDate>

#include <algorithm>

namespace {

// Bit for chip plan p within a row's dialects byte: plan(6) is 1 << 6 = 0x40, so k2 | k6 | k7 =
// 0xC4 marks a row used by all three framed dialects.
constexpr quint8 plan(int p)
{
    return quint8(1u << p);
}
constexpr quint8 k2 = plan(2);
constexpr quint8 k6 = plan(6);
constexpr quint8 k7 = plan(7);

// Packs each int as one byte and keeps only its low 8 bits, so bytes({0x1234, -1}) gives 34 FF.
// Every argument list is built here, so an argument above 255 loses its high bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

} // namespace

// One command in the framed dialects of chip plans 2, 6 and 7 and in the
// plain frames of plans 4 and 3. A plan without a frame is sent nothing.
struct QXHidFrameRow {
    const char *name;   // for the log
    int command;        // command byte of the 4D frame; -1 none
    quint8 dialects;    // chip plans 2, 6, 7 that use the 4D frame
    int plan7Length;    // N of the plan-7 frame when it breaks the rule; -1 follows it
    // hasFrame treats a null prefix as no frame, so sendRow refuses the command before any report
    // is built.
    const char *plan4;  // hex prefix of the plan-4 frame; null: all-zero report
    bool plan4Args;     // the arguments follow the plan-4 prefix
    const char *plan3;  // hex prefix of the plan-3 frame; null: all-zero report
    bool plan3Args;
};

namespace {

// Which of a row's frames is used depends only on the plan at send time. Command bytes 0x83 and
// 0x84 appear in two rows each (openRgb/getLightMode, closeRgb/setLightMode), but their dialect
// sets do not overlap, so no plan can reach both.
struct FrameTable {
    // name, command, dialects, plan-7 N, plan-4 prefix, args, plan-3 prefix, args
    static constexpr QXHidFrameRow
        getMouseInfo{"getMouseInfo", 0x61, k2 | k6 | k7, -1, "0c052f", false, nullptr, false},
        openMic{"openMic", 0x62, k2 | k6 | k7, -1, "1ba5f1", false, "000201", false},
        closeMic{"closeMic", 0x63, k2 | k6 | k7, -1, "1ba5f2", false, "0002", false},
        openLed{"openLed", 0x64, k2, -1, "0d1101", false, "0f051101", false},
        closeLed{"closeLed", 0x65, k2, -1, "0d11", false, "0f0511", false},
        openPopUp{"openPopUp", 0x66, k2 | k6 | k7, -1, "0c0526", false, "0f0516", false},
        closePopUp{"closePopUp", 0x67, k2 | k6 | k7, -1, "0c052655", false, "0f051655", false},
        setDpi{"setDpi", 0x68, k2 | k6 | k7, -1, "0c0522", true, "0f0512", true},
        searchStatus{"searchStatus", 0x69, k2 | k6, -1, nullptr, false, nullptr, false},
        openRgbLogo{"openRgbLogo", 0x81, k2, -1, nullptr, false, nullptr, false},
        closeRgbLogo{"closeRgbLogo", 0x82, k2, -1, nullptr, false, nullptr, false},
        keyCommand{"keyCommand", 0x20, k2 | k6 | k7, 0x04, "0c0520", true, "0c0520", true},
        burnerInfo{"burnerInfo", 0x21, k2, -1, nullptr, false, nullptr, false},
        getDongleInfo{"getDongleInfo", 0x23, k2, -1, nullptr, false, nullptr, false},
        productMode{"productMode", 0x6B, k7, -1, "0c0527", true, nullptr, false},
        setSn{"setSn", 0x22, k2, -1, "0c0530", true, nullptr, false},
        setSnPlan7{"setSnPlan7", 0x6A, k7, -1, nullptr, false, nullptr, false},
        getMouseSn{"getMouseSn", -1, 0, -1, "0c0538", false, nullptr, false},
        getFirmware{"getFirmware", -1, 0, -1, "0c052e", false, nullptr, false},
        openRgb{"openRgb", 0x83, k6 | k7, 0x04, nullptr, false, nullptr, false},
        closeRgb{"closeRgb", 0x84, k6 | k7, 0x04, nullptr, false, nullptr, false},
        returnRate{"returnRate", 0x13, k6 | k7, -1, nullptr, false, nullptr, false},
        getLightMode{"getLightMode", 0x83, k2, -1, nullptr, false, nullptr, false},
        setLightMode{"setLightMode", 0x84, k2, -1, nullptr, false, nullptr, false},
        getBrightness{"getBrightness", 0x85, k2, -1, nullptr, false, nullptr, false},
        setBrightness{"setBrightness", 0x86, k2, -1, nullptr, false, nullptr, false},
        getSpeed{"getSpeed", 0x87, k2, -1, nullptr, false, nullptr, false},
        setSpeed{"setSpeed", 0x88, k2, -1, nullptr, false, nullptr, false},
        getColor{"getColor", 0x89, k2, -1, nullptr, false, nullptr, false},
        setColor{"setColor", 0x8A, k2, -1, nullptr, false, nullptr, false},
        getHand{"getHand", 0x8B, k2, -1, nullptr, false, nullptr, false},
        setHand{"setHand", 0x8C, k2, -1, nullptr, false, nullptr, false},
        laserPenDpi{"laserPenDpi", 0xA8, k2, -1, nullptr, false, nullptr, false},
        laserPenShake{"laserPenShake", 0xA9, k2, -1, nullptr, false, nullptr, false},
        laserPenMode{"laserPenMode", 0xAA, k2, -1, nullptr, false, nullptr, false},
        laserPenEnter{"laserPenEnter", 0xAB, k2, -1, nullptr, false, nullptr, false},
        laserPenQuit{"laserPenQuit", 0xAC, k2, -1, nullptr, false, nullptr, false},
        receive{"receive", 0x10, k2 | k6, -1, "0c0529", false, nullptr, false};
};

} // namespace

// Holds references only: the user info, sink and scheduler are not owned and must outlive the
// manager.
QXHidCommandManager::QXHidCommandManager(QXUserInfoData &info, QXHidCommandSink &sink, Scheduler &scheduler)
    : m_info(info), m_sink(sink), m_scheduler(scheduler)
{
}

// Cancels both polls before the object goes, so the scheduler keeps no callback that captures
// this.
QXHidCommandManager::~QXHidCommandManager()
{
    invalidateTimer();
    stopCheckVoiceTimer();
}

QXHidCommandManager &QXHidCommandManager::sharedInstance()
{
    return QXDeviceLink::shared().hidCommands();
}

// Read afresh on every call, so a chip-plan change between two commands takes effect on the next
// frame.
qint64 QXHidCommandManager::plan() const
{
    return m_info.chipPlan();
}

// Takes the frame by value so it can pad or cut its own copy: a 6-byte frame gains 250 zeros, and
// a longer one is cut to 256. An empty frame also counts as all zeros, since all_of holds over no
// bytes, so it is dropped too. The completion is null, so the write's outcome is not seen here.
void QXHidCommandManager::send(QByteArray frame)
{
    // A report of zeros means nothing to any receiver and some take it for a
    // command: it never leaves.
    if (std::all_of(frame.cbegin(), frame.cend(), [](char b) { return b == 0; })) {
        QXToolManager::writeLog(QStringLiteral("HID report of zeros on chip plan %1: not sent").arg(plan()));
        return;
    }
    // Every frame leaves as a zero-filled buffer; the link cuts it to the
    // chip plan's report length.
    if (frame.size() < kFrameBufferSize)
        frame.append(QByteArray(kFrameBufferSize - frame.size(), '\0'));
    else
        frame.truncate(kFrameBufferSize);
    m_sink.hidRequestSendCommand(frame, nullptr);
}

// Only logs; no value or callback reaches the caller, so callers that need to know must ask
// hasFrame first.
void QXHidCommandManager::refuse(const char *command) const
{
    QXToolManager::writeLog(QStringLiteral("HID command %1 has no frame on chip plan %2: not sent")
                                .arg(QLatin1String(command))
                                .arg(plan()));
}

void QXHidCommandManager::sendHex(const char *hex)
{
    send(QByteArray::fromHex(hex));
}

// Plans 2, 6 and 7 need a 4D command and their own bit in dialects. Plans 4 and 3 need a non-null
// prefix. Any other plan has no frame for any row. Example: openLed on plan 6 has bit 0x40 missing
// from k2 = 0x04, and p is neither 3 nor 4, so the result is false.
bool QXHidCommandManager::hasFrame(const QXHidFrameRow &row) const
{
    const qint64 p = plan();
    if (row.command >= 0 && (p == 2 || p == 6 || p == 7) && (row.dialects & (1u << p)))
        return true;
    return (p == 4 && row.plan4) || (p == 3 && row.plan3);
}

// Example for setDpi with argument xx: plan 2 sends 0D A5 4D 05 68 xx 4C, plan 6 sends 0C 4D 05 68
// xx 4C, and plan 7 sends A6 04 4D 68 xx 4C.
void QXHidCommandManager::sendRow(const QXHidFrameRow &row, const QByteArray &args)
{
    if (!hasFrame(row)) {
        refuse(row.name);
        return;
    }
    const qint64 p = plan();
    if (p == 2 || p == 6 || p == 7) {
        QByteArray frame;
        // Plan 7 puts length - 1 in its second byte unless the row fixes it. keyCommand with two
        // arguments gets 6 on plans 2 and 6, but always 04 on plan 7.
        const int length = 4 + int(args.size()); // 4D, LEN or N, CMD ... 4C
        if (p == 2)
            frame = bytes({0x0D, 0xA5, 0x4D, length});
        else if (p == 6)
            frame = bytes({0x0C, 0x4D, length});
        else
            frame = bytes({0xA6, row.plan7Length >= 0 ? row.plan7Length : length - 1, 0x4D});
        frame.append(char(row.command));
        frame.append(args);
        frame.append(char(0x4C));
        send(frame);
        return;
    }
    // Plain frames are the prefix plus the arguments only when the plan's flag is set. Plan 4
    // setDpi with value 2 gives 0C 05 22 02, and openMic on plan 3 is always 00 02 01.
    QByteArray frame = QByteArray::fromHex(p == 4 ? row.plan4 : row.plan3);
    if ((p == 4 && row.plan4Args) || (p == 3 && row.plan3Args))
        frame.append(args);
    send(frame);
}

// While the mouse is not reported connected, this asks for connection status instead. Two cases
// skip that detour: device type 3, which QXHidapiManager::registerHotKey sets for one vendor and
// product pair, and chip plan 7. Device type 2 gets the Telink laser-pen query, which goes out on
// any plan.
void QXHidCommandManager::sendGetMouseInfoData()
{
    const quint64 kind = m_info.mouseInfoItem().deviceType();
    if (!m_info.mouseIsConnect() && kind != 3 && plan() != 7) {
        sendSearchMouseConnectStatusData();
        return;
    }
    if (kind == 2) {
        sendGetTelinkLaserPenInfoData();
        return;
    }
    sendRow(FrameTable::getMouseInfo);
}

void QXHidCommandManager::sendOpenMicData()
{
    // Set before sendRow and whether or not a frame exists, so the connection poll in
    // checkConnectStatus pauses from here on.
    m_isStartVoice = true;
    // Plans 3 and 4 collect raw audio in m_audioData; it starts empty so no bytes from an earlier
    // session are handed on.
    if (plan() == 3 || plan() == 4)
        m_audioData.clear();
    sendRow(FrameTable::openMic);
}

// Only plans 3 and 4 clear the streaming flag here. Plan 4 also hands the encoded audio on with
// streaming false and then empties it. On other plans the flag stays set until
// setIsStartVoice(false).
void QXHidCommandManager::sendCloseMicData()
{
    if (plan() == 3) {
        m_isStartVoice = false;
    } else if (plan() == 4) {
        m_isStartVoice = false;
        if (m_facade && m_facade->sendVoiceDataBlock())
            m_facade->sendVoiceDataBlock()(false, m_encodeData);
        m_encodeData.clear();
    }
    sendRow(FrameTable::closeMic);
}

void QXHidCommandManager::sendOpenPopUpWebSiteData()
{
    sendRow(FrameTable::openPopUp);
}

void QXHidCommandManager::sendClosePopUpWebSiteData()
{
    sendRow(FrameTable::closePopUp);
}

// Plans 6 and 7 count from 1, so step 2 goes out as 3. Plan 3 with icType 1 maps steps 0 to 4
// through the table, so step 2 sends 0x30. A step outside 0 to 4 goes out unchanged. The mouse
// item stores the step passed in, not the byte sent, even when sendRow refuses the command.
void QXHidCommandManager::sendSetDpiData(qint64 step)
{
    qint64 value = step;
    if (plan() == 6 || plan() == 7) {
        value = step + 1;
    } else if (plan() == 3 && m_info.mouseInfoItem().icType() == 1) {
        static constexpr int kSensorOneSteps[] = {0x20, 0x2A, 0x30, 0x36, 0x3F};
        if (step >= 0 && step < 5)
            value = kSensorOneSteps[step];
    }
    sendRow(FrameTable::setDpi, bytes({int(value)}));
    m_info.mouseInfoItem().setDpi(step);
}

// Plan 7 has no searchStatus row and reuses its info-query frame. Plan 2 with device type 4 gets a
// fixed frame. Other plan-2 devices and plan 6 use the row; every other plan is refused.
void QXHidCommandManager::sendSearchMouseConnectStatusData()
{
    if (plan() == 2 && m_info.mouseInfoItem().deviceType() == 4) {
        sendHex("0d53430045");
        return;
    }
    if (plan() == 7) {
        sendHex("a6034d614c"); // the info query's frame
        return;
    }
    sendRow(FrameTable::searchStatus);
}

void QXHidCommandManager::sendKeyCommandDataKeyCode1(qint64 keyCode1, qint64 keyCode2)
{
    sendRow(FrameTable::keyCommand, bytes({int(keyCode1), int(keyCode2)}));
}

// Lets callers check before typing, because a refused key command reports nothing back.
bool QXHidCommandManager::canTypeKeyCommand() const
{
    return hasFrame(FrameTable::keyCommand);
}

bool QXHidCommandManager::canSetReportRate() const
{
    return hasFrame(FrameTable::returnRate);
}

void QXHidCommandManager::sendOpenLedData() { sendRow(FrameTable::openLed); }
void QXHidCommandManager::sendCloseLedData() { sendRow(FrameTable::closeLed); }
void QXHidCommandManager::sendOpenRGBLogoLEDData() { sendRow(FrameTable::openRgbLogo); }
void QXHidCommandManager::sendCloseRGBLogoLEDData() { sendRow(FrameTable::closeRgbLogo); }

// Only plan 2 has this row. pid and vid each give their low byte followed by a zero, making 8
// argument bytes and a length byte of 0x0C.
void QXHidCommandManager::sendSetBurnerInfoPID(qint64 pid, qint64 vid, qint64 icDirection, qint64 mode,
                                               qint64 mouseType, qint64 websiteType)
{
    sendRow(FrameTable::burnerInfo,
            bytes({int(pid), 0, int(vid), 0, int(icDirection), int(mode), int(mouseType), int(websiteType)}));
}

void QXHidCommandManager::sendGetDongleInfo() { sendRow(FrameTable::getDongleInfo); }

// The row exists on plan 7 (4D frame) and plan 4 (prefix with arguments); plan 7 adds a zero byte
// after the mode.
void QXHidCommandManager::sendSetProductMode(qint64 mode)
{
    sendRow(FrameTable::productMode, plan() == 7 ? bytes({int(mode), 0}) : bytes({int(mode)}));
}

// The UTF-8 bytes are cut to 248 so header, command and trailer still fit the 256-byte buffer; the
// cut may split a multi-byte character. Plan 7 uses its own row (command 0x6A). Plan 2 gets the
// framed 0x22 and plan 4 the 0c0530 prefix; other plans are refused.
void QXHidCommandManager::sendSetSNData(const QString &serial)
{
    const QByteArray chars = serial.toUtf8().left(kFrameBufferSize - 8);
    sendRow(plan() == 7 ? FrameTable::setSnPlan7 : FrameTable::setSn, chars);
}

void QXHidCommandManager::sendGetMouseSN() { sendRow(FrameTable::getMouseSn); }
void QXHidCommandManager::sendGetDeviceFireware() { sendRow(FrameTable::getFirmware); }
void QXHidCommandManager::sendOpenRGBData() { sendRow(FrameTable::openRgb); }
void QXHidCommandManager::sendCloseRGBData() { sendRow(FrameTable::closeRgb); }
// Only plans 6 and 7 have this frame; canSetReportRate tells callers beforehand.
void QXHidCommandManager::modifyReturnRate(qint64 rateCode) { sendRow(FrameTable::returnRate, bytes({int(rateCode)})); }

void QXHidCommandManager::sendGetLightingEffectsModeData() { sendRow(FrameTable::getLightMode); }
void QXHidCommandManager::sendSetLightingEffectsModeData(qint64 mode)
{
    sendRow(FrameTable::setLightMode, bytes({int(mode)}));
}
void QXHidCommandManager::sendGetLightingEffectsBrightnessData() { sendRow(FrameTable::getBrightness); }
void QXHidCommandManager::sendSetLightingEffectsBrightnessData(qint64 brightness)
{
    sendRow(FrameTable::setBrightness, bytes({int(brightness)}));
}
void QXHidCommandManager::sendGetLightingEffectsSpeedData() { sendRow(FrameTable::getSpeed); }
void QXHidCommandManager::sendSetLightingEffectsSpeedData(qint64 speed)
{
    sendRow(FrameTable::setSpeed, bytes({int(speed)}));
}
void QXHidCommandManager::sendGetLightingEffectsColorData() { sendRow(FrameTable::getColor); }
void QXHidCommandManager::sendSetLightingEffectsColorData(qint64 color)
{
    sendRow(FrameTable::setColor, bytes({int(color)}));
}
void QXHidCommandManager::sendGetMouseLeftOrRightHandBehavior() { sendRow(FrameTable::getHand); }
void QXHidCommandManager::sendSetMouseLeftOrRightHandBehaviorData(qint64 hand)
{
    sendRow(FrameTable::setHand, bytes({int(hand)}));
}

void QXHidCommandManager::sendLaserPenDpiData(qint64 dpi) { sendRow(FrameTable::laserPenDpi, bytes({int(dpi)})); }

// Tenths of a second, clamped to 16 bits and sent low byte first: 1.5 s becomes 15 (0F 00), and 30
// s becomes 300 (2C 01). Only plan 2 has this row.
void QXHidCommandManager::sendLaserPenShakeEffectData(double seconds)
{
    const qint64 tenths = std::clamp<qint64>(qRound64(seconds * 10), 0, 0xFFFF);
    sendRow(FrameTable::laserPenShake, bytes({int(tenths & 0xFF), int(tenths >> 8)}));
}

void QXHidCommandManager::sendLaserPenModeData(qint64 mode) { sendRow(FrameTable::laserPenMode, bytes({int(mode)})); }

// On plan 6 the Telink frame goes out first. The laserPenEnter row is plan 2 only, so on plan 6
// sendRow then logs a refusal and sends nothing more.
void QXHidCommandManager::sendLaserPenEnterMouseStatusData()
{
    if (plan() == 6)
        sendTelinkLaserPenEnterMouseStatusData();
    sendRow(FrameTable::laserPenEnter);
}

void QXHidCommandManager::sendLaserPenQuitMouseStatusData()
{
    if (plan() == 6)
        sendTelinkLaserPenQuitMouseStatusData();
    sendRow(FrameTable::laserPenQuit);
}

void QXHidCommandManager::sendGetReceiveData() { sendRow(FrameTable::receive); }

// Plan 1 gets a frame here though no table row serves it; plan 2 picks its frame by device type.
// The press type and the voice session's reset-key flag are cleared even when the plan is refused.
void QXHidCommandManager::sendResetKeyStatusData()
{
    if (plan() == 2)
        sendHex(m_info.mouseInfoItem().deviceType() == 2 ? "0da5a1" : "0da501");
    else if (plan() == 1)
        sendHex("0d14");
    else
        refuse("resetKeyStatus");
    m_pressType = 0;
    if (m_voice)
        m_voice->setIsResetKey(false);
}

// These follow plan 6's 0C 4D 04 cmd 4C layout but carry no plan check, so every plan sends them.
void QXHidCommandManager::sendGetTelinkLaserPenInfoData() { sendHex("0c4d04904c"); }
void QXHidCommandManager::sendTelinkLaserPenEnterMouseStatusData() { sendHex("0c4d04b04c"); }
void QXHidCommandManager::sendTelinkLaserPenQuitMouseStatusData() { sendHex("0c4d04b14c"); }
void QXHidCommandManager::sendTelinkLaserPenOpenMicData() { sendHex("0c4d04b24c"); }
void QXHidCommandManager::sendTelinkLaserPenCloseMicData() { sendHex("0c4d04b34c"); }
void QXHidCommandManager::sendTelinkLaserPenOpenHardLaserData() { sendHex("0c4d04b44c"); }
void QXHidCommandManager::sendTelinkLaserPenCloseHardLaserData() { sendHex("0c4d04b54c"); }
void QXHidCommandManager::sendTelinkLaserPenOnlineData() { sendHex("0c4d04b64c"); }
void QXHidCommandManager::sendTelinkLaserPenOffLineData() { sendHex("0c4d04b74c"); }
void QXHidCommandManager::sendGetXunFeiChipDeviceInfoData() { sendHex("0c4d04714c"); }
void QXHidCommandManager::sendCommandOperation() { sendHex("0c4d04104c"); }

// Seconds go high byte first, the reverse of the shake frame, and only the low 16 bits count: 90 s
// gives 00 5A.
void QXHidCommandManager::sendTelinkLaserPenCountdownData(qint64 seconds)
{
    send(bytes({0x0C, 0x4D, 0x06, 0xFF, int((seconds >> 8) & 0xFF), int(seconds & 0xFF), 0x4C}));
}

// Qt numbers Monday 1 to Sunday 7, so % 7 + 1 gives Sunday 1, Monday 2 … Saturday 7. b2 packs the
// month into the low 4 bits and the year's offset from 2020 above it: offset 3 in month 5 gives
// 0x35. b3 packs the day into the low 5 bits and the weekday above it: day 14 on a Sunday gives 14
// | 1 << 5 = 0x2E.
void QXHidCommandManager::sendTelinkLaserPenCurrentTimeData()
{
    const QDateTime now = QXToolManager::now();
    const QDate d = now.date();
    const QTime t = now.time();
    const int weekday = d.dayOfWeek() % 7 + 1; // 1 Sunday ... 7 Saturday
    const int b2 = (d.month() | ((d.year() % 2020) << 4)) & 0xFF;
    const int b3 = (d.day() | (weekday << 5)) & 0xFF;
    send(bytes({0x0C, 0x4F, b2, b3, t.hour(), t.minute(), t.second()}));
}

// The seconds are stored in the user info before the frame goes. For 0x12345678 the hex is
// "12345678" and the frame is 0C 4D 78 72 56 34 12 4C: the lowest byte sits before 0x72, and the
// other three follow from low to high. Only an 8-digit value fills all four; with fewer digits,
// mid runs past the end and that pair adds nothing.
void QXHidCommandManager::sendGetXunFeiChipAuthData()
{
    const qint64 seconds = QXToolManager::now().toSecsSinceEpoch();
    m_info.setIFlytekChip_time(quint64(seconds));
    QString hex = QString::number(seconds, 16);
    // Pads an odd digit count so the pairs align: "abc" becomes "0abc".
    if (hex.size() % 2)
        hex.prepend(QLatin1Char('0'));
    auto pair = [&hex](int position) { return QByteArray::fromHex(hex.mid(position, 2).toLatin1()); };
    QByteArray frame = bytes({0x0C, 0x4D});
    frame += pair(6);
    frame += char(0x72);
    frame += pair(4) + pair(2) + pair(0);
    frame += char(0x4C);
    send(frame);
}

// The century byte is 0 for years written with a leading "20" and 1 otherwise. Here dayOfWeek % 7
// numbers Sunday 0 to Saturday 6, unlike the Telink time frame. This 14-byte frame goes out on
// every plan.
void QXHidCommandManager::sendCurrentTimeData()
{
    const QDateTime now = QXToolManager::now();
    const QDate d = now.date();
    const QTime t = now.time();
    const int century = QString::number(d.year()).startsWith(QLatin1String("20")) ? 0 : 1;
    send(bytes({0x1C, 0x4D, 0x0C, 0x80, 0x01, century, d.year() % 100, d.month(), d.day(), d.dayOfWeek() % 7,
                t.hour(), t.minute(), t.second(), 0x4D}));
}

// The third byte is fixed at 0x12 whatever the argument count. Unlike sendRow, a refusal here
// writes no log line.
void QXHidCommandManager::sendTelinkBurner(quint8 command, const QByteArray &args)
{
    // Only chip plan 6 knows these; other plans get nothing at all.
    if (plan() != 6)
        return;
    QByteArray frame = bytes({0x0C, 0x4D, 0x12, command});
    frame += args;
    frame += char(0x4C);
    send(frame);
}

void QXHidCommandManager::sendSetTelinkBurnerInfozAudio_reat(qint64 value) { sendTelinkBurner(0x6D, bytes({int(value)})); }
void QXHidCommandManager::sendSetTelinkBurnerInfoMouseType(qint64 value) { sendTelinkBurner(0x6B, bytes({int(value)})); }
void QXHidCommandManager::sendSetTelinkBurnerInfoWebsiteType(qint64 value) { sendTelinkBurner(0x6C, bytes({int(value)})); }
void QXHidCommandManager::sendSetTelinkBurnerInfoIC_Direction(qint64 value) { sendTelinkBurner(0x6E, bytes({int(value)})); }
void QXHidCommandManager::sendSetTelinkBurnerInfoSN(const QString &serial)
{
    sendTelinkBurner(0x6A, serial.toUtf8().left(kFrameBufferSize - 8));
}

// Cancelling first keeps at most one poll alive when startTimer is called again.
void QXHidCommandManager::startTimer()
{
    invalidateTimer();
    // Only these chip plans have a status query: on the others the poll would
    // wake the application every few seconds to send nothing.
    if (plan() != 2 && plan() != 4 && plan() != 6)
        return;
    const qint64 interval = plan() == 4 ? 5000 : 3000;
    m_timer = m_scheduler.every(interval, [this] { checkConnectStatus(); });
}

void QXHidCommandManager::invalidateTimer()
{
    m_scheduler.cancel(m_timer);
    m_timer = 0;
}

// Both conditions are needed: a non-zero id that the scheduler also still reports active.
bool QXHidCommandManager::isTimerRunning() const
{
    return m_timer != 0 && m_scheduler.isActive(m_timer);
}

// While m_isStartVoice is set the poll sends nothing. Plan 4 has no searchStatus frame and probes
// with the serial-number query instead.
void QXHidCommandManager::checkConnectStatus()
{
    if (m_isStartVoice)
        return;
    if (plan() == 2 || plan() == 6)
        sendSearchMouseConnectStatusData();
    else if (plan() == 4)
        sendGetMouseSN();
}

// Restarting replaces the old timer; each tick sends the 0C 4D 04 10 4C frame, whatever the plan.
void QXHidCommandManager::startCheckVoiceTimer()
{
    stopCheckVoiceTimer();
    m_checkVoiceTimer = m_scheduler.every(1000, [this] { sendCommandOperation(); });
}

void QXHidCommandManager::stopCheckVoiceTimer()
{
    m_scheduler.cancel(m_checkVoiceTimer);
    m_checkVoiceTimer = 0;
}

// The buffer is passed by reference, so the handler sees it before it is emptied.
void QXHidCommandManager::handOnVoice(bool streaming, QByteArray &buffer)
{
    if (m_facade && m_facade->sendVoiceDataBlock())
        m_facade->sendVoiceDataBlock()(streaming, buffer);
    // Emptied whether or not anyone took it: without a sink the audio is
    // dropped rather than collected without end.
    buffer.clear();
}

// With 64-byte reports, the 20th report reaches 1280 bytes and the lot is handed on with streaming
// true. Once the flag is cleared, the next report flushes whatever is held, however small, with
// streaming false.
void QXHidCommandManager::handleVoiceData(const QByteArray &report)
{
    m_audioData.append(report);
    if (m_audioData.size() >= kVoiceChunkBytes || !m_isStartVoice)
        handOnVoice(m_isStartVoice, m_audioData);
}

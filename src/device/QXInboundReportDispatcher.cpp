/*
 * Routes each inbound HID report to the parser for the receiver's chip plan: plan 2 (or device
 * kind 5), then plans 3, 4, 6 and 7, each recognised by its leading bytes. The dispatcher owns the
 * shared context on which the link-state, key, voice and reply handlers are built. Every neighbour
 * slot holds a do-nothing object until a setter installs a real one. Frames are length-checked
 * before their fields are read, then split into link commands (status, gone), device commands
 * (information, stream start and end, acknowledgements) and key commands. Most frames that get
 * through also count as a sign of life for the link.
 */
#include "device/QXInboundReportDispatcher.h"

#include "device/HIDDevice.h"
#include "device/QXAIWindowService.h"
#include "device/QXAIWindowSwitch.h"
#include "device/QXBleLinkService.h"
#include "device/QXChipTokenService.h"
#include "device/QXFirmwareReplyHandler.h"
#include "device/QXHidCommandManager.h"
#include "device/QXKeyPressManager.h"
#include "device/QXKeyPressService.h"
#include "device/QXLaserPenService.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXOTAHidTransfer.h"
#include "device/QXReportBytes.h"
#include "device/QXTipService.h"
#include "device/QXTranslateService.h"
#include "device/QXVoiceRecordingFile.h"
#include "device/QXVoiceSessionControl.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace QXReportBytes;
using InfoQuery = QXInboundLinkState::InfoQuery;

// Process-wide null objects shared by every dispatcher; the setters fall back to them when given
// null.
QXNullVoiceSessionControl g_nullVoice;
QXNullKeyPressService g_nullKeyPress;
QXNullTranslateService g_nullTranslate;
QXNullLaserPenService g_nullLaserPen;
QXNullTipService g_nullTips;
QXNullBleLinkService g_nullBle;
QXNullChipTokenService g_nullChipToken;
QXNullFirmwareReplyHandler g_nullFirmware;
QXNullVoiceRecordingSink g_nullRecording;

// Until the AI feature registers its window: nothing is shown.
class NullAIWindowService final : public QXAIWindowService {
  public:
    void showInWindow() override {}
    void requestChatGPTWithHelperID(const QString &, const QString &) override {}
    void requestChatGPTWithHelperID(const QString &, const QString &, bool) override {}
    void initSubViews() override {}
};
NullAIWindowService g_nullAIWindow;

// Returns the given neighbour, or the null object cast to the neighbour's interface, so a context
// slot never holds null.
template <typename T, typename Null> T *orNull(T *given, Null *null)
{
    return given ? given : static_cast<T *>(null);
}

// Framed chip-plan-2 reports: head, command, status, frame end.
constexpr int kPlan2FrameMinLength = 6;
// The same frame of device kind 5, which has no two-byte head.
constexpr int kPlan2ShortFrameMinLength = 4;
// Framed chip-plan-6 and -7 reports: head, command and its first byte.
constexpr int kFrameMinLength = 5;
// Any chip-plan-4 report.
constexpr int kPlan4MinLength = 3;

} // namespace

// Brace initialisation fills `QXInboundContext` in its declared field order, so reordering the
// struct's fields means reordering this list too. With no log hook given, lines go to
// `QXToolManager::writeLog`.
QXInboundReportDispatcher::QXInboundReportDispatcher(const Collaborators &c)
    : m_ctx{*c.info,          *c.notifications,
            *c.scheduler,     *c.commands,
            *c.facade,        &g_nullVoice,
            &g_nullKeyPress,  &g_nullAIWindow,
            &g_nullTranslate, &g_nullLaserPen,
            &g_nullTips,      &g_nullBle,
            &g_nullChipToken, &g_nullFirmware,
            &g_nullRecording, c.receiverIds,
            c.chunkSize,      c.log ? c.log : std::function<void(const QString &)>(&QXToolManager::writeLog)},
      m_link(m_ctx), m_keys(m_ctx), m_voice(m_ctx), m_replies(m_ctx)
{
}

QXInboundReportDispatcher::~QXInboundReportDispatcher() = default;

QXInboundReportDispatcher &QXInboundReportDispatcher::sharedInstance()
{
    // Built once on first use and never deleted. The receiver ids are read from the live
    // `HIDDevice` link at each call rather than stored.
    static QXInboundReportDispatcher *shared = [] {
        Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.notifications = &NotificationCenter::defaultCenter();
        c.scheduler = &Scheduler::main();
        c.commands = &QXHidCommandManager::sharedInstance();
        c.facade = &QXMouseCommandManager::sharedInstance();
        c.receiverIds = [] {
            const HIDDevice &link = HIDDevice::sharedInstance();
            return HidDeviceIds{quint16(link.currentVid()), quint16(link.currentPid())};
        };
        c.chunkSize = [] {
            QXLanguageManager &languages = QXLanguageManager::sharedInstance();
            const QVariantList rows = languages.audioLanguageArr();
            const quint64 index = languages.audioLanguageIndex();
            // An audio language index past the end of the list gives 0, which the context reads as
            // the default hand-off size.
            return index < quint64(rows.size())
                       ? QXDeviceVoiceStream::chunkSizeForLanguageRow(rows[qsizetype(index)].toMap())
                       : qint64(0);
        };
        auto *dispatcher = new QXInboundReportDispatcher(c);
        // The AI window switch is constructed from the dispatcher's context, so it can only be
        // made after the dispatcher exists.
        static QXAIWindowSwitch aiWindow(dispatcher->context());
        static QXVoiceRecordingFile recording;
        dispatcher->setAIWindowService(&aiWindow);
        dispatcher->setRecordingSink(&recording);
        dispatcher->setKeyPressService(&QXKeyPressManager::sharedInstance());
        dispatcher->setFirmwareReplyHandler(&QXOTAHidTransfer::sharedInstance());
        return dispatcher;
    }();
    return *shared;
}

// A neighbour given as null goes back to its null object.
void QXInboundReportDispatcher::setVoiceSession(QXVoiceSessionControl *v)
{
    m_ctx.voice = orNull(v, &g_nullVoice);
}
void QXInboundReportDispatcher::setKeyPressService(QXKeyPressService *k)
{
    m_ctx.keyPress = orNull(k, &g_nullKeyPress);
}
void QXInboundReportDispatcher::setAIWindowService(QXAIWindowService *a)
{
    m_ctx.aiWindow = orNull(a, &g_nullAIWindow);
}
void QXInboundReportDispatcher::setTranslateService(QXTranslateService *t)
{
    m_ctx.translate = orNull(t, &g_nullTranslate);
}
void QXInboundReportDispatcher::setLaserPenService(QXLaserPenService *l)
{
    m_ctx.laserPen = orNull(l, &g_nullLaserPen);
}
void QXInboundReportDispatcher::setTipService(QXTipService *t)
{
    m_ctx.tips = orNull(t, &g_nullTips);
}
void QXInboundReportDispatcher::setBleLinkService(QXBleLinkService *b)
{
    m_ctx.ble = orNull(b, &g_nullBle);
}
void QXInboundReportDispatcher::setChipTokenService(QXChipTokenService *c)
{
    m_ctx.chipToken = orNull(c, &g_nullChipToken);
}
void QXInboundReportDispatcher::setFirmwareReplyHandler(QXFirmwareReplyHandler *f)
{
    m_ctx.firmware = orNull(f, &g_nullFirmware);
}
void QXInboundReportDispatcher::setRecordingSink(QXVoiceRecordingSink *r)
{
    m_ctx.recording = orNull(r, &g_nullRecording);
}

// The completion is only called for plan-2 frames; reports of the other plans never reach it.
void QXInboundReportDispatcher::eventTypeConvertDataToHexStr(const QByteArray &report, Completion complete)
{
    // An empty report is dropped before any plan is consulted, and the completion is not called.
    if (report.isEmpty())
        return;
    // Receivers whose voice comes from the system microphone speak the
    // chip-plan-2 frames whatever their chip plan.
    if (m_ctx.info.chipPlan() == 2 || m_ctx.info.mouseInfoItem().deviceType() == 5) {
        plan2Report(report, complete);
        return;
    }
    // Plan 2 was handled above, so only plans 3, 4, 6 and 7 have parsers here.
    switch (m_ctx.info.chipPlan()) {
    case 3:
        plan3Report(report);
        break;
    case 4:
        plan4Report(report);
        break;
    case 6:
        plan6Report(report);
        break;
    case 7:
        plan7Report(report);
        break;
    default:
        break; // no receiver, or one without a dialect of its own
    }
}

// A non-zero signed status means the device is absent. The link is only brought down when it was
// up, because `linkDown` posts its notification whatever the state. Repeated absent statuses
// therefore post nothing. Zero brings the link up, or pushes back a query still waiting.
void QXInboundReportDispatcher::statusLinkRule(qint8 status, InfoQuery via)
{
    if (status != 0) {
        if (m_ctx.info.mouseIsConnect())
            m_link.linkDown();
    } else {
        m_link.linkUp(via);
    }
}

void QXInboundReportDispatcher::plan2Report(const QByteArray &report, const Completion &complete)
{
    // Reports matching none of these prefixes are ignored. The firmware and status replies also
    // need at least one byte past their prefix before they are handed on.
    if (hasPrefix(report, {0x0D, 0x5A, 0x4D}) || hasPrefix(report, {0x0D, 0x6A, 0x4D}) || hasPrefix(report, {0x4D})) {
        plan2Frame(report, complete);
    } else if (hasPrefix(report, {0x0D, 0x5A, 0x3F, 0x02})) {
        m_voice.plan2Audio(report);
    } else if (hasPrefix(report, {0x0D, 0xAB, 0xC0}) || hasPrefix(report, {0x0D, 0xAB, 0xC1}) ||
               hasPrefix(report, {0x0D, 0xAB, 0xC2})) {
        if (report.size() > 3)
            m_ctx.firmware->receiverFirmwareReply(report);
    } else if (hasPrefix(report, {0x0D, 0x52, 0x43})) {
        if (report.size() > 3)
            m_link.receiverStatus(at(report, 3) == 1, report);
    } else if (hasPrefix(report, {0x0D, 0x81, 0xAB, 0xC0, 0x64, 0x00})) {
        if (report.size() > 6)
            m_ctx.firmware->remoteFirmwareReply(report);
    } else if (hasPrefix(report, {0x0D, 0x81, 0xAB, 0xC1}) || hasPrefix(report, {0x0D, 0x81, 0xAB, 0xC2})) {
        if (report.size() > 4)
            m_ctx.firmware->remoteFirmwareReply(report);
    }
}

void QXInboundReportDispatcher::plan2Frame(const QByteArray &report, const Completion &complete)
{
    const quint64 kind = m_ctx.info.mouseInfoItem().deviceType();
    const bool shortHead = kind == 5;
    if (report.size() < (shortHead ? kPlan2ShortFrameMinLength : kPlan2FrameMinLength))
        return;
    // Example: with the head, 0D 5A 4D 61 00 … gives command 0x61 from byte 3 and status 0 from
    // byte 4, and the payload starts at byte 5. A kind-5 report 4D 61 00 … gives command 0x61 from
    // byte 2 and status from byte 3, and there `mid(3)` starts the payload at the status byte.
    const quint8 command = at(report, shortHead ? 2 : 3);
    const qint8 status = qint8(at(report, shortHead ? 3 : 4));
    const QByteArray payload = shortHead ? report.mid(3) : range(report, 5, report.size() - 1);

    if (command == 0x69) {
        // The answer to the status poll is not acknowledged.
        statusLinkRule(status, InfoQuery::Commands);
    } else {
        // Every command other than the status answer is acknowledged to the receiver before its
        // own handling, whether or not a case below knows it.
        m_ctx.commands.sendGetReceiveData();
        switch (command) {
        case 0x00:
            m_voice.plan2End();
            break;
        case 0x5A:
            m_voice.plan2Start();
            break;
        case 0x21: // the device asks to be queried
        case 0x68: // DPI written
        case 0x81: // logo light switched
        case 0x82:
            m_ctx.commands.sendGetMouseInfoData();
            break;
        case 0x60:
            m_link.linkDown();
            break;
        case 0x61:
            m_replies.plan2Information(payload, kind);
            break;
        case 0x70:
        case 0x71:
        case 0x72:
        case 0x74:
            m_ctx.firmware->deviceFirmwareReply(command, status);
            break;
        default:
            // Commands 0x83 to 0x8C are lighting replies carrying their value in the first payload
            // byte; an empty payload skips them. Any other unknown command goes to the key
            // handler.
            if (command >= 0x83 && command <= 0x8C) {
                if (!payload.isEmpty())
                    m_replies.plan2Lighting(command, at(payload, 0));
            } else {
                m_keys.plan2Command(command);
            }
            break;
        }
    }
    // The completion gets the command and the signed status for every frame long enough to parse,
    // including status answers.
    if (complete)
        complete(command, status);
}

void QXInboundReportDispatcher::plan3Report(const QByteArray &report)
{
    // A short report is dropped whole, so the connection byte, the fields and the key code are
    // only ever read from full reports.
    if (report.size() < QXSettingReplyHandler::kPlan3MinLength)
        return;
    m_link.plan3Connection(at(report, 1) == 1);
    m_replies.plan3Fields(report);
    // The identity fields are read only when `plan3KeyCode` returns true for byte 8.
    if (m_keys.plan3KeyCode(at(report, 8)))
        m_replies.plan3Identity(report);
}

// An early return for a short report also skips the link update at the end. Any report that gets
// through brings the link up unless it starts 0x0C 0x00, including audio and key reports with an
// unlisted code.
void QXInboundReportDispatcher::plan4Report(QByteArray report)
{
    // One receiver puts an extra byte after the report id; without it the
    // report reads as every other receiver's. The byte still tells the audio
    // decoder where a stream starts.
    int removedByte1 = -1;
    // `removedByte1` stays -1 for every other receiver and for a one-byte report from this one.
    if (m_ctx.isReceiver(0x3151, 0x12AB) && report.size() >= 2) {
        removedByte1 = at(report, 1);
        report.remove(1, 1);
    }

    if (hasPrefix(report, {0x1B})) {
        if (report.size() < 2)
            return;
        m_voice.plan4Audio(report, removedByte1);
    } else {
        if (report.size() < kPlan4MinLength)
            return;
        if (hasPrefix(report, {0x0C, 0x11})) {
            // Only codes in this list are key presses, and they need a fourth byte; other 0x0C
            // 0x11 codes fall through to the link update untouched.
            static constexpr quint8 kKeys[] = {0x31, 0x32, 0x33, 0x35, 0x37, 0x38, 0x40, 0x41};
            const quint8 code = at(report, 2);
            if (std::find(std::begin(kKeys), std::end(kKeys), code) != std::end(kKeys)) {
                if (report.size() < 4)
                    return;
                m_keys.plan4KeyCode(code);
            }
        } else if (hasPrefix(report, {0x0C, 0x10})) {
            const QByteArray &r = report;
            switch (at(r, 2)) {
            case 0x2F:
                // Each reply kind has its own minimum length; a shorter one is dropped with no
                // link update.
                if (r.size() < QXSettingReplyHandler::kPlan4InfoMinLength)
                    return;
                m_replies.plan4Information(r);
                break;
            case 0x38:
                if (r.size() < QXSettingReplyHandler::kPlan4SerialMinLength)
                    return;
                m_replies.plan4Serial(r);
                break;
            case 0x2E:
                if (r.size() < QXSettingReplyHandler::kPlan4FirmwareMinLength)
                    return;
                m_replies.plan4Firmware(r);
                break;
            case 0x22: // DPI, pop-up website and product mode written
            case 0x26:
            case 0x27:
                if (r.size() < 4)
                    return;
                m_ctx.commands.sendGetMouseInfoData();
                break;
            case 0x30: // serial number written
                if (r.size() < 4)
                    return;
                m_ctx.commands.sendGetMouseSN();
                break;
            case 0x81: // accepted, nothing to do
                if (r.size() < 4)
                    return;
                break;
            default:
                break;
            }
        }
    }

    // Whatever the report, it tells whether the device is there.
    if (hasPrefix(report, {0x0C, 0x00}))
        m_link.plan4LinkDown();
    else
        m_link.linkUp(InfoQuery::Commands);
}

// Reports with none of these four prefixes are ignored.
void QXInboundReportDispatcher::plan6Report(const QByteArray &report)
{
    if (hasPrefix(report, {0x0C, 0x4D}) || hasPrefix(report, {0x1C, 0x4D}))
        plan6Frame(report);
    else if (hasPrefix(report, {0x1B}))
        m_voice.plan6Audio(report);
    else if (hasPrefix(report, {0x0C, 0x4E}))
        voiceChipInformation(report);
}

// Returns true when the command is one of the device commands handled here, and false so the
// caller can try it as a key command. A plan-6 information frame is told whether it came with the
// 0x1C head.
bool QXInboundReportDispatcher::plan67DeviceCommand(quint8 command, const QByteArray &report, qint64 chipPlan)
{
    switch (command) {
    case 0x61:
        if (chipPlan == 6)
            m_replies.plan6Information(report, at(report, 0) == 0x1C);
        else
            m_replies.plan7Information(report);
        return true;
    case 0x62:
        m_voice.streamStart();
        return true;
    case 0x63:
        m_voice.streamEnd();
        return true;
    case 0x68: // set commands acknowledged: read the device anew
    case 0x6A:
    case 0x6B:
    case 0x6C:
    case 0x6D:
    case 0x6E:
        m_ctx.facade.sendGetMouseInfoData();
        return true;
    case 0x70:
        m_ctx.facade.sendClosePopUpWebSiteData();
        return true;
    default:
        return false;
    }
}

// Information and status frames have their own minimum length per plan. Every other command needs
// `kFrameMinLength` (5) bytes, so byte 4 can be read.
bool QXInboundReportDispatcher::plan67TooShort(quint8 command, const QByteArray &report, qint64 chipPlan) const
{
    const bool six = chipPlan == 6;
    if (command == 0x61)
        return report.size() <
               (six ? QXSettingReplyHandler::kPlan6InfoMinLength : QXSettingReplyHandler::kPlan7InfoMinLength);
    if (command == 0x69)
        return report.size() <
               (six ? QXSettingReplyHandler::kPlan6StatusMinLength : QXSettingReplyHandler::kPlan7StatusMinLength);
    return report.size() < kFrameMinLength;
}

bool QXInboundReportDispatcher::plan67LinkCommand(quint8 command, const QByteArray &report, qint64 chipPlan)
{
    // A 0x00 frame while voice is streaming leaves the link alone but still counts as handled, so
    // nothing else runs for it.
    if (command == 0x00) {
        // Gone, unless it is streaming voice.
        if (m_ctx.info.mouseIsConnect() && !m_ctx.commands.isStartVoice())
            m_link.linkDown();
        return true;
    }
    if (command == 0x69) {
        // Byte 4 is the status, read as signed, and 0 means present. The link is updated first,
        // then the reply handler reads the rest of the frame.
        statusLinkRule(qint8(at(report, 4)), InfoQuery::Facade);
        m_replies.statusReply(report, chipPlan);
        return true;
    }
    return false;
}

void QXInboundReportDispatcher::plan6Frame(const QByteArray &report)
{
    const quint8 command = at(report, 3);
    if (plan67TooShort(command, report, 6))
        return;
    // Only product code 113 sends the receive acknowledgement for plan-6 frames, and not for the
    // gone, information and status commands.
    if (m_ctx.info.productCode() == QLatin1String("113") && command != 0x00 && command != 0x61 && command != 0x69)
        m_ctx.commands.sendGetReceiveData();
    if (plan67LinkCommand(command, report, 6))
        return;
    const bool timeFrame = at(report, 0) == 0x1C;
    // A 0x1C head with 0x80 or 0x84 is the device asking for the time. Only 0x84 with byte 4 equal
    // to 1 from a connected keyboard gets the current time sent. Either way the frame counts as a
    // sign of life.
    if (timeFrame && (command == 0x80 || command == 0x84)) {
        // The device's own requests for the time.
        if (command == 0x84 && at(report, 4) == 1 && m_ctx.info.isKeyboard() && m_ctx.info.isConnect())
            m_ctx.commands.sendCurrentTimeData();
    } else if (!plan67DeviceCommand(command, report, 6)) {
        // A refused key command is the only path past the link commands that leaves the link state
        // untouched.
        if (m_keys.plan6Command(command) == QXKeyEventHandler::Outcome::Refused)
            return;
    }
    // Any other command is a sign of life.
    m_link.linkUp(InfoQuery::Facade);
}

void QXInboundReportDispatcher::plan7Report(const QByteArray &report)
{
    // 0xA5 is audio and 0xA6 a command frame; any other head is dropped without touching the link.
    if (hasPrefix(report, {0xA5})) {
        m_voice.plan7Audio(report);
        return;
    }
    if (!hasPrefix(report, {0xA6}))
        return;
    const quint8 command = at(report, 3);
    // Commands above 0xC3, short frames and link commands stop here; link commands have already
    // updated the link in `plan67LinkCommand`.
    if (command > 0xC3 || plan67TooShort(command, report, 7) || plan67LinkCommand(command, report, 7))
        return;
    if (plan67DeviceCommand(command, report, 7)) {
        // Unlike plan 6, only the information and close-website replies count as a sign of life
        // here; key commands never do.
        if (command == 0x61 || command == 0x70)
            m_link.linkUp(InfoQuery::Facade);
        return;
    }
    m_keys.plan7Command(command);
}

void QXInboundReportDispatcher::voiceChipInformation(const QByteArray &report)
{
    // Bytes 2 and 3 are the field selector and the length, so a report without them is ignored.
    if (report.size() < 4)
        return;
    // The length byte is the device's word; what the report holds is the limit.
    const QByteArray data = mid(report, 4, at(report, 3));
    QXUserInfoData &info = m_ctx.info;
    // Byte 2 picks the field. 0x03 also asks for the authorisation data, which arrives as one 0x04
    // fragment that restarts the buffer and then 0x05 fragments. Each 0x05 fragment is appended,
    // the text is stored, and a token is requested.
    switch (at(report, 2)) {
    case 0x01:
        info.setIFlytekChip_FirmwareVersion(hexText(data));
        break;
    case 0x02:
        info.setIFlytekChip_ID(hexText(data));
        break;
    case 0x03:
        info.setIFlytekChip_DeviceID(asciiText(data));
        m_ctx.commands.sendGetXunFeiChipAuthData();
        break;
    case 0x04: {
        QByteArray &auth = info.IFlytekChip_AuthData();
        auth.fill('\0');
        auth.clear();
        auth.append(data);
        break;
    }
    case 0x05: {
        QByteArray &auth = info.IFlytekChip_AuthData();
        // Example: with `kMaxAuthDataBytes` bytes already held, any non-empty 0x05 fragment
        // empties the buffer instead of growing it, and no token is requested.
        if (auth.size() + data.size() > kMaxAuthDataBytes) {
            // Last fragments kept arriving without a first one: what was collected
            // is not one authorisation, so it is dropped and nothing is asked.
            auth.fill('\0');
            auth.clear();
            break;
        }
        auth.append(data);
        info.setIFlytekChip_AuthDataStr(asciiText(auth));
        // The token callback may run after the dispatcher is destroyed. It holds only a weak copy
        // of `m_alive` and touches `this` only while that still locks.
        std::weak_ptr<bool> alive = m_alive;
        m_ctx.chipToken->getIFlytekTokenWithCallback([this, alive](bool) {
            if (alive.lock())
                m_ctx.aiWindow->initSubViews();
        });
        break;
    }
    default:
        break;
    }
}

/*
 * Owns the USB link to the receiver through a HID backend. It opens the vendor interface on usage
 * page 0xFF05, reads device information, and then polls a feature report on a timer, turning its
 * key and pointer bytes into press types and volume repeats. Press types reach the caller through
 * the callback stored at open, and also come from global shortcuts bound for two known receivers.
 * Outbound frames are padded or cut to the chip plan's report length with the report ID in their
 * first byte, and only chip plan 2 has the framed commands. hidRequestReadMouseInfoVid opens the
 * link and hidRequestClose undoes it; the destructor calls hidRequestClose.
 */
#include "device/QXHidapiManager.h"

#include "device/QXDeviceLink.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXOlderReceiverReport.h"
#include "device/QXTipService.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "platform/HidBackend.h"
#include "platform/ShortcutBinder.h"

#include <algorithm>

namespace {

// Used when no tip service was given, so tips() always has a reference to return.
QXNullTipService g_noTips;

// Packs each int as one byte and keeps only its low 8 bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

} // namespace

// m_volume gets a function rather than the service, so it resolves tips(), fallback included, each
// time it needs one. The info, scheduler and notifications pointers are dereferenced here and must
// not be null.
QXHidapiManager::QXHidapiManager(const Collaborators &c)
    : m_info(*c.info), m_backend(c.backend), m_scheduler(*c.scheduler), m_notifications(*c.notifications),
      m_shortcuts(c.shortcuts), m_tips(c.tips), m_volume(*c.scheduler, [this]() -> QXTipService & { return tips(); })
{
}

QXHidapiManager::~QXHidapiManager()
{
    hidRequestClose();
}

// Built once on first call and never deleted, so it outlives every caller.
QXHidapiManager &QXHidapiManager::sharedInstance()
{
    static QXHidapiManager *manager = [] {
        Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.backend = QXDeviceLink::shared().chooseBackend();
        c.scheduler = &Scheduler::main();
        c.notifications = &NotificationCenter::defaultCenter();
        c.shortcuts = &ShortcutBinder::shared();
        return new QXHidapiManager(c); // lives as long as the process
    }();
    return *manager;
}

QXTipService &QXHidapiManager::tips()
{
    return m_tips ? *m_tips : g_noTips;
}

// Only interface 0 on usage page 0xFF05 qualifies. Its ids and serial go into the mouse item
// before the open, so they stay there even if the open fails. The first match decides: a failed
// open returns false without trying later matches.
bool QXHidapiManager::tryOpen(quint16 vendorId, quint16 productId)
{
    if (!m_backend)
        return false;
    const QList<HidInterfaceInfo> interfaces = m_backend->enumerate(vendorId, productId);
    for (const HidInterfaceInfo &i : interfaces) {
        if (i.usagePage != 0xFF05 || i.interfaceNumber != 0)
            continue;
        QXMouseInfoItem &item = m_info.mouseInfoItem();
        item.setVid(i.vendorId);
        item.setPid(i.productId);
        item.setSn(i.serialNumber);
        // Reports are read by polling feature reports; input reports are not used.
        if (!m_backend->open(i.path, [](const QByteArray &) {}))
            return false;
        m_path = i.path;
        return true;
    }
    return false;
}

// An already open link returns at once, and the callback is not called. Open attempts repeat back
// to back with no wait; after kMaxOpenRetries failures the caller gets (false, 0). On success the
// ids are kept for registerHotKey, the callback receives every later press type, and
// m_infoAnnounced is cleared so this open is announced once.
void QXHidapiManager::hidRequestReadMouseInfoVid(quint16 vendorId, quint16 productId, Callback callback)
{
    if (isOpen())
        return;
    while (!tryOpen(vendorId, productId)) {
        qWarning("unable to open device");
        if (++m_openHandleNum >= kMaxOpenRetries) {
            m_openHandleNum = 0;
            if (callback)
                callback(false, 0);
            return;
        }
    }
    m_openHandleNum = 0;
    m_vendorId = vendorId;
    m_productId = productId;
    m_callbackBlock = std::move(callback);
    m_infoAnnounced = false;
    getHidInfo();
    m_info.setUsbConnect(true);
    registerHotKey();
}

// The callback is dropped first, so nothing raised during teardown reaches the caller. All four
// shortcut names are unbound, whichever receiver bound them.
void QXHidapiManager::hidRequestClose()
{
    m_callbackBlock = nullptr;
    invalidateTimer();
    m_volume.stop();
    m_scheduler.cancel(m_infoTimer);
    m_infoTimer = 0;
    if (m_shortcuts) {
        for (const QString &key : {QStringLiteral("WordShortcutKey"), QStringLiteral("TranslateShortcutKey"),
                                   QStringLiteral("SearchShortcutKey"), QStringLiteral("ChangeModeShortcutKey")})
            m_shortcuts->breakBinding(key);
    }
    if (m_backend && isOpen())
        m_backend->close(m_path);
    m_path.clear();
}

// Plan 2 starts polling at once, since timerRun reads its device information from the polled
// report. Other plans read a 17-byte feature report and apply any non-negative read. Fewer than 8
// bytes schedules a retry after kInfoRetryMs, cancelling any earlier one so only one is pending.
void QXHidapiManager::getHidInfo()
{
    if (!isOpen())
        return;
    if (m_info.chipPlan() == 2) {
        startTime();
        if (m_info.mouseInfoItem().deviceType() == 1)
            hidRequestGetMouseInfoCmdCallback(nullptr);
        return;
    }
    QByteArray report;
    const int n = m_backend->getFeatureReport(m_path, kReportId, 17, report);
    if (n >= 0)
        getDeivceInfoWithBuf(report);
    if (n < 8) {
        m_scheduler.cancel(m_infoTimer);
        m_infoTimer = m_scheduler.after(kInfoRetryMs, [this] {
            m_infoTimer = 0;
            getHidInfo();
        });
        return;
    }
    // Announced once per open, however often the info is re-read.
    if (!m_infoAnnounced) {
        m_infoAnnounced = true;
        m_info.setIsNeedMouseInfo(true);
        m_notifications.post(QXDeviceNotifications::HadUSBInfoNotification);
        sendConfigurationRequest();
    }
    startTime();
}

void QXHidapiManager::sendConfigurationRequest()
{
    hidRequestGetMouseInfoCmdCallback(nullptr);
}

void QXHidapiManager::startTime()
{
    invalidateTimer();
    m_pollTimer = m_scheduler.every(kPollIntervalMs, [this] { timerRun(); });
}

void QXHidapiManager::invalidateTimer()
{
    m_scheduler.cancel(m_pollTimer);
    m_pollTimer = 0;
}

// Stops itself once the link is closed; a failed or empty read is skipped, and the next tick tries
// again.
void QXHidapiManager::timerRun()
{
    if (!isOpen()) {
        invalidateTimer();
        return;
    }
    QByteArray report;
    if (m_backend->getFeatureReport(m_path, kReportId, 64, report) <= 0)
        return;
    // A chip-plan-2 receiver keeps its device information in this report;
    // the others put their key and volume codes there.
    if (m_info.chipPlan() == 2)
        getDeivceInfoWithBuf(report);
    else
        handleMouseCustomDataWithBuf(report);
}

// The insert notification goes out only when applyFields reports true.
void QXHidapiManager::getDeivceInfoWithBuf(const QByteArray &report)
{
    if (QXOlderReceiverReport::applyFields(report, m_info))
        m_notifications.post(QXDeviceNotifications::kUSBInsertNotification);
}

// The press type is recorded even without a callback, so toggle and the search check see it.
void QXHidapiManager::deliver(qint64 pressType)
{
    m_pressType = pressType;
    if (m_callbackBlock)
        m_callbackBlock(true, pressType);
}

// Byte 7 gives the press type. If it reads 49 (type 35) while the press type is 33, the report is
// ignored, pointer byte included. If it reads 51 in typing mode, 33 is delivered once; later polls
// still showing 51 match m_pressType and deliver nothing.
void QXHidapiManager::handleMouseCustomDataWithBuf(const QByteArray &report)
{
    if (report.size() > 7) {
        const qint64 t = convertPressTypeWithNum(quint8(report[7]));
        const bool searchDuringSession = (m_pressType == 33 || m_pressType == 37) && (t == 35 || t == 36);
        if (t != 0 && t != m_pressType && !searchDuringSession)
            deliver(t);
        if (searchDuringSession)
            return;
    }
    // The polled report stays as it is while a key is held: act on changes only.
    const qint64 pointerCode = report.size() > 8 ? quint8(report[8]) : 0;
    if (pointerCode != m_pointerCode) {
        m_pointerCode = pointerCode;
        switch (pointerCode) {
        case 71: m_volume.start(true); break;
        case 73: m_volume.start(false); break;
        case 70:
        case 72: m_volume.stop(); break;
        default: break;
        }
    }
}

// Codes 51 and 52 depend on the mode. Code 64 flips the mode and shows its tip, except while the
// press type is 33 or 37; either way it returns 0, so nothing is delivered. Unknown codes also
// give 0.
qint64 QXHidapiManager::convertPressTypeWithNum(qint64 code)
{
    switch (code) {
    case 49: return 35;
    case 50: return 36;
    case 51: return m_translate ? 37 : 33;
    case 52: return m_translate ? 38 : 34;
    case 53: return 37;
    case 54: return 38;
    case 64:
        if (m_pressType != 33 && m_pressType != 37) {
            m_translate = !m_translate;
            tips().showTipMessage(rozAppLocalizedString(m_translate ? QStringLiteral(ROZ_NOOP("切换到翻译模式"))
                                                                    : QStringLiteral(ROZ_NOOP("切换到打字模式"))),
                                  m_translate ? QStringLiteral("laserPen_icon-7") : QStringLiteral("laserPen_icon-6"));
        }
        return 0;
    case 80: return 50;
    default: return 0;
    }
}

// toggle(33, 34) delivers 34 when the current press type is 33, and 33 for any other value.
void QXHidapiManager::toggle(qint64 start, qint64 stop)
{
    deliver(m_pressType == start ? stop : start);
}

void QXHidapiManager::registerHotKey()
{
    if (!m_shortcuts)
        return;
    // This receiver is marked as device type 3. Its word key toggles 37/38 in translate mode and
    // 33/34 otherwise, and its mode key flips the mode and delivers 31 or 30.
    if (m_vendorId == 0x13BA && m_productId == 0x12AB) {
        m_info.mouseInfoItem().setDeviceType(3);
        m_shortcuts->registerDefault(QStringLiteral("WordShortcutKey"), 122, 0);
        m_shortcuts->registerDefault(QStringLiteral("ChangeModeShortcutKey"), 120, 0);
        m_shortcuts->bindShortcut(QStringLiteral("WordShortcutKey"),
                                  [this] { m_translate ? toggle(37, 38) : toggle(33, 34); });
        m_shortcuts->bindShortcut(QStringLiteral("ChangeModeShortcutKey"), [this] {
            m_translate = !m_translate;
            deliver(m_translate ? 31 : 30);
        });
    } else if (m_vendorId == 0x13CA && m_productId == 0x12AC) {
        // This receiver binds three shortcuts, each toggling a fixed pair regardless of the mode.
        m_shortcuts->registerDefault(QStringLiteral("WordShortcutKey"), 122, 0);
        m_shortcuts->registerDefault(QStringLiteral("TranslateShortcutKey"), 120, 0);
        m_shortcuts->registerDefault(QStringLiteral("SearchShortcutKey"), 99, 0);
        m_shortcuts->bindShortcut(QStringLiteral("WordShortcutKey"), [this] { toggle(33, 34); });
        m_shortcuts->bindShortcut(QStringLiteral("TranslateShortcutKey"), [this] { toggle(37, 38); });
        m_shortcuts->bindShortcut(QStringLiteral("SearchShortcutKey"), [this] { toggle(35, 36); });
    } else {
        return;
    }
    // Reached only for the two known receivers; any other pair binds nothing and leaves this
    // setting alone.
    m_shortcuts->setAllowAnyShortcutWithOptionModifier(true);
}

// Reports are 17 bytes on plan 2 and 16 otherwise, padded with zeros or cut to fit. Byte 0 is
// always overwritten with kReportId, so a frame's first byte is only a slot for it: 0D A5 4D …
// goes out with the report ID in place of 0D. The callback's message is always empty.
void QXHidapiManager::hidRequestSendCommand(const QByteArray &report, SendCallback callback)
{
    if (!isOpen()) {
        qWarning("unable to open device");
        if (callback)
            callback(false, QString());
        return;
    }
    const int length = m_info.chipPlan() == 2 ? 17 : 16;
    QByteArray out = report.left(length);
    out.append(QByteArray(length - out.size(), '\0'));
    out[0] = char(kReportId);
    const bool ok = m_backend->write(m_path, out) >= 0;
    if (ok)
        qInfo("write success");
    else
        qWarning("Unable to write()");
    if (callback)
        callback(ok, QString());
}

// DPI step 3 gives [report ID] A5 4D 05 68 03 4C. On other plans the callback gets false and
// nothing is written.
void QXHidapiManager::framed(int command, const QByteArray &args, SendCallback callback)
{
    // The chip-plan-2 frame; other plans have none for this command.
    if (m_info.chipPlan() != 2) {
        if (callback)
            callback(false, QString());
        return;
    }
    QByteArray frame = bytes({kReportId, 0xA5, 0x4D, 4 + int(args.size()), command});
    frame += args;
    frame += char(0x4C);
    hidRequestSendCommand(frame, std::move(callback));
}

// The non-plan-2 frames 0D 11 01 and 0D 11 also lose their first byte to the report ID.
void QXHidapiManager::hidRequestWriteLedOpen(bool open, SendCallback callback)
{
    if (m_info.chipPlan() == 2)
        framed(open ? 0x64 : 0x65, {}, std::move(callback));
    else
        hidRequestSendCommand(open ? bytes({0x0D, 0x11, 0x01}) : bytes({0x0D, 0x11}), std::move(callback));
}

void QXHidapiManager::hidRequestWriteDpiNum(qint64 step, SendCallback callback)
{
    framed(0x68, bytes({int(step)}), std::move(callback));
}

void QXHidapiManager::hidRequestWriteCmd(qint64 keyCode1, qint64 keyCode2, SendCallback callback)
{
    framed(0x20, bytes({int(keyCode1), int(keyCode2)}), std::move(callback));
}

// A release is the key command with both codes 0.
void QXHidapiManager::hidRequestWriteCmdReleaseCallback(SendCallback callback)
{
    framed(0x20, bytes({0, 0}), std::move(callback));
}

void QXHidapiManager::hidRequestResetKeyCmdCallback(SendCallback callback)
{
    hidRequestSendCommand(m_info.chipPlan() == 2 ? bytes({0x0D, 0xA5, 0x01}) : bytes({0x0D, 0x14}),
                          std::move(callback));
}

void QXHidapiManager::hidRequestOpenWebsiteCmd(bool open, SendCallback callback)
{
    framed(open ? 0x66 : 0x67, {}, std::move(callback));
}

void QXHidapiManager::hidRequestOpenMic(bool open, SendCallback callback)
{
    framed(open ? 0x62 : 0x63, {}, std::move(callback));
}

void QXHidapiManager::hidRequestGetMouseInfoCmdCallback(SendCallback callback)
{
    framed(0x61, {}, std::move(callback));
}

void QXHidapiManager::hidRequestLaserPenMode(qint64 mode, SendCallback callback)
{
    framed(0xAA, bytes({int(mode)}), std::move(callback));
}

void QXHidapiManager::hidRequestLaserPenOpenWebsiteCmd(bool open, SendCallback callback)
{
    hidRequestOpenWebsiteCmd(open, std::move(callback));
}

void QXHidapiManager::hidRequestLaserPenOpenMic(bool open, SendCallback callback)
{
    hidRequestOpenMic(open, std::move(callback));
}

void QXHidapiManager::hidRequestLaserPenOpenLED(bool open, SendCallback callback)
{
    framed(open ? 0x64 : 0x65, {}, std::move(callback));
}

void QXHidapiManager::hidRequestLaserPenDPI(qint64 dpi, SendCallback callback)
{
    framed(0xA8, bytes({int(dpi)}), std::move(callback));
}

void QXHidapiManager::hidRequestLaserPenMotor(bool on, SendCallback callback)
{
    // The motor is driven by the shake frame: the longest duration it can
    // carry keeps it running until a zero duration stops it.
    shake(on ? kMotorRunTenths : 0, std::move(callback));
}

// Has no plan check, so it is written on every plan.
void QXHidapiManager::hidRequestLaserPenResetKeyStatusCallback(SendCallback callback)
{
    hidRequestSendCommand(bytes({0x0D, 0xA5, 0xA1}), std::move(callback));
}

// Clamped to 0..kMotorRunTenths: 2.5 s gives 25, and a negative duration gives 0.
void QXHidapiManager::hidRequestLaserPenMotorShakeDuration(double seconds, SendCallback callback)
{
    shake(std::clamp<qint64>(qRound64(seconds * 10), 0, kMotorRunTenths), std::move(callback));
}

// Sent low byte first: 25 tenths gives 19 00.
void QXHidapiManager::shake(qint64 tenths, SendCallback callback)
{
    framed(0xA9, bytes({int(tenths & 0xFF), int(tenths >> 8)}), std::move(callback));
}

void QXHidapiManager::hidRequestLaserPenSendKeyCommand(qint64 keyCode1, qint64 keyCode2, SendCallback callback)
{
    hidRequestWriteCmd(keyCode1, keyCode2, std::move(callback));
}

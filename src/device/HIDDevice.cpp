/*
 * Drives the USB receiver's HID link. startMonitor watches for matching interfaces, and
 * interfaceArrived picks the control and voice interfaces. openHIDDevice opens the control
 * interface, classifies the receiver from the receiver table and schedules the info request.
 * interfaceRemoved tears all of this down and starts a new watch. Outgoing frames pass through
 * sendData, which fits them to the chip plan's report length and spaces them with a scheduler
 * timer. Incoming reports reach onInput and are routed by path. Key reports become press types for
 * the voice session or pointer actions. Optional services start as null objects, so they can
 * always be called.
 */
#include "device/HIDDevice.h"

#include "device/QXBleLinkService.h"
#include "device/QXDeviceLink.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXHidCommandManager.h"
#include "device/QXInboundReportHandler.h"
#include "device/QXLaserPenService.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXOlderReceiverReport.h"
#include "device/QXPressType.h"
#include "device/QXReceiverTable.h"
#include "device/QXTipService.h"
#include "device/QXVoiceSessionService.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "platform/ShortcutBinder.h"

namespace {

using namespace QXDeviceNotifications;

// Shortcut names. registerHotKey registers the first three, and interfaceRemoved breaks the
// binding of each of the five.
const QString kWordShortcutKey = QStringLiteral("WordShortcutKey");
const QString kTranslateShortcutKey = QStringLiteral("TranslateShortcutKey");
const QString kSearchShortcutKey = QStringLiteral("SearchShortcutKey");
const QString kChangeModeShortcutKey = QStringLiteral("ChangeModeShortcutKey");
const QString kSnipShortcutKey = QStringLiteral("SnipShortcutKey");

// macOS virtual key codes of the receivers' voice keys.
constexpr quint16 kF1 = 122;
constexpr quint16 kF2 = 120;
constexpr quint16 kF3 = 99;

// Null-object services that each setter falls back to on null, so the service members are never
// null.
QXNullInboundReportHandler g_nullInbound;
QXNullLaserPenService g_nullLaserPen;
QXNullVoiceSessionService g_nullVoice;
QXNullBleLinkService g_nullBle;
QXNullTipService g_nullTips;

// Integer value of a text: its leading decimal digits ("4.10" is 4).
qint64 leadingInteger(const QString &text)
{
    // Stops at the first non-digit, so an empty text, or one that starts with a non-digit, gives
    // 0.
    qint64 value = 0;
    for (QChar c : text) {
        if (!c.isDigit())
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

// Report ids that usbhidDidRecvData passes on. A report whose first byte is any other id is
// dropped.
bool isKeptReportId(quint8 id)
{
    switch (id) {
    case 0x0D: case 0x0F: case 0x4D: case 0x0C: case 0x1B: case 0xA5: case 0xA6: case 0x1C:
        return true;
    default:
        return false;
    }
}

} // namespace

// The objects the collaborators point to must outlive this one. m_volume reaches the tip service
// through a lambda, so it also reaches a service set later through setTipService.
HIDDevice::HIDDevice(const Collaborators &c)
    : m_info(*c.info), m_notifications(*c.notifications), m_scheduler(*c.scheduler), m_commands(*c.commands),
      m_facade(*c.facade), m_shortcuts(c.shortcuts), m_inbound(&g_nullInbound),
      m_laserPen(&g_nullLaserPen), m_voiceSession(&g_nullVoice), m_ble(&g_nullBle), m_tips(&g_nullTips),
      m_volume(*c.scheduler, [this]() -> QXTipService & { return *m_tips; })
{
}

// Cancels both timers before closing anything the backend opened, so neither pending callback can
// run against this object.
HIDDevice::~HIDDevice()
{
    m_scheduler.cancel(m_stepTimer);
    m_scheduler.cancel(m_infoTimer);
    if (m_backend) {
        if (m_watching)
            m_backend->stopWatching();
        if (m_control)
            m_backend->close(m_control->path);
        if (m_voice)
            m_backend->close(m_voice->path);
    }
}

HIDDevice &HIDDevice::sharedInstance()
{
    return QXDeviceLink::shared().hidDevice();
}

void HIDDevice::setInboundReportHandler(QXInboundReportHandler *handler)
{
    m_inbound = handler ? handler : &g_nullInbound;
}

void HIDDevice::setLaserPenService(QXLaserPenService *service)
{
    m_laserPen = service ? service : &g_nullLaserPen;
}

void HIDDevice::setVoiceSessionService(QXVoiceSessionService *service)
{
    m_voiceSession = service ? service : &g_nullVoice;
}

void HIDDevice::setBleLinkService(QXBleLinkService *service)
{
    m_ble = service ? service : &g_nullBle;
}

void HIDDevice::setTipService(QXTipService *service)
{
    m_tips = service ? service : &g_nullTips;
}

// Creates the backend on first need. It stays null while no provider is set, and callers then do
// nothing.
HidBackend *HIDDevice::ensureBackend()
{
    if (!m_backend && m_backendProvider)
        m_backend = m_backendProvider();
    return m_backend;
}

// The release number in hex, padded to three digits, with a dot after the first digit: 0x300 gives
// "3.00", 0x41 gives "0.41" and 0x5 gives "0.05".
QString HIDDevice::dongleVersionText(quint32 versionNumber)
{
    QString hex = QString::number(versionNumber, 16).toUpper();
    if (hex.size() == 1)
        hex.prepend(QStringLiteral("00"));
    else if (hex.size() == 2)
        hex.prepend(QLatin1Char('0'));
    hex.insert(1, QLatin1Char('.'));
    return hex;
}

// Bytes per output report. Device type 5 overrides the chip plan. On plan 6, 33 bytes follow from
// device type 2 or from the flag that expectedInterface set for the control interface taken.
int HIDDevice::reportLength() const
{
    if (m_info.mouseInfoItem().deviceType() == 5)
        return 8;
    switch (m_info.chipPlan()) {
    case 1:
        return 16;
    case 2:
        return 64;
    case 3:
        return 24;
    case 4:
        return 21;
    case 6:
        return (m_info.mouseInfoItem().deviceType() == 2 || m_isLength33) ? 33 : 21;
    case 7:
        return 21;
    default:
        return 64;
    }
}

void HIDDevice::startMonitor()
{
    HidBackend *backend = ensureBackend();
    if (!backend) {
        QXToolManager::writeLog(QStringLiteral("HID manager unavailable"));
        return;
    }
    // The open retry count is reset on every call, even when the watch is already running.
    m_openHandleNum = 0;
    if (m_watching) {
        // Already watching: a new watch would announce every present
        // interface again and drop the announcements still on their way. An
        // open without a control interface (a voice interface reported before
        // its receiver's control interface) would then restart the watch for
        // ever, the control interface never getting through.
        return;
    }
    // Each arriving interface goes to setDeviceRef with false, and each removed one with true.
    backend->startWatching(
        QXReceiverTable::matchingIds(), [this](const HidInterfaceInfo &i) { setDeviceRef(i, false); },
        [this](const HidInterfaceInfo &i) { setDeviceRef(i, true); });
    m_watching = true;
}

// Decides which usage page and usage the control interface must have. Product names carrying the
// microphone markers expect page 1, usage 6. Receivers missing from the table expect 0xFF05. Known
// receivers take the table's page and usage, loosened by the model's rule. As a side effect, a
// microphone name other than the audio name sets the facade's mic-data flag.
HIDDevice::Expected HIDDevice::expectedInterface(const HidInterfaceInfo &interface, const QString &versionText)
{
    Expected e;
    const QString &name = interface.product;
    if (name == QLatin1String("Quellix MIC") || name.contains(QLatin1String("MIC")) ||
        name.contains(QLatin1String("Quellix Audio"))) {
        e.usagePage = 0x0001;
        e.usage = 0x0006;
        if (!name.contains(QLatin1String("Quellix Audio")))
            m_facade.setIsFromMicData(true);
        return e;
    }
    const QXReceiverModel *model = QXReceiverTable::find(interface.vendorId, interface.productId);
    if (!model) {
        e.usagePage = 0xFF05;
        return e;
    }
    e.usagePage = model->usagePage;
    e.usage = model->usage;
    switch (model->rule) {
    case QXInterfaceRule::Exact:
        break;
    case QXInterfaceRule::AnyUsage:
        e.anyUsage = true;
        break;
    case QXInterfaceRule::Every:
        e.everyInterface = true;
        break;
    case QXInterfaceRule::ByVersion:
    case QXInterfaceRule::ByVersion65: {
        // These receivers show their control on 0xFF91 with old firmware and
        // on 0xFFEF with newer firmware; only the one that fits the version is
        // taken, so the choice (and the 33-byte report length tied to it) does
        // not depend on the order in which the interfaces are reported.
        e.onlyExpected = true;
        const bool cloudName = name == QLatin1String("Cloud Quellix") || name == QLatin1String("Cloud DaRavaz") ||
                               name == QLatin1String("RB DARavaz");
        // The old layout applies only to version text "3.00", and under ByVersion only when the
        // name is not one of the cloud names. Under ByVersion65, release 0x300 takes 0xFF91 with
        // 33-byte reports. Release 0x410 takes 0xFFEF and, since 4 >= 4, also 33 bytes.
        const bool oldLayout = versionText == QLatin1String("3.00") &&
                               (model->rule == QXInterfaceRule::ByVersion65 || !cloudName);
        if (oldLayout) {
            e.usagePage = 0xFF91;
            e.usage = 0;
            e.length33 = true;
        } else {
            e.usagePage = 0xFFEF;
            e.anyUsage = true;
            e.length33 = leadingInteger(versionText) >= 4;
        }
        break;
    }
    }
    return e;
}

void HIDDevice::setDeviceRef(const HidInterfaceInfo &interface, bool isRemove)
{
    if (isRemove)
        interfaceRemoved(interface);
    else
        interfaceArrived(interface);
}

void HIDDevice::interfaceArrived(const HidInterfaceInfo &interface)
{
    // Once the device reports connected, further arrivals are ignored.
    if (m_info.isConnect())
        return;
    const QString versionText = dongleVersionText(interface.releaseNumber);
    const Expected e = expectedInterface(interface, versionText);

    // An interface passes if it matches exactly, if the rule takes every interface, or, when the
    // rule is not onlyExpected, if it sits on one of the vendor fallback pages.
    const bool exact = interface.usagePage == e.usagePage && (e.anyUsage || interface.usage == e.usage);
    const bool fallbackPage =
        interface.usagePage == 0xFFEF || interface.usagePage == 0xFF81 || interface.usagePage == 0xFF91;
    if (!exact && !e.everyInterface && (e.onlyExpected || !fallbackPage))
        return;

    // Page 0xFF0C is taken as the voice interface. It sets chip plan 3 and is opened at once,
    // while the control interface waits for openHIDDevice.
    if (interface.usagePage == 0xFF0C) {
        m_voice = interface;
        m_info.setChipPlan(3);
        // The voice interface's reports are read from its arrival on.
        if (HidBackend *backend = ensureBackend()) {
            const QString path = interface.path;
            backend->open(path, [this, path](const QByteArray &report) { onInput(path, report); });
        }
    } else if (exact || !m_controlIsExpected || !m_control) {
        // An interface of the expected page and usage is never replaced by
        // one that is only accepted for its vendor page.
        m_control = interface;
        m_controlIsExpected = exact;
        m_isLength33 = e.length33;
    }

    // Vendor and product are recorded for each accepted interface, voice or control.
    // interfaceRemoved compares removals against them.
    m_currentPid = interface.productId;
    m_currentVid = interface.vendorId;
    // Only the receiver that is taken records its version.
    m_info.mouseInfoItem().setDongleVersion(versionText);
    QXToolManager::writeLog(QStringLiteral("接收器插入"));
    m_info.setUsbInsert(true);
    m_info.setIsNeedMouseInfo(false);
    // With no control interface held yet, openHIDDevice falls back to startMonitor.
    if (!m_info.isConnect())
        openHIDDevice();
}

void HIDDevice::interfaceRemoved(const HidInterfaceInfo &interface)
{
    // Only the receiver that was taken is torn down. While no receiver is held (vendor 0), every
    // removal is ignored.
    if (interface.productId != m_currentPid || interface.vendorId != m_currentVid || m_currentVid == 0)
        return;
    m_commands.invalidateTimer();
    QXToolManager::writeLog(QStringLiteral("接收器拔出"));
    m_currentPid = 0;
    m_currentVid = 0;
    m_isLength33 = false;
    m_info.setUsbInsert(false);
    m_info.setUsbConnect(false);
    m_info.setMouseIsConnect(false);
    m_info.setIsSupportKeySetting(false);
    m_info.setChipPlan(0);
    m_laserPen->setVioceMode(1);
    m_laserPen->dismissEffect();
    m_commands.setIsStartVoice(false);
    m_voiceSession->cancelAsr();
    m_volume.stop();
    if (m_shortcuts) {
        for (const QString &key :
             {kWordShortcutKey, kTranslateShortcutKey, kSearchShortcutKey, kChangeModeShortcutKey, kSnipShortcutKey})
            m_shortcuts->breakBinding(key);
    }
    // closeHIDDevice drops the control interface and the watch before the removal is posted.
    // openHIDDevice, now without a control interface, then starts a fresh watch.
    closeHIDDevice();
    m_notifications.post(kUSBRemoveNotification);
    openHIDDevice();
}

// Runs the removal path for the current control interface, which closes it and restarts the watch.
void HIDDevice::resetHIDDevice()
{
    if (m_control)
        setDeviceRef(*m_control, true);
}

void HIDDevice::openHIDDevice()
{
    if (!m_control) {
        startMonitor();
        return;
    }
    HidBackend *backend = ensureBackend();
    if (!backend)
        return;
    const QString path = m_control->path;
    // If the open fails while a voice interface is held, that interface is opened instead at once
    // and the mic-close command is sent. Without one, the open is retried until m_openHandleNum
    // reaches kMaxOpenRetries, then the count is reset. In both cases the receiver is not set up.
    while (!backend->open(path, [this, path](const QByteArray &report) { onInput(path, report); })) {
        if (m_voice) {
            const QString voicePath = m_voice->path;
            backend->open(voicePath, [this, voicePath](const QByteArray &report) { onInput(voicePath, report); });
            m_commands.sendCloseMicData();
            return;
        }
        if (m_openHandleNum >= kMaxOpenRetries) {
            m_openHandleNum = 0;
            return;
        }
        ++m_openHandleNum;
    }

    const QString serial = m_control->serialNumber;
    // Device type 1 is the default, and classify overrides it for receivers in the table.
    m_info.mouseInfoItem().setDeviceType(1);
    if (const QXReceiverModel *model = QXReceiverTable::find(quint16(m_currentVid), quint16(m_currentPid)))
        classify(*model, serial);

    QXToolManager::writeLog(QStringLiteral("receiver %1/%2 open: chip plan %3, device kind %4, edition %5, key settings %6")
                                .arg(m_currentVid, 4, 16, QLatin1Char('0'))
                                .arg(m_currentPid, 4, 16, QLatin1Char('0'))
                                .arg(m_info.chipPlan())
                                .arg(m_info.mouseInfoItem().deviceType())
                                .arg(m_info.mouseInfoItem().mouseSource())
                                .arg(m_info.isSupportKeySetting() ? QStringLiteral("YES") : QStringLiteral("NO")));
    m_info.setUsbConnect(true);
    m_ble->cancelPeripheralConnection();
    m_notifications.post(kUSBInsertNotification);
    registerHotKey();
    m_pressType = 0;
    // Both the local press type and the session's callback type start from 0 for the new receiver.
    m_voiceSession->hidCallbackType(0);
    // Several opens within a second ask once.
    m_scheduler.cancel(m_infoTimer);
    m_infoTimer = m_scheduler.after(kInfoDebounceMs, [this] {
        m_infoTimer = 0;
        getHidInfo();
    });
}

// Applies the receiver table's row. A negative chip plan or edition keeps the current value.
// record copies vendor, product and serial into the mouse info.
void HIDDevice::classify(const QXReceiverModel &model, const QString &serial)
{
    QXMouseInfoItem &item = m_info.mouseInfoItem();
    if (model.chipPlan >= 0)
        m_info.setChipPlan(model.chipPlan);
    item.setDeviceType(model.deviceKind);
    if (model.edition >= 0)
        item.setMouseSource(quint64(model.edition));
    // The receivers that leave the flag alone all speak the older report
    // format. Left alone, the YES that the key-press manager writes when it is
    // made at start-up (or a BLE mouse's) would send their reports to the
    // framed dispatcher, which does not read them, and their keys would only
    // work after a replug. They open with NO, as they always do after a removal.
    m_info.setIsSupportKeySetting(model.keySettings == QXKeySettings::Yes);
    if (model.record) {
        item.setVid(model.vendorId);
        item.setPid(model.productId);
        item.setSn(serial);
    }
    if (model.markedConnected) {
        m_info.setMouseIsConnect(true);
        // An older receiver marked connected at open (the pointer 3151/23AB)
        // sends key codes and nothing else: no report will ever describe its
        // device. What the link knows is all there is, so it is announced now,
        // and the pages follow the device kind set above.
        if (model.keySettings == QXKeySettings::No) {
            m_info.setIsNeedMouseInfo(true);
            m_notifications.post(HadUSBInfoNotification);
        }
    }
    if (model.logText)
        QXToolManager::writeLog(QString::fromUtf8(model.logText));
    // Posts insert and info here, before openHIDDevice posts its own insert.
    if (model.micCapture) {
        m_facade.setIsFromMicData(true);
        m_notifications.post(kUSBInsertNotification);
        m_notifications.post(HadUSBInfoNotification);
    }
    if (model.pointerRefresh)
        m_laserPen->changeLaserPenStatus(true);
    if (model.statusPoll)
        m_commands.startTimer();
}

void HIDDevice::closeHIDDevice()
{
    // Forgetting that the control interface was exact lets the next acceptable arrival, even one
    // on a fallback page, be taken.
    if (m_control) {
        if (m_backend)
            m_backend->close(m_control->path);
        m_control.reset();
        m_controlIsExpected = false;
    }
    // The next open starts a fresh watch, which reports the interfaces that
    // are present then (also a voice interface taken without its control).
    if (m_backend && m_watching)
        m_backend->stopWatching();
    m_watching = false;
    if (m_voice) {
        if (m_backend)
            m_backend->close(m_voice->path);
        m_voice.reset();
    }
    m_commands.invalidateTimer();
    // Frames for a receiver that is gone are not sent to the next one.
    clearQueue();
}

void HIDDevice::clearQueue()
{
    m_commandArr.clear();
    m_scheduler.cancel(m_stepTimer);
    m_stepTimer = 0;
    m_isSendingData = false;
}

// Asks for the mouse info. Device type 1 also has the website pop-up closed, and laser devices
// also get the pointer online query.
void HIDDevice::getHidInfo()
{
    m_facade.sendGetMouseInfoData();
    if (m_info.mouseInfoItem().deviceType() == 1)
        m_facade.sendClosePopUpWebSiteData();
    if (m_info.isLaser())
        m_commands.sendTelinkLaserPenOnlineData();
}

// The callback gets true whenever sendData reports success, which includes a frame that was only
// queued. Success also resets m_pressType.
void HIDDevice::hidRequestSendCommand(const QByteArray &frame, Completion callback)
{
    const int status = sendData(frame);
    if (!callback)
        return;
    if (status == kIOReturnSuccess) {
        callback(true, QString());
        m_pressType = 0;
    } else {
        callback(false, QString());
    }
}

int HIDDevice::sendData(const QByteArray &frame)
{
    // The last guard: a report of zeros is no command, and no receiver is
    // ever written one.
    if (frame.count('\0') == frame.size()) {
        QXToolManager::writeLog(QStringLiteral("HID report of zeros: not written"));
        return kIOReturnError;
    }
    if (!m_control || !m_backend)
        return kIOReturnNoDevice;
    // Frames that start with 1B A5 are sent as 5 bytes whatever the chip plan. Other frames are
    // cut or zero-padded to reportLength(), so a 10-byte frame on chip plan 4 becomes 21 bytes.
    int length = reportLength();
    const QString path = m_control->path;
    // Every send opens the path again with the same input callback. A failed open returns
    // kIOReturnNotOpen and queues nothing.
    if (!m_backend->open(path, [this, path](const QByteArray &report) { onInput(path, report); }))
        return kIOReturnNotOpen;
    if (frame.startsWith(QByteArray::fromHex("1ba5")))
        length = 5;
    QByteArray report = frame.left(length);
    if (report.size() < length)
        report.append(QByteArray(length - report.size(), '\0'));

    // While a write is being spaced out, later frames are queued already fitted to length and
    // reported as success. step() sends them kSendSpacingMs apart.
    if (m_isSendingData) {
        m_commandArr.push_back(report);
        return kIOReturnSuccess;
    }
    m_isSendingData = true;
    const int written = m_backend->write(path, report);
    // step() is armed whether or not the write succeeded, so m_isSendingData is always cleared
    // later.
    m_stepTimer = m_scheduler.after(kSendSpacingMs, [this] { step(); });
    return written < 0 ? kIOReturnError : kIOReturnSuccess;
}

// Clears the busy flag, then sends queued frames until one is written, which re-arms the timer.
// For example, a queue of A A B A sends A now, B on the next step, then A.
void HIDDevice::step()
{
    m_stepTimer = 0;
    m_isSendingData = false;
    while (!m_commandArr.empty()) {
        const QByteArray next = m_commandArr.front();
        m_commandArr.pop_front();
        // A twin right behind it goes out with it; one behind a different
        // frame is sent again so the device ends in the state last asked for.
        while (!m_commandArr.empty() && m_commandArr.front() == next)
            m_commandArr.pop_front();
        sendData(next);
        if (m_isSendingData)
            return; // the next step is armed
        // The frame could not be sent; the ones behind it still can.
    }
}

void HIDDevice::onInput(const QString &path, const QByteArray &report)
{
    // A path that is both voice and control gets the control handling. Only a voice-only path
    // feeds voice data.
    if (m_voice && path == m_voice->path && !(m_control && m_control->path == path)) {
        m_commands.handleVoiceData(report);
        return;
    }
    if (m_control && path == m_control->path)
        usbhidDidRecvData(report);
}

void HIDDevice::usbhidDidRecvData(const QByteArray &report)
{
    if (report.isEmpty() || !isKeptReportId(quint8(report[0])))
        return;
    // Receivers with key settings go to the framed handler. Here only its command 0x5A sets
    // m_isStartVoice, and 0x00 clears it. Other receivers go through the older report parser.
    if (m_info.isSupportKeySetting()) {
        m_inbound->eventTypeConvertDataToHexStr(report, [this](qint64 command, qint64) {
            if (command == 0x5A)
                m_isStartVoice = true;
            else if (command == 0x00)
                m_isStartVoice = false;
        });
    } else {
        getDeivceInfoWithBuf(report);
    }
}

// Returns false only to stop reading the current report. None, or a repeat of the current press
// type, is accepted without a callback.
bool HIDDevice::handOnKeyCode(qint64 code)
{
    const qint64 t = convertPressTypeWithNum(code);
    if (t == QXPressType::None || t == m_pressType)
        return true;
    // A search key while dictation or translation is held ends the report.
    const bool holdingVoice =
        m_pressType == QXPressType::VoiceTypingDown || m_pressType == QXPressType::VoiceTranslationDown;
    if (holdingVoice && (t == QXPressType::VoiceSearchDown || t == QXPressType::VoiceSearchUp))
        return false;
    m_pressType = t;
    m_voiceSession->hidCallbackType(t);
    return true;
}

void HIDDevice::getDeivceInfoWithBuf(const QByteArray &report)
{
    if (report.isEmpty())
        return;
    QXMouseInfoItem &item = m_info.mouseInfoItem();

    // This receiver sends a key byte at offset 2, which is mapped onto the pointer codes that
    // convertPressTypeWithNum knows. 0x4C also clears the drawing, then acts as 69.
    if (m_info.chipPlan() == 2 && m_currentVid == 0x3151 && m_currentPid == 0x23AB) {
        item.setDeviceType(2);
        if (report.size() < 3)
            return;
        qint64 code = 0;
        switch (quint8(report[2])) {
        case 0x42: code = 64; break;
        case 0x45: code = 69; break;
        case 0x46: code = 70; break;
        case 0x47: code = 32; break;
        case 0x48: code = 39; break;
        case 0x49: code = 40; break;
        case 0x4A: code = 37; break;
        case 0x4B: code = 38; break;
        case 0x4C:
            m_laserPen->clearDraw();
            code = 69;
            break;
        default:
            break;
        }
        handOnKeyCode(code);
        return;
    }

    // The older report's fields go into the info first. Byte 7 then feeds the press type, and a
    // status of 2 or 4 in byte 8 clears the drawing.
    if (QXOlderReceiverReport::applyFields(report, m_info))
        m_notifications.post(kUSBInsertNotification);
    if (report.size() > 7 && !handOnKeyCode(quint8(report[7])))
        return; // the rest of this report is not read
    if (report.size() <= 8)
        return;
    const quint8 status = quint8(report[8]);
    if (status == 2 || status == 4)
        m_laserPen->clearDraw();
    // The info notification is posted only while isNeedMouseInfo is false. After that, later
    // reports stop here.
    if (m_info.isNeedMouseInfo())
        return;
    m_info.setIsNeedMouseInfo(true);
    m_notifications.post(HadUSBInfoNotification);
    if (item.deviceType() == 2)
        m_laserPen->dismissEffect();
    // A device whose serial contains that text and that reports dpi 4 is switched to IC type 5
    // with that type's DPI table. It is sent DPI setting 3 and announced again.
    if (item.sn().contains(QLatin1String("2020050100008")) && item.dpi() == 4) {
        item.setIcType(5);
        m_info.setMouseDpiArrayWithType(5);
        m_facade.sendSetDpiData(3);
        m_notifications.post(HadUSBInfoNotification);
    }
}

void HIDDevice::showTip(const QString &text, const QString &image)
{
    m_tips->showTipMessage(text, image);
}

// Any non-zero code stops the volume repeat first. Devices other than type 2 map codes 49-54 and
// 80 straight to press types, and 64 toggles translate mode unless a voice key is held. Type 2
// handles voice modes, pointer effects and volume.
qint64 HIDDevice::convertPressTypeWithNum(qint64 code)
{
    if (code != 0)
        m_volume.stop();

    if (m_info.mouseInfoItem().deviceType() != 2) {
        switch (code) {
        case 49: return QXPressType::VoiceSearchDown;
        case 50: return QXPressType::VoiceSearchUp;
        case 51:
            return m_voiceSession->isTranslate() ? QXPressType::VoiceTranslationDown : QXPressType::VoiceTypingDown;
        case 52:
            return m_voiceSession->isTranslate() ? QXPressType::VoiceTranslationUp : QXPressType::VoiceTypingUp;
        case 53: return QXPressType::VoiceTranslationDown;
        case 54: return QXPressType::VoiceTranslationUp;
        case 64:
            if (m_pressType != QXPressType::VoiceTypingDown && m_pressType != QXPressType::VoiceTranslationDown) {
                const bool translate = !m_voiceSession->isTranslate();
                m_voiceSession->setIsTranslate(translate);
                if (translate)
                    showTip(rozAppLocalizedString(QStringLiteral("切换到翻译模式")), QStringLiteral("laserPen_icon-7"));
                else
                    showTip(rozAppLocalizedString(QStringLiteral("切换到打字模式")), QStringLiteral("laserPen_icon-6"));
            }
            return QXPressType::None;
        case 80: return QXPressType::Enter;
        default: return QXPressType::None;
        }
    }

    // A laser pointer on an older receiver reports a held key until it sends
    // 0; only the first report counts, except on chip plan 2.
    qint64 result = QXPressType::None;
    if (m_tempNum == 0 || m_info.chipPlan() == 2) {
        const qint64 mode = m_laserPen->vioceMode();
        switch (code) {
        case 32: {
            m_voiceSession->cancelAsr();
            // Cycles the voice mode 1, 2, 3 and back to 1. A mode out of range, such as 0 or a
            // negative value, restarts at 1.
            qint64 next = mode + 1;
            if (next >= 4 || next <= 0)
                next = 1;
            m_laserPen->setVioceMode(next);
            if (next == 1)
                showTip(rozAppLocalizedString(QStringLiteral("切换到打字模式")), QStringLiteral("laserPen_icon-6"));
            else if (next == 2)
                showTip(rozAppLocalizedString(QStringLiteral("切换到翻译模式")), QStringLiteral("laserPen_icon-7"));
            else
                showTip(rozAppLocalizedString(QStringLiteral("切换到投屏模式")), QStringLiteral("laserPen_icon-2"));
            break;
        }
        case 37: result = QXPressType::pointerVoicePressType(mode, false); break;
        case 38: result = QXPressType::pointerVoicePressType(mode, true); break;
        case 39: result = QXPressType::VoiceSearchDown; break;
        case 40: result = QXPressType::VoiceSearchUp; break;
        case 64: m_laserPen->changeLaserPenStatus(false); break;
        case 69: m_laserPen->showLaserPenEffect(); break;
        case 70: m_laserPen->dismissEffect(); break;
        case 71: m_volume.start(true); break;
        case 73: m_volume.start(false); break;
        case 72:
        case 74: m_volume.stop(); break;
        default: break;
        }
    }
    // Stored for every code, including 0, which lets the next key report count again.
    m_tempNum = code;
    return result;
}

// Only rows marked keyboardType get hot keys. They get device type 3, optionally a chip plan with
// key settings turned on, and F1, F2 and F3 bound to keys 1, 2 and 3 of hotKeyPressed.
void HIDDevice::registerHotKey()
{
    const QXReceiverModel *model = QXReceiverTable::find(quint16(m_currentVid), quint16(m_currentPid));
    if (!model || !model->keyboardType)
        return;
    m_info.mouseInfoItem().setDeviceType(3);
    if (model->hotKeyChipPlan >= 0) {
        m_info.setChipPlan(model->hotKeyChipPlan);
        QXToolManager::writeLog(QStringLiteral("语音助手接收器"));
        m_info.setIsSupportKeySetting(true);
    }
    if (m_shortcuts) {
        m_shortcuts->registerDefault(kWordShortcutKey, kF1, 0);
        m_shortcuts->registerDefault(kTranslateShortcutKey, kF2, 0);
        m_shortcuts->registerDefault(kSearchShortcutKey, kF3, 0);
        m_shortcuts->bindShortcut(kWordShortcutKey, [this] { hotKeyPressed(1); });
        m_shortcuts->bindShortcut(kTranslateShortcutKey, [this] { hotKeyPressed(2); });
        m_shortcuts->bindShortcut(kSearchShortcutKey, [this] { hotKeyPressed(3); });
        m_shortcuts->setAllowAnyShortcutWithOptionModifier(true);
    }
    m_info.setMouseIsConnect(true);
    m_notifications.post(kUSBInsertNotification);
    m_info.setIsNeedMouseInfo(true);
    m_notifications.post(HadUSBInfoNotification);
}

void HIDDevice::hotKeyPressed(int key)
{
    const bool running = m_voiceSession->hadStart();
    const bool translate = m_voiceSession->isTranslate();
    const qint64 plan = m_info.chipPlan();
    // The device's own microphone path: chip plans 2 and 6 for voice typing,
    // chip plan 2 only for translation and search.
    const bool deviceMic = key == 1 ? (plan == 2 || plan == 6) : plan == 2;
    // On the device microphone path, an empty sno() does nothing. The start and stop codes for
    // each key come from the tables, with key 1 taking the translation pair when translate is on.
    if (deviceMic) {
        if (m_info.sno().isEmpty())
            return;
        static constexpr qint64 kStart[] = {0, 33, 37, 35};
        static constexpr qint64 kStop[] = {0, 34, 38, 36};
        qint64 start = kStart[key];
        qint64 stop = kStop[key];
        if (key == 1 && translate) {
            start = 37;
            stop = 38;
        }
        if (running) {
            m_facade.sendCloseMicData();
            m_voiceSession->hidCallbackType(stop);
        } else {
            m_facade.sendOpenMicData();
            m_voiceSession->hidCallbackType(start);
        }
        return;
    }
    // Otherwise the key becomes the code a receiver would send, which runs through
    // convertPressTypeWithNum. For example, key 2 with no session running passes 53.
    static constexpr qint64 kStartCode[] = {0, 51, 53, 49};
    static constexpr qint64 kStopCode[] = {0, 52, 54, 50};
    const qint64 t = convertPressTypeWithNum(running ? kStopCode[key] : kStartCode[key]);
    m_pressType = t;
    m_voiceSession->hidCallbackType(t);
}

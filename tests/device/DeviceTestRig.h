/*
 * Assembles a receiver link for tests from the real command manager, its facade and HIDDevice, all
 * driven by a VirtualScheduler so time moves only when a test advances it. Each neighbour service
 * the link calls is a small recorder whose fields tests read or preset. Frames flow from the
 * command manager into ForwardingSink, which logs them and hands them to HIDDevice. HIDDevice
 * writes through a ReplayHidBackend built from transcript text, and sentHex and sentTimes report
 * those writes. Insertion, removal and USB-info notifications are collected by name in posted, and
 * interfaceLine writes one transcript line announcing an interface.
 */
#pragma once

#include "common/TestFolders.h"
#include "device/HIDDevice.h"
#include "device/QXBleLinkService.h"
#include "device/QXDeviceCommandTarget.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXHidCommandManager.h"
#include "device/QXInboundReportDispatcher.h"
#include "device/QXInboundReportHandler.h"
#include "device/QXLaserPenService.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXTipService.h"
#include "device/QXVoiceSessionService.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "platform/Service.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/FakeAudioDevices.h"
#include "platform/fake/FakeGlobalHotKeys.h"
#include "platform/fake/ReplayHidBackend.h"

#include <QMap>
#include <QStringList>

#include <memory>

// Neighbours that record what the device link asks of them.
struct RecordingVoice : QXVoiceSessionService {
    QList<qint64> pressTypes;
    int cancels = 0;
    bool started = false;
    bool translate = false;
    // Each press type the link reports is appended, so tests can check the order as well as the
    // count.
    void hidCallbackType(qint64 t) override { pressTypes << t; }
    void cancelAsr() override { ++cancels; }
    // No overridden method writes started, so only a test changes what hadStart answers.
    bool hadStart() const override { return started; }
    bool isTranslate() const override { return translate; }
    void setIsTranslate(bool t) override { translate = t; }
    void setIsResetKey(bool) override {}
};

struct RecordingLaserPen : QXLaserPenService {
    QStringList calls;
    // Starts at 1; a removal test sets 3 and expects the link to put it back to 1 through
    // setVioceMode.
    qint64 mode = 1;
    bool hasShowEffecf() const override { return false; }
    qint64 vioceMode() const override { return mode; }
    void setVioceMode(qint64 m) override { mode = m; }
    // The argument is folded into the logged string so a test can tell which way the status was
    // changed.
    void changeLaserPenStatus(bool keep) override { calls << (keep ? "changeLaserPenStatus:YES" : "changeLaserPenStatus:NO"); }
    void showLaserPenEffect() override { calls << "showLaserPenEffect"; }
    void dismissEffect() override { calls << "dismissEffect"; }
    void clearDraw() override { calls << "clearDraw"; }
};

struct RecordingTips : QXTipService {
    QStringList tips; // "text|image"
    void showTipMessage(const QString &text, const QString &image) override { tips << text + "|" + image; }
};

struct RecordingBle : QXBleLinkService {
    int cancels = 0;
    int scans = 0;
    void cancelPeripheralConnection() override { ++cancels; }
    void startScan() override { ++scans; }
};

struct RecordingInbound : QXInboundReportHandler {
    QList<QByteArray> reports;
    qint64 answerCommand = -1; // when set, the completion is called with it
    void eventTypeConvertDataToHexStr(const QByteArray &report, Completion complete) override
    {
        // Every report is kept even when no completion is given.
        reports << report;
        // The completion is called synchronously with the preset command and a second argument of
        // 0, and only when it is non-empty and a command was preset.
        if (answerCommand >= 0 && complete)
            complete(answerCommand, 0);
    }
};

// Forwards frames to the link once it exists (the link and the command
// manager need each other).
struct ForwardingSink : QXHidCommandSink {
    // Null until DeviceRig sets it once HIDDevice exists; frames asked for before then are logged
    // but not forwarded, and their callback is dropped.
    QXHidCommandSink *target = nullptr;
    QList<QByteArray> frames; // what the command manager asked to send
    void hidRequestSendCommand(const QByteArray &frame, Completion callback) override
    {
        frames << frame;
        if (target)
            target->hidRequestSendCommand(frame, std::move(callback));
    }
};

// A receiver link over a replayed receiver, with every neighbour recorded,
// on virtual time and a private settings store.
class DeviceRig {
public:
    explicit DeviceRig(const QByteArray &transcript = {})
    {
        // Resets the shared QXUserInfoData first so no state from an earlier rig leaks into this
        // one.
        QXUserInfoData::resetSharedInstanceForTesting();
        info = std::make_unique<QXUserInfoData>();
        // Construction follows the dependencies: commands needs info, the sink and the scheduler,
        // and the facade needs commands. The facade is then handed back to commands afterwards,
        // because it could not exist when commands was built.
        commands = std::make_unique<QXHidCommandManager>(*info, sink, scheduler);
        facade = std::make_unique<QXMouseCommandManager>(*info, *commands, bleCommands, scheduler);
        commands->setFacade(facade.get());
        commands->setVoiceSession(&voice);
        HIDDevice::Collaborators c;
        c.info = info.get();
        c.notifications = &center;
        c.scheduler = &scheduler;
        c.commands = commands.get();
        c.facade = facade.get();
        c.shortcuts = &shortcuts;
        hid = std::make_unique<HIDDevice>(c);
        // Only now can the sink forward, because the link had to be built from the command manager
        // whose frames it receives.
        sink.target = hid.get();
        hid->setInboundReportHandler(&inbound);
        hid->setLaserPenService(&laserPen);
        hid->setVoiceSessionService(&voice);
        hid->setBleLinkService(&ble);
        hid->setTipService(&tips);
        // Installs the fake audio devices process-wide; the destructor uninstalls them so nothing
        // reaches this rig's member after it is gone.
        Service<AudioDevices>::install(&audio);
        // With no transcript the link has no backend, and sentHex and sentTimes must not be
        // called.
        if (!transcript.isEmpty())
            useTranscript(transcript);
        // Records the name of each of these three notifications as it is posted, for countPosted.
        for (const QString &name : {QXDeviceNotifications::kUSBInsertNotification,
                                    QXDeviceNotifications::kUSBRemoveNotification,
                                    QXDeviceNotifications::HadUSBInfoNotification})
            center.addObserver(this, name, [this](const Notification &n) { posted << n.name; });
    }
    ~DeviceRig()
    {
        // The link is dropped before the replay backend because it was given a raw pointer to it.
        hid.reset();
        replay.reset();
        Service<AudioDevices>::install(nullptr);
    }

    // What the application's inbound dispatcher is handed, taken from this
    // rig's link; `log` gets the dispatcher's log lines (dropped when empty).
    QXInboundReportDispatcher::Collaborators dispatcherCollaborators(std::function<void(const QString &)> log = {})
    {
        QXInboundReportDispatcher::Collaborators c;
        c.info = info.get();
        c.notifications = &center;
        c.scheduler = &scheduler;
        c.commands = commands.get();
        c.facade = facade.get();
        // Reads vid and pid at each call, not once, so the dispatcher sees whichever receiver is
        // current; both are cut to 16 bits.
        c.receiverIds = [this] { return HidDeviceIds{quint16(hid->currentVid()), quint16(hid->currentPid())}; };
        // An empty log is replaced by a no-op so the dispatcher can always call it.
        c.log = log ? std::move(log) : [](const QString &) {};
        return c;
    }

    // On a parse failure the error goes to parseError, false is returned and any earlier backend
    // stays in place; on success a new ReplayHidBackend on the rig's scheduler becomes the link's
    // backend.
    bool useTranscript(const QByteArray &text)
    {
        HidTranscript t;
        if (!t.parse(text)) {
            parseError = t.error();
            return false;
        }
        replay = std::make_unique<ReplayHidBackend>(t, scheduler);
        hid->setBackend(replay.get());
        return true;
    }

    // Frames that reached the receiver, as hex, with the time they left.
    QStringList sentHex() const
    {
        QStringList out;
        // Dereferences replay, so a transcript must have been loaded.
        for (const auto &w : replay->writes())
            out << QString::fromLatin1(w.bytes.toHex());
        return out;
    }
    QList<qint64> sentTimes() const
    {
        QList<qint64> out;
        for (const auto &w : replay->writes())
            out << w.atMs;
        return out;
    }
    int countPosted(const QString &name) const { return int(posted.count(name)); }

    // Declared first, so it is built before and destroyed after every other member.
    TestFolders folders;
    VirtualScheduler scheduler;
    NotificationCenter center;
    std::unique_ptr<QXUserInfoData> info;
    ForwardingSink sink;
    QXNullDeviceCommandTarget bleCommands;
    FakeGlobalHotKeys hotKeys;
    // hotKeys is declared above, so it exists when the binder is built with a pointer to it.
    ShortcutBinder shortcuts{nullptr, &hotKeys};
    FakeAudioDevices audio;
    RecordingVoice voice;
    RecordingLaserPen laserPen;
    RecordingTips tips;
    RecordingBle ble;
    RecordingInbound inbound;
    std::unique_ptr<QXHidCommandManager> commands;
    std::unique_ptr<QXMouseCommandManager> facade;
    std::unique_ptr<HIDDevice> hid;
    std::unique_ptr<ReplayHidBackend> replay;
    QStringList posted;
    QString parseError;
};

// Transcript text for one receiver interface.
inline QByteArray interfaceLine(const QString &name, quint16 vid, quint16 pid, quint16 page, quint16 usage,
                                quint16 version = 0x0100, const QString &product = QStringLiteral("Receiver"),
                                const QString &serial = QStringLiteral("SN0001"), qint64 offset = 0)
{
    // For example, interfaceLine("ctl", 0x3151, 0x22AB, 0xFF05, 0) gives 0 + @ctl vid=3151
    // pid=22ab page=ff05 usage=0000 version=0100 product="Receiver" serial="SN0001". Numbers
    // become four lowercase hex digits, zero-padded. Product and serial are filled by one arg call
    // so a percent sequence in the product cannot be replaced by the serial.
    return QStringLiteral("%1 + @%2 vid=%3 pid=%4 page=%5 usage=%6 version=%7 product=\"%8\" serial=\"%9\"\n")
        .arg(offset)
        .arg(name)
        .arg(vid, 4, 16, QLatin1Char('0'))
        .arg(pid, 4, 16, QLatin1Char('0'))
        .arg(page, 4, 16, QLatin1Char('0'))
        .arg(usage, 4, 16, QLatin1Char('0'))
        .arg(version, 4, 16, QLatin1Char('0'))
        .arg(product, serial)
        .toUtf8();
}

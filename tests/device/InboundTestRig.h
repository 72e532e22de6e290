/*
 * Test doubles and a rig that drive the inbound report dispatcher with every collaborator replaced
 * by a recorder. InboundRig builds a fresh settings store, pins the tool manager's clock, and
 * wires a USB command manager over a frame-recording sink and a mouse command facade. It then
 * hands both to the dispatcher, together with closures that read its own fields. Tests feed hex
 * reports through feed and read back the frames sent with takeSent. takeSent names each frame by
 * matching it against the frames that a scratch command manager makes for known senders on the
 * same chip plan and device kind. reportOf builds fixed-length reports with chosen bytes set.
 */
#pragma once

#include "DeviceTestRig.h"
#include "common/TestFolders.h"
#include "device/QXAIWindowService.h"
#include "device/QXBleLinkService.h"
#include "device/QXChipTokenService.h"
#include "device/QXDeviceCommandTarget.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXDeviceStateNotifications.h"
#include "device/QXFirmwareReplyHandler.h"
#include "device/QXHidCommandManager.h"
#include "device/QXHidCommandSink.h"
#include "device/QXInboundReportDispatcher.h"
#include "device/QXKeyPressService.h"
#include "device/QXLaserPenService.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXTipService.h"
#include "device/QXTranslateService.h"
#include "device/QXVoiceRecordingSink.h"
#include "device/QXVoiceSessionControl.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

// Neighbours of the inbound dispatcher that record what they are asked.
struct InboundVoice : QXVoiceSessionControl {
    // Every press type the dispatcher hands over, in arrival order, recorded whether or not
    // followPressTypes is set.
    QList<qint64> pressTypes;
    bool started = false;
    bool translate = false;
    qint64 held = 0; // the controller's own press type
    int cancels = 0;
    // Each value passed to setHadStart, in call order, so a test can check both that it was set
    // and the sequence of values.
    QList<bool> hadStartSets;
    // When set, a down press type starts the session and an up one ends it.
    bool followPressTypes = false;
    void hidCallbackType(qint64 t) override
    {
        pressTypes << t;
        if (!followPressTypes)
            return;
        // With followPressTypes set, 33, 35 and 37 set started and 34, 36 and 38 clear it, while
        // any other value leaves it unchanged. For example, the sequence 0, 33, 34 ends with
        // started false.
        if (t == 33 || t == 35 || t == 37)
            started = true;
        else if (t == 34 || t == 36 || t == 38)
            started = false;
    }
    void cancelAsr() override { ++cancels; }
    bool hadStart() const override { return started; }
    bool isTranslate() const override { return translate; }
    void setIsTranslate(bool t) override { translate = t; }
    void setIsResetKey(bool) override {}
    // Returns held, which only the test sets; hidCallbackType never changes it.
    qint64 pressType() const override { return held; }
    void setHadStart(bool s) override
    {
        started = s;
        hadStartSets << s;
    }
};

struct InboundKeyPress : QXKeyPressService {
    qint64 last = 0;
    // Each (kind, key) pair passed to handlePressKeyEvent, in call order.
    QList<QPair<qint64, qint64>> events;
    qint64 lastPressType() const override { return last; }
    void setLastPressType(qint64 t) override { last = t; }
    void handlePressKeyEvent(qint64 kind, qint64 key) override { events << qMakePair(kind, key); }
};

struct InboundAIWindow : QXAIWindowService {
    QStringList calls;
    void showInWindow() override { calls << QStringLiteral("show"); }
    void requestChatGPTWithHelperID(const QString &helper, const QString &content) override
    {
        calls << QStringLiteral("ask:%1:%2").arg(helper, content);
    }
    // Records helper and content like the two-argument overload, plus YES or NO for isOpenMic, so
    // a test can tell which overload ran.
    void requestChatGPTWithHelperID(const QString &helper, const QString &content, bool isOpenMic) override
    {
        calls << QStringLiteral("ask:%1:%2:%3").arg(helper, content, isOpenMic ? "YES" : "NO");
    }
    void initSubViews() override { calls << QStringLiteral("initSubViews"); }
};

struct InboundTranslate : QXTranslateService {
    int snips = 0;
    void snipTranslate() override { ++snips; }
};

// The receiver link's recorders, with an effect that can be on screen.
struct InboundLaserPen : RecordingLaserPen {
    bool effect = false;
    // Reports the effect flag that the test sets; the method name matches the interface it
    // overrides.
    bool hasShowEffecf() const override { return effect; }
};

struct InboundChipToken : QXChipTokenService {
    QList<Callback> pending;
    // Callbacks are stored and never called here, so a test answers a token request later by
    // invoking a pending entry itself.
    void getIFlytekTokenWithCallback(Callback callback) override { pending << std::move(callback); }
};

struct InboundFirmware : QXFirmwareReplyHandler {
    QStringList replies;
    void deviceFirmwareReply(qint64 command, qint64 status) override
    {
        // The command is written in hex and the status in decimal; command 0x5a with status 1
        // records "device:5a:1".
        replies << QStringLiteral("device:%1:%2").arg(command, 0, 16).arg(status);
    }
    void receiverFirmwareReply(const QByteArray &report) override { replies << "receiver:" + report.toHex(); }
    void remoteFirmwareReply(const QByteArray &report) override { replies << "remote:" + report.toHex(); }
};

struct InboundRecording : QXVoiceRecordingSink {
    QByteArray data;
    // Appends, so data holds every chunk written, joined in order.
    void writeData(const QByteArray &d) override { data += d; }
};

// Frames the command manager asked the receiver link to send.
struct InboundFrameSink : QXHidCommandSink {
    QList<QByteArray> frames;
    // The completion is never called; the sink only records the frame.
    void hidRequestSendCommand(const QByteArray &frame, Completion) override { frames << frame; }
};

// The dispatcher with every collaborator recorded: a private settings store,
// virtual time, a notification center, the USB command manager over a frame
// recorder and the command facade. Frames are read back by the name of the
// sender that makes them on the current chip plan.
class InboundRig {
  public:
    InboundRig()
    {
        // Starts from a fresh shared settings instance before this rig's own store is created.
        QXUserInfoData::resetSharedInstanceForTesting();
        // Fixes the clock at one moment for the rig's lifetime; the destructor removes the
        // override.
        QXToolManager::setClockForTesting([] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); });
        info = std::make_unique<QXUserInfoData>();
        // info must exist first, because the command manager and the facade both take it by
        // reference; setFacade then links the manager back to the facade.
        commands = std::make_unique<QXHidCommandManager>(*info, sink, scheduler);
        facade = std::make_unique<QXMouseCommandManager>(*info, *commands, bleCommands, scheduler);
        commands->setFacade(facade.get());
        // Voice data the facade hands on is collected in chunks as (streaming, data) pairs.
        facade->setSendVoiceDataBlock(
            [this](bool streaming, const QByteArray &chunk) { chunks << qMakePair(streaming, chunk); });
        QXInboundReportDispatcher::Collaborators c;
        c.info = info.get();
        c.notifications = &center;
        c.scheduler = &scheduler;
        c.commands = commands.get();
        c.facade = facade.get();
        // These closures read the rig's fields at call time, so a test can change ids or chunkSize
        // after construction and the dispatcher sees the new values.
        c.receiverIds = [this] { return ids; };
        c.chunkSize = [this] { return chunkSize; };
        c.log = [this](const QString &line) { logs << line; };
        dispatcher = std::make_unique<QXInboundReportDispatcher>(c);
        dispatcher->setVoiceSession(&voice);
        dispatcher->setKeyPressService(&keyPress);
        dispatcher->setAIWindowService(&aiWindow);
        dispatcher->setTranslateService(&translate);
        dispatcher->setLaserPenService(&laserPen);
        dispatcher->setTipService(&tips);
        dispatcher->setBleLinkService(&ble);
        dispatcher->setChipTokenService(&chipToken);
        dispatcher->setFirmwareReplyHandler(&firmware);
        dispatcher->setRecordingSink(&recording);
        using namespace QXDeviceNotifications;
        using namespace QXDeviceStateNotifications;
        // Only these names are observed, and each posted one appends its name to posted.
        for (const QString &name :
             {kUSBInsertNotification, kUSBRemoveNotification, HadUSBInfoNotification, HadElectricInfoNotification,
              kUpdateDPIItemNotification, kUpdateFirmwareVersionNotification, kUpdateReportRateItemNotification,
              kUpdateLightingEffectsNotification, kUpdateFunctionNotification,
              kUpdateMouseLeftOrRightHandBehaviorNotification})
            center.addObserver(this, name, [this](const Notification &n) { posted << n.name; });
    }
    ~InboundRig()
    {
        // Destroys the dispatcher while the clock override is still set; all the collaborators it
        // points at are still alive at this point.
        dispatcher.reset();
        QXToolManager::setClockForTesting(nullptr);
    }

    // A device of this chip plan and kind.
    void setDevice(qint64 plan, quint64 kind = 1, bool connected = true)
    {
        // Key setting support is always switched on along with the plan, kind and connection
        // state.
        info->setChipPlan(plan);
        info->mouseInfoItem().setDeviceType(kind);
        info->setMouseIsConnect(connected);
        info->setIsSupportKeySetting(true);
    }

    // Feeds one report given as hex; the completion's calls are recorded.
    void feed(const char *hex) { feedBytes(QByteArray::fromHex(hex)); }
    void feedBytes(const QByteArray &report)
    {
        // Each call of the completion is recorded as a (command, status) pair.
        dispatcher->eventTypeConvertDataToHexStr(
            report, [this](qint64 command, qint64 status) { completions << qMakePair(command, status); });
    }

    // What was sent since the last call, by sender name.
    QStringList takeSent()
    {
        QStringList out;
        // Names are rebuilt on every call from the current plan and kind, so calling setDevice
        // between takes changes how frames are named.
        const QMap<QByteArray, QString> names = frameNames();
        for (const QByteArray &f : sink.frames)
            out << names.value(f, QString::fromLatin1(trimmed(f).toHex()));
        sink.frames.clear();
        return out;
    }
    QStringList takePosted()
    {
        QStringList out = posted;
        posted.clear();
        return out;
    }
    // Counts without clearing, unlike takePosted.
    int countPosted(const QString &name) const { return int(posted.count(name)); }

    TestFolders folders;
    VirtualScheduler scheduler;
    NotificationCenter center;
    std::unique_ptr<QXUserInfoData> info;
    InboundFrameSink sink;
    QXNullDeviceCommandTarget bleCommands;
    std::unique_ptr<QXHidCommandManager> commands;
    std::unique_ptr<QXMouseCommandManager> facade;
    HidDeviceIds ids;
    qint64 chunkSize = 0;
    QStringList logs;
    InboundVoice voice;
    InboundKeyPress keyPress;
    InboundAIWindow aiWindow;
    InboundTranslate translate;
    InboundLaserPen laserPen;
    RecordingTips tips;
    RecordingBle ble;
    InboundChipToken chipToken;
    InboundFirmware firmware;
    InboundRecording recording;
    std::unique_ptr<QXInboundReportDispatcher> dispatcher;
    QList<QPair<bool, QByteArray>> chunks;
    QList<QPair<qint64, qint64>> completions;
    QStringList posted;

  private:
    static QByteArray trimmed(QByteArray frame)
    {
        // Strips trailing zero bytes but keeps at least one, so the frame 0c 4d 00 00 becomes
        // "0c4d" and an all-zero frame becomes "00".
        while (frame.size() > 1 && frame.endsWith('\0'))
            frame.chop(1);
        return frame;
    }

    // The frames the senders make on the current chip plan and device kind,
    // asked of a second command manager over a connected copy of the device.
    QMap<QByteArray, QString> frameNames()
    {
        // A separate store, sink and scheduler keep the scratch sends from touching the rig's
        // recorded frames and time.
        QXUserInfoData scratchInfo;
        scratchInfo.setChipPlan(info->chipPlan());
        scratchInfo.mouseInfoItem().setDeviceType(info->mouseInfoItem().deviceType());
        InboundFrameSink scratchSink;
        VirtualScheduler scratchScheduler;
        QXHidCommandManager scratch(scratchInfo, scratchSink, scratchScheduler);
        QMap<QByteArray, QString> names;
        // Each frame a sender makes is named after that sender unless an earlier entry already
        // holds the same bytes, so the first name wins. A sender that makes several frames gives
        // all of them its name.
        auto add = [&](const char *name, const std::function<void()> &send) {
            scratchSink.frames.clear();
            send();
            for (const QByteArray &f : scratchSink.frames) {
                if (!names.contains(f))
                    names.insert(f, QString::fromLatin1(name));
            }
        };
        // The senders are asked with the copy connected, whatever the rig's own connection state
        // is.
        scratchInfo.setMouseIsConnect(true);
        // The all-zero frame of full buffer size is named "zero" before any sender runs, so no
        // sender can claim it.
        names.insert(QByteArray(QXHidCommandManager::kFrameBufferSize, '\0'), QStringLiteral("zero"));
        add("receive", [&] { scratch.sendGetReceiveData(); });
        add("info", [&] { scratch.sendGetMouseInfoData(); });
        add("status", [&] { scratch.sendSearchMouseConnectStatusData(); });
        add("micOpen", [&] { scratch.sendOpenMicData(); });
        add("micClose", [&] { scratch.sendCloseMicData(); });
        add("popUpOff", [&] { scratch.sendClosePopUpWebSiteData(); });
        add("sn", [&] { scratch.sendGetMouseSN(); });
        add("firmware", [&] { scratch.sendGetDeviceFireware(); });
        add("dongle", [&] { scratch.sendGetDongleInfo(); });
        add("lightMode", [&] { scratch.sendGetLightingEffectsModeData(); });
        add("brightness", [&] { scratch.sendGetLightingEffectsBrightnessData(); });
        add("speed", [&] { scratch.sendGetLightingEffectsSpeedData(); });
        add("colour", [&] { scratch.sendGetLightingEffectsColorData(); });
        add("hand", [&] { scratch.sendGetMouseLeftOrRightHandBehavior(); });
        add("time", [&] { scratch.sendCurrentTimeData(); });
        add("penTime", [&] { scratch.sendTelinkLaserPenCurrentTimeData(); });
        add("chipAuth", [&] { scratch.sendGetXunFeiChipAuthData(); });
        // Both audio rate values are named, so either frame can be recognised.
        add("audioRate0", [&] { scratch.sendSetTelinkBurnerInfozAudio_reat(0); });
        add("audioRate1", [&] { scratch.sendSetTelinkBurnerInfozAudio_reat(1); });
        return names;
    }
};

// Hex of a report of the given length: the head, then zeros, with bytes set
// at the given positions.
inline QByteArray reportOf(const char *headHex, int length, std::initializer_list<std::pair<int, int>> bytes = {})
{
    // For example, reportOf("0c4d", 4, {{3, 0x7f}}) gives 0c 4d 00 7f. A head longer than length
    // is kept whole, with no truncation.
    QByteArray r = QByteArray::fromHex(headHex);
    if (r.size() < length)
        r.append(QByteArray(length - r.size(), '\0'));
    // Each value is cast to char, so only its low eight bits are stored.
    for (const auto &[at, value] : bytes)
        r[at] = char(value);
    return r;
}

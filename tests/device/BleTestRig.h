/*
 * Builds the whole BLE side over a fake radio and a virtual scheduler, with every neighbour
 * replaced by a double that records what reaches it, so tests can drive a device and inspect what
 * comes out. The constructor installs the scheduler as the main one and resets shared singletons.
 * It then wires the user info, the mouse command facade, the BLE link and the mouse command
 * protocol in that order, and routes every value the link receives into the protocol. Watched
 * notifications land in posted, voice blocks in blocks and radio writes in radio.writes. A test
 * calls connect first, then deviceSends and the written queries; each step runs due tasks, so its
 * effects are visible when it returns.
 */
#pragma once

#include "common/TestFolders.h"
#include "device/QXBLEManager.h"
#include "device/QXBLEMouseCommandManager.h"
#include "device/QXDeviceCommandTarget.h"
#include "device/QXHidCommandSink.h"
#include "device/QXLaserPenService.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXTipService.h"
#include "device/QXVoiceRecordingSink.h"
#include "device/QXVoiceSessionControl.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "platform/fake/FakeBleCentral.h"

#include <QStringList>

#include <memory>

// Records press types and cancellations; pressType returns whatever a test puts in heldPressType,
// and setIsResetKey is ignored.
struct BleRecordingVoice : QXVoiceSessionControl {
    QList<qint64> pressTypes;
    int cancels = 0;
    bool started = false;
    bool translate = false;
    qint64 heldPressType = 0;
    void hidCallbackType(qint64 t) override { pressTypes << t; }
    void cancelAsr() override { ++cancels; }
    bool hadStart() const override { return started; }
    bool isTranslate() const override { return translate; }
    void setIsTranslate(bool t) override { translate = t; }
    void setIsResetKey(bool) override {}
    qint64 pressType() const override { return heldPressType; }
    void setHadStart(bool s) override { started = s; }
};

// Records laser pen calls as words in calls; mode starts at 1 and is kept by setVioceMode.
struct BleRecordingLaserPen : QXLaserPenService {
    QStringList calls;
    qint64 mode = 1;
    bool showing = false;
    bool hasShowEffecf() const override { return showing; }
    qint64 vioceMode() const override { return mode; }
    void setVioceMode(qint64 m) override { mode = m; }
    void changeLaserPenStatus(bool keep) override { calls << (keep ? "status keep" : "status next"); }
    void showLaserPenEffect() override { calls << "show"; }
    void dismissEffect() override { calls << "dismiss"; }
    void clearDraw() override { calls << "clear"; }
};

struct BleRecordingTips : QXTipService {
    QStringList tips; // "text|image"
    void showTipMessage(const QString &text, const QString &image) override { tips << text + "|" + image; }
};

// Collects the recording bytes in the order they are written.
struct BleRecordingFile : QXVoiceRecordingSink {
    QByteArray bytes;
    void writeData(const QByteArray &data) override { bytes += data; }
};

// Frames that would go to the USB receiver.
struct BleRecordingUsb : QXHidCommandSink {
    QList<QByteArray> frames;
    // The completion is never invoked; only the frame is kept.
    void hidRequestSendCommand(const QByteArray &frame, Completion) override { frames << frame; }
};

// The BLE link and its command protocol over scripted peripherals, on
// virtual time, with every neighbour recorded.
class BleRig {
public:
    static inline const QString kMouseId = QStringLiteral("AA:BB:CC:00:00:01");

    BleRig()
    {
        // Set before any object is built, so anything they schedule lands on the virtual clock.
        Scheduler::setMain(&scheduler);
        MKRDelayInvocation::resetForTesting();
        // Shared instances are reset so no state carries over from an earlier test.
        QXUserInfoData::resetSharedInstanceForTesting();
        info = std::make_unique<QXUserInfoData>();
        facade = std::make_unique<QXMouseCommandManager>(*info, usbTarget, bleTarget, scheduler);
        // Every voice block is kept in blocks together with its streaming flag.
        facade->setSendVoiceDataBlock(
            [this](bool streaming, const QByteArray &chunk) { blocks << qMakePair(streaming, chunk); });

        QXBLEManager::Collaborators m;
        m.info = info.get();
        m.notifications = &center;
        m.scheduler = &scheduler;
        m.makeCentral = radio.factory();
        m.facade = facade.get();
        manager = std::make_unique<QXBLEManager>(m);

        QXBLEMouseCommandManager::Collaborators c;
        c.info = info.get();
        c.notifications = &center;
        c.link = manager.get();
        c.facade = facade.get();
        c.usb = &usb;
        c.voice = &voice;
        c.laserPen = &laserPen;
        c.tips = &tips;
        c.recording = &recording;
        // Read at call time, so a test may set firmwarePath after construction.
        c.firmwarePath = [this] { return firmwarePath; };
        commands = std::make_unique<QXBLEMouseCommandManager>(c);
        // Every value from the link, whatever its characteristic, goes into the command protocol.
        manager->setValueHandler([this](const QByteArray &value) { commands->eventTypeConvertDataToHexStr(value); });

        for (const QString &name : {QXBLEManager::kBleConnectNotification, QXBLEManager::kBleDisConnectNotification,
                                    QStringLiteral("kUpdateOTAProgressNotification"),
                                    QStringLiteral("kUpdateOTASuccessNotification"),
                                    QStringLiteral("kUpdateOTAFailNotification"),
                                    QStringLiteral("kUpdateOTACancelNotification"),
                                    QStringLiteral("HadUSBInfoNotification"), QStringLiteral("HadElectricInfoNotification"),
                                    QStringLiteral("kUpdateLightingEffectsNotification"),
                                    QStringLiteral("kUpdateMouseLeftOrRightHandBehaviorNotification")})
            center.addObserver(this, name, [this](const Notification &n) {
                // An entry is the notification name alone, or the name, a space and the object's
                // text when an object is present.
                posted << (n.object.isValid() ? n.name + " " + n.object.toString() : n.name);
            });
    }
    ~BleRig()
    {
        // commands is reset here because members are destroyed in reverse order: voice, usb,
        // recording and the other doubles declared after it would otherwise go first while it
        // still points at them. It also points at manager, so manager goes after it.
        center.removeObserver(this);
        commands.reset();
        manager.reset();
        // Delayed invocations and the main scheduler are cleared last, so the next rig starts from
        // nothing.
        MKRDelayInvocation::resetForTesting();
        Scheduler::setMain(nullptr);
    }

    // A mouse of the first profile: five characteristics in one service.
    static FakeBlePeripheral profileA(const QString &name = QStringLiteral("Quellix Mouse"))
    {
        FakeBlePeripheral p;
        p.id = kMouseId;
        p.name = name;
        p.advertisedServices = QStringList{QXBLEManager::kServiceA};
        p.services = {{QXBLEManager::kServiceA,
                       {QXBLEManager::kReadA, QXBLEManager::kNotify, QXBLEManager::kWriteA, QXBLEManager::kOTAWrite,
                        QXBLEManager::kOTANotify}}};
        // kReadA can notify as well as kNotify and kOTANotify.
        p.notifiable = {QXBLEManager::kNotify, QXBLEManager::kOTANotify, QXBLEManager::kReadA};
        return p;
    }

    // The first peripheral is found, connected and its profile completed.
    void connect(const FakeBlePeripheral &peripheral = profileA())
    {
        radio.addPeripheral(peripheral);
        manager->startScan();
        // Running due tasks lets discovery, connection and profile setup finish before connect
        // returns.
        scheduler.runDue();
    }

    // The device sends a value on its notify characteristic.
    void deviceSends(const QByteArray &value, const QString &characteristic = QXBLEManager::kNotify)
    {
        radio.notify(kMouseId, characteristic, value);
        // Delivery goes through the scheduler, so due tasks run before returning.
        scheduler.runDue();
    }
    void deviceSendsHex(const char *hex) { deviceSends(QByteArray::fromHex(hex)); }

    // What was written to a characteristic, as hex.
    QStringList written(const QString &characteristic = QXBLEManager::kWriteA) const
    {
        QStringList out;
        // Keeps the order in which the writes were made.
        for (const FakeBleRadio::Write &w : radio.writes)
            if (w.characteristic.uuid == characteristic)
                out << QString::fromLatin1(w.data.toHex());
        return out;
    }
    // The same, leaving out the acknowledgements of received frames.
    QStringList commandsWritten() const
    {
        QStringList out = written();
        // Removes every copy of the acknowledgement frame, wherever it falls.
        out.removeAll(QStringLiteral("4d04104c"));
        return out;
    }
    void clearWrites() { radio.writes.clear(); }

    TestFolders folders;
    VirtualScheduler scheduler;
    NotificationCenter center;
    // Declared after scheduler because it is built with it.
    FakeBleRadio radio{scheduler};
    std::unique_ptr<QXUserInfoData> info;
    QXNullDeviceCommandTarget usbTarget;
    QXNullDeviceCommandTarget bleTarget;
    std::unique_ptr<QXMouseCommandManager> facade;
    std::unique_ptr<QXBLEManager> manager;
    std::unique_ptr<QXBLEMouseCommandManager> commands;
    BleRecordingVoice voice;
    BleRecordingLaserPen laserPen;
    BleRecordingTips tips;
    BleRecordingFile recording;
    BleRecordingUsb usb;
    QList<QPair<bool, QByteArray>> blocks;
    QStringList posted;
    QString firmwarePath;
};

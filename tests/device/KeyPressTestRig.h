/*
 * Builds KeyRig, the fixture shared by the key tests. It is a QXKeyPressManager wired to recording
 * fakes for the voice session, AI window, translator and tips, and to a QXMouseCommandManager over
 * two recording command targets. Fake platform services and event sources are installed into
 * process-wide slots for it. The constructor points the main scheduler at a virtual one and resets
 * shared singletons before building anything. The destructor destroys the manager first and then
 * empties every slot it filled. keyLayout turns KeyAssignment lists into the settings-store form
 * that assign hands to the user-info object.
 */
#pragma once

#include "cloud/MouseSettingModel.h"
#include "common/TestFolders.h"
#include "device/QXKeyPressManager.h"
#include "device/QXKeyPressNeighbours.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXTipService.h"
#include "device/QXVoiceSessionService.h"
#include "device/fake/RecordingDeviceCommandTarget.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/MMEventMonitor.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "platform/Service.h"
#include "platform/fake/FakeEventSource.h"
#include "platform/fake/FakeKeyboardEvents.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeShowDesktop.h"
#include "platform/fake/FakeSystemSleep.h"
#include "platform/fake/FakeWorkspace.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <memory>

// The device commands the key actions send, as text: "openMic", "closeMic",
// "key 01 06" (modifier, usage), "dpi 2".
struct RecordingCommandTarget : RecordingDeviceCommandTarget {
    // Fixes the recording notation to Notation::Short. MouseCommandRoutingTest's targets use the
    // default, which records method names instead.
    RecordingCommandTarget() : RecordingDeviceCommandTarget(Notation::Short) {}
};

struct KeyRecordingVoice : QXVoiceSessionService {
    // Every press type the manager reports, in order.
    QList<qint64> pressTypes;
    // Returned by hadStart. Tests set it to make the next press end a session instead of starting
    // one.
    bool started = false;
    bool translate = false;
    void hidCallbackType(qint64 t) override { pressTypes << t; }
    void cancelAsr() override {}
    bool hadStart() const override { return started; }
    bool isTranslate() const override { return translate; }
    // Writes the same flag that isTranslate reads, so a mode switch shows up in translate.
    void setIsTranslate(bool t) override { translate = t; }
    void setIsResetKey(bool) override {}
};

struct RecordingAIWindow : QXKeyPressAIWindow {
    int shown = 0;
    int fullScreenToggles = 0;
    bool fullScreen = false;
    void showInWindow() override { ++shown; }
    bool isFullScreen() const override { return fullScreen; }
    // Counts each toggle and flips fullScreen, so isFullScreen afterwards sees the new state.
    void toggleFullScreen() override
    {
        ++fullScreenToggles;
        fullScreen = !fullScreen;
    }
};

struct RecordingTranslator : QXKeyPressTranslator {
    int snips = 0;
    int hyper = 0;
    void snipTranslate() override { ++snips; }
    void hyperTranslate() override { ++hyper; }
};

struct KeyRecordingTips : QXTipService {
    QStringList tips; // "text|image"
    // Text and image are joined with "|" so one list can check both, in order.
    void showTipMessage(const QString &text, const QString &image) override { tips << text + "|" + image; }
};

// One option assigned to a press kind of a key: key names as the cloud
// sends them ("center_key", "voice_key", ...), press kinds "sk", "dk", "lk".
struct KeyAssignment {
    // Key name as the cloud sends it.
    QString key;
    // "sk", "dk" or "lk".
    QString pressKind;
    QString cmd;
    // Option argument; it is empty for options that take none.
    QString attr0;
};

// A key layout as the settings store holds it. Each press kind also carries
// an unselected option, as the cloud's layouts do.
inline QVariantList keyLayout(const QList<KeyAssignment> &assignments)
{
    // Each assignment becomes its own key entry. Two assignments to the same key therefore give
    // two entries, and TheLastSelectedOptionInTheLayoutWins relies on that.
    QList<MouseSettingModelPtr> keys;
    for (const KeyAssignment &a : assignments) {
        // "first" "1" marks the selected option, and attr0 carries its argument.
        const QJsonObject chosen{{"cmd", a.cmd}, {"first", "1"}, {"attr0", a.attr0}};
        const QJsonObject other{{"cmd", "Action_IT"}, {"first", "0"}};
        // The unselected Action_IT comes first in childs, so the list's order cannot pick the
        // chosen option by accident.
        const QJsonObject group{{"operation", a.pressKind}, {"childs", QJsonArray{other, chosen}}};
        keys << MouseSettingModel::fromJson(QJsonObject{{"key", a.key}, {"childs", QJsonArray{group}}});
    }
    return MouseSettingModel::toVariantList(keys);
}

// A key-press manager over recording neighbours, fake platform services and
// fake event sources, on virtual time and a private settings store.
class KeyRig {
public:
    KeyRig()
    {
        // The virtual scheduler becomes the main one before anything that could schedule work is
        // built.
        Scheduler::setMain(&scheduler);
        // Clears delayed calls and the shared user-info instance left behind by an earlier rig.
        MKRDelayInvocation::resetForTesting();
        QXUserInfoData::resetSharedInstanceForTesting();
        info = std::make_unique<QXUserInfoData>();
        // Members are built before this body runs, so usb, ble and scheduler already exist when
        // the facade takes them. info exists from the line above.
        facade = std::make_unique<QXMouseCommandManager>(*info, usb, ble, scheduler);
        Service<KeyboardEvents>::install(&keyboard);
        Service<Pasteboard>::install(&pasteboard);
        Service<Workspace>::install(&workspace);
        Service<SystemSleep>::install(&sleep);
        Service<ShowDesktop>::install(&desktop);
        // Local events count as this application's and global events as other applications'.
        // button picks between the two.
        MMEventMonitor::setLocalSource(&local);
        MMEventMonitor::setGlobalSource(&global);
        // The manager gets only these pointers; all of them refer to rig members that outlive it.
        QXKeyPressManager::Collaborators c;
        c.info = info.get();
        c.scheduler = &scheduler;
        c.facade = facade.get();
        c.notifications = &center;
        c.voice = &voice;
        c.aiWindow = &ai;
        c.translator = &translator;
        c.tips = &tips;
        manager = std::make_unique<QXKeyPressManager>(c);
    }
    ~KeyRig()
    {
        // The manager goes first, while the services and sources it was wired to are still
        // installed.
        manager.reset();
        MMEventMonitor::setLocalSource(nullptr);
        MMEventMonitor::setGlobalSource(nullptr);
        Service<KeyboardEvents>::install(nullptr);
        Service<Pasteboard>::install(nullptr);
        Service<Workspace>::install(nullptr);
        Service<SystemSleep>::install(nullptr);
        Service<ShowDesktop>::install(nullptr);
        // Drops any delayed call still queued before the scheduler slot is cleared.
        MKRDelayInvocation::resetForTesting();
        Scheduler::setMain(nullptr);
    }

    // Replaces the whole layout; assign({}) leaves every key without an option.
    void assign(const QList<KeyAssignment> &assignments) { info->setMouseSettingArr(keyLayout(assignments)); }

    // A press (or release) of a mouse button, as another application gets it.
    void button(int type, int number = 2, bool ofThisApplication = false)
    {
        // Button 2 is the default, the middle button; the tests use 0 and 1 for left and right.
        MMEvent event;
        event.type = type;
        event.buttonNumber = number;
        (ofThisApplication ? local : global).deliver(event);
    }
    // Holds the middle button down for the given milliseconds (= ticks).
    void click(qint64 heldMs, int number = 2)
    {
        // Down, then the given number of virtual ticks, then up, all from another application.
        button(MMEventTypeOtherMouseDown, number);
        scheduler.advance(heldMs);
        button(MMEventTypeOtherMouseUp, number);
    }

    // Declaration order matters: info, usb, ble and scheduler come before the facade built from
    // them. manager is declared last, so it would also be destroyed first.
    TestFolders folders;
    VirtualScheduler scheduler;
    NotificationCenter center;
    std::unique_ptr<QXUserInfoData> info;
    RecordingCommandTarget usb;
    RecordingCommandTarget ble;
    std::unique_ptr<QXMouseCommandManager> facade;
    FakeKeyboardEvents keyboard;
    FakePasteboard pasteboard;
    FakeWorkspace workspace;
    FakeSystemSleep sleep;
    FakeShowDesktop desktop;
    FakeEventSource local;
    FakeEventSource global;
    KeyRecordingVoice voice;
    RecordingAIWindow ai;
    RecordingTranslator translator;
    KeyRecordingTips tips;
    std::unique_ptr<QXKeyPressManager> manager;
};

/*
 * Test doubles for the application frame: status item, device link, tip service, neighbours,
 * clipboard, permission probe and key-down tap. Each either logs the calls made to it in order or
 * returns values a test sets beforehand. FrameTest switches the main scheduler to virtual time and
 * resets the shared settings, delay and language state, putting each back when it is destroyed.
 */
#pragma once

#include "app/QXAppDeviceLink.h"
#include "app/QXAppNeighbours.h"
#include "app/QXClipboardStore.h"
#include "app/QXKeyDownTap.h"
#include "app/QXPermissionProbe.h"
#include "app/QXStatusItem.h"
#include "common/TestFolders.h"
#include "device/QXBLELink.h"
#include "device/QXTipService.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/Scheduler.h"

#include <QStringList>

#include <gtest/gtest.h>

// The desktop's status area as a recorder: what the item looks like now and
// what it was asked, in order.
class FakeStatusItem : public QXStatusItem {
  public:
    bool available = true;
    QString imageName;
    QString toolTip;
    QList<MenuItem> menu;
    std::function<void()> clickHandler;
    QRect rect;
    // Only image and menu changes are logged. Tooltip and click handler changes are stored without
    // a log entry.
    QStringList calls;

    bool isAvailable() const override { return available; }
    void setImageName(const QString &name) override
    {
        calls << "image " + name;
        imageName = name;
    }
    void setToolTip(const QString &tip) override { toolTip = tip; }
    void setMenu(const QList<MenuItem> &items) override
    {
        calls << QStringLiteral("menu %1").arg(items.size());
        menu = items;
    }
    void setClickHandler(std::function<void()> handler) override { clickHandler = std::move(handler); }
    QRect geometry() const override { return rect; }

    QStringList menuTitles() const
    {
        QStringList titles;
        for (const MenuItem &item : menu)
            titles << item.title;
        return titles;
    }
    // A click on the icon: the menu's item of that title, or the handler.
    void click() const
    {
        // With no handler set, a click does nothing.
        if (clickHandler)
            clickHandler();
    }
    // Runs every item whose title matches, so duplicates each run once. A title not in the menu
    // does nothing.
    void choose(const QString &title) const
    {
        for (const MenuItem &item : menu) {
            if (item.title == title)
                item.action();
        }
    }
};

// The device link as a recorder of the calls the frame makes, in order.
class RecordingDeviceLink : public QXAppDeviceLink {
  public:
    QStringList calls;
    // What the BLE link does when told to drop its connection.
    std::function<void()> onCancelPeripheralConnection;

    void cancelPeripheralConnection() override
    {
        // The call is logged before the hook runs, so anything the hook logs appears after it.
        calls << "cancelPeripheralConnection";
        if (onCancelPeripheralConnection)
            onCancelPeripheralConnection();
    }
    void startScan() override { calls << "startScan"; }
    void openHIDDevice() override { calls << "openHIDDevice"; }
    void closeHIDDevice() override { calls << "closeHIDDevice"; }
    void invalidateConnectionPoll() override { calls << "invalidateConnectionPoll"; }
    void startBatteryPoll() override { calls << "startBatteryPoll"; }
    void invalidateBatteryPoll() override { calls << "invalidateBatteryPoll"; }
    void sendGetMouseInfoData() override { calls << "sendGetMouseInfoData"; }
    void sendOpenPopUpWebSiteData() override { calls << "sendOpenPopUpWebSiteData"; }
    void sendClosePopUpWebSiteData() override { calls << "sendClosePopUpWebSiteData"; }
    void sendKeyCommandDataKeyCode1(qint64 k1, qint64 k2) override
    {
        calls << QStringLiteral("sendKeyCommandData %1 %2").arg(k1).arg(k2);
    }
    void sendTelinkLaserPenOffLineData() override { calls << "sendTelinkLaserPenOffLineData"; }
    bool canTypeKeyCommand() override { return typesKeys; }
    // Whether the receiver has a frame for typing a chord.
    bool typesKeys = true;
};

class RecordingTips : public QXTipService {
  public:
    QStringList tips;
    // Each tip is stored as "text | image".
    void showTipMessage(const QString &text, const QString &image) override { tips << text + " | " + image; }
};

class RecordingNeighbours : public QXAppNeighbours {
  public:
    QStringList calls;
    void hiddenAIWindow() override { calls << "hiddenAIWindow"; }
    void hyperTranslate() override { calls << "hyperTranslate"; }
    void snipTranslate() override { calls << "snipTranslate"; }
    void createSQLTable(const QString &name) override { calls << "createSQLTable " + name; }
};

// A clipboard in memory holding formats, recording "clear" and "restore".
class FakeClipboardStore : public QXClipboardStore {
  public:
    Snapshot content;
    // When set, restore still logs the attempt, then returns false and leaves the content as it
    // was.
    bool refuseRestore = false;
    QStringList calls;

    Snapshot snapshot() override { return content; }
    void clear() override
    {
        calls << "clear";
        content.clear();
    }
    bool restore(const Snapshot &s) override
    {
        calls << QStringLiteral("restore %1").arg(s.size());
        if (refuseRestore)
            return false;
        content = s;
        return true;
    }
    QString string() override { return textOf(content); }

    // Replaces the whole snapshot with a single text/plain entry.
    void setText(const QString &text) { content = {{"text/plain", text.toUtf8()}}; }
};

class FakePermissionProbe : public QXPermissionProbe {
  public:
    // By default every permission is granted, the session is X11 with compositing, and one
    // receiver node is present with none refused.
    State accessibilityState = State::Granted;
    State inputState = State::Granted;
    State screenState = State::Granted;
    bool wayland = false;
    bool compositing = true;
    QStringList nodes{"/dev/hidraw3"};
    QStringList refused;
    // Counts only the calls to accessibility(), the one test the other probes do not record.
    int accessibilityTests = 0;

    State accessibility() override
    {
        ++accessibilityTests;
        return accessibilityState;
    }
    State inputMonitoring() override { return inputState; }
    State screenRecording() override { return screenState; }
    bool isWaylandSession() override { return wayland; }
    bool isCompositing() override { return compositing; }
    QStringList receiverNodes() override { return nodes; }
    QStringList inaccessibleReceiverNodes() override { return refused; }
};

class FakeKeyDownTap : public QXKeyDownTap {
  public:
    bool succeed = true;
    int creations = 0;
    Callback callback;
    // Every attempt is counted. The callback is kept only when the attempt succeeds, so a failed
    // create leaves an earlier callback in place.
    bool create(Callback cb) override
    {
        ++creations;
        if (succeed)
            callback = std::move(cb);
        return succeed;
    }
};

// Private folders, a fresh settings record and language, and virtual time
// for the scheduler the shared helpers use; everything put back afterwards.
struct FrameTest : ::testing::Test {
    TestFolders folders;
    VirtualScheduler scheduler;
    // Member initializers run before the constructor body, so this captures the scheduler in use
    // before it is switched.
    Scheduler *previousMain = &Scheduler::main();

    FrameTest()
    {
        Scheduler::setMain(&scheduler);
        MKRDelayInvocation::resetForTesting();
        QXUserInfoData::resetSharedInstanceForTesting();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    }
    ~FrameTest() override
    {
        // A BLE link a test brought up runs its timers on this test's
        // scheduler, which goes with the test.
        QXBLELink::resetSharedForTesting();
        MKRDelayInvocation::resetForTesting();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
        QXUserInfoData::resetSharedInstanceForTesting();
        // The previous scheduler is restored last, after everything that could still run on the
        // virtual one has been reset.
        Scheduler::setMain(previousMain);
    }
    QXUserInfoData &info() { return QXUserInfoData::sharedInstance(); }
};

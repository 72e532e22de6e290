/*
 * Checks how QXMouseCommandManager hands each device operation to its USB or BLE
 * RecordingDeviceCommandTarget, which records calls by method name with their arguments. A table
 * of operations is replayed under all four combinations of the BLE-connected and key-setting
 * flags. For each, a routing rule decides whether the call reaches a target and which one. Further
 * tests cover the voice streaming flag, the microphone capture flag, the 300-second battery poll
 * on virtual time and the shared facade instance.
 */
#include "DeviceTestRig.h"

#include "device/QXDeviceLink.h"
#include "device/fake/RecordingDeviceCommandTarget.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Routed calls follow the BLE flag. UsbOnly calls are sent only while BLE is off, KeySettingsOnly
// calls only when key settings are supported, and Nowhere calls are never sent.
enum class Route { Routed, UsbOnly, KeySettingsOnly, Nowhere };

struct RouteCase {
    // Expected record, including the arguments the call passes.
    const char *call; // what reaches the target
    Route route;
    // A member pointer or a lambda; std::function calls either with the facade.
    std::function<void(QXMouseCommandManager &)> invoke;
};

using F = QXMouseCommandManager;

const QList<RouteCase> &routeCases()
{
    // Built once, on first use, and shared by every combination the loop tries.
    static const QList<RouteCase> cases = {
        {"sendGetMouseInfoData", Route::Routed, &F::sendGetMouseInfoData},
        {"sendOpenMicData", Route::Routed, &F::sendOpenMicData},
        {"sendCloseMicData", Route::Routed, &F::sendCloseMicData},
        {"sendOpenPopUpWebSiteData", Route::Routed, &F::sendOpenPopUpWebSiteData},
        {"sendClosePopUpWebSiteData", Route::Routed, &F::sendClosePopUpWebSiteData},
        {"sendSetDpiData 3", Route::Routed, [](F &f) { f.sendSetDpiData(3); }},
        {"sendKeyCommandDataKeyCode1 1 25", Route::Routed, [](F &f) { f.sendKeyCommandDataKeyCode1(1, 25); }},
        {"sendSetLightingEffectsModeData 2", Route::Routed, [](F &f) { f.sendSetLightingEffectsModeData(2); }},
        {"sendSetLightingEffectsBrightnessData 4", Route::Routed, [](F &f) { f.sendSetLightingEffectsBrightnessData(4); }},
        {"sendSetLightingEffectsSpeedData 5", Route::Routed, [](F &f) { f.sendSetLightingEffectsSpeedData(5); }},
        {"sendSetLightingEffectsColorData 6", Route::Routed, [](F &f) { f.sendSetLightingEffectsColorData(6); }},
        {"sendSetMouseLeftOrRightHandBehaviorData 1", Route::Routed,
         [](F &f) { f.sendSetMouseLeftOrRightHandBehaviorData(1); }},
        {"sendLaserPenModeData 2", Route::Routed, [](F &f) { f.sendLaserPenModeData(2); }},
        {"sendLaserPenEnterMouseStatusData", Route::Routed, &F::sendLaserPenEnterMouseStatusData},
        {"sendLaserPenQuitMouseStatusData", Route::KeySettingsOnly, &F::sendLaserPenQuitMouseStatusData},
        {"sendOpenLedData", Route::Routed, &F::sendOpenLedData},
        {"sendCloseLedData", Route::Routed, &F::sendCloseLedData},
        {"sendOpenRGBLogoLEDData", Route::Routed, &F::sendOpenRGBLogoLEDData},
        {"sendCloseRGBLogoLEDData", Route::Routed, &F::sendCloseRGBLogoLEDData},
        {"sendSetBurnerInfoPID 1 2 3 4 5 6", Route::Routed, [](F &f) { f.sendSetBurnerInfoPID(1, 2, 3, 4, 5, 6); }},
        {"sendLaserPenDpiData 2", Route::Routed, [](F &f) { f.sendLaserPenDpiData(2); }},
        {"sendLaserPenShakeEffectData 1.5", Route::Routed, [](F &f) { f.sendLaserPenShakeEffectData(1.5); }},
        {"sendGetReceiveData", Route::Routed, &F::sendGetReceiveData},
        {"sendGetLightingEffectsModeData", Route::Routed, &F::sendGetLightingEffectsModeData},
        {"sendGetLightingEffectsBrightnessData", Route::Routed, &F::sendGetLightingEffectsBrightnessData},
        {"sendGetLightingEffectsSpeedData", Route::Routed, &F::sendGetLightingEffectsSpeedData},
        {"sendGetLightingEffectsColorData", Route::Routed, &F::sendGetLightingEffectsColorData},
        {"sendGetMouseLeftOrRightHandBehavior", Route::Routed, &F::sendGetMouseLeftOrRightHandBehavior},
        {"setPressType 33", Route::Routed, [](F &f) { f.setPressType(33); }},
        {"sendSearchMouseConnectStatusData", Route::UsbOnly, &F::sendSearchMouseConnectStatusData},
        {"sendResetKeyStatusData", Route::Nowhere, &F::sendResetKeyStatusData},
    };
    return cases;
}

class MouseCommandRouting : public ::testing::Test {
protected:
    TestFolders folders;
    VirtualScheduler scheduler;
    QXUserInfoData info;
    RecordingDeviceCommandTarget usb; // by method name
    RecordingDeviceCommandTarget ble;
    // Declared after the members it takes, so they exist before it is built.
    QXMouseCommandManager facade{info, usb, ble, scheduler};
};

TEST_F(MouseCommandRouting, EveryOperationWithTheBleFlagOnAndOff)
{
    for (const RouteCase &c : routeCases()) {
        for (bool bleConnect : {false, true}) {
            for (bool keySettings : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1 ble=%2 keys=%3").arg(c.call).arg(bleConnect).arg(keySettings).toStdString());
                info.setBleConnect(bleConnect);
                info.setIsSupportKeySetting(keySettings);
                // Both records are cleared for each combination, so each check sees only this
                // call.
                usb.calls.clear();
                ble.calls.clear();
                c.invoke(facade);
                bool reaches = true;
                // Whenever a call is sent, the BLE flag alone picks the target, KeySettingsOnly
                // included.
                bool toBle = bleConnect;
                switch (c.route) {
                case Route::Routed:
                    break;
                case Route::UsbOnly:
                    reaches = !bleConnect;
                    break;
                case Route::KeySettingsOnly:
                    reaches = keySettings;
                    break;
                case Route::Nowhere:
                    reaches = false;
                    break;
                }
                const QStringList expected{c.call};
                // A call that is not sent must leave both records empty; a sent call appears once
                // on one target only.
                EXPECT_EQ(usb.calls, reaches && !toBle ? expected : QStringList{});
                EXPECT_EQ(ble.calls, reaches && toBle ? expected : QStringList{});
            }
        }
    }
}

TEST_F(MouseCommandRouting, StreamingFlagComesFromTheActiveLink)
{
    // The flag is read from the active link: USB streaming counts only until BLE connects, and
    // then BLE's own flag decides.
    usb.streaming = true;
    EXPECT_TRUE(facade.isStartVoice());
    info.setBleConnect(true);
    EXPECT_FALSE(facade.isStartVoice());
    ble.streaming = true;
    EXPECT_TRUE(facade.isStartVoice());
}

TEST_F(MouseCommandRouting, MicrophoneCaptureFlag)
{
    const struct {
        bool keySettings;
        qint64 plan;
        bool stored;
        bool expected;
    } cases[] = {
        {false, 1, false, true}, {false, 1, true, true},  {false, 3, false, false}, {false, 3, true, true},
        {true, 2, false, false}, {true, 2, true, true},   {true, 0, true, true},
    };
    for (const auto &c : cases) {
        info.setIsSupportKeySetting(c.keySettings);
        info.setChipPlan(c.plan);
        facade.setIsFromMicData(c.stored);
        EXPECT_EQ(facade.isFromMicData(), c.expected) << c.keySettings << " " << c.plan << " " << c.stored;
    }
}

TEST_F(MouseCommandRouting, BatteryPollAsksEvery300Seconds)
{
    facade.startTimer();
    // Only one poll comes at tick 300000, so the second start did not add another timer.
    facade.startTimer(); // a second start replaces the first
    scheduler.advance(299999);
    EXPECT_TRUE(usb.calls.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(usb.calls, QStringList{"sendGetMouseInfoData"});
    // The next poll, 300000 ticks later, follows the link and goes to BLE.
    info.setBleConnect(true);
    scheduler.advance(300000);
    EXPECT_EQ(ble.calls, QStringList{"sendGetMouseInfoData"});
    // After invalidateTimer, 900000 more ticks bring no poll: two in total.
    facade.invalidateTimer();
    scheduler.advance(900000);
    EXPECT_EQ(usb.calls.size() + ble.calls.size(), 2);
}

TEST(MouseCommandRoutingShared, SharedFacadeIsTheOneTheLinkUses)
{
    TestFolders folders;
    // Starts from a fresh shared user-info object; the folders above are created before it.
    QXUserInfoData::resetSharedInstanceForTesting();
    QXMouseCommandManager &a = QXMouseCommandManager::sharedInstance();
    QXMouseCommandManager &b = QXMouseCommandManager::sharedInstance();
    EXPECT_EQ(&a, &b);
    // Both shared objects are reset again so later tests do not inherit this facade.
    QXDeviceLink::resetSharedForTesting();
    QXUserInfoData::resetSharedInstanceForTesting();
}

} // namespace

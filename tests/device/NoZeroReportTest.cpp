// No receiver is ever written a report of zeros: whatever the chip plan of
// the open receiver and whatever the command, the command layer writes the
// command's frame or nothing, and a command without a frame says so in the
// app log.

#include "DeviceTestRig.h"

#include "foundation/QXToolManager.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using M = QXHidCommandManager;

// Pairs a name, used only in the failure trace, with a callable that issues one command. A member
// pointer such as &M::sendOpenMicData fits the std::function because it is invoked with the M& as
// its object.
struct Command {
    const char *name;
    std::function<void(M &)> send;
};

// Every command of the command layer, with arguments of zero where it takes
// any (the likeliest to make a frame of zeros).
QList<Command> everyCommand()
{
    // The list is rebuilt on every call, and the first test calls it once per combination. A
    // command left out of this list is never checked by either test.
    return {
        {"sendGetMouseInfoData", &M::sendGetMouseInfoData},
        {"sendOpenMicData", &M::sendOpenMicData},
        {"sendCloseMicData", &M::sendCloseMicData},
        {"sendOpenPopUpWebSiteData", &M::sendOpenPopUpWebSiteData},
        {"sendClosePopUpWebSiteData", &M::sendClosePopUpWebSiteData},
        {"sendOpenLedData", &M::sendOpenLedData},
        {"sendCloseLedData", &M::sendCloseLedData},
        {"sendOpenRGBLogoLEDData", &M::sendOpenRGBLogoLEDData},
        {"sendCloseRGBLogoLEDData", &M::sendCloseRGBLogoLEDData},
        {"sendLaserPenEnterMouseStatusData", &M::sendLaserPenEnterMouseStatusData},
        {"sendLaserPenQuitMouseStatusData", &M::sendLaserPenQuitMouseStatusData},
        {"sendGetReceiveData", &M::sendGetReceiveData},
        {"sendGetLightingEffectsModeData", &M::sendGetLightingEffectsModeData},
        {"sendGetLightingEffectsBrightnessData", &M::sendGetLightingEffectsBrightnessData},
        {"sendGetLightingEffectsSpeedData", &M::sendGetLightingEffectsSpeedData},
        {"sendGetLightingEffectsColorData", &M::sendGetLightingEffectsColorData},
        {"sendGetMouseLeftOrRightHandBehavior", &M::sendGetMouseLeftOrRightHandBehavior},
        {"sendSearchMouseConnectStatusData", &M::sendSearchMouseConnectStatusData},
        {"sendGetDongleInfo", &M::sendGetDongleInfo},
        {"sendGetMouseSN", &M::sendGetMouseSN},
        {"sendGetDeviceFireware", &M::sendGetDeviceFireware},
        {"sendOpenRGBData", &M::sendOpenRGBData},
        {"sendCloseRGBData", &M::sendCloseRGBData},
        {"sendResetKeyStatusData", &M::sendResetKeyStatusData},
        {"sendGetTelinkLaserPenInfoData", &M::sendGetTelinkLaserPenInfoData},
        {"sendTelinkLaserPenEnterMouseStatusData", &M::sendTelinkLaserPenEnterMouseStatusData},
        {"sendTelinkLaserPenQuitMouseStatusData", &M::sendTelinkLaserPenQuitMouseStatusData},
        {"sendTelinkLaserPenOpenMicData", &M::sendTelinkLaserPenOpenMicData},
        {"sendTelinkLaserPenCloseMicData", &M::sendTelinkLaserPenCloseMicData},
        {"sendTelinkLaserPenOpenHardLaserData", &M::sendTelinkLaserPenOpenHardLaserData},
        {"sendTelinkLaserPenCloseHardLaserData", &M::sendTelinkLaserPenCloseHardLaserData},
        {"sendTelinkLaserPenOnlineData", &M::sendTelinkLaserPenOnlineData},
        {"sendTelinkLaserPenOffLineData", &M::sendTelinkLaserPenOffLineData},
        {"sendTelinkLaserPenCurrentTimeData", &M::sendTelinkLaserPenCurrentTimeData},
        {"sendGetXunFeiChipDeviceInfoData", &M::sendGetXunFeiChipDeviceInfoData},
        {"sendGetXunFeiChipAuthData", &M::sendGetXunFeiChipAuthData},
        {"sendCurrentTimeData", &M::sendCurrentTimeData},
        {"sendCommandOperation", &M::sendCommandOperation},
        {"sendSetDpiData", [](M &m) { m.sendSetDpiData(0); }},
        {"sendSetLightingEffectsModeData", [](M &m) { m.sendSetLightingEffectsModeData(0); }},
        {"sendSetLightingEffectsBrightnessData", [](M &m) { m.sendSetLightingEffectsBrightnessData(0); }},
        {"sendSetLightingEffectsSpeedData", [](M &m) { m.sendSetLightingEffectsSpeedData(0); }},
        {"sendSetLightingEffectsColorData", [](M &m) { m.sendSetLightingEffectsColorData(0); }},
        {"sendSetMouseLeftOrRightHandBehaviorData", [](M &m) { m.sendSetMouseLeftOrRightHandBehaviorData(0); }},
        {"sendLaserPenModeData", [](M &m) { m.sendLaserPenModeData(0); }},
        {"sendSetBurnerInfoPID", [](M &m) { m.sendSetBurnerInfoPID(0, 0, 0, 0, 0, 0); }},
        {"sendLaserPenDpiData", [](M &m) { m.sendLaserPenDpiData(0); }},
        {"sendLaserPenShakeEffectData", [](M &m) { m.sendLaserPenShakeEffectData(0); }},
        {"sendKeyCommandDataKeyCode1", [](M &m) { m.sendKeyCommandDataKeyCode1(0, 0); }},
        {"sendSetProductMode", [](M &m) { m.sendSetProductMode(0); }},
        {"sendSetSNData", [](M &m) { m.sendSetSNData(QString()); }},
        {"modifyReturnRate", [](M &m) { m.modifyReturnRate(0); }},
        {"sendTelinkLaserPenCountdownData", [](M &m) { m.sendTelinkLaserPenCountdownData(0); }},
        {"sendSetTelinkBurnerInfozAudio_reat", [](M &m) { m.sendSetTelinkBurnerInfozAudio_reat(0); }},
        {"sendSetTelinkBurnerInfoMouseType", [](M &m) { m.sendSetTelinkBurnerInfoMouseType(0); }},
        {"sendSetTelinkBurnerInfoWebsiteType", [](M &m) { m.sendSetTelinkBurnerInfoWebsiteType(0); }},
        {"sendSetTelinkBurnerInfoIC_Direction", [](M &m) { m.sendSetTelinkBurnerInfoIC_Direction(0); }},
        {"sendSetTelinkBurnerInfoSN", [](M &m) { m.sendSetTelinkBurnerInfoSN(QString()); }},
    };
}

// Reads today's whole app log from the path QXToolManager gives for now's date. If the file cannot
// be opened, the result is an empty string, so a count taken from it is 0.
QString appLog()
{
    QFile f(QXToolManager::logFilePathForDate(QXToolManager::now().date()));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// gtest builds a new fixture for each TEST_F, so each test starts with its own DeviceRig and sink.
class NoZeroReports : public ::testing::Test {
  protected:
    DeviceRig rig;
};

} // namespace

// Sweeps 8 chip plans × 4 device kinds × 2 connection states, which is 64 combinations for every
// command in the table.
TEST_F(NoZeroReports, EveryCommandOnEveryChipPlanWritesItsFrameOrNothing)
{
    // written totals frames over the whole sweep. refused counts the sends that wrote no frame at
    // all.
    int written = 0;
    int refused = 0;
    // Chip plans 0 to 7 inclusive.
    for (qint64 plan = 0; plan <= 7; ++plan) {
        for (quint64 kind : {1, 2, 3, 4}) {
            for (bool connected : {false, true}) {
                for (const Command &c : everyCommand()) {
                    // Every failure inside this scope carries a label such as "sendSetDpiData on
                    // chip plan 2, device kind 3, connected".
                    SCOPED_TRACE(QStringLiteral("%1 on chip plan %2, device kind %3, %4")
                                     .arg(QLatin1String(c.name))
                                     .arg(plan)
                                     .arg(kind)
                                     .arg(connected ? "connected" : "not connected")
                                     .toStdString());
                    // All three settings are reapplied before each send, so whatever the previous
                    // command changed, this send sees exactly this combination.
                    rig.info->setChipPlan(plan);
                    rig.info->mouseInfoItem().setDeviceType(kind);
                    rig.info->setMouseIsConnect(connected);
                    // The sink is cleared first so that only frames written by this one send are
                    // checked and counted.
                    rig.sink.frames.clear();
                    c.send(*rig.commands);
                    // std::all_of is true on an empty range, so a written frame of zero length
                    // also fails here, the same as a frame whose bytes are all zero.
                    for (const QByteArray &frame : rig.sink.frames)
                        EXPECT_FALSE(std::all_of(frame.cbegin(), frame.cend(), [](char b) { return b == 0; }))
                            << "a report of zeros was written";
                    written += int(rig.sink.frames.size());
                    // A send counts as refused only when it leaves the sink empty. A send that
                    // writes two frames adds 2 to written and 0 to refused.
                    refused += rig.sink.frames.isEmpty() ? 1 : 0;
                }
            }
        }
    }
    // Both kinds of answer happen: the table is not vacuous.
    EXPECT_GT(written, 0);
    // Without this check, a command layer that never writes anything would pass the zero-frame
    // check vacuously.
    EXPECT_GT(refused, 0);
}

// For each plan and command pair that has no frame, the test expects that nothing is written and
// that exactly one matching line is added to the app log.
TEST_F(NoZeroReports, ACommandWithoutAFrameIsRefusedWithOneLogLine)
{
    // Each row gives the chip plan to set, a label for the trace, the send, and the exact log line
    // expected, which names the internal command and the plan.
    const struct {
        qint64 plan;
        const char *name;
        std::function<void(M &)> send;
        const char *line;
    } cases[] = {
        {1, "copy chord", [](M &m) { m.sendKeyCommandDataKeyCode1(0x01, 0x06); },
         "HID command keyCommand has no frame on chip plan 1: not sent"},
        {2, "report rate", [](M &m) { m.modifyReturnRate(3); },
         "HID command returnRate has no frame on chip plan 2: not sent"},
        {1, "device information", &M::sendGetMouseInfoData, "HID command searchStatus has no frame on chip plan 1: not sent"},
        {6, "key reset", &M::sendResetKeyStatusData, "HID command resetKeyStatus has no frame on chip plan 6: not sent"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rig.info->setChipPlan(c.plan);
        // Every row runs disconnected, so the refusal cannot depend on the mouse being connected.
        rig.info->setMouseIsConnect(false);
        rig.sink.frames.clear();
        // The log may already hold lines from earlier rows or runs, so only the growth is checked.
        // A line written twice makes the count before + 2 and fails.
        const qsizetype before = appLog().count(QLatin1String(c.line));
        c.send(*rig.commands);
        EXPECT_TRUE(rig.sink.frames.isEmpty());
        // On failure the whole log is printed so that the actual wording can be compared.
        EXPECT_EQ(appLog().count(QLatin1String(c.line)), before + 1) << appLog().toStdString();
    }
    // The capability queries must agree with the refusals above. Plan 1 refuses the key chord and
    // plan 2 refuses the report rate, while plan 2 accepts key commands and plan 6 accepts the
    // rate.
    rig.info->setChipPlan(1);
    EXPECT_FALSE(rig.commands->canTypeKeyCommand());
    rig.info->setChipPlan(2);
    EXPECT_TRUE(rig.commands->canTypeKeyCommand());
    EXPECT_FALSE(rig.commands->canSetReportRate());
    rig.info->setChipPlan(6);
    EXPECT_TRUE(rig.commands->canSetReportRate());
}

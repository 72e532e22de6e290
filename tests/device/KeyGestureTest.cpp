// Middle-button gestures timed on virtual ticks: single, double and long
// press, the thresholds between them, and the delete repeat of a held key.
#include "KeyPressTestRig.h"
#include "common/RowName.h"

#include <gtest/gtest.h>

namespace {

// The middle button's gestures each run an action that reports a distinct
// press type to the voice session: single -> Enter (50), double -> voice
// search (35), long press -> voice typing start and end (33, 34).
class KeyGestureTest : public ::testing::Test {
protected:
    // Assigns Enter, voice search and voice typing to the middle button's single, double and long
    // press, then starts the monitor that turns the rig's fake button events into timed gestures.
    void SetUp() override
    {
        rig.assign({{"center_key", "sk", "Action_ENTER", {}},
                    {"center_key", "dk", "Action_VS", {}},
                    {"center_key", "lk", "Action_VI", {}}});
        rig.manager->startCenterMouseMonitor();
    }

    // Translates recorded press types into gesture names. Unknown types stay numeric so that an
    // unexpected one shows up in a failure message.
    QStringList gestures() const
    {
        QStringList out;
        for (qint64 t : rig.voice.pressTypes) {
            if (t == 50)
                out << "single";
            else if (t == 35)
                out << "double";
            else if (t == 33)
                out << "long-start";
            else if (t == 34)
                out << "long-end";
            else
                out << QString::number(t);
        }
        return out;
    }

    KeyRig rig;
};

struct HoldCase {
    // Milliseconds between the button going down and coming up, which are also virtual ticks.
    qint64 heldMs;
    QStringList atRelease;   // reported by the time the button comes up
    QStringList afterWindow; // reported once the second-press window has passed
};

class KeyGestureHoldTest : public KeyGestureTest, public ::testing::WithParamInterface<HoldCase> {};

// A hold of up to 350 ticks is reported as single only after the second-press window. From 351 to
// 999 it is reported at release, and from 1000 on both long-press ends are reported by release.
TEST_P(KeyGestureHoldTest, ClassifiesOnePressByItsTicks)
{
    const HoldCase c = GetParam();
    rig.click(c.heldMs);
    EXPECT_EQ(gestures(), c.atRelease);
    // Passing the whole 350-tick window must report any pending single and leave the timer stopped
    // and the press count at zero.
    rig.scheduler.advance(350);
    EXPECT_EQ(gestures(), c.afterWindow);
    EXPECT_FALSE(rig.manager->isTiming());
    EXPECT_EQ(rig.manager->pressCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, KeyGestureHoldTest,
                         ::testing::Values(HoldCase{1, {}, {"single"}}, HoldCase{350, {}, {"single"}},
                                           HoldCase{351, {"single"}, {"single"}}, HoldCase{999, {"single"}, {"single"}},
                                           HoldCase{1000, {"long-start", "long-end"}, {"long-start", "long-end"}},
                                           HoldCase{5000, {"long-start", "long-end"}, {"long-start", "long-end"}}),
                         [](const auto &row) {
                             // Row names carry the hold time, so each threshold case is listed on
                             // its own.
                             return rowName(row.index, QStringLiteral("heldMs %1").arg(row.param.heldMs));
                         });

TEST_F(KeyGestureTest, ShortPressWaitsOutTheSecondPressWindow)
{
    // The window runs 350 ticks from the release: the press comes up at tick 100, and nothing is
    // reported at 449 but single is reported at 450.
    rig.click(100);
    rig.scheduler.advance(349);
    EXPECT_TRUE(gestures().isEmpty());
    rig.scheduler.advance(1);
    EXPECT_EQ(gestures(), QStringList{"single"});
}

TEST_F(KeyGestureTest, TwoShortPressesAreOneDoublePressAtTheSecondRelease)
{
    // The second press comes down 120 ticks after the first release, still inside the window, and
    // is held for 80 ticks.
    rig.click(80);
    rig.scheduler.advance(120);
    rig.button(MMEventTypeOtherMouseDown);
    rig.scheduler.advance(80);
    EXPECT_TRUE(gestures().isEmpty());
    rig.button(MMEventTypeOtherMouseUp);
    // The pair is reported as one double at the second release, and no single follows later.
    EXPECT_EQ(gestures(), QStringList{"double"});
    rig.scheduler.advance(1000);
    EXPECT_EQ(gestures(), QStringList{"double"});
}

TEST_F(KeyGestureTest, AThirdPressStartsANewCount)
{
    // Three quick clicks: the first two make a double at the second release. The third begins a
    // new count and becomes a single once its window passes.
    rig.click(50);
    rig.scheduler.advance(50);
    rig.click(50);
    rig.scheduler.advance(50);
    rig.click(50);
    EXPECT_EQ(gestures(), QStringList{"double"});
    rig.scheduler.advance(350);
    EXPECT_EQ(gestures(), (QStringList{"double", "single"}));
}

TEST_F(KeyGestureTest, LongPressStartIsReportedWhileTheButtonIsHeld)
{
    // Long-press start fires at tick 1000 while the button is still down, and not again however
    // long it stays down. Timing keeps running until the release reports long-end.
    rig.button(MMEventTypeOtherMouseDown);
    rig.scheduler.advance(999);
    EXPECT_TRUE(gestures().isEmpty());
    rig.scheduler.advance(1);
    EXPECT_EQ(gestures(), QStringList{"long-start"});
    rig.scheduler.advance(3000);
    EXPECT_EQ(gestures(), QStringList{"long-start"});
    EXPECT_TRUE(rig.manager->isTiming());
    rig.button(MMEventTypeOtherMouseUp);
    EXPECT_EQ(gestures(), (QStringList{"long-start", "long-end"}));
}

TEST_F(KeyGestureTest, ASecondPressHeldOnIsJudgedAloneAtItsRelease)
{
    // The first release is at tick 100, so its window would close at 450 while the second press is
    // still down. No single is reported then.
    rig.click(100);
    rig.scheduler.advance(100);
    rig.button(MMEventTypeOtherMouseDown);
    rig.scheduler.advance(600); // the first press's window closes meanwhile
    EXPECT_TRUE(gestures().isEmpty());
    // The second press, held 600 ticks, is judged on its own: one single in total, with neither a
    // double nor a second single.
    rig.button(MMEventTypeOtherMouseUp);
    EXPECT_EQ(gestures(), QStringList{"single"});
}

TEST_F(KeyGestureTest, LeftAndRightButtonsAreNotTimed)
{
    // Buttons 0 and 1 start no timing and report nothing.
    rig.click(100, 0);
    rig.click(100, 1);
    rig.scheduler.advance(1000);
    EXPECT_FALSE(rig.manager->isTiming());
    EXPECT_TRUE(gestures().isEmpty());
}

TEST_F(KeyGestureTest, FurtherButtonsCountAsTheMiddleOneInEveryApplication)
{
    // Button 4 delivered through the local source (this application) is timed like the middle
    // button: a 500-tick hold gives a single at release.
    rig.button(MMEventTypeOtherMouseDown, 4, true);
    rig.scheduler.advance(500);
    rig.button(MMEventTypeOtherMouseUp, 4, true);
    EXPECT_EQ(gestures(), QStringList{"single"});
}

TEST_F(KeyGestureTest, AMiddlePressWithoutAnAssignedActionDoesNothing)
{
    // With an empty layout even a 1200-tick hold reports nothing, sends nothing and keeps
    // keyAction at 0.
    rig.assign({});
    rig.click(1200);
    rig.scheduler.advance(400);
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
    EXPECT_TRUE(rig.usb.calls.isEmpty());
    EXPECT_EQ(rig.info->keyAction(), 0u);
}

TEST_F(KeyGestureTest, HeldDeleteRepeatsEveryTenthOfASecondUntilRelease)
{
    rig.info->setCompatibleModeSwitch(false);
    rig.assign({{"center_key", "lk", "DEL_OPT", {}}});
    rig.button(MMEventTypeOtherMouseDown);
    // The long-press start at tick 1000 only arms the repeat. The first delete comes 100 ticks
    // later.
    rig.scheduler.advance(1000); // long-press start: no delete yet
    EXPECT_TRUE(rig.keyboard.posted.isEmpty());
    EXPECT_TRUE(rig.manager->isDeleteRepeating());
    rig.scheduler.advance(99);
    EXPECT_TRUE(rig.keyboard.posted.isEmpty());
    rig.scheduler.advance(1);
    EXPECT_EQ(rig.keyboard.posted.size(), 1);
    // By tick 1350, deletes have been posted at 1100, 1200 and 1300.
    rig.scheduler.advance(250);
    EXPECT_EQ(rig.keyboard.posted.size(), 3);
    // Release stops the repeat, and no further deletes come in the next 1000 ticks.
    rig.button(MMEventTypeOtherMouseUp);
    EXPECT_FALSE(rig.manager->isDeleteRepeating());
    rig.scheduler.advance(1000);
    ASSERT_EQ(rig.keyboard.posted.size(), 3);
    // Each repeat posts the same key as DEL_OPT's chord row: 51 with no flags.
    EXPECT_EQ(rig.keyboard.posted.first(), (FakeKeyboardEvents::Key{51, 0}));
}

// A device key held on delete reports its release through the device; a
// device that goes away mid-hold never does, so its going ends the repeat.
struct DeviceLossCase {
    // Name posted through the rig's notification center while the key is held.
    const char *notification;
    // Whether that notification must end the repeat.
    bool stopsTheRepeat;
};

// Own fixture: there is no middle-button layout and no monitor, because only device key events are
// used.
class KeyDeleteDeviceLossTest : public ::testing::TestWithParam<DeviceLossCase> {
protected:
    KeyRig rig;
};

TEST_P(KeyDeleteDeviceLossTest, TheHeldDeviceKeysRepeatEndsWithItsDevice)
{
    constexpr qint64 kVoiceKey = 3;
    rig.info->setCompatibleModeSwitch(false);
    rig.assign({{"voice_key", "lk", "DEL_OPT", {}}});
    // A device key's LongPressStart begins the repeat at once: after 250 ticks, deletes have come
    // at 100 and 200.
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressStart, kVoiceKey);
    rig.scheduler.advance(250);
    ASSERT_EQ(rig.keyboard.posted.size(), 2);

    // A removal or disconnect stops the repeat at two deletes. An insert or connect lets it run
    // on, giving 12 by tick 1250 (100 through 1200).
    rig.center.post(QString::fromLatin1(GetParam().notification));
    rig.scheduler.advance(1000);
    if (GetParam().stopsTheRepeat) {
        EXPECT_FALSE(rig.manager->isDeleteRepeating());
        EXPECT_EQ(rig.keyboard.posted.size(), 2);
    } else {
        EXPECT_TRUE(rig.manager->isDeleteRepeating());
        EXPECT_EQ(rig.keyboard.posted.size(), 12);
    }
    // A late release changes nothing, and a new hold repeats again.
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressEnd, kVoiceKey);
    const qsizetype before = rig.keyboard.posted.size();
    rig.manager->handlePressKeyEvent(QXKeyPressManager::LongPressStart, kVoiceKey);
    rig.scheduler.advance(100);
    EXPECT_EQ(rig.keyboard.posted.size(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Notifications, KeyDeleteDeviceLossTest,
                         ::testing::Values(DeviceLossCase{"kUSBRemoveNotification", true},
                                           DeviceLossCase{"kBleDisConnectNotification", true},
                                           DeviceLossCase{"kUSBInsertNotification", false},
                                           DeviceLossCase{"kBleConnectNotification", false}),
                         [](const auto &info) { return std::string(info.param.notification); });

} // namespace

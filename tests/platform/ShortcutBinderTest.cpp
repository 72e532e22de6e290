/*
 * Tests ShortcutBinder against a fake hot-key layer. A key name's chord is read from UserDefaults,
 * or from a registered default, and binding the key grabs that chord on FakeGlobalHotKeys so that
 * a press runs the bound action. The tests follow what storing a new value, clearing it, pausing
 * and resuming, and breaking a binding do to the grabs the fake records. Each test gets a fresh
 * fixture, so its defaults and grabs start empty.
 */
#include "mmkit/UserDefaults.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/FakeGlobalHotKeys.h"

#include <gtest/gtest.h>

namespace {

// Modifier flags, combined with | to form the flags part of a chord.
constexpr quint64 kControl = GlobalHotKeys::kControlFlag;
constexpr quint64 kOption = GlobalHotKeys::kOptionFlag;

struct ShortcutBinderTest : ::testing::Test {
    UserDefaults defaults;
    FakeGlobalHotKeys hotKeys;
    // The binder is given pointers to the same defaults and fake hot keys that the tests inspect.
    ShortcutBinder binder{&defaults, &hotKeys};
    int presses = 0;
};

} // namespace

TEST_F(ShortcutBinderTest, StoringUnderABoundKeyGrabsTheNewChordInsteadOfTheOld)
{
    binder.registerDefault("SnipShortcutKey", 1, kOption);
    ASSERT_TRUE(binder.bindShortcut("SnipShortcutKey", [this] { ++presses; }));
    EXPECT_TRUE(hotKeys.isGrabbed(1, kOption));

    // Storing under a bound key releases the old grab and grabs the new chord, so grabs keeps a
    // single entry.
    binder.storeShortcut("SnipShortcutKey", ShortcutBinder::shortcutValue(40, kControl | kOption));

    EXPECT_FALSE(hotKeys.press(1, kOption)) << "the old chord no longer works";
    EXPECT_TRUE(hotKeys.press(40, kControl | kOption));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(hotKeys.grabs.size(), 1);
}

TEST_F(ShortcutBinderTest, ClearingKeepsTheKeyEmptyEvenWithARegisteredDefault)
{
    binder.registerDefault("SnipShortcutKey", 1, kOption);
    binder.bindShortcut("SnipShortcutKey", [this] { ++presses; });

    // An empty value clears the key, and readShortcut then fails instead of falling back to the
    // registered default (1, Option).
    binder.storeShortcut("SnipShortcutKey", {});

    quint16 code = 0;
    quint64 flags = 0;
    EXPECT_FALSE(ShortcutBinder::readShortcut(binder.storedShortcut("SnipShortcutKey"), code, flags));
    EXPECT_TRUE(hotKeys.grabs.isEmpty());
    EXPECT_TRUE(binder.isBound("SnipShortcutKey")) << "a later recording is grabbed again";
    binder.storeShortcut("SnipShortcutKey", ShortcutBinder::shortcutValue(2, kControl));
    EXPECT_TRUE(hotKeys.press(2, kControl));
    EXPECT_EQ(presses, 1);
}

TEST_F(ShortcutBinderTest, PausedGrabsComeBackWhenTheLastPauseEnds)
{
    // The chord is written straight into defaults with no registerDefault, and bindShortcut reads
    // it from there.
    defaults.setValue("WordShortcutKey", ShortcutBinder::shortcutValue(13, kControl));
    binder.bindShortcut("WordShortcutKey", [this] { ++presses; });

    // Pauses nest: two pauses need two resumes before the grabs come back.
    binder.pauseGrabs();
    binder.pauseGrabs();
    EXPECT_TRUE(hotKeys.grabs.isEmpty());
    // Bound and stored while paused: nothing is grabbed until the end.
    EXPECT_FALSE(binder.bindShortcut("SearchShortcutKey", [this] { presses += 10; }));
    // The bind just above returned false, yet it is kept: this value is grabbed once the pauses
    // end, and its press adds 10.
    binder.storeShortcut("SearchShortcutKey", ShortcutBinder::shortcutValue(14, kControl));
    EXPECT_TRUE(hotKeys.grabs.isEmpty());

    binder.resumeGrabs();
    EXPECT_TRUE(hotKeys.grabs.isEmpty()) << "one pause is still on";
    binder.resumeGrabs();
    binder.resumeGrabs(); // an extra resume changes nothing
    EXPECT_TRUE(hotKeys.press(13, kControl));
    EXPECT_TRUE(hotKeys.press(14, kControl));
    // 11 is one run of the Word action (1) plus one run of the Search action (10).
    EXPECT_EQ(presses, 11);
    EXPECT_EQ(hotKeys.grabs.size(), 2);
}

TEST_F(ShortcutBinderTest, BreakingABindingReleasesItsChord)
{
    defaults.setValue("WordShortcutKey", ShortcutBinder::shortcutValue(13, kControl));
    binder.bindShortcut("WordShortcutKey", [this] { ++presses; });
    // Breaking a binding releases its grab and drops the action, so the store that follows only
    // writes the value.
    binder.breakBinding("WordShortcutKey");
    EXPECT_TRUE(hotKeys.grabs.isEmpty());
    binder.storeShortcut("WordShortcutKey", ShortcutBinder::shortcutValue(14, kControl));
    EXPECT_TRUE(hotKeys.grabs.isEmpty()) << "an unbound key is only written";
}

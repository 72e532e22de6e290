// One shortcut key wanted by several owners at once (the pen and the screen
// snip both end on Esc): the latest owner's action runs, and the key goes
// back to the owner before it when the latest lets go.
#include "mmkit/UserDefaults.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/FakeGlobalHotKeys.h"

#include <gtest/gtest.h>

namespace {

class ShortcutBinderOwners : public ::testing::Test {
  protected:
    ShortcutBinderOwners() { binder.registerDefault("EscShortcutKey", 53, 0); }
    UserDefaults defaults;
    FakeGlobalHotKeys hotKeys;
    ShortcutBinder binder{&defaults, &hotKeys};
    QStringList ran;
    int a = 0, b = 0;
};

TEST_F(ShortcutBinderOwners, TheLatestOwnerRunsAndTheOneBeforeGetsTheKeyBack)
{
    ASSERT_TRUE(binder.bindShortcutForOwner("EscShortcutKey", &a, [this] { ran << "a"; }));
    ASSERT_TRUE(binder.bindShortcutForOwner("EscShortcutKey", &b, [this] { ran << "b"; }));
    EXPECT_EQ(hotKeys.grabs.size(), 1);
    hotKeys.press(53);
    binder.breakBindingForOwner("EscShortcutKey", &b);
    hotKeys.press(53);
    binder.breakBindingForOwner("EscShortcutKey", &a);
    EXPECT_FALSE(hotKeys.press(53));
    EXPECT_EQ(ran, QStringList({"b", "a"}));
    EXPECT_FALSE(binder.isBound("EscShortcutKey"));
}

TEST_F(ShortcutBinderOwners, AnEarlierOwnerLettingGoLeavesTheLatestBound)
{
    binder.bindShortcutForOwner("EscShortcutKey", &a, [this] { ran << "a"; });
    binder.bindShortcutForOwner("EscShortcutKey", &b, [this] { ran << "b"; });
    binder.breakBindingForOwner("EscShortcutKey", &a);
    hotKeys.press(53);
    binder.breakBindingForOwner("EscShortcutKey", &b);
    EXPECT_FALSE(hotKeys.press(53));
    // Binding again as the same owner replaces, never stacks.
    binder.bindShortcutForOwner("EscShortcutKey", &a, [this] { ran << "a1"; });
    binder.bindShortcutForOwner("EscShortcutKey", &a, [this] { ran << "a2"; });
    binder.breakBindingForOwner("EscShortcutKey", &a);
    EXPECT_FALSE(hotKeys.press(53));
    EXPECT_EQ(ran, QStringList({"b"}));
}

} // namespace

#include "platform/linux/LinuxKeyboardEvents.h"

#include "XvfbServer.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace {

constexpr quint64 kShift = 0x20000;
constexpr quint64 kControl = 0x40000;

struct KeyRecord {
    bool press;
    KeySym keysym;
    unsigned int state;
};

// The key events a window got, until `count` arrived or nothing more comes.
std::vector<KeyRecord> keyEvents(X11TestClient &client, size_t count)
{
    std::vector<KeyRecord> events;
    while (events.size() < count) {
        auto e = client.nextEvent(5000);
        if (!e)
            break;
        if (e->type != KeyPress && e->type != KeyRelease)
            continue;
        events.push_back({e->type == KeyPress, XLookupKeysym(&e->xkey, 0), e->xkey.state});
    }
    return events;
}

class LinuxKeyboardEventsTest : public ::testing::Test {
protected:
    void SetUp() override { QX_REQUIRE_XVFB(server); }

    XvfbServer server;
};

} // namespace

TEST_F(LinuxKeyboardEventsTest, ControlVReachesTheFocusedWindowAndLeavesNoKeyDown)
{
    X11TestClient client(server.displayName());
    const Window w = client.createWindow(10, 10, 200, 200, KeyPressMask | KeyReleaseMask);
    client.focus(w);

    LinuxKeyboardEvents keyboard(server.displayName());
    ASSERT_TRUE(keyboard.postKey(9, kControl));

    const auto events = keyEvents(client, 4);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_TRUE(events[0].press);
    EXPECT_EQ(events[0].keysym, KeySym(XK_Control_L));
    EXPECT_TRUE(events[1].press);
    EXPECT_EQ(events[1].keysym, KeySym(XK_v));
    EXPECT_TRUE(events[1].state & ControlMask);
    EXPECT_FALSE(events[2].press);
    EXPECT_EQ(events[2].keysym, KeySym(XK_v));
    EXPECT_FALSE(events[3].press);
    EXPECT_EQ(events[3].keysym, KeySym(XK_Control_L));
    EXPECT_FALSE(client.anyKeyDown());
}

TEST_F(LinuxKeyboardEventsTest, ModifiersGoDownInOrderAndComeUpInReverse)
{
    X11TestClient client(server.displayName());
    const Window w = client.createWindow(10, 10, 200, 200, KeyPressMask | KeyReleaseMask);
    client.focus(w);

    LinuxKeyboardEvents keyboard(server.displayName());
    ASSERT_TRUE(keyboard.postKey(8, kControl | kShift));

    const auto events = keyEvents(client, 6);
    ASSERT_EQ(events.size(), 6u);
    const std::vector<std::pair<bool, KeySym>> expected{{true, XK_Shift_L},  {true, XK_Control_L},
                                                        {true, XK_c},        {false, XK_c},
                                                        {false, XK_Control_L}, {false, XK_Shift_L}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].press, expected[i].first) << i;
        EXPECT_EQ(events[i].keysym, expected[i].second) << i;
    }
    EXPECT_EQ(events[2].state & (ShiftMask | ControlMask), unsigned(ShiftMask | ControlMask));
    EXPECT_FALSE(client.anyKeyDown());
}

TEST_F(LinuxKeyboardEventsTest, KeyWithoutCounterpartPostsNothing)
{
    X11TestClient client(server.displayName());
    const Window w = client.createWindow(10, 10, 200, 200, KeyPressMask | KeyReleaseMask);
    client.focus(w);

    LinuxKeyboardEvents keyboard(server.displayName());
    EXPECT_FALSE(keyboard.postKey(0x3F, kControl)); // the Fn key
    // A plain V afterwards is the first thing the window gets: no Control went down.
    ASSERT_TRUE(keyboard.postKey(9, 0x100));
    const auto events = keyEvents(client, 2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].keysym, KeySym(XK_v));
    EXPECT_EQ(events[0].state & ControlMask, 0u);
    EXPECT_FALSE(client.anyKeyDown());
}

TEST_F(LinuxKeyboardEventsTest, FocusedWindowClassIsReadFromTheClientWindow)
{
    X11TestClient client(server.displayName());
    const Window w = client.createWindow(10, 10, 200, 200, KeyPressMask, "xterm", "XTerm");
    LinuxKeyboardEvents keyboard(server.displayName());

    client.focus(w);
    EXPECT_EQ(keyboard.focusedWindowClass(), (QStringList{"xterm", "XTerm"}));

    // Focus on a child window still names the client around it.
    const Window child = XCreateSimpleWindow(client.display(), w, 0, 0, 50, 50, 0, 0, 0);
    XMapWindow(client.display(), child);
    XSync(client.display(), False);
    client.focus(child);
    EXPECT_EQ(keyboard.focusedWindowClass(), (QStringList{"xterm", "XTerm"}));

    const Window plain = client.createWindow(300, 10, 100, 100, KeyPressMask);
    client.focus(plain);
    EXPECT_TRUE(keyboard.focusedWindowClass().isEmpty());
}

TEST(LinuxKeyboardEvents, UnreachableDisplayPostsNothing)
{
    LinuxKeyboardEvents keyboard(":987654");
    EXPECT_FALSE(keyboard.isAvailable());
    EXPECT_FALSE(keyboard.postKey(9, kControl));
    EXPECT_TRUE(keyboard.focusedWindowClass().isEmpty());
}

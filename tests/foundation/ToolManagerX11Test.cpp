// End to end on a private X server: the tool service's paste reaches a real
// window through XTest, with the chord the focused window calls for.
#include "common/TestFolders.h"
#include "foundation/QXToolManager.h"
#include "platform/Service.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/linux/LinuxKeyboardEvents.h"

// Xlib's macros last: they clash with names in Qt's headers.
#include "platform/XvfbServer.h"

#include <X11/keysym.h>

namespace {

struct ToolManagerX11 : ::testing::Test {
    XvfbServer server;
    TestFolders folders;
    FakePasteboard pasteboard;
    std::unique_ptr<LinuxKeyboardEvents> keyboard;

    void SetUp() override
    {
        QX_REQUIRE_XVFB(server);
        keyboard = std::make_unique<LinuxKeyboardEvents>(server.displayName());
        Service<KeyboardEvents>::install(keyboard.get());
        Service<Pasteboard>::install(&pasteboard);
    }
    void TearDown() override
    {
        Service<KeyboardEvents>::install(nullptr);
        Service<Pasteboard>::install(nullptr);
    }

    // The presses a window got, as keysyms, with the modifier state of the
    // last one, until a release of the V key.
    std::pair<QList<KeySym>, unsigned> pressesUntilVReleased(X11TestClient &client)
    {
        QList<KeySym> presses;
        unsigned stateAtV = 0;
        while (auto e = client.nextEvent(5000)) {
            if (e->type != KeyPress && e->type != KeyRelease)
                continue;
            const KeySym sym = XLookupKeysym(&e->xkey, 0);
            if (e->type == KeyRelease) {
                if (sym == XK_v)
                    break;
                continue;
            }
            presses.append(sym);
            if (sym == XK_v)
                stateAtV = e->xkey.state;
        }
        return {presses, stateAtV};
    }
};

} // namespace

TEST_F(ToolManagerX11, PasteIsControlVAndNoKeyStaysDown)
{
    X11TestClient client(server.displayName());
    const Window w = client.createWindow(0, 0, 300, 200, KeyPressMask | KeyReleaseMask, "gedit", "Gedit");
    client.focus(w);

    QXToolManager::sharedInstance().copyAndPaste(QStringLiteral("你好"));

    const auto [presses, state] = pressesUntilVReleased(client);
    EXPECT_EQ(presses, (QList<KeySym>{XK_Control_L, XK_v}));
    EXPECT_EQ(state & (ControlMask | ShiftMask | Mod4Mask), unsigned(ControlMask));
    XSync(client.display(), False);
    EXPECT_FALSE(client.anyKeyDown());
    EXPECT_EQ(pasteboard.text, QStringLiteral("你好"));
}

TEST_F(ToolManagerX11, PasteIntoATerminalIsControlShiftV)
{
    X11TestClient client(server.displayName());
    const Window w = client.createWindow(0, 0, 300, 200, KeyPressMask | KeyReleaseMask, "xterm", "XTerm");
    client.focus(w);

    QXToolManager::sharedInstance().copyAndPaste(QStringLiteral("ls -l"));

    const auto [presses, state] = pressesUntilVReleased(client);
    EXPECT_EQ(presses, (QList<KeySym>{XK_Shift_L, XK_Control_L, XK_v}));
    EXPECT_EQ(state & (ControlMask | ShiftMask), unsigned(ControlMask | ShiftMask));
    XSync(client.display(), False);
    EXPECT_FALSE(client.anyKeyDown());
}

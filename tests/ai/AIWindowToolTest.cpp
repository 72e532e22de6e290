// The AI window switch: showing and hiding, questions and helper requests,
// the helper voice key's toggle, and the page rebuild.
#include "AIWindowRig.h"

#include "ai/QXAIWindowTool.h"
#include "device/InboundTestRig.h"

#include <gtest/gtest.h>

namespace {

// Places a QXAIWindowTool between a device rig and an AIWindowRig that share the device's user
// info, with a virtual scheduler so delayed steps run only when a test advances time.
struct ToolRig {
    InboundRig device;
    // Member order matters: window is built from device.info, and tool from window.web and the
    // dispatcher's context, so each must be declared after what it uses.
    AIWindowRig window{device.info.get()};
    VirtualScheduler scheduler;
    QXAIWindowTool tool{*window.web, device.dispatcher->context(), scheduler};

    ToolRig()
    {
        device.setDevice(6);
        device.info->setProductCode("7");
        // The destructor unregisters the tool before the members are destroyed, so the dispatcher
        // keeps no pointer to the tool once it is gone.
        device.dispatcher->setAIWindowService(&tool);
    }
    ~ToolRig() { device.dispatcher->setAIWindowService(nullptr); }
    // Empty when no view has been made yet, so tests may call it before any page exists.
    QStringList pageScripts() const { return window.view() ? window.view()->scripts : QStringList(); }
};

TEST(AIWindowTool, QuestionsGoToThePageWithoutShowingIt)
{
    ToolRig rig;
    rig.tool.requestChatGPT("what's up");
    EXPECT_FALSE(rig.tool.isShowAIWindow());
    EXPECT_FALSE(rig.window.web->isWindowLoaded());
    // The script is queued, not run, because no window was loaded; the apostrophe arrives
    // backslash-escaped inside the single-quoted JavaScript string.
    EXPECT_EQ(rig.window.web->queuedScripts(), QStringList{"handlInputValue('what\\'s up',2)"});
}

TEST(AIWindowTool, HelperRequestThenSpokenTextBecomesAHelperCall)
{
    ToolRig rig;
    rig.tool.requestChatGPTWithHelperID("xml", "");
    EXPECT_EQ(rig.tool.helperid(), "xml");
    EXPECT_EQ(rig.device.info->keyAction(), 18u);
    EXPECT_TRUE(rig.tool.isShowAIWindow());
    EXPECT_TRUE(rig.window.web->window()->isVisible());

    rig.tool.requestChatGPT("make it shorter");
    EXPECT_TRUE(rig.tool.helperid().isEmpty());
    // The helper request and the text that follows both become handlHelperInput calls carrying the
    // id, and after the text the pending id is cleared.
    EXPECT_EQ(rig.window.web->queuedScripts(),
              QStringList({"handlHelperInput('xml','',2)", "handlHelperInput('xml','make it shorter',2)"}));

    // An empty text with a helper pending is a question, and drops the helper.
    rig.tool.requestChatGPTWithHelperID("ppt", "");
    rig.tool.requestChatGPT("");
    EXPECT_TRUE(rig.tool.helperid().isEmpty());
    EXPECT_EQ(rig.window.web->queuedScripts().last(), "handlInputValue('',2)");
    rig.window.web->orderOut();
}

TEST(AIWindowTool, HelperVoiceKeyTogglesVoiceTyping)
{
    ToolRig rig;
    rig.tool.requestChatGPTWithHelperID("aiImg", "", true);
    // With the third argument true the tool presses the voice key and the device sends micOpen;
    // once voice has started, false presses again, resets keyPress.last to 0 and sends micClose.
    EXPECT_EQ(rig.device.voice.pressTypes, QList<qint64>{33});
    EXPECT_EQ(rig.device.keyPress.last, 33);
    EXPECT_EQ(rig.device.takeSent(), QStringList{"micOpen"});
    EXPECT_TRUE(rig.tool.isShowAIWindow());

    rig.device.voice.started = true;
    rig.tool.requestChatGPTWithHelperID("aiImg", "", false);
    EXPECT_EQ(rig.device.voice.pressTypes, QList<qint64>({33, 34}));
    EXPECT_EQ(rig.device.keyPress.last, 0);
    EXPECT_EQ(rig.device.takeSent(), QStringList{"micClose"});

    // A voice search or translation holds the keys: the window shows, no more.
    for (qint64 held : {35, 37}) {
        rig.device.keyPress.last = held;
        rig.tool.requestChatGPTWithHelperID("ppt", "", true);
        // The size stays at 2: neither held key adds a press, yet the helper id is still taken.
        EXPECT_EQ(rig.device.voice.pressTypes.size(), 2);
        EXPECT_EQ(rig.device.keyPress.last, held);
        EXPECT_EQ(rig.tool.helperid(), "ppt");
    }
    rig.window.web->orderOut();
}

TEST(AIWindowTool, HidingLeavesFullScreenAtOnceAndOrdersOutASecondLater)
{
    ToolRig rig;
    rig.tool.showInWindow();
    rig.tool.toggleFullScreen();
    ASSERT_TRUE(rig.tool.isFullScreen());

    rig.tool.hiddenWindow();
    EXPECT_FALSE(rig.tool.isFullScreen());
    EXPECT_FALSE(rig.tool.isShowAIWindow());
    // At 999 ms of virtual time the window is still up; the order-out fires exactly when the total
    // reaches 1000 ms.
    rig.scheduler.advance(999);
    EXPECT_TRUE(rig.window.web->window()->isVisible());
    rig.scheduler.advance(1);
    EXPECT_FALSE(rig.window.web->window()->isVisible());

    // Shown again within the second: it stays up.
    rig.tool.showInWindow();
    rig.tool.hiddenWindow();
    rig.scheduler.advance(500);
    rig.tool.showInWindow();
    // The show at 500 ms drops the pending order-out, so passing the 1000 ms mark hides nothing.
    rig.scheduler.advance(1000);
    EXPECT_TRUE(rig.window.web->window()->isVisible());
    EXPECT_TRUE(rig.tool.isShowAIWindow());
    rig.window.web->orderOut();
}

TEST(AIWindowTool, RebuildOrdersTheWindowOutAndClearsItsShownMark)
{
    ToolRig rig;
    // Opened before any page was built: the window builds its own, the
    // local page of a model without a chat address.
    rig.tool.showInWindow();
    EXPECT_TRUE(rig.window.web->isCompleteLoad());
    // With no chat address, the first show builds the page itself and loads the local qrc page.
    ASSERT_EQ(rig.window.view()->loads, QList<QUrl>{QUrl("qrc:/ai/chrome.html")});
    rig.tool.showInWindow();
    EXPECT_EQ(rig.window.view()->loads.size(), 1) << "a second show loads nothing";

    // The chat address arrives with the device configuration.
    rig.device.info->setChatGPTURL("http://own.test/chat");
    // The same fake view takes the new load, since loads grows to 2 rather than restarting at 1;
    // the rebuild also hides the window and clears the shown mark.
    rig.tool.initSubViews();
    EXPECT_TRUE(rig.window.web->isCompleteLoad());
    EXPECT_FALSE(rig.window.web->window()->isVisible());
    EXPECT_FALSE(rig.tool.isShowAIWindow());
    ASSERT_EQ(rig.window.view()->loads.size(), 2);
    EXPECT_TRUE(rig.window.view()->loads[1].toString().startsWith("http://own.test/chat?"));
    rig.tool.showInWindow();
    EXPECT_EQ(rig.window.view()->loads.size(), 2) << "the built page is shown as it is";

    // Rebuilt again on the next device configuration.
    rig.device.info->setChatGPTURL("http://other.test/chat");
    rig.tool.initSubViews();
    ASSERT_EQ(rig.window.view()->loads.size(), 3);
    EXPECT_TRUE(rig.window.view()->loads[2].toString().startsWith("http://other.test/chat?"));

    // refresh loads again even though the address did not change, giving a fourth load.
    rig.tool.refresh();
    EXPECT_EQ(rig.window.view()->loads.size(), 4);
}

TEST(AIWindowTool, TheSpeechChipTokenReplyRebuildsThePage)
{
    ToolRig rig;
    rig.device.info->setChatGPTURL("http://own.test/chat");
    // Reached through the dispatcher context's aiWindow rather than the tool itself; the rebuild
    // loads the page and writes to the log.
    rig.device.dispatcher->context().aiWindow->initSubViews();
    EXPECT_TRUE(rig.window.web->isCompleteLoad());
    EXPECT_FALSE(rig.window.log.isEmpty());
}

} // namespace

TEST(AIWindowTool, ClosingTheWindowWithItsTitleBarButtonOrdersItOut)
{
    ToolRig rig;
    rig.tool.showInWindow();
    ASSERT_TRUE(rig.tool.isShowAIWindow());
    // A hide asked just before: its pending order-out is dropped with the close.
    rig.tool.hiddenWindow();
    rig.tool.showInWindow();
    rig.window.web->window()->close();
    EXPECT_FALSE(rig.window.web->window()->isVisible());
    EXPECT_FALSE(rig.tool.isShowAIWindow());
    // Advancing by the full delay shows that no order-out from the earlier hide remains to hide
    // the window after it is shown again below.
    rig.scheduler.advance(QXAIWindowTool::kOrderOutDelayMs);
    EXPECT_FALSE(rig.window.web->window()->isVisible());

    // Shown again, it is up again.
    rig.tool.showInWindow();
    EXPECT_TRUE(rig.window.web->window()->isVisible());
    EXPECT_TRUE(rig.tool.isShowAIWindow());
    rig.window.web->orderOut();
}

TEST(AIWindowTool, RemovingWebsiteDataReachesThePageViewOnceItExists)
{
    ToolRig rig;
    // initSubViews and a show come first so a view exists; the removal then reaches that view
    // exactly once.
    rig.tool.initSubViews();
    rig.tool.showInWindow();
    ASSERT_NE(rig.window.view(), nullptr);
    rig.tool.removeAllWebsiteData();
    EXPECT_EQ(rig.window.view()->websiteDataRemovals, 1);
    rig.window.web->orderOut();
}

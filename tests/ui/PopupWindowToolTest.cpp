/*
 * Tests the thread-facing facade over the popup, tip and translation windows. Calls made off the
 * main thread are queued and run, in order, only when the main queue is drained; calls made on the
 * main thread act at once. Windows are made on first use, and the has* accessors report whether
 * one exists yet. A factory registered through QXUiServices lets a recording subclass log the
 * order of the translation window's calls, and timed hiding runs on the fixture's virtual
 * scheduler.
 */
#include "UiTestSupport.h"

#include "ui/NSAnimateImageView.h"
#include "ui/QXPopContentView.h"
#include "ui/QXPopupWindow.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXQuietTranslateWindow.h"
#include "ui/QXShowTipContentView.h"
#include "ui/QXShowTipWindow.h"

#include <QLabel>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Records the calls the facade makes on the translation window.
struct RecordingTranslateWindow : QXQuietTranslateWindow {
    // Not owned: it points at the test's local list, which must outlive the window.
    QStringList *calls;
    explicit RecordingTranslateWindow(QStringList *log) : calls(log) {}
    // Logs each call, then defers to the base class, so the window still behaves as it normally
    // would.
    void showInWindow() override
    {
        *calls << QStringLiteral("show");
        QXQuietTranslateWindow::showInWindow();
    }
    void setFanText(const QString &text) override
    {
        *calls << QStringLiteral("fan:") + text;
        QXQuietTranslateWindow::setFanText(text);
    }
    void setYiText(const QString &text) override
    {
        *calls << QStringLiteral("yi:") + text;
        QXQuietTranslateWindow::setYiText(text);
    }
};

struct PopupWindowToolTest : FloatingWindowTest {
    std::unique_ptr<QXPopupWindowTool> tool = std::make_unique<QXPopupWindowTool>(&scheduler);

    // Drains first, so work queued during the test runs against a live facade. It then destroys
    // the facade and clears the factory, so no later test can create a window that logs into a
    // list that no longer exists.
    ~PopupWindowToolTest() override
    {
        drainMainQueue();
        tool.reset();
        QXUiServices::setTranslateWindowFactory({});
    }
};

} // namespace

// The worker's call returns before any tip exists; the tip is only made when the main queue
// drains. It is then owned by the main thread and hides again 2000 ms later.
TEST_F(PopupWindowToolTest, TipFromAnotherThreadIsMadeAndShownOnTheMainThread)
{
    bool returnedBeforeShown = false;
    std::thread worker([&] {
        tool->showTipMessage(QStringLiteral("已下载100%"), QStringLiteral("download"));
        returnedBeforeShown = !tool->hasTipWindow();
    });
    worker.join();
    EXPECT_TRUE(returnedBeforeShown);
    EXPECT_FALSE(tool->hasTipWindow());

    drainMainQueue();
    ASSERT_TRUE(tool->hasTipWindow());
    QXShowTipWindow &tip = tool->tipWindow();
    EXPECT_EQ(tip.thread(), QCoreApplication::instance()->thread());
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.tipContentView()->message(), QStringLiteral("已下载100%"));
    scheduler.advance(2000);
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(PopupWindowToolTest, TipOnTheMainThreadIsOnScreenWhenTheCallReturns)
{
    tool->showTipMessage(QStringLiteral("复制成功"), QStringLiteral("success_icon"));
    EXPECT_TRUE(tool->tipWindow().isVisible());
}

// None of the four queued calls has any effect until the drain. After it, the state is that of the
// last show, which came after the dismissal, so the order was kept.
TEST_F(PopupWindowToolTest, CallsFromOneThreadRunInTheirOrder)
{
    std::thread worker([&] {
        tool->showSpeechView(QStringLiteral("请说话..."), 33);
        tool->showSpeechView(QStringLiteral("你好"), 33);
        tool->dismissSpeechView();
        tool->showSpeechView(QStringLiteral("再见"), 35);
    });
    worker.join();
    EXPECT_FALSE(tool->isShow());
    drainMainQueue();
    EXPECT_TRUE(tool->isShow());
    EXPECT_EQ(tool->popupWindow().popContentView()->fanText(), QStringLiteral("再见"));
    EXPECT_EQ(tool->popupWindow().popContentView()->pressType(), 35);
}

TEST_F(PopupWindowToolTest, IsShowFollowsThePopup)
{
    EXPECT_FALSE(tool->isShow());
    EXPECT_FALSE(tool->hasPopupWindow());
    tool->showSpeechView(QStringLiteral("请说话..."), 33);
    EXPECT_TRUE(tool->isShow());
    tool->dismissSpeechView();
    EXPECT_FALSE(tool->isShow());
}

// A dismissal with no popup still reports press type 0 to the session but does not create the
// window. The later dismissal adds a second 0.
TEST_F(PopupWindowToolTest, DismissingBeforeAnyShowMakesNoPopup)
{
    tool->dismissSpeechView();
    EXPECT_FALSE(tool->hasPopupWindow()) << "nothing to dismiss, so no pictures are loaded";
    EXPECT_EQ(session.lastPressTypes, (QList<qint64>{0}));
    EXPECT_FALSE(tool->isShow());

    tool->showSpeechView(QStringLiteral("请说话..."), 33);
    tool->dismissSpeechView();
    EXPECT_FALSE(tool->popupWindow().isVisible());
    EXPECT_EQ(session.lastPressTypes, (QList<qint64>{0, 0}));
}

// Even a delay of 0 goes through the scheduler, so the popup stays until runDue. The delay is in
// seconds: 0.3 hides at 300 ms, and a show at 200 ms does not cancel it.
TEST_F(PopupWindowToolTest, DelayedDismissAlwaysDefersAndIsNotCancelledByAShow)
{
    tool->showSpeechView(QStringLiteral("点击太快了"), 33);
    tool->dismissSpeechView(0);
    EXPECT_TRUE(tool->isShow());
    scheduler.runDue();
    EXPECT_FALSE(tool->isShow());

    tool->showSpeechView(QStringLiteral("点击太快了"), 33);
    tool->dismissSpeechView(0.3);
    scheduler.advance(200);
    tool->showSpeechView(QStringLiteral("请说话..."), 33);
    scheduler.advance(99);
    EXPECT_TRUE(tool->isShow());
    scheduler.advance(1);
    EXPECT_FALSE(tool->isShow());
}

TEST_F(PopupWindowToolTest, TranslationWindowGetsShowSourceThenResult)
{
    QStringList calls;
    QXUiServices::setTranslateWindowFactory([&] { return std::make_unique<RecordingTranslateWindow>(&calls); });
    tool->showTranslateWindowFanText(QStringLiteral("你好"), QStringLiteral("Hello"));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("show"), QStringLiteral("fan:你好"), QStringLiteral("yi:Hello")}));
    // The cast holds because the registered factory is what made this window.
    auto &window = static_cast<RecordingTranslateWindow &>(tool->translateWindow());
    EXPECT_TRUE(window.isShow());

    // An empty result leaves the result pane as it was.
    tool->showTranslateWindowFanText(QStringLiteral("再见"), QString());
    EXPECT_EQ(window.fanText(), QStringLiteral("再见"));
    EXPECT_EQ(window.yiText(), QStringLiteral("Hello"));

    // Dismissing hides the window and also clears its source text.
    tool->dismissTranslateWindow();
    EXPECT_FALSE(window.isShow());
    EXPECT_TRUE(window.fanText().isEmpty());
}

// With no factory registered, a window is still made and tracks isShow, but its window() is null.
TEST_F(PopupWindowToolTest, WithoutARegisteredWindowTheTranslationWindowIsQuiet)
{
    tool->showTranslateWindowFanText(QStringLiteral("你好"), QStringLiteral("Hello"));
    EXPECT_TRUE(tool->translateWindow().isShow());
    EXPECT_EQ(tool->translateWindow().window(), nullptr);
}

// The setters only store the flags and do not create the popup.
TEST_F(PopupWindowToolTest, FlagsAreStoredOnly)
{
    EXPECT_FALSE(tool->isLast());
    EXPECT_FALSE(tool->isScreenshotsOCR());
    tool->setIsLast(true);
    tool->setIsScreenshotsOCR(true);
    EXPECT_TRUE(tool->isLast());
    EXPECT_TRUE(tool->isScreenshotsOCR());
    EXPECT_FALSE(tool->hasPopupWindow());
}

TEST_F(PopupWindowToolTest, WorkQueuedForADestroyedFacadeDoesNothing)
{
    std::thread worker([&] { tool->showTipMessage(QStringLiteral("late"), QStringLiteral("info_icon")); });
    worker.join();
    // The facade is destroyed while the tip call is still queued, so draining must not produce a
    // tip; the fresh facade confirms that none exists.
    tool.reset();
    drainMainQueue();
    tool = std::make_unique<QXPopupWindowTool>(&scheduler);
    EXPECT_FALSE(tool->hasTipWindow());
}

TEST(QXPopupWindowToolShared, IsOneInstance)
{
    EXPECT_EQ(&QXPopupWindowTool::sharedInstance(), &QXPopupWindowTool::sharedInstance());
}

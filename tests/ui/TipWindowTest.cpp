/*
 * Drives QXShowTipWindow on a virtual scheduler, so time moves only through scheduler.advance and
 * the timing checks land on exact milliseconds. The checks cover where the card sits on the main
 * screen, how the picture and text line fill it, how long a tip stays, how a second tip or a
 * dismiss resets the timer, and how long messages are wrapped or shortened. ScopedMainWindow
 * installs its own window as the main-window provider and clears the provider on destruction. That
 * lets the last two tests see how showing a tip treats a main window that is or is not active.
 */
#include "UiTestSupport.h"

#include "common/RowName.h"
#include "mmkit/Scheduler.h"
#include "ui/QXShowTipContentView.h"
#include "ui/QXShowTipWindow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The scheduler is declared before the tip, so it is built first and destroyed after the tip that
// uses it.
struct TipWindowTest : ::testing::Test {
    VirtualScheduler scheduler;
    QXShowTipWindow tip{&scheduler};

    // Both helpers reach through the content view to its labels: one holds the text and the other
    // the picture.
    QLabel *text() { return tip.tipContentView()->tipTextField(); }
    QLabel *picture() { return tip.tipContentView()->statusImageView(); }
};

struct ScopedMainWindow {
    QWidget window;
    ScopedMainWindow()
    {
        window.resize(400, 300);
        // The lambda captures this. The destructor body clears the provider before the window
        // member is destroyed, so the provider never points at a dead window.
        QXUiServices::setMainWindowProvider([this] { return &window; });
    }
    ~ScopedMainWindow() { QXUiServices::setMainWindowProvider({}); }
};

// One tip row: the message, the picture name, and whether a pixmap is expected.
struct TipCase {
    const char *message;
    const char *image;
    bool hasPicture;
};

class TipGeometry : public TipWindowTest, public ::testing::WithParamInterface<TipCase> {};

} // namespace

TEST_P(TipGeometry, CardAtTheBottomCentreWithPictureAndTextLine)
{
    const TipCase c = GetParam();
    tip.showTipMessage(QString::fromUtf8(c.message), QString::fromLatin1(c.image));
    const QRect screen = WindowMM::mainScreenFrame();
    // The card is 150 by 180, centred across the screen, with its bottom 100 pixels above the
    // screen's bottom edge. On a screen 1920 wide starting at x 0, for example, x is (1920 −
    // 150)/2 = 885 and y is bottom − 280.
    EXPECT_EQ(tip.geometry(), QRect(screen.x() + (screen.width() - 150) / 2, screenBottom() - 100 - 180, 150, 180));
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.tipContentView()->geometry(), QRect(0, 0, 150, 180));
    // The picture fills the whole card, while the text line takes its lowest 30 pixels.
    EXPECT_EQ(picture()->geometry(), QRect(0, 0, 150, 180));
    EXPECT_EQ(text()->geometry(), QRect(0, 150, 150, 30));
    // An unknown picture name leaves the pixmap null, yet the tip still shows with its text.
    EXPECT_EQ(!picture()->pixmap().isNull(), c.hasPicture) << c.image;
    EXPECT_EQ(tip.tipContentView()->message(), QString::fromUtf8(c.message));
}

INSTANTIATE_TEST_SUITE_P(Tips, TipGeometry,
                         ::testing::Values(TipCase{"复制成功", "success_icon", true},
                                           TipCase{"设备未连接", "info_icon", true}, TipCase{"", "error_icon", true},
                                           TipCase{"AI模式", "aimode", true},
                                           TipCase{"text only", "no_such_picture", false}),
                         [](const auto &row) { return rowName(row.index, row.param.message); });

TEST_F(TipWindowTest, LastsTwoSecondsThenGoesAndEmptiesItsText)
{
    tip.showTipMessage(QStringLiteral("已是最新版本"), QStringLiteral("info_icon"));
    // At 1999 ms the tip and its timer are still there; one more millisecond reaches 2000 and ends
    // both.
    scheduler.advance(1999);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_TRUE(tip.hasTipTimer());
    scheduler.advance(1);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_FALSE(tip.hasTipTimer());
    EXPECT_TRUE(text()->text().isEmpty());
    // Only the text is cleared on expiry; the old pixmap stays until the next tip.
    EXPECT_FALSE(picture()->pixmap().isNull()) << "the picture stays until the next tip";
}

TEST_F(TipWindowTest, SecondTipReplacesTheFirstAndCountsFromItsOwnCall)
{
    tip.showTipMessage(QStringLiteral("first"), QStringLiteral("info_icon"));
    scheduler.advance(1500);
    tip.showTipMessage(QStringLiteral("second"), QStringLiteral("success_icon"));
    EXPECT_EQ(text()->text(), QStringLiteral("second"));
    // Exactly one task is pending after the second call, so the first timer was replaced rather
    // than joined by a second.
    EXPECT_EQ(scheduler.pendingCount(), 1);
    // Time now totals 1500 + 1999 = 3499 ms. The first timer would have fired at 2000, so a
    // visible tip proves the count restarted at the second call and ends at 3500.
    scheduler.advance(1999);
    EXPECT_TRUE(tip.isVisible()) << "the first tip's timer never fires";
    EXPECT_EQ(text()->text(), QStringLiteral("second"));
    scheduler.advance(1);
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(TipWindowTest, DismissHidesAtOnceAndCancelsTheTimer)
{
    tip.showTipMessage(QStringLiteral("x"), QStringLiteral("info_icon"));
    tip.dismissTipWindow();
    EXPECT_FALSE(tip.isVisible());
    // Dismissing leaves no pending task, so no stale expiry can run later.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// A message one line cannot hold takes two over the card's lower edge, at
// the largest size that holds it whole; only one that two lines at 10 pt
// cannot hold is shortened, with the whole message as its tool tip.
TEST_F(TipWindowTest, WideMessagesAreFittedIntoTwoLines)
{
    const QString message = QStringLiteral("固件升级失败，请重新插拔接收器后再试一次");
    tip.showTipMessage(message, QStringLiteral("error_icon"));
    // A message too wide for one line is kept whole, with wrapping on and a pixel size of at least
    // 10. The label is tall enough for the wrapped text, taller than 30 pixels, and its bottom
    // sits flush with the card's bottom.
    EXPECT_EQ(text()->text(), message);
    EXPECT_TRUE(text()->wordWrap());
    EXPECT_GE(text()->font().pixelSize(), 10);
    EXPECT_LE(text()->heightForWidth(text()->width()), text()->height());
    EXPECT_GT(text()->height(), 30);
    EXPECT_EQ(text()->geometry().bottom(), tip.tipContentView()->rect().bottom());
    EXPECT_EQ(tip.tipContentView()->message(), message);

    // A short tip afterwards goes back to 16 pixels, one line and the standard 30-pixel strip, so
    // nothing carries over from the wide tip.
    tip.showTipMessage(QStringLiteral("OK"), QStringLiteral("success_icon"));
    EXPECT_EQ(text()->font().pixelSize(), 16);
    EXPECT_EQ(text()->text(), QStringLiteral("OK"));
    EXPECT_FALSE(text()->wordWrap());
    EXPECT_EQ(text()->geometry(), QRect(0, 150, 150, 30));

    // Three copies cannot fit in two lines even at 10 pixels, so the text is elided with U+2026 to
    // at most 150 pixels. The tool tip and the stored message keep the whole text.
    const QString tooLong = message.repeated(3);
    tip.showTipMessage(tooLong, QStringLiteral("error_icon"));
    EXPECT_EQ(text()->font().pixelSize(), 10);
    EXPECT_TRUE(text()->text().endsWith(QChar(0x2026)));
    EXPECT_LE(QFontMetrics(text()->font()).horizontalAdvance(text()->text()), 150);
    EXPECT_EQ(text()->toolTip(), tooLong);
    EXPECT_EQ(tip.tipContentView()->message(), tooLong);
}

// A main window that is active when the tip appears is hidden at once, and it is still hidden
// after the tip expires at 2000 ms and queued main-thread work has run.
TEST_F(TipWindowTest, KeyMainWindowIsOrderedOutAndStaysOut)
{
    ScopedMainWindow main;
    main.window.show();
    main.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.window));
    tip.showTipMessage(QStringLiteral("download done"), QStringLiteral("download"));
    EXPECT_FALSE(main.window.isVisible());
    scheduler.advance(2000);
    drainMainQueue();
    EXPECT_FALSE(main.window.isVisible());
}

// When another window is active, the main window stays shown, and the tip does not take activation
// away from that other window.
TEST_F(TipWindowTest, MainWindowBehindAnotherActiveWindowStays)
{
    ScopedMainWindow main;
    main.window.show();
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    tip.showTipMessage(QStringLiteral("battery low"), QStringLiteral("info_icon"));
    EXPECT_TRUE(main.window.isVisible());
    drainMainQueue();
    EXPECT_FALSE(tip.isActiveWindow());
    EXPECT_EQ(QApplication::activeWindow(), &other);
}

/*
 * Drives X11GlobalEventSource against a private Xvfb server. A separate test client injects
 * pointer input with XTest, and the source turns the server's events into MMEvents for the
 * monitors registered with addMonitor. Events arrive through a reader thread and the Qt main loop,
 * so each test spins the loop with waitForEvents before checking what a monitor received. The
 * constructor's second argument gets the ids of the windows under a click and decides whether that
 * click is passed over. The tests cover type masks, button numbering, drags, that filter, monitor
 * removal and an unreachable display.
 */
#include "platform/linux/X11GlobalEventSource.h"

#include "XvfbServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <X11/extensions/XTest.h>

#include <gtest/gtest.h>

namespace {

// Runs the main loop until `count` items arrived or five seconds passed;
// the events come from the server through the reader thread.
template <class List>
void waitForEvents(const List &events, size_t count)
{
    // The deadline keeps a lost event from hanging the test: the loop stops after five seconds and
    // the size assertion that follows fails. The size is cast so that both QList and std::vector
    // compare against size_t.
    const QDeadlineTimer deadline(5000);
    while (size_t(events.size()) < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Screen -1 tells XTest to use the current screen. XSync flushes the move, press and release to
// the server before returning.
void click(Display *dpy, int x, int y, unsigned button = 1)
{
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(dpy, button, True, CurrentTime);
    XTestFakeButtonEvent(dpy, button, False, CurrentTime);
    XSync(dpy, False);
}

class X11GlobalEventSourceTest : public ::testing::Test {
protected:
    void SetUp() override { QX_REQUIRE_XVFB(server); }

    XvfbServer server;
    std::vector<MMEvent> events;
    // The default monitor callback; it appends every delivered event to events.
    MMEventSource::Callback record = [this](const MMEvent &e) { events.push_back(e); };
};

} // namespace

TEST_F(X11GlobalEventSourceTest, XTestClickReachesAGlobalMonitor)
{
    X11TestClient client(server.displayName());
    // A filter that always returns false, so no click is passed over.
    X11GlobalEventSource source(server.displayName(), [](const QList<quint64> &) { return false; });
    ASSERT_TRUE(source.isAvailable());
    source.addMonitor(MMEventMaskForType(MMEventTypeLeftMouseDown) | MMEventMaskForType(MMEventTypeLeftMouseUp),
                      record);

    click(client.display(), 120, 340);
    waitForEvents(events, 2);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, MMEventTypeLeftMouseDown);
    EXPECT_EQ(events[1].type, MMEventTypeLeftMouseUp);
    for (const MMEvent &e : events) {
        EXPECT_EQ(e.screenLocation, QPointF(120, 340));
        EXPECT_EQ(e.locationInWindow, QPointF(120, 340));
        // A global event has no window: both locations are the screen point, and the left button
        // is numbered 0.
        EXPECT_EQ(e.buttonNumber, 0);
        EXPECT_EQ(e.window, nullptr);
    }
}

TEST_F(X11GlobalEventSourceTest, OnlyTheMaskedTypesArriveWithTheirButtonNumbers)
{
    X11TestClient client(server.displayName());
    X11GlobalEventSource source(server.displayName(), [](const QList<quint64> &) { return false; });
    // Right or other button down: the left click, the releases and the
    // wheel step between them must not arrive.
    source.addMonitor(MMEventMaskForType(MMEventTypeRightMouseDown) | MMEventMaskForType(MMEventTypeOtherMouseDown),
                      record);

    // The reader asks where the pointer is when it handles an event, so each
    // wanted click is let through before the pointer moves on.
    click(client.display(), 10, 10, 1);
    // X button 3 should arrive as RightMouseDown numbered 1, and button 2 as OtherMouseDown
    // numbered 2. The left click and button 4, a wheel step, must not arrive.
    click(client.display(), 20, 20, 3);
    waitForEvents(events, 1);
    click(client.display(), 30, 30, 4);
    click(client.display(), 40, 40, 2);
    waitForEvents(events, 2);
    // One more pass of the loop lets any unwanted event still queued arrive, so the size check
    // would catch it.
    QCoreApplication::processEvents();

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, MMEventTypeRightMouseDown);
    EXPECT_EQ(events[0].buttonNumber, 1);
    EXPECT_EQ(events[0].screenLocation, QPointF(20, 20));
    EXPECT_EQ(events[1].type, MMEventTypeOtherMouseDown);
    EXPECT_EQ(events[1].buttonNumber, 2);
}

TEST_F(X11GlobalEventSourceTest, MotionWithTheLeftButtonHeldIsADrag)
{
    X11TestClient client(server.displayName());
    X11GlobalEventSource source(server.displayName(), [](const QList<quint64> &) { return false; });
    source.addMonitor(MMEventMaskForType(MMEventTypeLeftMouseDragged) | MMEventMaskForType(MMEventTypeLeftMouseUp),
                      record);

    Display *dpy = client.display();
    // Only motion while button 1 is held becomes LeftMouseDragged, reported at the pointer's new
    // place (180, 150).
    XTestFakeMotionEvent(dpy, -1, 100, 100, CurrentTime); // a plain move: not asked for
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeMotionEvent(dpy, -1, 180, 150, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XSync(dpy, False);
    waitForEvents(events, 2);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, MMEventTypeLeftMouseDragged);
    EXPECT_EQ(events[0].screenLocation, QPointF(180, 150));
    EXPECT_EQ(events[1].type, MMEventTypeLeftMouseUp);
}

TEST_F(X11GlobalEventSourceTest, ClicksOnTheApplicationsOwnWindowsArePassedOver)
{
    X11TestClient client(server.displayName());
    const Window own = client.createWindow(0, 0, 300, 300, 0);
    QList<QList<quint64>> asked;
    // This filter records each window list it is asked about and passes over the click when the
    // test's own window is in the list.
    X11GlobalEventSource source(server.displayName(), [&asked, own](const QList<quint64> &windows) {
        asked.append(windows);
        return windows.contains(quint64(own));
    });
    source.addMonitor(MMEventMaskForType(MMEventTypeLeftMouseDown), record);

    click(client.display(), 50, 50); // on the "own" window
    // The test waits on asked rather than events, because a click that is passed over delivers
    // nothing.
    waitForEvents(asked, 1);
    click(client.display(), 700, 500); // on the bare root
    waitForEvents(events, 1);
    QCoreApplication::processEvents();

    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].screenLocation, QPointF(700, 500));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], QList<quint64>{quint64(own)});
    // Over the bare root the list is empty, so the click is delivered.
    EXPECT_TRUE(asked[1].isEmpty());
}

TEST_F(X11GlobalEventSourceTest, RemovedMonitorHearsNothingMore)
{
    X11TestClient client(server.displayName());
    X11GlobalEventSource source(server.displayName(), [](const QList<quint64> &) { return false; });
    std::vector<MMEvent> removedOnes;
    // The token from addMonitor is the handle removeMonitor takes.
    const quint64 removed = source.addMonitor(MMEventMaskForType(MMEventTypeLeftMouseDown),
                                              [&removedOnes](const MMEvent &e) { removedOnes.push_back(e); });
    source.addMonitor(MMEventMaskForType(MMEventTypeLeftMouseDown), record);
    // Removing one monitor leaves the other monitor on the same mask working.
    source.removeMonitor(removed);

    click(client.display(), 5, 5);
    waitForEvents(events, 1);

    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(removedOnes.empty());
}

TEST(X11GlobalEventSource, UnreachableDisplayIsReportedAndHarmless)
{
    X11GlobalEventSource source(":987654");
    EXPECT_FALSE(source.isAvailable());
    const quint64 token = source.addMonitor(MMEventMaskForType(MMEventTypeLeftMouseDown), [](const MMEvent &) {});
    // Even with no display, addMonitor hands out a nonzero token, and removing that token is
    // accepted.
    EXPECT_NE(token, 0u);
    source.removeMonitor(token);
}

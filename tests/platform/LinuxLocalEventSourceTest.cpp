/*
 * Checks how the Linux local event source turns Qt mouse events into monitor events. The fixture
 * shows a real PressCounter widget and keeps every event the monitor callback receives. The click
 * tests drive the window through QTest, then compare the recorded events with the widget's own
 * press count, so both the monitor and normal delivery are covered. The table test calls the
 * static translate directly on hand-built QMouseEvents, and the last test feeds it an event that
 * is not input.
 */
#include "platform/linux/LinuxLocalEventSource.h"
#include "common/RowName.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A widget that counts the presses it gets, to show the filter passes them on.
class PressCounter : public QWidget {
public:
    // Incremented by mousePressEvent. A count of 1 after a monitored click shows the filter let
    // the press through.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

class LinuxLocalEventSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        widget.resize(200, 150);
        widget.show();
        // Waits until the window is exposed, so windowHandle returns a live window and synthetic
        // clicks are delivered; if the wait times out, the test stops here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        window = widget.windowHandle();
    }

    PressCounter widget;
    QWindow *window = nullptr;
    std::vector<MMEvent> events;
    // Appends each reported event in arrival order, so after one click events[0] is the press and
    // events[1] the release.
    MMEventSource::Callback record = [this](const MMEvent &e) { events.push_back(e); };
};

} // namespace

TEST_F(LinuxLocalEventSourceTest, ClickIsSeenOnceAndStillReachesTheWidget)
{
    LinuxLocalEventSource source;
    source.addMonitor(MMEventMaskForType(MMEventTypeLeftMouseDown) | MMEventMaskForType(MMEventTypeLeftMouseUp),
                      record);

    QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 40));

    // Exactly two events, both inside the mask: one click produces no other monitored event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, MMEventTypeLeftMouseDown);
    EXPECT_EQ(events[1].type, MMEventTypeLeftMouseUp);
    EXPECT_EQ(events[0].window, window);
    EXPECT_EQ(events[0].locationInWindow, QPointF(30, 40));
    // The screen location is the window point mapped to global coordinates, so its value depends
    // on where the window was placed.
    EXPECT_EQ(events[0].screenLocation, QPointF(window->mapToGlobal(QPoint(30, 40))));
    EXPECT_EQ(events[0].modifierFlags, Qt::ShiftModifier);
    EXPECT_EQ(events[0].clickCount, 1);
    EXPECT_EQ(widget.presses, 1);
}

TEST_F(LinuxLocalEventSourceTest, FilterIsInstalledOnlyWhileAMonitorIs)
{
    LinuxLocalEventSource source;
    // The token returned by addMonitor is what removeMonitor takes to remove that monitor.
    const quint64 token = source.addMonitor(MMEventMaskForType(MMEventTypeRightMouseDown), record);
    source.removeMonitor(token);
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(5, 5));
    // With the only monitor removed, the click that follows records nothing.
    EXPECT_TRUE(events.empty());
}

struct TranslateCase {
    QEvent::Type qtType;
    Qt::MouseButton button;
    Qt::MouseButtons held;
    int type;
    int buttonNumber;
    int clickCount;
};

class LinuxLocalEventSourceTranslate : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(LinuxLocalEventSourceTranslate, MouseEventsMapToMonitorTypes)
{
    const TranslateCase c = GetParam();
    const QPointF local(3, 4);
    const QPointF global(103, 204);
    // The same point serves as the local and window position. Only the global point is checked
    // against the result.
    QMouseEvent event(c.qtType, local, local, global, c.button, c.held, Qt::NoModifier);
    // translate gets no window, and the checks cover only fields taken from the event itself.
    const MMEvent e = LinuxLocalEventSource::translate(nullptr, &event);
    EXPECT_EQ(e.type, c.type);
    EXPECT_EQ(e.buttonNumber, c.buttonNumber);
    EXPECT_EQ(e.clickCount, c.clickCount);
    EXPECT_EQ(e.screenLocation, global);
}

// The rows show the mapping. A double-click press becomes a left down with clickCount 2. Buttons
// are numbered left 0, right 1, middle 2, back 3 and forward 4. Moves carry clickCount 0, and a
// move with left and right both held reports a left drag.
INSTANTIATE_TEST_SUITE_P(
    Table, LinuxLocalEventSourceTranslate,
    ::testing::Values(
        TranslateCase{QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, MMEventTypeLeftMouseDown, 0, 1},
        TranslateCase{QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, MMEventTypeLeftMouseDown, 0, 2},
        TranslateCase{QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, MMEventTypeRightMouseUp, 1, 1},
        TranslateCase{QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, MMEventTypeOtherMouseDown, 2, 1},
        TranslateCase{QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, MMEventTypeOtherMouseUp, 2, 1},
        TranslateCase{QEvent::MouseButtonPress, Qt::BackButton, Qt::BackButton, MMEventTypeOtherMouseDown, 3, 1},
        TranslateCase{QEvent::MouseButtonPress, Qt::ForwardButton, Qt::ForwardButton, MMEventTypeOtherMouseDown, 4, 1},
        TranslateCase{QEvent::MouseMove, Qt::NoButton, Qt::NoButton, MMEventTypeMouseMoved, 0, 0},
        TranslateCase{QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, MMEventTypeLeftMouseDragged, 0,
                      0},
        TranslateCase{QEvent::MouseMove, Qt::NoButton, Qt::RightButton, MMEventTypeRightMouseDragged, 0, 0},
        TranslateCase{QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, MMEventTypeOtherMouseDragged, 0, 0}),
    [](const auto &row) {
        // Builds each row's name from its index and expected type, button number and click count.
        return rowName(row.index, QStringLiteral("type %1 button %2 clicks %3")
                                      .arg(row.param.type)
                                      .arg(row.param.buttonNumber)
                                      .arg(row.param.clickCount));
    });

TEST(LinuxLocalEventSource, EventsThatAreNotInputStandForNothing)
{
    QEvent event(QEvent::Paint);
    // A Paint event is not input, and translate gives it type 0.
    EXPECT_EQ(LinuxLocalEventSource::translate(nullptr, &event).type, 0);
}

/*
 * Checks how the base UI classes follow kUpdateTitleNotification: a controller subscribes once its
 * view is loaded, a view only when built with the plain constructor, and a destroyed view
 * unsubscribes. Counting subclasses record each configTitle call a post causes. The last test
 * shows QXBackGroundView swallowing clicks.
 */
#include "mmkit/NotificationCenter.h"
#include "ui/QXBackGroundView.h"
#include "ui/QXBaseView.h"
#include "ui/QXBaseViewController.h"
#include "ui/QXUiNotifications.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts configTitle calls so a test can see how many posts reached it.
struct CountingPage : QXBaseViewController {
    int titles = 0;
    void configTitle() override { ++titles; }
};

struct CountingView : QXBaseView {
    using QXBaseView::QXBaseView;
    int titles = 0;
    void configTitle() override { ++titles; }
};

// Counts presses that reach the window, to show none pass through the background view.
struct ParentClicks : QWidget {
    int presses = 0;
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

TEST(QXBaseViewController, LoadedPagesRetitleOncePerLanguageChange)
{
    CountingPage loaded;
    CountingPage neverShown;
    // Reading view() loads it; for this controller the view is the controller itself.
    EXPECT_EQ(loaded.view(), &loaded);
    EXPECT_TRUE(loaded.isViewLoaded());
    loaded.view(); // a second read does not register again
    EXPECT_FALSE(neverShown.isViewLoaded());

    // Posting calls observers at once, so the counts can be read on the next line.
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(loaded.titles, 1);
    EXPECT_EQ(neverShown.titles, 0);
}

TEST(QXBaseView, OnlyThePlainConstructorRetitles)
{
    CountingView plain;
    CountingView framed(QRect(1, 2, 30, 40));
    EXPECT_EQ(framed.geometry(), QRect(1, 2, 30, 40));
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    // Two posts call the plain view twice and the framed view never.
    EXPECT_EQ(plain.titles, 2);
    EXPECT_EQ(framed.titles, 0);
}

TEST(QXBaseView, ADestroyedViewIsNoLongerCalled)
{
    const int before = NotificationCenter::defaultCenter().observerCount(kUpdateTitleNotification);
    {
        CountingView gone;
        EXPECT_EQ(NotificationCenter::defaultCenter().observerCount(kUpdateTitleNotification), before + 1);
    }
    EXPECT_EQ(NotificationCenter::defaultCenter().observerCount(kUpdateTitleNotification), before);
    // Posting after the view is gone checks that nothing still calls it.
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
}

TEST(QXBackGroundView, SwallowsClicksMeantForWhatLiesUnderneath)
{
    ParentClicks window;
    window.resize(200, 200);
    auto *under = new QPushButton(&window);
    under->setGeometry(0, 0, 200, 200);
    // Created after the button, the background view lies on top of it across the whole window.
    auto *background = new QXBackGroundView(&window);
    background->setGeometry(0, 0, 200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(under, &QPushButton::clicked);
    // A click at the centre lands on the background view; neither the button nor the window sees
    // it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(window.presses, 0);
}

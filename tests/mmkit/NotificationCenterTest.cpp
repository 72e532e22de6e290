/*
 * These tests pin down NotificationCenter's delivery rules: observers are registered under an
 * owner address and a notification name, and a post reaches only observers of that name. Removing
 * an owner drops every observer it registered, even one removed while a delivery is under way. A
 * post made on another thread waits until the main thread processes events. deliverTo hands a
 * notification to chosen owners, which lets an observer added during a delivery still receive it.
 * Local ints serve only as distinct owner addresses.
 */
#include "mmkit/NotificationCenter.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

TEST(NotificationCenter, DeliversToObserversOfTheNameOnly)
{
    NotificationCenter center;
    int owner = 0;
    QStringList seen;
    center.addObserver(&owner, "kA", [&](const Notification &n) { seen << n.name + n.userInfo.value("v").toString(); });
    center.addObserver(&owner, "kB", [&](const Notification &n) { seen << n.name; });
    // The second argument is the object, left empty here; the third is userInfo, which the kA
    // observer reads back under "v" to make "kA1".
    center.post("kA", {}, {{"v", "1"}});
    EXPECT_EQ(seen, QStringList{"kA1"});
}

TEST(NotificationCenter, RemovingAnOwnerDropsAllItsObservers)
{
    NotificationCenter center;
    int a = 0, b = 0;
    int hits = 0;
    center.addObserver(&a, "kA", [&](const Notification &) { ++hits; });
    center.addObserver(&a, "kB", [&](const Notification &) { ++hits; });
    center.addObserver(&b, "kA", [&](const Notification &) { hits += 10; });
    center.removeObserver(&a);
    center.post("kA");
    center.post("kB");
    // Only b's observer is left, and it hears kA once, so 10; kB has no observer after a is
    // removed.
    EXPECT_EQ(hits, 10);
}

TEST(NotificationCenter, AnObserverRemovedDuringDeliveryIsNotCalled)
{
    NotificationCenter center;
    int a = 0, b = 0;
    int bHits = 0;
    // a's observer is registered first, and the zero below holds only if b, removed by that block
    // during the same post, is checked after that removal.
    center.addObserver(&a, "kA", [&](const Notification &) { center.removeObserver(&b); });
    center.addObserver(&b, "kA", [&](const Notification &) { ++bHits; });
    center.post("kA");
    EXPECT_EQ(bHits, 0);
}

TEST(NotificationCenter, PostFromAnotherThreadIsDeliveredOnTheMainThread)
{
    NotificationCenter center;
    int owner = 0;
    QThread *deliveredOn = nullptr;
    center.addObserver(&owner, "kA", [&](const Notification &) { deliveredOn = QThread::currentThread(); });
    QThread *worker = QThread::create([&] { center.post("kA"); });
    worker->start();
    worker->wait();
    // wait() joins the worker before it is deleted, so the post has certainly been made by the
    // next check.
    delete worker;
    // The post was queued, not run on the worker, so nothing has been delivered yet.
    EXPECT_EQ(deliveredOn, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
}

// An observer added while its notification is delivered misses that delivery;
// deliverTo hands it the note, and no other observer hears it twice.
TEST(NotificationCenter, DeliverToReachesOnlyTheNamedOwners)
{
    NotificationCenter center;
    int waker = 0, late = 0, other = 0;
    QStringList seen;
    center.addObserver(&other, "kA", [&](const Notification &n) { seen << "other:" + n.object.toString(); });
    center.addObserver(&waker, "kA", [&](const Notification &n) {
        center.addObserver(&late, "kA", [&](const Notification &m) { seen << "late:" + m.object.toString(); });
        center.addObserver(&late, "kB", [&](const Notification &) { seen << "late:kB"; });
        center.deliverTo({&late}, n);
    });
    // Trace: other logs "other:1"; waker adds late for kA and kB, then deliverTo gives late this
    // kA note, "late:1"; late's kB observer is not called and other is not called twice.
    center.post("kA", QStringLiteral("1"));
    EXPECT_EQ(seen, (QStringList{"other:1", "late:1"}));

    center.removeObserver(&waker);
    seen.clear();
    center.post("kA", QStringLiteral("2"));
    // With waker gone, late's kA observer, added during the first post, now hears the ordinary
    // post once.
    EXPECT_EQ(seen, (QStringList{"other:2", "late:2"}));
}

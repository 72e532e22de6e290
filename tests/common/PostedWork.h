#pragma once

// Waiting for the work a change set in motion on the main thread, however
// long a busy machine takes to do it, rather than for a fixed time.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QTest>

#include <functional>

// Delivers the main thread's posted work (layout requests, queued calls,
// deferred deletes, window updates, due timers) and whatever that posts in
// turn, until two rounds in a row deliver no event at all. True once it is
// so; false if the loop never came to rest within timeoutMs (something posts
// without end). Work of other threads (a network reply still on its way) is
// not waited for: wait for its effect with QTest::qWaitFor. beforeRound, when
// given, runs before each round (a round trip to a server whose events the
// round should see).
inline bool runPostedWork(int timeoutMs = 10000, const std::function<void()> &beforeRound = {})
{
    struct Counter : QObject {
        int delivered = 0;
        bool eventFilter(QObject *, QEvent *) override
        {
            ++delivered;
            return false;
        }
    } counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    const QDeadlineTimer deadline(timeoutMs);
    int quietRounds = 0;
    while (quietRounds < 2 && !deadline.hasExpired()) {
        counter.delivered = 0;
        if (beforeRound)
            beforeRound();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        quietRounds = counter.delivered == 0 ? quietRounds + 1 : 0;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    return quietRounds >= 2;
}

// For a check that something did NOT happen, when no event would tell that it
// cannot happen any more: runs the posted work, then lets the event loop turn
// for ms more, so that what other threads would bring (a request reaching a
// peer, a reply arriving) has had its chance. Never for a check that
// something did happen: wait for that with QTest::qWaitFor.
inline void watchThatNothingHappens(int ms = 100)
{
    runPostedWork();
    QTest::qWait(ms);
}

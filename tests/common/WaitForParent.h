#pragma once

#include <QTest>

#include <poll.h>

// In a child process that a test started with QProcess: runs the event loop
// until the parent writes to the child's standard input or closes it, the
// parent's word that it has seen what it needed of the child. False when no
// word came within timeoutMs.
inline bool waitForParent(int timeoutMs = 60000)
{
    return QTest::qWaitFor(
        [] {
            pollfd input{0, POLLIN, 0};
            return ::poll(&input, 1, 0) > 0;
        },
        timeoutMs);
}

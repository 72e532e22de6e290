#pragma once

#include "common/PostedWork.h"

#include "cloud/QXHttpRequestManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

// Runs the event loop until every request the manager sent has been answered
// and handled (a reply is deleted once its answer is handled), then what the
// handling posted. False when a reply was still open after timeoutMs.
inline bool waitUntilRepliesHandled(QXHttpRequestManager &manager = QXHttpRequestManager::sharedInstance(),
                                    int timeoutMs = 10000)
{
    const bool handled = QTest::qWaitFor(
        [&manager] { return manager.urlSessionManager().findChildren<QNetworkReply *>().isEmpty(); }, timeoutMs);
    return runPostedWork() && handled;
}

/*
 * Answers every probe with `answer` and logs each one as host, port and timeout, e.g.
 * "localhost:80/1000".
 */
#pragma once

#include "platform/Reachability.h"

#include <QStringList>

class FakeReachability : public Reachability {
public:
    bool answer = true;
    QStringList probes; // "host:port/timeout"

    bool probe(const QString &host, quint16 port, int timeoutMs) override
    {
        probes << QStringLiteral("%1:%2/%3").arg(host).arg(port).arg(timeoutMs);
        return answer;
    }
};

#pragma once

#include <QString>

// Bounded network probe: connect to host:port and give up after timeoutMs.
// Blocks the caller, but keeps the caller's event loop running meanwhile so
// queued work and timers still run (as a run-loop spin would).
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool probe(const QString &host, quint16 port, int timeoutMs) = 0;
};

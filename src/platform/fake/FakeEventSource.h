#pragma once

#include "mmkit/MMEventMonitor.h"

#include <QStringList>

// An event source that tests drive: it records what was installed and
// removed ("add <mask>", "remove <token>") and delivers the events it is given.
class FakeEventSource : public MMEventSourceBase {
public:
    QStringList calls;

    quint64 addMonitor(quint64 mask, Callback callback) override
    {
        calls << QStringLiteral("add %1").arg(mask);
        return MMEventSourceBase::addMonitor(mask, std::move(callback));
    }
    void removeMonitor(quint64 token) override
    {
        calls << QStringLiteral("remove %1").arg(token);
        MMEventSourceBase::removeMonitor(token);
    }
    void deliver(const MMEvent &event) { dispatch(event); }
};

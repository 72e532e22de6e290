/*
 * Implements keyed debounce and throttle with a process-wide table of pending bursts. invoke
 * either hands a call to the key's existing record or creates and stores a new one, with a
 * callback that removes it and runs the completion. setInvocation counts calls and reschedules the
 * delayed step on Scheduler::main, and excuteInvocation runs the latest block and ends the burst.
 * Only the table holds records between calls, so timers capture weak pointers, and a record
 * removed from the table never fires.
 */
#include "mmkit/MKRDelayInvocation.h"

#include <QHash>

#include <cmath>

namespace {

using Table = QHash<QString, std::shared_ptr<MKRDelayInvocation>>;

Table &pendingTable()
{
    static Table table;
    return table;
}

void invoke(const QString &key, std::function<void()> block, std::function<void()> completion, float interval,
            bool throttle)
{
    Table &table = pendingTable();
    if (const auto it = table.constFind(key); it != table.constEnd()) {
        // Keep the record alive while the call registers (the block may run now).
        const std::shared_ptr<MKRDelayInvocation> record = it.value();
        record->setInvocation(std::move(block));
        return;
    }
    auto record = std::make_shared<MKRDelayInvocation>();
    record->timerInterval = interval;
    record->setInvocation(std::move(block), throttle);
    record->invocationKey = key;
    table.insert(key, record);
    std::weak_ptr<MKRDelayInvocation> weak = record;
    record->excutedCallback = [key, weak, completion = std::move(completion)] {
        Table &t = pendingTable();
        const auto it = t.constFind(key);
        // Erases the entry only if it is still this burst's record. excuteInvocation usually
        // removed it already, and a newer burst under the same key must stay.
        if (it != t.constEnd() && it.value() == weak.lock())
            t.erase(it);
        if (completion)
            completion();
    };
}

} // namespace

void MKRThrottleInvoke(const QString &key, std::function<void()> block, std::function<void()> completion,
                       float interval)
{
    invoke(key, std::move(block), std::move(completion), interval, true);
}

void MKRDebounceInvoke(const QString &key, std::function<void()> block, std::function<void()> completion,
                       float interval)
{
    invoke(key, std::move(block), std::move(completion), interval, false);
}

void MKRDelayInvocation::setInvocation(Block block, bool excuteAtOnce)
{
    invocation = std::move(block);
    // Debounce counts its first call twice, so even a single call reaches 2 and runs at the
    // delayed step. Throttle runs its first call now and counts it once, so it runs again later
    // only if a second call comes.
    if (setInvockeCount == 0) {
        if (excuteAtOnce) {
            if (invocation)
                invocation();
        } else {
            ++setInvockeCount;
        }
    }
    ++setInvockeCount;
    if (m_scheduler)
        m_scheduler->cancel(m_timer);
    if (timerInterval <= 0)
        timerInterval = 1.0f;
    m_scheduler = &Scheduler::main();
    std::weak_ptr<MKRDelayInvocation> weak = weak_from_this();
    // Seconds become milliseconds; for example, 0.25 s becomes 250 ms.
    m_timer = m_scheduler->after(qint64(std::llround(double(timerInterval) * 1000.0)), [weak] {
        if (const auto self = weak.lock())
            self->excuteInvocation();
    });
}

void MKRDelayInvocation::excuteInvocation()
{
    // Removing the table entry may drop the last other owner, so this keeps the record alive to
    // the end.
    const std::shared_ptr<MKRDelayInvocation> keepAlive = shared_from_this();
    m_scheduler = nullptr;
    if (!invocation)
        return;
    Block latest = std::move(invocation);
    invocation = nullptr;
    // End the burst first: a call made by the latest block starts a new one.
    Table &table = pendingTable();
    if (const auto it = table.constFind(invocationKey); it != table.constEnd() && it.value() == keepAlive)
        table.erase(it);
    if (setInvockeCount >= 2 && latest)
        latest();
    if (excutedCallback)
        excutedCallback();
}

int MKRDelayInvocation::pendingCount()
{
    return int(pendingTable().size());
}

bool MKRDelayInvocation::isPending(const QString &key)
{
    return pendingTable().contains(key);
}

void MKRDelayInvocation::resetForTesting()
{
    // Each timer is cancelled, so no delayed step fires after the table is emptied.
    for (const auto &record : std::as_const(pendingTable()))
        if (record->m_scheduler)
            record->m_scheduler->cancel(record->m_timer);
    pendingTable().clear();
}

/*
 * Keeps a flat list of observer entries, each with an increasing id, an owner pointer, a name and
 * a handler. A post matches entries by exact name and calls their handlers in the order they were
 * added. A post from a thread other than the main one copies the note and queues its delivery on
 * the main thread. The queued call captures this, so the center must still exist when the event
 * loop runs it.
 */
#include "mmkit/NotificationCenter.h"

#include "mmkit/MainThread.h"

#include <algorithm>

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void *owner, const QString &name, Handler handler)
{
    // Ids only grow, so a snapshot id taken in deliver never matches an entry added later. Adding
    // the same owner and name twice keeps both entries, and both handlers run.
    m_entries.push_back({m_nextId++, owner, name, std::move(handler)});
}

void NotificationCenter::removeObserver(const void *owner)
{
    // Drops the owner's entries under every name; entries of other owners keep their order.
    std::erase_if(m_entries, [owner](const Entry &e) { return e.owner == owner; });
}

void NotificationCenter::removeObserver(const void *owner, const QString &name)
{
    std::erase_if(m_entries, [&](const Entry &e) { return e.owner == owner && e.name == name; });
}

int NotificationCenter::observerCount(const QString &name) const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [&](const Entry &e) { return e.name == name; }));
}

void NotificationCenter::post(const QString &name, const QVariant &object, const QVariantMap &userInfo)
{
    Notification note{name, object, userInfo};
    if (!MainThread::isCurrent()) {
        // The note is captured by value because the caller's arguments may be gone by the time the
        // queued call runs on the main thread.
        MainThread::post([this, note] { deliver(note); });
        return;
    }
    deliver(note);
}

void NotificationCenter::deliverTo(const std::vector<const void *> &owners, const Notification &note)
{
    deliver(note, [&owners](const void *owner) { return std::find(owners.begin(), owners.end(), owner) != owners.end(); });
}

void NotificationCenter::deliver(const Notification &note)
{
    deliver(note, [](const void *) { return true; });
}

void NotificationCenter::deliver(const Notification &note, const std::function<bool(const void *)> &accepts)
{
    // Handlers may add or remove observers while we deliver; walk a snapshot of
    // the ids and skip any entry that is gone by the time its turn comes.
    std::vector<quint64> ids;
    for (const Entry &e : m_entries) {
        // An observer added by a handler during this delivery is not in ids, so it does not
        // receive this note.
        if (e.name == note.name && accepts(e.owner))
            ids.push_back(e.id);
    }
    for (quint64 id : ids) {
        // A linear search for each id, so one delivery costs about the number of matching entries
        // times the size of the list.
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry &e) { return e.id == id; });
        if (it == m_entries.end())
            continue;
        Handler handler = it->handler; // copy: the entry may be erased by the handler
        handler(note);
    }
}

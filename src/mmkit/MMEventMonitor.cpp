/*
 * Keeps the monitor lists of event sources and connects MMEventMonitor objects to them.
 * MMEventSourceBase hands out increasing tokens, stores each callback with its mask, and on
 * dispatch calls the callbacks whose mask selects the event's type. MMEventMonitor::start reads
 * the two process-wide sources and installs a callback in each one its type asks for. It records
 * the token and the source so that stop can remove them, and installs nothing into a source that
 * has not been set.
 */
#include "mmkit/MMEventMonitor.h"

#include <algorithm>

namespace {
// Read only by start; replacing them leaves already installed monitors in the source they were
// installed in.
MMEventSource *g_localSource = nullptr;
MMEventSource *g_globalSource = nullptr;
} // namespace

quint64 MMEventSourceBase::addMonitor(quint64 mask, Callback callback)
{
    // Tokens start at 1 and only increase, so 0 stays free to mean "not installed".
    const quint64 token = m_nextToken++;
    m_monitors.push_back({token, mask, std::move(callback)});
    monitorsChanged();
    return token;
}

void MMEventSourceBase::removeMonitor(quint64 token)
{
    // Tokens are unique, so at most one entry matches; monitorsChanged runs only when an entry was
    // actually removed.
    const auto it = std::find_if(m_monitors.begin(), m_monitors.end(), [token](const Entry &e) { return e.token == token; });
    if (it == m_monitors.end())
        return;
    m_monitors.erase(it);
    monitorsChanged();
}

quint64 MMEventSourceBase::combinedMask() const
{
    quint64 mask = 0;
    for (const Entry &e : m_monitors)
        mask |= e.mask;
    return mask;
}

void MMEventSourceBase::dispatch(const MMEvent &event)
{
    const quint64 bit = MMEventMaskForType(event.type);
    // Types outside 0..63 have no mask bit and reach no monitor.
    if (bit == 0)
        return;
    // Callbacks may add or remove monitors; walk a snapshot of the tokens.
    std::vector<quint64> tokens;
    for (const Entry &e : m_monitors) {
        if (e.mask & bit)
            tokens.push_back(e.token);
    }
    // A monitor added by a callback during this dispatch is not in the snapshot, so it first sees
    // the next event.
    for (quint64 token : tokens) {
        const auto it =
            std::find_if(m_monitors.begin(), m_monitors.end(), [token](const Entry &e) { return e.token == token; });
        if (it == m_monitors.end())
            continue;
        const Callback callback = it->callback; // the entry may go away while it runs
        callback(event);
    }
}

MMEventMonitor::MMEventMonitor(quint64 type, quint64 mask, Handler handler)
    : m_mask(mask), m_handler(std::move(handler)), m_type(type)
{
}

std::shared_ptr<MMEventMonitor> MMEventMonitor::monitorWithType(quint64 type, quint64 mask, Handler handler)
{
    // new is used because make_shared cannot reach the private constructor. Ownership by a
    // shared_ptr is what gives start a usable weak_from_this.
    return std::shared_ptr<MMEventMonitor>(new MMEventMonitor(type, mask, std::move(handler)));
}

std::shared_ptr<MMEventMonitor> MMEventMonitor::localMonitorWithEvent(quint64 mask, Handler handler)
{
    return monitorWithType(Local, mask, std::move(handler));
}

std::shared_ptr<MMEventMonitor> MMEventMonitor::globalMonitorWithEvent(quint64 mask, Handler handler)
{
    return monitorWithType(Global, mask, std::move(handler));
}

std::shared_ptr<MMEventMonitor> MMEventMonitor::bothMonitorWithEvent(quint64 mask, Handler handler)
{
    return monitorWithType(Both, mask, std::move(handler));
}

void MMEventMonitor::setLocalSource(MMEventSource *source)
{
    g_localSource = source;
}

void MMEventMonitor::setGlobalSource(MMEventSource *source)
{
    g_globalSource = source;
}

void MMEventMonitor::start()
{
    // Stopping first means a second start replaces the installed halves instead of adding
    // duplicates.
    stop();
    if (m_type != Global && g_localSource) {
        std::weak_ptr<MMEventMonitor> weakSelf = weak_from_this();
        m_localSource = g_localSource;
        m_localMonitor = m_localSource->addMonitor(m_mask, [weakSelf](const MMEvent &event) {
            // The event goes on to the application whatever happens here.
            if (auto self = weakSelf.lock(); self && self->m_handler)
                self->m_handler(event);
        });
    }
    if (m_type != Local && g_globalSource) {
        m_globalSource = g_globalSource;
        // The callback owns its own copy of the handler, so it keeps working after the monitor is
        // released and never sees later setHandler calls.
        m_globalMonitor = m_globalSource->addMonitor(m_mask, [handler = m_handler](const MMEvent &event) {
            if (handler)
                handler(event);
        });
    }
}

void MMEventMonitor::stop()
{
    // A token of 0 means this half was never installed, so its stored source, which may be null,
    // is not touched.
    if (m_localMonitor != 0) {
        m_localSource->removeMonitor(m_localMonitor);
        m_localMonitor = 0;
    }
    if (m_globalMonitor != 0) {
        m_globalSource->removeMonitor(m_globalMonitor);
        m_globalMonitor = 0;
    }
}

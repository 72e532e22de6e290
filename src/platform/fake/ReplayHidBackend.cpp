/*
 * Plays a transcript through the scheduler and answers the reports written to it. advance moves
 * the cursor over timed lines and stops at each output line. write moves the cursor past that line
 * when the report matches, or replays the answer of a passed one. play applies a line to the
 * present, open and feature tables and calls the watch or report handlers. Tasks from later are
 * tracked, so the destructor can cancel every pending timer.
 */
#include "platform/fake/ReplayHidBackend.h"

using Kind = HidTranscriptLine::Kind;

ReplayHidBackend::ReplayHidBackend(HidTranscript transcript, Scheduler &scheduler)
    : m_scheduler(scheduler), m_lines(transcript.lines())
{
}

// The advance timer and every answer timer capture this, so all are cancelled before the object
// goes away.
ReplayHidBackend::~ReplayHidBackend()
{
    m_scheduler.cancel(m_advanceTimer);
    for (Scheduler::TimerId id : std::as_const(m_answerTimers))
        m_scheduler.cancel(id);
}

std::unique_ptr<ReplayHidBackend> ReplayHidBackend::fromFile(const QString &path, Scheduler &scheduler, QString *error)
{
    HidTranscript transcript;
    if (!transcript.load(path)) {
        if (error)
            *error = transcript.error();
        return nullptr;
    }
    return std::make_unique<ReplayHidBackend>(std::move(transcript), scheduler);
}

void ReplayHidBackend::callCopy(InterfaceHandler handler, const HidInterfaceInfo &info)
{
    // Called on a copy: the handler may stop or restart the watch, which
    // replaces the stored function while it runs.
    if (handler)
        handler(info);
}

// A path is the prefix from pathForInterface with an empty name, followed by the interface name;
// e.g. "replay:kbd" gives "kbd", and a path without the prefix gives an empty name.
QString ReplayHidBackend::nameForPath(const QString &path) const
{
    const QString prefix = pathForInterface({});
    return path.startsWith(prefix) ? path.mid(prefix.size()) : QString();
}

// A watch given no ids wants nothing.
bool ReplayHidBackend::wanted(const HidInterfaceInfo &info) const
{
    for (const HidDeviceIds &id : m_ids) {
        if (id.vendorId == info.vendorId && id.productId == info.productId)
            return true;
    }
    return false;
}

bool ReplayHidBackend::startWatching(const QList<HidDeviceIds> &ids, InterfaceHandler arrived, InterfaceHandler removed)
{
    m_ids = ids;
    m_arrived = std::move(arrived);
    m_removed = std::move(removed);
    m_watching = true;
    if (!m_started) {
        // The script's clock starts with the first watch.
        m_started = true;
        m_lastMoment = m_scheduler.nowMs();
        scheduleAdvance(0);
        return true;
    }
    // A new watch hears about the interfaces already there, as a fresh
    // manager would, but never inside this call.
    const QList<HidInterfaceInfo> present = m_present.values();
    for (const HidInterfaceInfo &info : present) {
        if (!wanted(info))
            continue;
        later(0, [this, info] {
            // Checked again when the task runs: the watch may have stopped, or the interface left,
            // after it was queued.
            if (m_watching && m_present.contains(nameForPath(info.path)))
                callCopy(m_arrived, info);
        });
    }
    return true;
}

void ReplayHidBackend::stopWatching()
{
    m_watching = false;
    m_arrived = nullptr;
    m_removed = nullptr;
}

QList<HidInterfaceInfo> ReplayHidBackend::enumerate(quint16 vendorId, quint16 productId)
{
    QList<HidInterfaceInfo> found;
    for (const QString &name : m_present.keys()) {
        const HidInterfaceInfo &info = m_present[name];
        if (info.vendorId == vendorId && info.productId == productId)
            found << info;
    }
    // Sorting by path keeps the result independent of the hash order.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.path < b.path; });
    return found;
}

// Opening an interface that is already open keeps the first handler and still succeeds. An
// interface that is not present cannot be opened.
bool ReplayHidBackend::open(const QString &path, ReportHandler onReport)
{
    const QString name = nameForPath(path);
    if (!m_present.contains(name))
        return false;
    if (!m_open.contains(name))
        m_open.insert(name, std::move(onReport));
    return true;
}

void ReplayHidBackend::close(const QString &path)
{
    m_open.remove(nameForPath(path));
}

bool ReplayHidBackend::isOpen(const QString &path) const
{
    return m_open.contains(nameForPath(path));
}

// A report matches when it starts with the line's bytes and every byte after them is zero; e.g.
// line bytes 01 02 match 01 02 00 00 but not 01 02 00 05, nor the shorter 01.
bool ReplayHidBackend::matches(const HidTranscriptLine &line, const QString &name, const QByteArray &report) const
{
    if (line.kind != Kind::Output || line.interfaceName != name || report.size() < line.bytes.size())
        return false;
    if (!report.startsWith(line.bytes))
        return false;
    for (qsizetype i = line.bytes.size(); i < report.size(); ++i) {
        if (report[i] != 0)
            return false;
    }
    return true;
}

// Returns the report length when the interface is open and the report is not empty, else -1. Every
// accepted write is recorded as answered or not.
int ReplayHidBackend::write(const QString &path, const QByteArray &report)
{
    const QString name = nameForPath(path);
    if (!m_open.contains(name) || report.isEmpty())
        return -1;

    Write w{m_scheduler.nowMs(), name, report, false};
    // The cursor rests on a '>' line only once every line before it has
    // played, so that line is the one expected next, also when the write
    // comes from inside the handler of the line just played (an answer to an
    // input report) and advance() has not reached the '>' line yet.
    if (m_cursor < m_lines.size() && matches(m_lines[m_cursor], name, report)) {
        w.answered = true;
        // The answer lines after this '>' line count their offsets from the moment of the write.
        m_lastMoment = m_scheduler.nowMs();
        ++m_cursor;
        scheduleAdvance(0);
    } else {
        // A passed '>' line answers again; the latest one wins.
        for (int i = qMin(m_cursor, int(m_lines.size())) - 1; i >= 0; --i) {
            if (matches(m_lines[i], name, report)) {
                w.answered = true;
                answer(i);
                break;
            }
        }
    }
    if (!w.answered)
        ++m_unanswered;
    if (m_trace) {
        // The zero padding up to the report length is left out of the trace.
        qsizetype used = report.size();
        while (used > 1 && report[used - 1] == 0)
            --used;
        m_trace(QStringLiteral("> %1 %2 (%3 bytes)%4")
                    .arg(name, QString::fromLatin1(report.left(used).toHex()))
                    .arg(report.size())
                    .arg(w.answered ? QString() : QStringLiteral(", unanswered")));
    }
    m_writes.push_back(std::move(w));
    // Only the newest kMaxRecordedWrites writes are kept, while m_unanswered keeps counting all of
    // them.
    if (int(m_writes.size()) > kMaxRecordedWrites)
        m_writes.pop_front();
    return int(report.size());
}

// Schedules the input and feature lines after a passed '>' line, each its offset after the one
// before, up to the first line of another kind; e.g. offsets 5 and 10 play 5 and 15 ms from now.
// They go straight to play() and leave the cursor where it is.
void ReplayHidBackend::answer(int outputLine)
{
    qint64 delay = 0;
    for (int i = outputLine + 1; i < m_lines.size(); ++i) {
        const HidTranscriptLine &line = m_lines[i];
        if (line.kind != Kind::Input && line.kind != Kind::Feature)
            break;
        delay += line.offsetMs;
        later(delay, [this, line] { play(line); });
    }
}

// Answers from the bytes of the latest 'f' line for that interface, and only when their first byte
// equals reportId. The copy is cut to maxLength, e.g. 8 stored bytes with maxLength 4 return 4.
int ReplayHidBackend::getFeatureReport(const QString &path, quint8 reportId, int maxLength, QByteArray &out)
{
    const QString name = nameForPath(path);
    if (!m_open.contains(name) || maxLength <= 0)
        return -1;
    auto it = m_feature.constFind(name);
    if (it == m_feature.constEnd() || it->isEmpty() || quint8(it->at(0)) != reportId)
        return -1;
    out = it->left(maxLength);
    return int(out.size());
}

// The id lives in a shared slot because the callback needs it, but the scheduler only returns it
// once the callback is built. The task removes its own id before it runs, so the set holds only
// pending timers.
void ReplayHidBackend::later(qint64 delayMs, std::function<void()> task)
{
    auto slot = std::make_shared<Scheduler::TimerId>(0);
    *slot = m_scheduler.after(delayMs, [this, slot, task = std::move(task)] {
        m_answerTimers.remove(*slot);
        task();
    });
    m_answerTimers.insert(*slot);
}

// At most one advance is pending: a new one replaces the old.
void ReplayHidBackend::scheduleAdvance(qint64 delayMs)
{
    m_scheduler.cancel(m_advanceTimer);
    m_advanceTimer = m_scheduler.after(delayMs, [this] {
        m_advanceTimer = 0;
        advance();
    });
}

void ReplayHidBackend::advance()
{
    while (m_cursor < m_lines.size()) {
        const HidTranscriptLine &line = m_lines[m_cursor];
        if (line.kind == Kind::Output)
            return; // write() moves on from here
        const qint64 due = m_lastMoment + line.offsetMs;
        if (due > m_scheduler.nowMs()) {
            scheduleAdvance(due - m_scheduler.nowMs());
            return;
        }
        m_lastMoment = due;
        ++m_cursor;
        play(line); // may re-enter through callbacks; the cursor has moved on already
    }
}

void ReplayHidBackend::play(const HidTranscriptLine &line)
{
    const QString &name = line.interfaceName;
    switch (line.kind) {
    case Kind::Arrive: {
        // The path is always rebuilt from the name, whatever the line's info holds, so nameForPath
        // maps it back.
        HidInterfaceInfo info = line.info;
        info.path = pathForInterface(name);
        m_present.insert(name, info);
        if (m_trace)
            m_trace(QStringLiteral("+ %1 %2/%3").arg(name).arg(info.vendorId, 4, 16, QLatin1Char('0')).arg(info.productId, 4, 16, QLatin1Char('0')));
        if (m_watching && wanted(info))
            callCopy(m_arrived, info);
        break;
    }
    case Kind::Remove: {
        auto it = m_present.find(name);
        if (it == m_present.end())
            break;
        const HidInterfaceInfo info = *it;
        m_present.erase(it);
        // A removed interface is closed and its feature bytes are dropped, so both open and
        // getFeatureReport fail for it afterwards.
        m_open.remove(name);
        m_feature.remove(name);
        if (m_trace)
            m_trace(QStringLiteral("- %1").arg(name));
        if (m_watching && wanted(info))
            callCopy(m_removed, info);
        break;
    }
    case Kind::Input: {
        auto it = m_open.constFind(name);
        if (it == m_open.constEnd()) {
            // The report is lost, and no handler hears it.
            ++m_droppedInputs;
            break;
        }
        if (m_trace)
            m_trace(QStringLiteral("< %1 %2").arg(name, QString::fromLatin1(line.bytes.toHex())));
        const ReportHandler handler = *it; // the handler may close the interface
        if (handler)
            handler(line.bytes);
        break;
    }
    case Kind::Feature:
        // Only the latest feature bytes for each interface are kept.
        m_feature.insert(name, line.bytes);
        break;
    case Kind::Output:
    case Kind::Wait:
        break;
    }
}

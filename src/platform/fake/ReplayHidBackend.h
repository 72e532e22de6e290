#pragma once

#include "mmkit/Scheduler.h"
#include "platform/HidBackend.h"
#include "platform/HidTranscript.h"

#include <QHash>
#include <QSet>

#include <deque>
#include <memory>

// A scripted receiver: plays a transcript in time (through the scheduler, so
// tests run it in virtual time) and answers the reports written to it.
//
// Lines play in order. '+', '-', '<' and 'f' lines happen their offset after
// the line before them. A '>' line waits until the application writes that
// report (the bytes given, then only zeros) to that interface; the lines after
// it are its answer, up to the next line of another kind ('=' ends an answer
// without doing anything else). Once passed, a '>' line keeps answering: a later write of
// the same report gets the same answer again, so a status poll is answered for
// as long as the session runs.
class ReplayHidBackend : public HidBackend {
public:
    struct Write {
        qint64 atMs = 0;
        QString interfaceName;
        QByteArray bytes;
        bool answered = false; // the script waited for it or a passed '>' line matched it
    };
    // At most this many writes are kept for inspection; older ones are dropped.
    static constexpr int kMaxRecordedWrites = 10000;

    explicit ReplayHidBackend(HidTranscript transcript, Scheduler &scheduler = Scheduler::main());
    ~ReplayHidBackend() override;

    // Loads a transcript file; null with the reason in *error when it is unreadable.
    static std::unique_ptr<ReplayHidBackend> fromFile(const QString &path, Scheduler &scheduler, QString *error);

    static QString pathForInterface(const QString &name) { return QStringLiteral("replay:") + name; }

    bool startWatching(const QList<HidDeviceIds> &ids, InterfaceHandler arrived, InterfaceHandler removed) override;
    void stopWatching() override;
    QList<HidInterfaceInfo> enumerate(quint16 vendorId, quint16 productId) override;
    bool open(const QString &path, ReportHandler onReport) override;
    void close(const QString &path) override;
    bool isOpen(const QString &path) const override;
    int write(const QString &path, const QByteArray &report) override;
    int getFeatureReport(const QString &path, quint8 reportId, int maxLength, QByteArray &out) override;

    // Called with a line of text for every report that passes ("> name hex",
    // "< name hex") and every arrival and removal, for a readable trace.
    void setTrace(std::function<void(const QString &)> trace) { m_trace = std::move(trace); }

    const std::deque<Write> &writes() const { return m_writes; }
    int unansweredWriteCount() const { return m_unanswered; }
    // Input reports that came while their interface was not open (lost, as on a real bus).
    int droppedInputCount() const { return m_droppedInputs; }
    // True once every line of the script has happened.
    bool isFinished() const { return m_cursor >= m_lines.size(); }
    bool isWatching() const { return m_watching; }

private:
    void later(qint64 delayMs, std::function<void()> task);
    void scheduleAdvance(qint64 delayMs);
    void advance();
    void play(const HidTranscriptLine &line);
    void answer(int outputLine);
    bool matches(const HidTranscriptLine &line, const QString &name, const QByteArray &report) const;
    bool wanted(const HidInterfaceInfo &info) const;
    QString nameForPath(const QString &path) const;
    static void callCopy(InterfaceHandler handler, const HidInterfaceInfo &info);

    Scheduler &m_scheduler;
    QList<HidTranscriptLine> m_lines;
    int m_cursor = 0;
    qint64 m_lastMoment = 0;
    bool m_started = false;
    Scheduler::TimerId m_advanceTimer = 0;
    QSet<Scheduler::TimerId> m_answerTimers;

    bool m_watching = false;
    QList<HidDeviceIds> m_ids;
    InterfaceHandler m_arrived;
    InterfaceHandler m_removed;

    QHash<QString, HidInterfaceInfo> m_present; // by interface name
    QHash<QString, ReportHandler> m_open;       // by interface name
    QHash<QString, QByteArray> m_feature;       // by interface name

    std::function<void(const QString &)> m_trace;
    std::deque<Write> m_writes;
    int m_unanswered = 0;
    int m_droppedInputs = 0;
};

/*
 * Provides the two log destinations and the file housekeeping behind the file one. The console
 * writer is one shared instance writing each formatted line to stderr, or to a replaceable test
 * sink held under a mutex. The file writer asks its MMLogFileManager for a new file when none is
 * open or the open one is too big or too old; the manager names files by identifier and time and
 * deletes the oldest beyond the count and size limits.
 */
#include "mmkit/MMLogWriters.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include <cstdio>
#include <mutex>

namespace {

std::mutex g_sinkMutex;
std::function<void(const QString &)> g_sink;

const QString kFileTimeFormat = QStringLiteral("yyyy-MM-dd--HH-mm-ss-zzz");

} // namespace

std::shared_ptr<MMConsoleLogWriter> MMConsoleLogWriter::sharedInstance()
{
    static const std::shared_ptr<MMConsoleLogWriter> writer = std::make_shared<MMConsoleLogWriter>();
    return writer;
}

void MMConsoleLogWriter::setSinkForTesting(std::function<void(const QString &)> sink)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void MMConsoleLogWriter::logMessage(const MMLogMessage &message)
{
    const QString line = format(message);
    {
        std::lock_guard<std::mutex> lock(g_sinkMutex);
        // The sink runs while g_sinkMutex is held, so setSinkForTesting waits for a running sink
        // call to finish.
        if (g_sink) {
            g_sink(line);
            return;
        }
    }
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

MMLogFileManager::MMLogFileManager(const QString &logsDirectory, const QString &identifier)
    : m_directory(logsDirectory), m_identifier(identifier.isEmpty() ? QStringLiteral("quellix") : identifier)
{
}

QStringList MMLogFileManager::sortedLogFilePaths() const
{
    // "<identifier> <time stamp>[ <n>].log": the time stamp, then the number
    // of files made in the same millisecond, order the files by creation.
    struct Entry {
        QString stem;
        int sequence;
        QString path;
    };
    QDir dir(m_directory);
    std::vector<Entry> entries;
    static const QRegularExpression numbered(QStringLiteral("^(.*) (\\d+)$"));
    for (const QString &name : dir.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QString stem = name.chopped(4);
        int sequence = 0;
        const QRegularExpressionMatch match = numbered.match(stem);
        // A trailing number counts as a sequence only after a stem that has a space itself: "id T
        // 2" sorts as stem "id T", sequence 2, while "id 5" keeps its whole name.
        if (match.hasMatch() && match.captured(1).contains(QLatin1Char(' '))) {
            stem = match.captured(1);
            sequence = match.captured(2).toInt();
        }
        entries.push_back({stem, sequence, dir.filePath(name)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        // Descending order puts the newest first, since the time stamp format compares lexically
        // in time order; an unnumbered file sorts after its numbered siblings.
        return a.stem != b.stem ? a.stem > b.stem : a.sequence > b.sequence;
    });
    QStringList paths;
    for (const Entry &entry : entries)
        paths.append(entry.path);
    return paths;
}

QString MMLogFileManager::createNewLogFile()
{
    QDir().mkpath(m_directory);
    const QString stem = m_identifier + QLatin1Char(' ') + QDateTime::currentDateTime().toString(kFileTimeFormat);
    // A file made in the same millisecond as others gets a number above
    // theirs, so it still sorts as the newest after older ones were deleted.
    QDir dir(m_directory);
    int next = -1;
    // Example: if "S.log" and "S 3.log" exist, next becomes 4; if neither exists next stays -1 and
    // the file gets no number.
    if (QFileInfo::exists(dir.filePath(stem + QStringLiteral(".log"))))
        next = 1;
    const QString prefix = stem + QLatin1Char(' ');
    for (const QString &name : dir.entryList({prefix + QStringLiteral("*.log")}, QDir::Files)) {
        bool ok = false;
        const int n = name.mid(prefix.size()).chopped(4).toInt(&ok);
        if (ok)
            next = qMax(next, n + 1);
    }
    const QString path =
        dir.filePath(next < 0 ? stem + QStringLiteral(".log") : prefix + QStringLiteral("%1.log").arg(next));
    QFile file(path);
    // Creating the file before pruning puts it in the listing, and passing it as keep stops it
    // from being deleted.
    file.open(QIODevice::WriteOnly);
    file.close();
    deleteOldLogFiles(path);
    return path;
}

void MMLogFileManager::deleteOldLogFiles(const QString &keep)
{
    const QStringList paths = sortedLogFilePaths();
    quint64 kept = 0;
    quint64 bytes = 0;
    for (const QString &path : paths) {
        const quint64 size = quint64(QFileInfo(path).size());
        const bool isKept = path == keep;
        // Walked newest first; a file goes when keeping it would exceed the count or byte quota,
        // and a zero limit is off. With a maximum of 2, the third newest is the first removed;
        // keep is never removed but still counts.
        if (!isKept && ((maximumNumberOfLogFiles > 0 && kept + 1 > maximumNumberOfLogFiles) ||
                        (logFilesDiskQuota > 0 && bytes + size > logFilesDiskQuota))) {
            QFile::remove(path);
            continue;
        }
        ++kept;
        bytes += size;
    }
}

MMFileLogWriter::MMFileLogWriter(std::shared_ptr<MMLogFileManager> manager) : m_manager(std::move(manager)) {}

MMFileLogWriter::~MMFileLogWriter()
{
    m_file.close();
}

bool MMFileLogWriter::ensureFile()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Rolls when the open file has reached maximumFileSize or was opened rollingFrequencySeconds
    // ago or more.
    if (m_file.isOpen() && (m_file.size() >= maximumFileSize || m_opened.secsTo(now) >= rollingFrequencySeconds))
        m_file.close();
    if (m_file.isOpen())
        return true;
    m_file.setFileName(m_manager->createNewLogFile());
    m_opened = now;
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

void MMFileLogWriter::logMessage(const MMLogMessage &message)
{
    QString line = format(message);
    if (!line.endsWith(QLatin1Char('\n')))
        line += QLatin1Char('\n');
    // When no file can be opened the message is dropped.
    if (!ensureFile())
        return;
    m_file.write(line.toUtf8());
}

void MMFileLogWriter::flush()
{
    if (m_file.isOpen())
        m_file.flush();
}

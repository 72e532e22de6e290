#pragma once

#include "mmkit/MMLog.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The shared console writer: formatted lines to standard error, where the
// desktop session's journal keeps them.
class MMConsoleLogWriter : public MMLogWriter {
  public:
    static std::shared_ptr<MMConsoleLogWriter> sharedInstance();
    void logMessage(const MMLogMessage &message) override;
    // Tests catch the lines here instead of standard error (empty: back to it).
    static void setSinkForTesting(std::function<void(const QString &line)> sink);
};

// Keeps the log files of one folder: files named
// "<identifier> yyyy-MM-dd--HH-mm-ss-SSS.log", at most maximumNumberOfLogFiles
// of them and logFilesDiskQuota bytes in all; the oldest go first, never the
// file being written.
class MMLogFileManager {
  public:
    explicit MMLogFileManager(const QString &logsDirectory, const QString &identifier = {});

    QString logsDirectory() const { return m_directory; }
    quint64 maximumNumberOfLogFiles = 200;
    quint64 logFilesDiskQuota = 20 * 1024 * 1024; // 0x1400000

    // The log files of the folder, newest first.
    QStringList sortedLogFilePaths() const;
    // A new, empty log file; the old ones beyond the limits are deleted.
    QString createNewLogFile();
    // Deletes the oldest files beyond the two limits, keeping `keep`.
    void deleteOldLogFiles(const QString &keep);

  private:
    QString m_directory;
    QString m_identifier;
};

// Writes formatted lines, one per message, to the current file of its file
// manager; starts a new file when the current one reaches maximumFileSize
// bytes or is older than rollingFrequencySeconds.
class MMFileLogWriter : public MMLogWriter {
  public:
    explicit MMFileLogWriter(std::shared_ptr<MMLogFileManager> manager);
    ~MMFileLogWriter() override;

    qint64 maximumFileSize = 1024 * 1024;
    qint64 rollingFrequencySeconds = 24 * 60 * 60;

    std::shared_ptr<MMLogFileManager> logFileManager() const { return m_manager; }
    void logMessage(const MMLogMessage &message) override;
    void flush() override;
    // The file written now (empty before the first message). Logging thread.
    QString currentLogFilePath() const { return m_file.fileName(); }

  private:
    bool ensureFile();
    std::shared_ptr<MMLogFileManager> m_manager;
    QFile m_file;
    QDateTime m_opened;
};

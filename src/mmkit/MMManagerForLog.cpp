/*
 * Builds and caches the logs of the second logging facility. One process-wide State, guarded by a
 * single recursive mutex, holds the shared "Default" log and the root and default folders, which
 * are computed on first use. sharedDDLog and createADDLogWithName both build logs through makeLog.
 * makeLog calls configDDLog to attach the shared console writer and a new file writer, then logs
 * the start message naming the folder. configDDLog calls load itself, so the console formatter is
 * set even when the entry point has not called it yet.
 */
#include "mmkit/MMManagerForLog.h"

#include "mmkit/AppPaths.h"
#include "mmkit/MMLogFormatters.h"
#include "mmkit/MMLogWriters.h"

#include <QCoreApplication>
#include <QDir>

#include <mutex>

namespace {

const QString kDefaultName = QStringLiteral("Default");

// The mutex is recursive because sharedDDLog holds it while makeLog reaches logDirectoryWithName,
// defaultLogDirectory and rootLogDirectory, which lock it again on the same thread.
struct State {
    std::recursive_mutex mutex;
    std::shared_ptr<MMLog> shared;
    QString root;
    QString defaultFolder;
};

State &state()
{
    static State s;
    return s;
}

std::shared_ptr<MMLog> makeLog(const QString &name)
{
    auto log = std::make_shared<MMLog>();
    MMManagerForLog::configDDLog(*log, name);
    const QString folder = MMManagerForLog::logDirectoryWithName(name);
    log->log(true, MMLogMessage::make(MMManagerForLog::startMessage(name, folder), kMMLogLevel, MMLogFlagInfo, __FILE__,
                                      "createADDLogWithName", __LINE__, QString(),
                                      MMLogMessageCopyFile | MMLogMessageCopyFunction, QDateTime::currentDateTime()));
    return log;
}

} // namespace

void MMManagerForLog::load()
{
    static std::once_flag once;
    std::call_once(
        once, [] { MMConsoleLogWriter::sharedInstance()->setLogFormatter(std::make_shared<MMConsoleLogFormatter>()); });
}

QString MMManagerForLog::rootLogDirectory()
{
    State &s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // Computed once; a later change of the cache folder has no effect until resetForTesting clears
    // this.
    if (s.root.isEmpty())
        s.root = AppPaths::cacheDirectory() + QStringLiteral("/MMLogs");
    return s.root;
}

QString MMManagerForLog::defaultLogDirectory()
{
    const QString root = rootLogDirectory();
    State &s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    if (s.defaultFolder.isEmpty())
        s.defaultFolder = root + QLatin1Char('/') + kDefaultName;
    return s.defaultFolder;
}

QString MMManagerForLog::logDirectoryWithName(const QString &name)
{
    if (name.isEmpty())
        return QString();
    // "Default" goes through the cached default folder, which is the root followed by "/Default".
    if (name == kDefaultName)
        return defaultLogDirectory();
    return rootLogDirectory() + QLatin1Char('/') + name;
}

void MMManagerForLog::configDDLog(MMLog &log, const QString &name)
{
    load();
    log.addLogger(MMConsoleLogWriter::sharedInstance());
    // Each call makes its own manager and writer, so two logs of one name keep files in the same
    // folder through separate managers.
    auto manager = std::make_shared<MMLogFileManager>(logDirectoryWithName(name), bundleIdentifier());
    // These two limits equal the manager's member defaults.
    manager->maximumNumberOfLogFiles = 200;
    manager->logFilesDiskQuota = 0x1400000;
    auto writer = std::make_shared<MMFileLogWriter>(manager);
    writer->setLogFormatter(std::make_shared<MMFileLogFormatter>());
    log.addLogger(writer);
}

std::shared_ptr<MMLog> MMManagerForLog::sharedDDLog()
{
    State &s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // Created on the first call while the lock is held, so concurrent first callers all get the
    // same log.
    if (!s.shared)
        s.shared = makeLog(kDefaultName);
    return s.shared;
}

std::shared_ptr<MMLog> MMManagerForLog::createADDLogWithName(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    if (name == kDefaultName)
        return sharedDDLog();
    // Not cached: each call builds new writers and logs a new start message.
    return makeLog(name);
}

QString MMManagerForLog::bundleIdentifier()
{
    const QString name = QCoreApplication::applicationName();
    const QString domain = QCoreApplication::organizationDomain();
    if (name.isEmpty())
        return QStringLiteral("quellix");
    if (domain.isEmpty())
        return name;
    // Example: domain "example.org" and name "Viewer" give "org.example.Viewer"; empty parts from
    // doubled or trailing dots are dropped.
    QStringList parts = domain.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    std::reverse(parts.begin(), parts.end());
    parts.append(name);
    return parts.join(QLatin1Char('.'));
}

QString MMManagerForLog::shortVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("0") : version;
}

QString MMManagerForLog::buildVersion()
{
    // The build is reported with the same string as the short version.
    return shortVersion();
}

QString MMManagerForLog::startMessage(const QString &name, const QString &folder)
{
    if (name == kDefaultName)
        return QStringLiteral("\n=========>\n🚀 %1(%2)[%3] 启动 MMLog(Defalut)...\n\n日志文件夹:\n%4\n<=========")
            .arg(bundleIdentifier(), shortVersion(), buildVersion(), folder);
    return QStringLiteral("\n=========>\n🚀 %1(%2)[%3] 启动 MMLog(%4)...\n\n日志文件夹:\n%5\n<=========")
        .arg(bundleIdentifier(), shortVersion(), buildVersion(), name, folder);
}

void MMManagerForLog::resetForTesting()
{
    // The shared log is moved out under the lock and flushed only after the lock is released, so
    // the flush never runs while the state mutex is held.
    std::shared_ptr<MMLog> old;
    {
        State &s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mutex);
        old = std::move(s.shared);
        s.root.clear();
        s.defaultFolder.clear();
    }
    if (old)
        old->flushLog();
}

#include "foundation/QXToolManager.h"

#include "foundation/QXUncaughtExceptionHandler.h"
#include "mmkit/AppPaths.h"
#include "platform/Service.h"
#include "platform/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
std::function<QDateTime()> g_clock;
}

void QXToolManager::setClockForTesting(std::function<QDateTime()> clock)
{
    g_clock = std::move(clock);
}

QDateTime QXToolManager::now()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

QString QXToolManager::getDocumentsPath()
{
    return AppPaths::dataDirectory();
}

QString QXToolManager::macAdress()
{
    if (!Service<SystemInfo>::isInstalled())
        return {};
    const SystemInfo &info = Service<SystemInfo>::get();
    const QString hex = info.primaryHardwareAddressHex();
    if (hex.isEmpty())
        return {};
    return info.primaryInterfaceName() + QLatin1Char('_') + hex.toLower();
}

QString QXToolManager::logFolderPath()
{
    return getDocumentsPath() + QStringLiteral("/Log");
}

QString QXToolManager::logFilePathForDate(const QDate &date)
{
    return logFolderPath() + QLatin1Char('/') + date.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral("_log.txt");
}

void QXToolManager::writeLog(const QString &message)
{
    const QString folder = logFolderPath();
    QDir dir(folder);
    if (!dir.exists())
        QDir().mkpath(folder);
    else if (!QFileInfo(folder).isReadable())
        return; // a folder we cannot list: drop this one message

    // The file's date and the entry's time are two readings of the clock.
    const QString path = logFilePathForDate(now().date());
    const QString time = now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QString entry = QStringLiteral("\n") + time + message;
    if (QString(message).remove(QLatin1Char('\n')).isEmpty())
        entry = message;

    if (!QFile::exists(path)) {
        QString host;
        QString version;
        if (Service<SystemInfo>::isInstalled()) {
            host = Service<SystemInfo>::get().hostName();
            version = Service<SystemInfo>::get().systemVersion();
        }
        const QString header =
            QStringLiteral("hostName:%1\nmacAdress:%2\nsystemVersion:%3\n\n").arg(host, macAdress(), version);
        QSaveFile headerFile(path);
        if (headerFile.open(QIODevice::WriteOnly)) {
            headerFile.write(header.toUtf8());
            headerFile.commit();
        }
    }
    // The crash handler writes to a descriptor opened beforehand; keep it on
    // the file of the day.
    QXUncaughtExceptionHandler::setCrashLogPath(path);
    if (entry.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(entry.toUtf8()); // one write per entry
    file.close();
}

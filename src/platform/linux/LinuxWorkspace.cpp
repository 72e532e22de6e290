/*
 * Starts applications from their .desktop entries, opens URLs with the desktop's handler, and
 * reveals files through the file manager's D-Bus interface. When revealing fails, it opens the
 * containing folder instead. m_bus is the connection that revealFile uses.
 */
#include "platform/linux/LinuxWorkspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

LinuxWorkspace::LinuxWorkspace() : m_bus(QDBusConnection::sessionBus()) {}

LinuxWorkspace::LinuxWorkspace(const QDBusConnection &bus) : m_bus(bus) {}

QString LinuxWorkspace::applicationPathForId(const QString &applicationId) const
{
    if (applicationId.isEmpty())
        return {};
    // Searches the standard application folders for <id>.desktop; the result is empty when no
    // folder holds it.
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, applicationId + QStringLiteral(".desktop"));
}

bool LinuxWorkspace::launchApplication(const QString &desktopEntryPath)
{
    QFile file(desktopEntryPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Only Exec keys inside the [Desktop Entry] group count, and a later Exec line there replaces
    // an earlier one.
    bool inEntry = false;
    QString exec;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5);
    }
    // Field codes (%f, %U, ...) stand for arguments we do not pass.
    exec.remove(QRegularExpression(QStringLiteral("%[fFuUdDnNickvm]")));
    // Example: "Exec=editor --new-window %U" loses %U, leaving "editor --new-window". That splits
    // into program "editor" and one argument; splitCommand honours quoting.
    QStringList args = QProcess::splitCommand(exec.trimmed());
    if (args.isEmpty())
        return false;
    const QString program = args.takeFirst();
    return QProcess::startDetached(program, args);
}

bool LinuxWorkspace::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool LinuxWorkspace::revealFile(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!m_bus.isConnected())
        return openUrl(QUrl::fromLocalFile(folder));
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                       QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup ID, which is left empty here.
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    // The reply is awaited for at most 5000 ms. A timeout counts as an error, so it also opens the
    // folder.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [this, watcher, folder] {
        if (watcher->isError())
            openUrl(QUrl::fromLocalFile(folder));
        watcher->deleteLater();
    });
    // True means only that the request was sent, not that the file manager showed the file.
    return true;
}

#include "platform/linux/LinuxSystemInfo.h"

#include "platform/LanguageTag.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSysInfo>

LinuxSystemInfo::LinuxSystemInfo(QString sysNetRoot) : m_root(std::move(sysNetRoot)) {}

QString LinuxSystemInfo::hostName() const
{
    return QSysInfo::machineHostName();
}

QString LinuxSystemInfo::systemVersion() const
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (kernel ") + QSysInfo::kernelVersion() + QLatin1Char(')');
}

void LinuxSystemInfo::findPrimaryInterface() const
{
    if (m_scanned)
        return;
    m_scanned = true;
    QDir dir(m_root);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (name == QLatin1String("lo"))
            continue;
        QFile typeFile(dir.filePath(name + QStringLiteral("/type")));
        if (typeFile.open(QIODevice::ReadOnly) && typeFile.readAll().trimmed() == "772")
            continue; // ARPHRD_LOOPBACK under another name
        QFile addressFile(dir.filePath(name + QStringLiteral("/address")));
        if (!addressFile.open(QIODevice::ReadOnly))
            continue;
        QString hex = QString::fromLatin1(addressFile.readAll().trimmed()).remove(QLatin1Char(':')).toLower();
        // Six bytes, not all zero: tunnels and bridges without a card report zeros.
        if (hex.size() != 12 || hex == QLatin1String("000000000000"))
            continue;
        bool ok = false;
        hex.toULongLong(&ok, 16);
        if (!ok)
            continue;
        m_ifName = name;
        m_hex = hex;
        return;
    }
}

QString LinuxSystemInfo::primaryInterfaceName() const
{
    findPrimaryInterface();
    return m_ifName;
}

QString LinuxSystemInfo::primaryHardwareAddressHex() const
{
    findPrimaryInterface();
    return m_hex;
}

QStringList LinuxSystemInfo::preferredLanguages() const
{
    // The locale gives "zh-TW" before "zh-Hant-TW"; the language choice needs the script.
    return languageTagsWithScript(QLocale::system().uiLanguages());
}

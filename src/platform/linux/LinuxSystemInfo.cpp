#include "platform/linux/LinuxSystemInfo.h"

#include "platform/LanguageTag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

namespace {

// Six bytes, not all zero, as 12 lower-case hex digits; empty otherwise
// (tunnels and some virtual links report zeros or nothing).
QString hardwareAddressHex(const QString &addressPath)
{
    QFile addressFile(addressPath);
    if (!addressFile.open(QIODevice::ReadOnly))
        return {};
    QString hex = QString::fromLatin1(addressFile.readAll().trimmed()).remove(QLatin1Char(':')).toLower();
    bool ok = false;
    hex.toULongLong(&ok, 16);
    if (!ok || hex.size() != 12 || hex == QLatin1String("000000000000"))
        return {};
    return hex;
}

} // namespace

void LinuxSystemInfo::findPrimaryInterface() const
{
    if (m_scanned)
        return;
    m_scanned = true;
    QDir dir(m_root);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    // The card's address identifies the machine: an interface backed by a
    // device (a "device" link) wins over virtual ones such as bridges, whose
    // names may sort first (br-..., docker0) and whose addresses change.
    bool chosenIsCard = false;
    for (const QString &name : names) {
        if (name == QLatin1String("lo"))
            continue;
        QFile typeFile(dir.filePath(name + QStringLiteral("/type")));
        if (typeFile.open(QIODevice::ReadOnly) && typeFile.readAll().trimmed() == "772")
            continue; // ARPHRD_LOOPBACK under another name
        const QString hex = hardwareAddressHex(dir.filePath(name + QStringLiteral("/address")));
        if (hex.isEmpty())
            continue;
        const QFileInfo device(dir.filePath(name + QStringLiteral("/device")));
        const bool isCard = device.exists() || device.isSymLink();
        if (m_ifName.isEmpty() || (isCard && !chosenIsCard)) {
            m_ifName = name;
            m_hex = hex;
            chosenIsCard = isCard;
        }
        if (chosenIsCard)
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
    QStringList tags = languageTagsWithScript(QLocale::system().uiLanguages());
    // The C and POSIX locales (LANG=C.UTF-8 on a fresh system or in a
    // container) name no language at all: that is no preference, which is
    // English, as on a system where the user never chose a language.
    tags.removeIf([](const QString &tag) {
        return tag.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
               tag.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0;
    });
    if (tags.isEmpty())
        tags.append(QStringLiteral("en"));
    return tags;
}

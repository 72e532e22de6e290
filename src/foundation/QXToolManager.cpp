#include "foundation/QXToolManager.h"

#include "foundation/QXUncaughtExceptionHandler.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/AppPaths.h"
#include "mmkit/UserDefaults.h"
#include "platform/Alerts.h"
#include "platform/KeyboardEvents.h"
#include "platform/Pasteboard.h"
#include "platform/Service.h"
#include "platform/SystemInfo.h"
#include "platform/Workspace.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>

#include <array>
#include <cstdio>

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

namespace {

constexpr quint64 kModifierFlags = QXEventFlagShift | QXEventFlagControl | QXEventFlagOption | QXEventFlagCommand;

// Window classes (WM_CLASS instance or class name, compared without case) of
// terminal emulators, where the copy and paste chords take Shift as well.
constexpr std::array kTerminalClasses{
    "alacritty",      "cool-retro-term", "deepin-terminal", "eterm",     "foot",
    "gnome-terminal", "gnome-terminal-server", "guake",     "kgx",       "kitty",
    "konsole",        "lxterminal",      "mate-terminal",   "org.gnome.console", "org.wezfurlong.wezterm",
    "qterminal",      "rxvt",            "sakura",          "st",        "st-256color",
    "terminator",     "terminology",     "termite",         "tilda",     "tilix",
    "urxvt",          "wezterm",         "xfce4-terminal",  "xterm",     "yakuake",
};

bool isTerminalWindow(const QStringList &windowClass)
{
    for (const QString &name : windowClass) {
        for (const char *terminal : kTerminalClasses) {
            if (name.compare(QLatin1String(terminal), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// The leading integer of a version text, as "12.3" gives 12; 0 without one.
qint64 leadingInteger(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    return t.left(end).toLongLong();
}

} // namespace

void PostKeyboardEvent(quint16 keyCode, bool keyDown, quint64 flags)
{
    if (!keyDown)
        return; // the keystroke below always brings its own key-up
    KeyboardEvents &keyboard = Service<KeyboardEvents>::get();
    flags &= kModifierFlags;
    const bool copyOrPaste = keyCode == QXKeyCodeC || keyCode == QXKeyCodeV;
    if (flags == QXEventFlagCommand && (copyOrPaste || keyCode == QXKeyCodeA)) {
        flags = QXEventFlagControl;
        if (copyOrPaste && isTerminalWindow(keyboard.focusedWindowClass()))
            flags |= QXEventFlagShift;
    }
    if (!keyboard.postKey(keyCode, flags))
        QXToolManager::writeLog(QStringLiteral("PostKeyboardEvent: key %1 flags 0x%2 could not be posted")
                                    .arg(keyCode)
                                    .arg(flags, 0, 16));
}

QPointF MouseLocationInScreen()
{
    const QPoint position = QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(position);
    if (!screen)
        return {};
    return QPointF(position - screen->geometry().topLeft());
}

QXToolManager &QXToolManager::sharedInstance()
{
    static QXToolManager instance;
    return instance;
}

QString QXToolManager::getFilePath(const QString &component)
{
    return getFilePath(component, Directory::Documents);
}

QString QXToolManager::getFilePath(const QString &component, Directory directory)
{
    QString folder;
    switch (directory) {
    case Directory::Documents:
        folder = getDocumentsPath();
        break;
    case Directory::Caches:
        folder = AppPaths::cacheDirectory();
        break;
    case Directory::ApplicationSupport:
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case Directory::Desktop:
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case Directory::Downloads:
        folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        break;
    case Directory::Pictures:
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        break;
    case Directory::Music:
        folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        break;
    case Directory::Movies:
        folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        break;
    }
    if (folder.isEmpty())
        return {};
    QString tail = component;
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    if (tail.isEmpty())
        return folder;
    return folder + QLatin1Char('/') + tail;
}

std::unique_ptr<QFile> QXToolManager::createFileHandleWithPath(const QString &path, bool isAppend)
{
    if (path.isEmpty())
        return nullptr;
    if (!isAppend && QFileInfo::exists(path))
        QFile::remove(path);
    auto file = std::make_unique<QFile>(path);
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append, mode))
        return nullptr;
    return file;
}

bool QXToolManager::deleteFileWithPath(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path) && QFile::remove(path);
}

bool QXToolManager::isHaveText(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

void QXToolManager::copyAndPaste(const QString &text)
{
    Pasteboard &pasteboard = Service<Pasteboard>::get();
    pasteboard.clearContents();
    if (pasteboard.setString(text))
        PostKeyboardEvent(QXKeyCodeV, true, QXEventFlagCommand);
}

void QXToolManager::handleShortcut(const QString &shortcut)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(shortcut.toUtf8(), &error);
    const QJsonValue keyCode = doc.object().value(QLatin1String("keyCode"));
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !keyCode.isDouble()) {
        // Key code 0 is the A key; posting it for a broken record would type.
        writeLog(QStringLiteral("handleShortcut: not a stored shortcut, nothing posted: ") + shortcut.left(200));
        return;
    }
    quint64 flags = 0;
    const QString glyphs = doc.object().value(QLatin1String("modifierFlagsString")).toString();
    for (const QChar glyph : glyphs) {
        if (glyph == QChar(0x21E7))
            flags |= QXEventFlagShift;
        else if (glyph == QChar(0x2303))
            flags |= QXEventFlagControl;
        else if (glyph == QChar(0x2318))
            flags |= QXEventFlagCommand;
        else if (glyph == QChar(0x2325))
            flags |= QXEventFlagOption;
    }
    const auto code = quint16(keyCode.toInteger() & 0xFFFF);
    if (!Service<KeyboardEvents>::get().postKey(code, flags))
        writeLog(QStringLiteral("handleShortcut: key %1 could not be posted").arg(code));
}

bool QXToolManager::openFileWithPath(const QString &key)
{
    const QVariant stored = UserDefaults::standard().value(key);
    QString location =
        stored.typeId() == QMetaType::QByteArray ? QString::fromUtf8(stored.toByteArray()) : stored.toString();
    if (location.isEmpty())
        return false;
    const QUrl url(location);
    if (url.isLocalFile())
        location = url.toLocalFile();
    if (!QFileInfo::exists(location))
        return false;
    return Service<Workspace>::get().openUrl(QUrl::fromLocalFile(location));
}

bool QXToolManager::openBrowserWithCmdString(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    QUrl url(trimmed, QUrl::StrictMode);
    if (url.scheme().isEmpty() || !url.isValid())
        url = QUrl(QStringLiteral("https://") + trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return Service<Workspace>::get().openUrl(url);
}

int QXToolManager::wavSampleRate()
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    QXMouseInfoItem &device = info.mouseInfoItem();
    const qint64 chipPlan = info.chipPlan();
    int rate = info.bleConnect() || chipPlan == 3 || chipPlan == 4 || chipPlan == 6 ? 8000 : 16000;
    if (device.deviceType() == 2 || device.deviceType() == 5)
        rate = 16000;
    if (chipPlan == 6 && leadingInteger(device.firmwareVersion()) >= 11)
        rate = info.samplingRate() != 0 ? 16000 : 8000;
    if (device.vid() == 0x248A && device.pid() == 0x64AB)
        rate = 16000;
    else if (chipPlan == 7)
        rate = info.samplingRate() != 0 ? 16000 : 8000;
    return rate;
}

QByteArray QXToolManager::wavHeader(quint32 dataLength, quint32 sampleRate)
{
    QByteArray header(44, '\0');
    char *h = header.data();
    auto put32 = [h](int at, quint32 v) { qToLittleEndian<quint32>(v, h + at); };
    auto put16 = [h](int at, quint16 v) { qToLittleEndian<quint16>(v, h + at); };
    memcpy(h, "RIFF", 4);
    put32(4, dataLength + 36);
    memcpy(h + 8, "WAVEfmt ", 8);
    put32(16, 16);         // size of the format chunk
    put16(20, 1);          // PCM
    put16(22, 1);          // mono
    put32(24, sampleRate);
    put32(28, sampleRate * 2); // bytes per second at 16 bits
    put16(32, 2);          // bytes per frame
    put16(34, 16);         // bits per sample
    memcpy(h + 36, "data", 4);
    put32(40, dataLength);
    return header;
}

bool QXToolManager::pcmConvertToWav(const QString &pcmPath, const QString &wavPath)
{
    return pcmConvertToWav(pcmPath, wavPath, wavSampleRate());
}

bool QXToolManager::pcmConvertToWav(const QString &pcmPath, const QString &wavPath, int sampleRate)
{
    QFile pcm(pcmPath);
    const bool havePcm = pcm.open(QIODevice::ReadOnly);
    // A WAV file counts its bytes in 32 bits.
    const qint64 length = havePcm ? std::min<qint64>(pcm.size(), 0xFFFFFFFFLL - 36) : 0;

    QFile wav(wavPath);
    if (!wav.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fputs("Error opening out file \n", stdout);
        std::fflush(stdout);
        return false;
    }
    if (wav.write(wavHeader(quint32(length), quint32(sampleRate))) != 44)
        return false;
    qint64 left = length;
    QByteArray block;
    while (left > 0) {
        block = pcm.read(std::min<qint64>(left, 1 << 16));
        if (block.isEmpty() || wav.write(block) != block.size())
            return false;
        left -= block.size();
    }
    return wav.flush();
}

QString QXToolManager::macAddressText()
{
    if (!Service<SystemInfo>::isInstalled())
        return {};
    const QString hex = Service<SystemInfo>::get().primaryHardwareAddressHex().toUpper();
    if (hex.size() != 12)
        return {};
    QStringList pairs;
    for (int i = 0; i < 12; i += 2)
        pairs << hex.mid(i, 2);
    return pairs.join(QLatin1Char(':'));
}

QString QXToolManager::systemVersion()
{
    return Service<SystemInfo>::isInstalled() ? Service<SystemInfo>::get().systemVersion() : QString();
}

qint64 QXToolManager::numIntWithData(const QByteArray &data) const
{
    quint32 value = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(data.size(), 4); ++i)
        value |= quint32(quint8(data[i])) << (8 * i);
    return qint32(value);
}

QByteArray QXToolManager::intToData(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

QString QXToolManager::convertASCII(const QString &text)
{
    QString result;
    for (const QChar c : text)
        result += QString::number(c.unicode()) + QLatin1Char(' ');
    return result;
}

int QXToolManager::keyCodeForString(const QString &character)
{
    const QString c = character.toLower();
    if (c.size() != 1)
        return 0;
    const char16_t u = c[0].unicode();
    if (u >= u'a' && u <= u'z')
        return 4 + (u - u'a');
    if (u >= u'1' && u <= u'9')
        return 30 + (u - u'1');
    switch (u) {
    case u'0':
        return 39;
    case u'-':
        return 45;
    case u':':
        return 51;
    case u'.':
        return 55;
    case u'/':
        return 56;
    default:
        return 0;
    }
}

int QXToolManager::upperCaseCharacterCode(const QString &character)
{
    const QString upper = character.toUpper();
    return upper.size() == 1 ? upper[0].unicode() : 0;
}

qreal QXToolManager::textWidth(const QString &text, qreal height, const QFont &font)
{
    const QFontMetricsF metrics(font);
    return metrics.boundingRect(QRectF(0, 0, 1e7, height), Qt::TextExpandTabs, text).width() + 2.0;
}

qreal QXToolManager::textHeight(const QString &text, qreal width, const QFont &font)
{
    const QFontMetricsF metrics(font);
    return metrics.boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap | Qt::TextExpandTabs, text).height() +
           2.0;
}

void QXToolManager::showErrorMsg(const QString &title, const QString &detail)
{
    Service<Alerts>::get().showInformational(title, detail, rozAppLocalizedString(QStringLiteral("知道了")));
}

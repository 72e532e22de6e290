/*
 * Gathers the application's platform helpers: paths and the daily log, posted key chords and
 * clipboard reads and writes, PCM-to-WAV conversion at a rate chosen from the device record,
 * os-release parsing, an IP-to-country lookup, audio playback and folder creation on the desktop.
 * Platform features come through Service<T>, and most helpers first check isInstalled and return
 * an empty or false result without it. The shared instance holds the playing sound, the microphone
 * flag and an optional device key sender used by getText. Time comes from a replaceable clock, and
 * asynchronous results are delivered through MainThread::post or the main Scheduler.
 */
#include "foundation/QXToolManager.h"

#include "mmkit/MMWavHeader.h"

#include "foundation/QXError.h"
#include "foundation/QXUncaughtExceptionHandler.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/AppPaths.h"
#include "mmkit/MMDictionary.h"
#include "mmkit/MainThread.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/Alerts.h"
#include "platform/AudioDevices.h"
#include "platform/AudioPlayer.h"
#include "platform/FolderChooser.h"
#include "platform/KeyboardEvents.h"
#include "platform/Pasteboard.h"
#include "platform/Service.h"
#include "platform/SystemInfo.h"
#include "platform/Workspace.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QtEndian>

#include <array>
#include <cstdio>

namespace {
// Empty unless a test installs one; now() uses the system clock while it is empty.
std::function<QDateTime()> g_clock;
// Recordings of the user's voice: read and written by the owner only.
constexpr QFileDevice::Permissions kPrivateFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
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
    // Gives the interface name, an underscore and the lower-case hexadecimal hardware address;
    // empty when the service is missing or reports no address.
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

// One file per day: a date of day 5 of month 3 gives a name ending "-03-05_log.txt" in the Log
// folder.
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
    // A message made only of newlines, or empty, is written as it stands without a timestamp;
    // "\n\n" adds two blank lines, and "" writes nothing after the day's file and crash path are
    // set up.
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
        // Made with its header in one write, and only if no other writer made
        // it meanwhile; a log is not worth a wait for the disk (a sync).
        QFile headerFile(path);
        // NewOnly fails if the file already exists, so two writers cannot both add the header.
        if (headerFile.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            headerFile.write(header.toUtf8());
    }
    // The crash handler writes to a descriptor opened beforehand; keep it on
    // the file of the day.
    QXUncaughtExceptionHandler::setCrashLogPath(path);
    // The crash log path is moved to today's file before this return, so even an empty message
    // keeps the crash handler on the current day's file.
    if (entry.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(entry.toUtf8()); // one write per entry
    file.close();
}

namespace {

// Any other flag bits are dropped before a key is posted.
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

// A window whose class list has any entry equal, ignoring case, to a listed terminal counts as a
// terminal.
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

// A key-up call does nothing because postKey sends a whole press and release.
void PostKeyboardEvent(quint16 keyCode, bool keyDown, quint64 flags)
{
    if (!keyDown)
        return; // the keystroke below always brings its own key-up
    KeyboardEvents &keyboard = Service<KeyboardEvents>::get();
    flags &= kModifierFlags;
    const bool copyOrPaste = keyCode == QXKeyCodeC || keyCode == QXKeyCodeV;
    // Only a chord of Command alone with C, V or A is remapped: it becomes Control, and C or V in
    // a terminal window becomes Control+Shift. Command+Shift+C and all other chords are posted
    // with their masked flags as given.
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
    // Relative to the top-left corner of the screen under the cursor, in that screen's logical
    // coordinates; (0, 0) when no screen contains the cursor.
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

QXToolManager::QXToolManager() = default;
QXToolManager::~QXToolManager() = default;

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
    // An empty location, as on a system without a desktop folder, gives an empty path instead of a
    // path rooted at "/".
    if (folder.isEmpty())
        return {};
    QString tail = component;
    // Leading slashes are stripped so "/a/b" and "a/b" both end up inside the chosen folder; an
    // empty or all-slash component gives the folder itself.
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
    // Without append, an existing file is removed first, so opening in append mode then starts an
    // empty file; with append, new data goes after the old.
    if (!isAppend && QFileInfo::exists(path))
        QFile::remove(path);
    auto file = std::make_unique<QFile>(path);
    // The session's audio is the user's own voice: no one else may read it.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append, kPrivateFileMode))
        return nullptr;
    // A file left readable by an older version is closed off as well.
    file->setPermissions(kPrivateFileMode);
    return file;
}

bool QXToolManager::deleteFileWithPath(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path) && QFile::remove(path);
}

bool QXToolManager::isHaveText(const QString &text)
{
    // True only for a text with at least one non-whitespace character; empty and all-space texts
    // give false.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

void QXToolManager::copyAndPaste(const QString &text)
{
    Pasteboard &pasteboard = Service<Pasteboard>::get();
    pasteboard.clearContents();
    // The paste chord is posted only when the text actually reached the clipboard.
    if (pasteboard.setString(text))
        PostKeyboardEvent(QXKeyCodeV, true, QXEventFlagCommand);
}

void QXToolManager::handleShortcut(const QString &shortcut)
{
    QJsonParseError error{};
    // Expects a record such as {"keyCode": 8, "modifierFlagsString": "..."}; the modifier text is
    // optional and a missing one gives no modifiers.
    const QJsonDocument doc = QJsonDocument::fromJson(shortcut.toUtf8(), &error);
    const QJsonValue keyCode = doc.object().value(QLatin1String("keyCode"));
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !keyCode.isDouble()) {
        // Key code 0 is the A key; posting it for a broken record would type.
        writeLog(QStringLiteral("handleShortcut: not a stored shortcut, nothing posted: ") + shortcut.left(200));
        return;
    }
    quint64 flags = 0;
    const QString glyphs = doc.object().value(QLatin1String("modifierFlagsString")).toString();
    // Each recognised glyph adds its modifier and any other character is ignored, so repeated
    // glyphs are harmless and the glyph order does not matter.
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
    // Only the low 16 bits of the stored code are kept; this path posts the flags directly,
    // without the Command remapping in PostKeyboardEvent.
    const auto code = quint16(keyCode.toInteger() & 0xFFFF);
    if (!Service<KeyboardEvents>::get().postKey(code, flags))
        writeLog(QStringLiteral("handleShortcut: key %1 could not be posted").arg(code));
}

bool QXToolManager::openFileWithPath(const QString &key)
{
    const QVariant stored = UserDefaults::standard().value(key);
    // The stored value may be raw bytes or a string; either way a file URL is turned into a local
    // path before the existence check.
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
    // Traced: chip plan 6 with firmware "12.1" and samplingRate 0 starts at 8000, passes the
    // firmware test (12 >= 11) and stays at 8000; with samplingRate non-zero it becomes 16000. The
    // single vid/pid pair below overrides every earlier choice with 16000, and because of the else
    // the chip plan 7 rule is not applied to it.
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
    return mm_wavHeader(dataLength, sampleRate);
}

bool QXToolManager::pcmConvertToWav(const QString &pcmPath, const QString &wavPath)
{
    return pcmConvertToWav(pcmPath, wavPath, wavSampleRate());
}

// The PCM data is copied unchanged after a 44-byte header; a PCM file that cannot be opened still
// gives a valid WAV with no samples.
bool QXToolManager::pcmConvertToWav(const QString &pcmPath, const QString &wavPath, int sampleRate)
{
    QFile pcm(pcmPath);
    const bool havePcm = pcm.open(QIODevice::ReadOnly);
    // A WAV file counts its bytes in 32 bits.
    const qint64 length = havePcm ? std::min<qint64>(pcm.size(), 0xFFFFFFFFLL - 36) : 0;

    QFile wav(wavPath);
    if (!wav.open(QIODevice::WriteOnly | QIODevice::Truncate, kPrivateFileMode)) {
        std::fputs("Error opening out file \n", stdout);
        std::fflush(stdout);
        return false;
    }
    wav.setPermissions(kPrivateFileMode);
    // A short header write fails the conversion so a partial header is never followed by data.
    if (wav.write(wavHeader(quint32(length), quint32(sampleRate))) != 44)
        return false;
    qint64 left = length;
    QByteArray block;
    while (left > 0) {
        // Copies in blocks of at most 64 KiB; a file that returns fewer bytes than its size
        // reported ends the copy with false and leaves a truncated WAV.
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
    // Only a 12-digit address is formatted, as six upper-case pairs joined by colons; any other
    // length gives an empty string.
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
    // Reads up to four bytes least significant first and sign-extends from 32 bits: bytes 01 02
    // give 513, FF FF FF FF gives -1, and bytes past the fourth are ignored.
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
    // Each UTF-16 unit becomes its decimal value plus a space, so "Ab" gives "65 98 " with a
    // trailing space.
    for (const QChar c : text)
        result += QString::number(c.unicode()) + QLatin1Char(' ');
    return result;
}

int QXToolManager::keyCodeForString(const QString &character)
{
    const QString c = character.toLower();
    // Only single characters map; letters are lowered first, so "C" gives 4 + 2 = 6, "5" gives 30
    // + 4 = 34 and "0" gives 39; every unlisted or multi-character input gives 0.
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
    // 0 when upper-casing yields more or fewer than one UTF-16 unit.
    return upper.size() == 1 ? upper[0].unicode() : 0;
}

qreal QXToolManager::textWidth(const QString &text, qreal height, const QFont &font)
{
    const QFontMetricsF metrics(font);
    // A very wide rectangle keeps the text on one line; 2 points of slack are added to the
    // measured width. textHeight does the same with a tall rectangle and word wrap.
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

void QXToolManager::authorMicphone(std::function<void(bool)> completion)
{
    bool granted = false;
    if (Service<AudioDevices>::isInstalled()) {
        const QList<AudioDevice> devices = Service<AudioDevices>::get().devices();
        // Counts as granted when any audio device offers input; the result is held in
        // m_isAuthMicphone before the completion runs.
        granted = std::any_of(devices.cbegin(), devices.cend(), [](const AudioDevice &d) { return d.hasInput; });
    }
    m_isAuthMicphone = granted;
    if (completion)
        MainThread::post([completion = std::move(completion), granted] { completion(granted); });
}

void QXToolManager::setDeviceKeySender(std::function<bool(qint64, qint64)> sender)
{
    m_deviceKeySender = std::move(sender);
}

void QXToolManager::getText(std::function<void(const QString &)> completion)
{
    // The device types the platform's copy chord: left Control and the C usage.
    constexpr qint64 kHidLeftControl = 0x01;
    constexpr qint64 kHidUsageC = 0x06;
    constexpr qint64 kReadDelayMs = 100;

    Pasteboard &pasteboard = Service<Pasteboard>::get();
    // The clipboard is saved and cleared first so that text found after the delay can only come
    // from this copy chord.
    const QString remembered = pasteboard.string();
    pasteboard.clearContents();
    // A receiver that cannot type the chord leaves it to the computer.
    const bool typedByDevice = QXUserInfoData::sharedInstance().compatibleModeSwitch() && m_deviceKeySender &&
                               m_deviceKeySender(kHidLeftControl, kHidUsageC);
    if (!typedByDevice)
        PostKeyboardEvent(QXKeyCodeC, true, QXEventFlagCommand);
    Scheduler::main().after(kReadDelayMs, [remembered, completion = std::move(completion)] {
        Pasteboard &board = Service<Pasteboard>::get();
        const QString text = board.string();
        // When text arrived, it is handed over and left on the clipboard; the saved contents are
        // put back only when the copy produced nothing.
        if (isHaveText(text)) {
            if (completion)
                completion(text);
            return;
        }
        board.clearContents();
        if (!remembered.isEmpty())
            board.setString(remembered);
        if (completion)
            completion(QString());
    });
}

QVariantMap QXToolManager::parseOsRelease(const QByteArray &text)
{
    QVariantMap fields;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skipped lines: blank lines, comments, lines without "=" and lines starting with "=".
        // Later assignments to the same key overwrite earlier ones.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || equals <= 0)
            continue;
        const QString key = line.left(equals);
        const bool keyIsName = std::all_of(key.cbegin(), key.cend(), [](QChar c) {
            return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                   (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                   (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
        });
        // Keys must be ASCII letters, digits or underscores; a key such as "MY-KEY" or one with a
        // space is ignored.
        if (!keyIsName)
            continue;
        const QString raw = line.mid(equals + 1);
        QString value;
        // Traced: NAME="My \"OS\"" gives My "OS"; in single quotes a backslash stays as written.
        // Text after the closing quote is dropped, and an unquoted value is taken whole.
        if (!raw.isEmpty() && (raw.front() == QLatin1Char('"') || raw.front() == QLatin1Char('\''))) {
            // A quoted value: up to the matching quote; inside double quotes a
            // backslash takes the next character literally.
            const QChar quote = raw.front();
            bool closed = false;
            for (qsizetype i = 1; i < raw.size(); ++i) {
                const QChar c = raw[i];
                if (c == quote) {
                    closed = true;
                    break;
                }
                if (quote == QLatin1Char('"') && c == QLatin1Char('\\') && i + 1 < raw.size())
                    value += raw[++i];
                else
                    value += c;
            }
            if (!closed)
                continue; // an unterminated quote: not an assignment
        } else {
            value = raw;
        }
        fields.insert(key, value);
    }
    return fields;
}

QVariantMap QXToolManager::getDeviceInfo(const QString &osReleasePath)
{
    QFile file(osReleasePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseOsRelease(file.readAll());
}

QVariantMap QXToolManager::getDeviceInfo()
{
    // The first path is preferred and the second is read only when the first is missing; an
    // unreadable file gives an empty map.
    if (QFileInfo::exists(QStringLiteral("/etc/os-release")))
        return getDeviceInfo(QStringLiteral("/etc/os-release"));
    return getDeviceInfo(QStringLiteral("/usr/lib/os-release"));
}

void QXToolManager::setAudioPlayer(std::unique_ptr<AudioPlayback> player)
{
    m_audioPlayer = std::move(player); // the previous sound stops as it goes
}

bool QXToolManager::playLocalAudioWithPath(const QString &path)
{
    // The previous sound is stopped before any check, so a failed call leaves nothing playing.
    setAudioPlayer(nullptr);
    if (path.isEmpty() || !Service<AudioPlayer>::isInstalled())
        return false;
    setAudioPlayer(Service<AudioPlayer>::get().playLooping(path));
    return m_audioPlayer != nullptr;
}

QString QXToolManager::ipCountryServiceUrl()
{
    const QString configured = UserDefaults::standard().stringForKey(QStringLiteral("QX_IpCountryURL_Key"));
    // A non-empty value stored under the key replaces the built-in service address.
    return configured.isEmpty() ? QStringLiteral("https://ip.quellix.invalid/country") : configured;
}

QString QXToolManager::countryFromIpReply(const QByteArray &body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return {};
    const QJsonObject reply = doc.object();
    // Success is the number 0 (some services send it as the text "0").
    const QJsonValue code = reply.value(QLatin1String("code"));
    const bool succeeded =
        code.isDouble() ? code.toDouble() == 0 : code.isString() && code.toString().trimmed() == QLatin1String("0");
    if (!succeeded)
        return {};
    const QJsonValue data = reply.value(QLatin1String("data"));
    if (!data.isObject())
        return {};
    return MMDictionary::stringValueForKey(data.toObject(), QStringLiteral("country_id"), QString());
}

void QXToolManager::getCountryWithIP(const QString &ip, std::function<void(const QString &)> completion)
{
    auto finish = [completion = std::move(completion)](const QString &country) {
        if (completion)
            completion(country);
    };
    QUrl url(ipCountryServiceUrl());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // Posted rather than called directly so the completion always runs after this call
        // returns, as it does on the network path.
        MainThread::post([finish] { finish(QString()); });
        return;
    }
    // The address is encoded whole, so no text in it can add query items.
    QString query = url.query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        query += QLatin1Char('&');
    // Any existing query is kept and the address is appended as its own "ip" item.
    url.setQuery(query + QStringLiteral("ip=") + QString::fromLatin1(QUrl::toPercentEncoding(ip)));

    // One manager for the life of the application, on the main thread.
    static QPointer<QNetworkAccessManager> network;
    // The QPointer becomes null if the manager is destroyed, so a new one is created on the next
    // call.
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network->get(request);
    Scheduler *scheduler = &Scheduler::main();
    // The timer aborts a request still running after ipCountryTimeoutMs; the reply is held by
    // QPointer so a reply already deleted is not touched.
    const Scheduler::TimerId timeout = scheduler->after(ipCountryTimeoutMs, [reply = QPointer<QNetworkReply>(reply)] {
        if (reply)
            reply->abort(); // finished follows, with an error
    });
    // Every outcome, including abort, arrives here, so the completion runs exactly once per
    // request; the timer is cancelled first so it cannot fire on a deleted reply.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, timeout, scheduler, finish] {
        scheduler->cancel(timeout);
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Transport errors and statuses outside 200 to 299 both give an empty country.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            finish(QString());
            return;
        }
        finish(countryFromIpReply(reply->readAll()));
    });
}

const QString QXToolManager::fileErrorDomain = QStringLiteral("NSCocoaErrorDomain");

namespace {

// Fills the error only when the caller passed one, and always returns false so callers can return
// its result directly.
bool fail(QXError *error, int code, const QString &description)
{
    if (error)
        *error = {QXToolManager::fileErrorDomain, code, description};
    return false;
}

QString desktopFolder()
{
    return QXToolManager::getFilePath(QString(), QXToolManager::Directory::Desktop);
}

} // namespace

bool QXToolManager::hasDesktopAccessPermission(const QString &desktopPath)
{
    if (desktopPath.isEmpty())
        return false;
    // A fresh UUID in the name together with NewOnly means the probe never overwrites an existing
    // file, and only a successful create counts as access.
    const QString probe =
        desktopPath + QStringLiteral("/test_permission_%1.tmp").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file.close();
    file.remove();
    return true;
}

bool QXToolManager::requestDesktopAccessPermission()
{
    if (!Service<FolderChooser>::isInstalled())
        return false;
    const QString desktop = desktopFolder();
    const QString chosen = Service<FolderChooser>::get().chooseFolder(
        rozAppLocalizedString(QStringLiteral("需要桌面访问权限")),
        rozAppLocalizedString(QStringLiteral("请选择桌面目录以授予访问权限")), desktop);
    // The chosen folder is only checked for being non-empty; access is then decided by probing the
    // desktop folder itself again.
    return !chosen.isEmpty() && hasDesktopAccessPermission(desktop);
}

bool QXToolManager::createFolderOnDesktopWithName(const QString &name, QXError *error)
{
    constexpr int kNoSuchFile = 4;
    constexpr int kWriteUnknown = 512;
    constexpr int kWriteNoPermission = 513;
    constexpr int kWriteInvalidFileName = 514;
    constexpr int kWriteFileExists = 516;

    // Checks run in order: empty name, name that is not a single component, missing desktop,
    // existing entry, access, and then the creation itself; each failure fills the error with its
    // own code and text.
    if (name.trimmed().isEmpty())
        return fail(error, kWriteInvalidFileName, rozAppLocalizedString(QStringLiteral("文件夹名称不能为空")));
    // One folder directly on the desktop: a name that is a path would reach
    // elsewhere.
    if (name.contains(QLatin1Char('/')) || name.contains(QChar(0)) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return fail(error, kWriteInvalidFileName, rozAppLocalizedString(QStringLiteral("文件夹名称无效")));
    const QString desktop = desktopFolder();
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir())
        return fail(error, kNoSuchFile, rozAppLocalizedString(QStringLiteral("无法获取桌面目录")));
    const QFileInfo target(desktop + QLatin1Char('/') + name);
    // A symbolic link counts as present even when its target is missing; an existing folder, or a
    // link resolving to a folder, is success without creating anything.
    if (target.exists() || target.isSymLink()) {
        if (target.isDir())
            return true;
        return fail(error, kWriteFileExists, rozAppLocalizedString(QStringLiteral("存在同名文件，无法创建文件夹")));
    }
    // The access prompt appears only when the probe fails, and the folder is created only after a
    // probe passes.
    if (!hasDesktopAccessPermission(desktop) && !requestDesktopAccessPermission())
        return fail(error, kWriteNoPermission,
                    rozAppLocalizedString(QStringLiteral("没有访问桌面的权限，请在系统设置中授权")));
    if (!QDir(desktop).mkdir(name))
        return fail(error, kWriteUnknown, rozAppLocalizedString(QStringLiteral("创建文件夹失败")));
    return true;
}

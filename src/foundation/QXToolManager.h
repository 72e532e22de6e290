#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class AudioPlayback;
struct QXError;

// Modifier flags of synthesised keystrokes, in the numbering the stored
// shortcuts use.
enum QXEventFlags : quint64 {
    QXEventFlagNonCoalesced = 0x100, // the flags of a key without modifiers
    QXEventFlagShift = 0x20000,
    QXEventFlagControl = 0x40000,
    QXEventFlagOption = 0x80000,
    QXEventFlagCommand = 0x100000,
};

// Key codes callers post (positions on a US keyboard).
enum QXKeyCode : quint16 {
    QXKeyCodeA = 0,
    QXKeyCodeC = 8,
    QXKeyCodeV = 9,
    QXKeyCodeB = 11,
    QXKeyCodeTab = 48,
    QXKeyCodeDelete = 51,
    QXKeyCodeKeypadEnter = 76,
    QXKeyCodeLeftArrow = 123,
    QXKeyCodeRightArrow = 124,
};

// Posts one keystroke of the key to the application that has the keyboard
// focus: the modifiers of flags go down, the key goes down and up, the
// modifiers come up, so nothing is left held. The system's own chords for
// copy, paste and select-all (Command+C, Command+V, Command+A) use the
// platform's modifier, Control; in a terminal emulator copy and paste are
// Control+Shift+C and Control+Shift+V, as Control+C there would interrupt
// the running program. Any other Command chord holds the Super key. A key-up
// alone (keyDown false) posts nothing.
void PostKeyboardEvent(quint16 keyCode, bool keyDown, quint64 flags);

// The pointer's position on the screen it is on, from that screen's top-left
// corner; (0, 0) when no screen holds it.
QPointF MouseLocationInScreen();

// The system tool service: the app log, the application's folders, files,
// synthesised keystrokes and the clipboard, WAV files, the machine's identity,
// the standard error alert and a few conversions. Most operations are class
// operations; the others run on the one shared instance. Main thread.
class QXToolManager {
public:
    static QXToolManager &sharedInstance();
    QXToolManager(const QXToolManager &) = delete;
    QXToolManager &operator=(const QXToolManager &) = delete;
    ~QXToolManager();

    // Appends one entry to today's log: a newline, the local time
    // "yyyy-MM-dd HH:mm:ss" and the message. A message made only of newlines
    // (or empty) is appended as it is, without a time. The file is created with
    // a header naming the host, the network card and the system.
    static void writeLog(const QString &message);

    // The application's private documents folder (data folder), no trailing slash.
    static QString getDocumentsPath();
    // "<interface>_<lower-case hex>" of the primary network card, or "".
    static QString macAdress();
    // Folder of the daily logs: <documents>/Log.
    static QString logFolderPath();
    // Path of the log file for the given local date.
    static QString logFilePathForDate(const QDate &date);

    // The clock the log reads; tests fix it to a known instant.
    static void setClockForTesting(std::function<QDateTime()> clock);
    static QDateTime now();

    // Folders a path can be asked for. Documents and Caches are the
    // application's own private folders; the others are the user's.
    enum class Directory { Documents, Caches, ApplicationSupport, Desktop, Downloads, Pictures, Music, Movies };

    // <folder>/<component>; empty when the platform names no such folder.
    static QString getFilePath(const QString &component);
    static QString getFilePath(const QString &component, Directory directory);

    // A write handle that appends every write, with mode 0600 (created so, an
    // existing file set so); with append false an existing file is removed first. Null for
    // an empty path or when the file cannot be opened.
    static std::unique_ptr<QFile> createFileHandleWithPath(const QString &path, bool isAppend);
    // True only when an existing file was removed.
    static bool deleteFileWithPath(const QString &path);
    // True when the text holds a character other than white space and line breaks.
    static bool isHaveText(const QString &text);

    // Puts the text on the clipboard as its only content and, when that
    // took, pastes it into the focused application with the system's paste
    // chord.
    void copyAndPaste(const QString &text);
    // Replays a stored shortcut: JSON text with "keyCode" (a key code) and
    // "modifierFlagsString" (glyphs ⇧ ⌃ ⌥ ⌘). The keys go out as recorded
    // (⌘ is the Super key). Text that is not such JSON posts nothing and is
    // logged.
    void handleShortcut(const QString &shortcut);
    // Opens the file or folder whose location is stored in the user defaults
    // under key (the path or a file URL, as text or bytes); nothing when none
    // is stored or it no longer exists. False when nothing was opened.
    bool openFileWithPath(const QString &key);
    // Opens a web address (http or https; a bare host gets https) in the
    // default browser. Other schemes are refused. False when nothing opened.
    bool openBrowserWithCmdString(const QString &text);

    // The sample rate the connected device's recordings have (8000 or 16000).
    static int wavSampleRate();
    // Writes the 44-byte WAV header for the PCM file's length followed by
    // its bytes, at the rate of the connected device. A missing PCM file
    // gives a header-only file. Any path the file system takes is accepted;
    // the WAV file has mode 0600. When the WAV file cannot be opened, prints "Error opening out file "
    // and writes nothing. True when the whole file was written.
    static bool pcmConvertToWav(const QString &pcmPath, const QString &wavPath);
    static bool pcmConvertToWav(const QString &pcmPath, const QString &wavPath, int sampleRate);
    // The header of 16-bit mono PCM of dataLength bytes.
    static QByteArray wavHeader(quint32 dataLength, quint32 sampleRate);

    // The primary network card's address as six upper-case hex pairs joined
    // by ':'; empty when there is none.
    static QString macAddressText();
    static QString systemVersion();

    // The little-endian value of the first four bytes at most, sign-extended
    // from 32 bits.
    qint64 numIntWithData(const QByteArray &data) const;
    static QByteArray intToData(qint32 value);
    // Each UTF-16 unit's decimal code followed by one space.
    static QString convertASCII(const QString &text);
    // The USB keyboard usage of one character: a-z 4-29, 1-9 30-38, 0 39,
    // '-' 45, ':' 51, '.' 55, '/' 56; 0 otherwise.
    static int keyCodeForString(const QString &character);
    // The upper-case character code of a one-character text; 0 otherwise.
    static int upperCaseCharacterCode(const QString &character);
    // Width of the text on one line at the given height, plus 2.0.
    static qreal textWidth(const QString &text, qreal height, const QFont &font);
    // Height of the text wrapped to the given width, plus 2.0.
    static qreal textHeight(const QString &text, qreal width, const QFont &font);

    // An informational alert on the main window with the title, the detail
    // and one button "知道了" (localised).
    void showErrorMsg(const QString &title, const QString &detail);

    bool isAuthMicphone() const { return m_isAuthMicphone; }
    void setIsAuthMicphone(bool value) { m_isAuthMicphone = value; }

    // Asks for the microphone. Linux has no such permission: access counts as
    // granted when the sound server offers a capture device. Stores the answer
    // in isAuthMicphone and hands it to completion on the main thread.
    void authorMicphone(std::function<void(bool granted)> completion);

    // Copies the focused application's selection and reads it back: the
    // clipboard's text is remembered, the clipboard cleared and the copy chord
    // sent (typed by the device in compatible mode, else synthesised here);
    // 0.1 s later the clipboard's text goes to completion when it holds more
    // than white space. Otherwise the remembered text is put back and
    // completion gets an empty text, so a caller always hears back once.
    void getText(std::function<void(const QString &text)> completion);
    // Has the connected device type one chord (HID modifier byte, HID usage);
    // the sender answers false when the device cannot type chords. The device
    // link registers it at start-up; without it, or where the device cannot,
    // compatible mode synthesises the chord here.
    void setDeviceKeySender(std::function<bool(qint64 modifier, qint64 usage)> sender);

    // What the system says about itself: the fields of os-release (NAME,
    // VERSION_ID, PRETTY_NAME, ...) from /etc/os-release, or
    // /usr/lib/os-release when that is missing; empty when neither is readable.
    static QVariantMap getDeviceInfo();
    static QVariantMap getDeviceInfo(const QString &osReleasePath);
    // The KEY=value assignments of os-release text, quotes and escapes undone.
    static QVariantMap parseOsRelease(const QByteArray &text);

    // The sound started by playLocalAudioWithPath, held while it plays; null
    // when nothing plays. Setting another (or null) stops the one held.
    AudioPlayback *audioPlayer() const { return m_audioPlayer.get(); }
    void setAudioPlayer(std::unique_ptr<AudioPlayback> player);
    // Plays the sound file over and over until audioPlayer is replaced. False
    // when the file cannot be played (the previous sound stops either way).
    bool playLocalAudioWithPath(const QString &path);

    // The country code of an IP address from the IP-information service named
    // by the user default QX_IpCountryURL_Key: GET with the query item "ip";
    // a JSON reply whose "code" is 0 gives "data"/"country_id". completion
    // gets it once, on the main thread; it gets an empty text for any failure
    // and when no reply came within ipCountryTimeoutMs.
    void getCountryWithIP(const QString &ip, std::function<void(const QString &country)> completion);
    static QString ipCountryServiceUrl();
    static QString countryFromIpReply(const QByteArray &body);
    static constexpr qint64 ipCountryTimeoutMs = 10000;

    // Creates the folder `name` on the user's desktop. An existing folder of
    // that name succeeds at once. Failures (domain fileErrorDomain) carry the
    // file-error codes: 514 an empty or unusable name, 4 no desktop folder,
    // 516 a file of that name exists, 513 no write access (after the access
    // panel), 512 the folder could not be made.
    bool createFolderOnDesktopWithName(const QString &name, QXError *error = nullptr);
    // Whether the application may write in the desktop folder: probed by
    // creating and removing an empty file "test_permission_<uuid>.tmp".
    static bool hasDesktopAccessPermission(const QString &desktopPath);
    // Shows the folder panel "需要桌面访问权限" that asks the user to pick the
    // desktop. There is no sandbox to open here, so picking a folder grants
    // nothing by itself: true when a folder was picked and the desktop is
    // writable then.
    static bool requestDesktopAccessPermission();
    static const QString fileErrorDomain;

private:
    QXToolManager();
    bool m_isAuthMicphone = false;
    std::unique_ptr<AudioPlayback> m_audioPlayer;
    std::function<bool(qint64, qint64)> m_deviceKeySender;
};

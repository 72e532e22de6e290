#include "app/QXSingleInstance.h"

#include "foundation/QXToolManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kReopen = QByteArrayLiteral("reopen\n");
constexpr int kAnswerTimeoutMs = 1000;

// A directory (not a link to one) of the user's own that no one else can
// enter or write to.
bool isPrivateFolderOf(const QString &path, uint userId)
{
    struct stat info = {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == userId && (info.st_mode & 077) == 0;
}

// Each run of characters a file name should not hold becomes one '-'. Done by
// hand: this runs before the first window, and a regular expression's first
// use loads and compiles its engine.
QString sanitized(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool inRun = false;
    for (QChar c : text) {
        const bool safe = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                          c == u'.' || c == u'_' || c == u'-';
        if (safe)
            out.append(c);
        else if (!inRun)
            out.append(u'-');
        inRun = !safe;
    }
    return out;
}

bool allDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

QXSingleInstance::QXSingleInstance(QString name)
    : m_name(name.isEmpty() ? nameForSession(currentSession(), &m_madeFolder) : std::move(name))
{
}

QXSingleInstance::~QXSingleInstance()
{
    m_server.reset();
    // Without a runtime folder of the session's there is no one to clear the
    // temporary folder's; another display's instance may still use it, and
    // then rmdir leaves it.
    if (!m_madeFolder.isEmpty())
        ::rmdir(QFile::encodeName(m_madeFolder).constData());
}

QXSingleInstance::Session QXSingleInstance::currentSession()
{
    Session session;
    session.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    session.display = qEnvironmentVariable("DISPLAY");
    session.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    session.tempDir = QDir::tempPath();
    session.userId = ::getuid();
    return session;
}

QString QXSingleInstance::defaultName()
{
    return nameForSession(currentSession());
}

QString QXSingleInstance::displayKey(const QString &display, const QString &waylandDisplay)
{
    if (!display.isEmpty()) {
        // host:number.screen; the screen does not make another session.
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const QStringView rest = QStringView(display).mid(colon + 1);
        const qsizetype dot = rest.indexOf(QLatin1Char('.'));
        const QStringView number = dot < 0 ? rest : rest.left(dot);
        if (colon < 0 || !allDigits(number) || (dot >= 0 && !allDigits(rest.mid(dot + 1))))
            return QStringLiteral("x11-") + sanitized(display);
        const QString host = sanitized(display.left(colon));
        return QStringLiteral("x11-") + (host.isEmpty() ? QString() : host + QLatin1Char('-')) + number.toString();
    }
    if (!waylandDisplay.isEmpty())
        return sanitized(QFileInfo(waylandDisplay).fileName());
    return QStringLiteral("none");
}

QString QXSingleInstance::nameForSession(const Session &session, QString *madeFolder)
{
    if (madeFolder)
        madeFolder->clear();
    QString folder = session.runtimeDir;
    if (!isPrivateFolderOf(folder, session.userId)) {
        folder = QDir(session.tempDir).filePath(QStringLiteral("quellix-runtime-%1").arg(session.userId));
        // mkdir fails when something is there already; what is there must
        // then pass the same test.
        const bool made = ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0;
        if (!isPrivateFolderOf(folder, session.userId))
            return {};
        if (made && madeFolder)
            *madeFolder = folder;
    }
    return QDir(folder).filePath(QStringLiteral("quellix-") + displayKey(session.display, session.waylandDisplay));
}

bool QXSingleInstance::askRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        return false;
    socket.write(kReopen);
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs))
        return false;
    // The running instance answers once it has taken the request.
    return socket.waitForReadyRead(kAnswerTimeoutMs) && socket.readAll().startsWith("ok");
}

bool QXSingleInstance::becomePrimary(std::function<void()> onReopen)
{
    if (m_name.isEmpty()) {
        QXToolManager::writeLog(QStringLiteral("No private folder for the single-instance socket: running unguarded"));
        return true;
    }
    if (askRunningInstance())
        return false;
    m_onReopen = std::move(onReopen);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Nobody answered: what is left is the socket of a process that died.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return true; // run alone rather than not at all
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto answer = [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine(64) != kReopen)
                    return;
                socket->write("ok\n");
                socket->flush();
                if (m_onReopen)
                    m_onReopen();
            };
            connect(socket, &QLocalSocket::readyRead, this, answer);
            answer(); // the request may have come with the connection
        }
    });
    return true;
}

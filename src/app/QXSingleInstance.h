#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

// One running application per login session and display: the first launch
// listens on a local socket in the user's own runtime folder, named for the
// display; a later launch finds it there, asks it to bring its window
// forward and ends. Another login of the same user, on another display or
// with another runtime folder, runs its own.
class QXSingleInstance : public QObject {
    Q_OBJECT
  public:
    // What picks the socket's place.
    struct Session {
        QString runtimeDir;     // $XDG_RUNTIME_DIR
        QString display;        // $DISPLAY
        QString waylandDisplay; // $WAYLAND_DISPLAY
        QString tempDir;        // where the fallback folder goes
        uint userId = 0;
    };

    // name: the socket's name or path; empty picks defaultName(). When no
    // private folder can be had, the application runs alone, unguarded.
    explicit QXSingleInstance(QString name = {});
    // Stops listening (the socket goes) and removes the fallback folder when
    // this object made it and nothing else is in it now.
    ~QXSingleInstance() override;

    // True when this process is the one running: it now listens and calls
    // onReopen whenever a later launch knocks. False when another process
    // answered (and was asked to come forward).
    bool becomePrimary(std::function<void()> onReopen);

    QString name() const { return m_name; }

    // The socket of this process's session (its environment and user).
    static QString defaultName();
    static Session currentSession();
    // "<folder>/quellix-<display>": the folder is the runtime folder when it
    // is a directory of the user's own that no one else may enter, else
    // "<tempDir>/quellix-runtime-<user id>", made so (0700) when missing.
    // Empty when neither is the user's own and private. madeFolder, when
    // given, is set to the fallback folder if this call made it, else cleared.
    static QString nameForSession(const Session &session, QString *madeFolder = nullptr);
    // The display part of the name: "x11-0" for ":0" and ":0.1", "x11-host-10"
    // for "host:10.0", the Wayland socket's name without one, "none" without
    // either.
    static QString displayKey(const QString &display, const QString &waylandDisplay);

  private:
    bool askRunningInstance();

    QString m_madeFolder; // before m_name, which the constructor fills with it
    QString m_name;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_onReopen;
};

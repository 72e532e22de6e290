#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A home of its own for a program a test starts: HOME, the XDG config, data,
// cache, state and runtime folders and TMPDIR, all in one temporary folder
// that goes with the object, and whatever the program made there with it.
// Programs that make runtime folders of their own (a sound library's, a bus
// socket's) make them here rather than in the test's folders or in /tmp.
class ChildHome {
public:
    ChildHome()
    {
        bool made = m_dir.isValid();
        for (const char *sub : {"config", "data", "cache", "state", "run", "tmp"})
            made = made && QDir().mkpath(m_dir.filePath(QLatin1String(sub)));
        m_valid = made && QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ChildHome(const ChildHome &) = delete;
    ChildHome &operator=(const ChildHome &) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString runtimeDir() const { return m_dir.filePath(QStringLiteral("run")); }

    // base with the home, XDG and temporary folders pointing here.
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const
    {
        base.insert(QStringLiteral("HOME"), m_dir.path());
        base.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        base.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        base.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
        base.insert(QStringLiteral("XDG_STATE_HOME"), m_dir.filePath(QStringLiteral("state")));
        base.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
        base.insert(QStringLiteral("TMPDIR"), m_dir.filePath(QStringLiteral("tmp")));
        return base;
    }

private:
    // A short name: sockets live below it, and their paths may not be longer
    // than 107 bytes.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/h-XXXXXX")};
    bool m_valid = false;
};

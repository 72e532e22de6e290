#pragma once

#include <QTemporaryDir>

#include <memory>

class UserDefaults;

// A private folder tree per test: application data and cache folders below
// it, and a fresh in-memory user-defaults store installed as the standard one.
// Everything is put back when the object goes away.
class TestFolders {
public:
    TestFolders();
    ~TestFolders();

    // Where the application's folders are outside any test's own: the test
    // process's by-product folder (see test_main.cpp), never the user's.
    static void setProcessRoot(const QString &root);

    QString root() const { return m_dir.path(); }
    QString defaultsPath() const { return m_dir.path() + QStringLiteral("/config/defaults.json"); }
    UserDefaults &defaults() { return *m_defaults; }
    // Replaces the installed store with one backed by defaultsPath(), read anew
    // from disk, as a restart of the application would.
    UserDefaults &restartDefaults();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_defaults;
};

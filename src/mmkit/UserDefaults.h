#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The user-defaults store: one JSON file holding every persisted setting, one
// key per setting. Values keep their type (bool, number, text, array,
// dictionary; bytes are kept as base64). Each change rewrites the file
// atomically with mode 0600. An instance made with an empty path lives in
// memory only. Registered defaults answer reads of absent keys and are never
// written. A file that is not JSON is set aside under a new name,
// <file>.unreadable-<date>-<time>[-n], that no later one takes over, and the
// store starts empty; a file that exists but cannot be read (or set aside) is
// never written: the store then keeps its changes in memory until a reload
// reads the file again. The application asks after start what happened
// (setAsideCopy, changesAreKept) to tell the user.
class UserDefaults {
  public:
    explicit UserDefaults(const QString &filePath = {});
    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    // The process-wide store. The application points it at its file at start;
    // until then (and in tests that install nothing) it is an in-memory store.
    static UserDefaults &standard();
    static void setStandard(UserDefaults *defaults);
    // <user config folder>/quellix/defaults.json
    static QString defaultFilePath();

    QString filePath() const { return m_path; }

    bool contains(const QString &key) const;
    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    bool boolForKey(const QString &key) const;
    qint64 integerForKey(const QString &key) const;
    double doubleForKey(const QString &key) const;
    QString stringForKey(const QString &key) const; // null QString when absent or not text
    QByteArray dataForKey(const QString &key) const;
    QVariantList arrayForKey(const QString &key) const;
    QVariantMap dictionaryForKey(const QString &key) const;

    void registerDefaults(const QVariantMap &defaults);

    // Writes the file now. Changes already write through, so this only matters
    // after a failed write; returns whether the file is current (never while
    // the file could not be read).
    bool synchronize();
    // Number of completed file writes; lets callers check that a no-op setter
    // wrote nothing.
    int writeCount() const { return m_writes; }
    // Re-reads the file, as a restart would.
    void reload();

    // Where the last load set an unreadable file aside; empty when it did not.
    QString setAsideCopy() const { return m_setAside; }
    // Whether changes reach the file: false while the file cannot be read or
    // set aside, and after a write failed (until one succeeds). Always true
    // for an in-memory store.
    bool changesAreKept() const { return m_path.isEmpty() || (!m_fileUnreadable && !m_writeFailed); }
    // Tries now, without changing the file, whether a change could be
    // written (making the folder when it is missing); answers changesAreKept.
    bool probeWrite();
    // Called each time changes stop reaching the file: a write failed after
    // the last one succeeded. Null removes it.
    void setWriteFailureHandler(std::function<void()> handler) { m_onWriteFailure = std::move(handler); }

  private:
    void load();
    bool save();
    void setAside();
    void noteWrite(bool ok);

    QString m_path;
    QVariantMap m_values;
    QVariantMap m_registered;
    int m_writes = 0;
    bool m_dirty = false;
    bool m_fileUnreadable = false; // the file exists but could not be read: never write it
    bool m_writeFailed = false;
    QString m_setAside;
    std::function<void()> m_onWriteFailure;
};

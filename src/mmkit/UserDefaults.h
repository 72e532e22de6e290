#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The user-defaults store: one JSON file holding every persisted setting, one
// key per setting. Values keep their type (bool, number, text, array,
// dictionary; bytes are kept as base64). Each change rewrites the file
// atomically with mode 0600. An instance made with an empty path lives in
// memory only. Registered defaults answer reads of absent keys and are never
// written. A file that is not JSON is set aside as <file>.unreadable; a file
// that exists but cannot be read is never written: the store then keeps its
// changes in memory until a reload reads the file again.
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

  private:
    void load();
    bool save();

    QString m_path;
    QVariantMap m_values;
    QVariantMap m_registered;
    int m_writes = 0;
    bool m_dirty = false;
    bool m_fileUnreadable = false; // the file exists but could not be read: never write it
};

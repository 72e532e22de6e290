/*
 * Persists a flat map from key to value as an indented JSON object at a file path. Registered
 * defaults form a layer that value() falls back to and that is never written. Each setValue or
 * remove saves at once. load() runs in the constructor and on reload. It sets a malformed file
 * aside, or switches to memory-only mode when the file cannot be read or moved, so a later save
 * never overwrites settings that were not loaded. Write failures are tracked so the warning and
 * callback fire once per change from working to failing.
 */
#include "mmkit/UserDefaults.h"

#include "mmkit/MMNumber.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Null until setStandard or the first standard() call, which points it at a function-local
// instance.
UserDefaults *g_standard = nullptr;

// Bytes have no JSON type: they are kept as a one-member object so that a
// plain string that happens to look like base64 is never mistaken for data.
const QString kDataMarker = QStringLiteral("$base64");

QJsonValue toJson(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        // Bytes are stored as base64 text, so the bytes "hi" become {"$base64": "aGk="}.
        return QJsonObject{{kDataMarker, QString::fromLatin1(v.toByteArray().toBase64())}};
    case QMetaType::QVariantList:
    // A QStringList is written as a JSON array and reads back as a QVariantList of strings.
    case QMetaType::QStringList: {
        QJsonArray array;
        for (const QVariant &item : v.toList())
            array.append(toJson(item));
        return array;
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = v.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object.insert(it.key(), toJson(it.value()));
        return object;
    }
    default:
        return QJsonValue::fromVariant(v);
    }
}

QVariant fromJson(const QJsonValue &v)
{
    if (v.isObject()) {
        const QJsonObject object = v.toObject();
        // Only an object with exactly this one member, holding a string, is read as data.
        // {"$base64": "aGk=", "x": 1} stays a map.
        if (object.size() == 1 && object.contains(kDataMarker) && object.value(kDataMarker).isString())
            return QByteArray::fromBase64(object.value(kDataMarker).toString().toLatin1());
        QVariantMap map;
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), fromJson(it.value()));
        return map;
    }
    if (v.isArray()) {
        QVariantList list;
        for (const QJsonValue &item : v.toArray())
            list.append(fromJson(item));
        return list;
    }
    if (v.isDouble()) {
        const double d = v.toDouble();
        // JSON numbers are all doubles, so whole values within ±2^53 come back as qint64: 3.0
        // becomes 3, while 2.5 stays a double. Past 2^53, doubles no longer hold every integer
        // exactly, so those stay doubles.
        const qint64 i = MMNumber::clampedInteger(d);
        if (double(i) == d && std::abs(d) < 9007199254740992.0)
            return QVariant::fromValue<qint64>(i);
        return d;
    }
    // Strings, booleans and JSON null take QJsonValue's own conversion.
    return v.toVariant();
}

} // namespace

UserDefaults::UserDefaults(const QString &filePath) : m_path(filePath)
{
    load();
}

UserDefaults &UserDefaults::standard()
{
    if (g_standard == nullptr) {
        static UserDefaults inMemory;
        g_standard = &inMemory;
    }
    return *g_standard;
}

void UserDefaults::setStandard(UserDefaults *defaults)
{
    g_standard = defaults;
}

QString UserDefaults::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quellix/defaults.json");
}

void UserDefaults::load()
{
    // Cleared before the path check, so a reload with an empty path leaves both maps empty.
    m_values.clear();
    m_setAside.clear();
    if (m_path.isEmpty())
        return;
    // A new load clears an earlier unreadable state. A missing file counts as readable, so the
    // first save creates it.
    m_fileUnreadable = false;
    QFile file(m_path);
    if (!file.exists())
        return;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Covers both a failed open and a read error after opening.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        // The settings are there but out of reach (permissions, a folder in
        // its place, a read error). Writing now would replace them with only
        // the keys set from here on: work in memory and leave the file alone.
        qWarning("user defaults: cannot read %s (%s); changes are kept in memory only", qPrintable(m_path),
                 qPrintable(file.errorString()));
        m_fileUnreadable = true;
        return;
    }
    file.close();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // A file that parses but whose top level is not an object, such as an array, is set aside like
    // one that does not parse.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        setAside();
        return;
    }
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        m_values.insert(it.key(), fromJson(it.value()));
}

void UserDefaults::setAside()
{
    // Keep the unreadable file beside the new one rather than overwrite a
    // user's settings with defaults at the next write. Each one gets a name
    // of its own: a second typo must not replace the first one's copy, which
    // may be the only one still holding the user's settings.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The name is the path plus ".unreadable-" and a local timestamp to the second. A file already
    // set aside within the same second makes the next candidate end in -2, -3 and so on, up to
    // -1000.
    const QString base = m_path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 1; n <= 1000; ++n) {
        const QString aside = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        // QFileInfo::exists follows links, so a dangling symlink reports false; isSymLink skips
        // that name too.
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        // rename() never replaces an existing file.
        if (QFile::rename(m_path, aside)) {
            m_setAside = aside;
            qWarning("user defaults: %s is not valid JSON; kept as %s, starting from defaults", qPrintable(m_path),
                     qPrintable(aside));
            return;
        }
        // The rename failed, but the name exists now: another process took it, so the loop tries
        // the next suffix. Any other failure ends the search.
        if (QFileInfo::exists(aside))
            continue; // taken in between
        break;
    }
    // Cannot move it (a folder we may not write): writing now would destroy it.
    qWarning("user defaults: %s is not valid JSON and cannot be set aside; changes are kept in memory only",
             qPrintable(m_path));
    // From here save() refuses to write until a load with a readable file clears the flag.
    m_fileUnreadable = true;
}

void UserDefaults::reload()
{
    load();
}

bool UserDefaults::probeWrite()
{
    // There is nothing to probe without a path or while writes are held back; the answer comes
    // from changesAreKept alone.
    if (m_path.isEmpty() || m_fileUnreadable)
        return changesAreKept();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // QSaveFile writes to a temporary file beside the target. Cancelling discards it, so the real
    // file is untouched and only whether it could be opened is recorded.
    const bool ok = file.open(QIODevice::WriteOnly);
    file.cancelWriting();
    noteWrite(ok);
    return changesAreKept();
}

void UserDefaults::noteWrite(bool ok)
{
    // Only a change from working to failing warns and calls back, so repeated failures report
    // once. A success clears m_writeFailed, so the next failure reports again.
    const bool failedNow = !ok && !m_writeFailed;
    m_writeFailed = !ok;
    if (failedNow) {
        qWarning("user defaults: cannot write %s; changes are kept in memory only", qPrintable(m_path));
        if (m_onWriteFailure)
            m_onWriteFailure();
    }
}

bool UserDefaults::save()
{
    // Without a path the store lives in memory: every save succeeds and nothing stays dirty.
    if (m_path.isEmpty()) {
        m_dirty = false;
        return true;
    }
    if (m_fileUnreadable) {
        // The store stays dirty, so every synchronize calls save again, and save keeps refusing
        // while the file is unreadable.
        m_dirty = true;
        return false;
    }
    QJsonObject object;
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        object.insert(it.key(), toJson(it.value()));
    // Creates missing parent folders. Its result is not checked; a failure shows up when the file
    // is opened.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_dirty = true;
        noteWrite(false);
        return false;
    }
    // Owner-only read and write, so other users cannot read the settings file.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    // commit() replaces the target with the finished temporary file. On failure the previous file
    // stays as it was and the store stays dirty.
    if (!file.commit()) {
        m_dirty = true;
        noteWrite(false);
        return false;
    }
    m_dirty = false;
    ++m_writes;
    noteWrite(true);
    return true;
}

bool UserDefaults::contains(const QString &key) const
{
    // True for keys that exist only as registered defaults.
    return m_values.contains(key) || m_registered.contains(key);
}

QVariant UserDefaults::value(const QString &key) const
{
    auto it = m_values.constFind(key);
    if (it != m_values.constEnd())
        return *it;
    // Falls back to the registered default, or an invalid QVariant when the key has neither.
    return m_registered.value(key);
}

void UserDefaults::setValue(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    m_values.insert(key, value);
    // Every change rewrites the whole file, so setting ten keys writes it ten times.
    save();
}

void UserDefaults::remove(const QString &key)
{
    // Saves only when something was removed. Removing a key that exists only as a registered
    // default does nothing, and that default stays visible.
    if (m_values.remove(key) > 0)
        save();
}

bool UserDefaults::boolForKey(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        // After trimming and lowering, "yes", "true" or any nonzero integer text count as true. "
        // YES " and "2" are true, while "no" and "1.5" are false, because toLongLong fails on
        // "1.5" and returns 0.
        return s == QLatin1String("yes") || s == QLatin1String("true") || s.toLongLong() != 0;
    }
    return v.toBool();
}

qint64 UserDefaults::integerForKey(const QString &key) const
{
    const QVariant v = value(key);
    // Doubles go through clampedInteger. Other types use toLongLong, which gives 0 for anything
    // non-numeric.
    if (v.typeId() == QMetaType::Double)
        return MMNumber::clampedInteger(v.toDouble());
    return v.toLongLong();
}

double UserDefaults::doubleForKey(const QString &key) const
{
    return value(key).toDouble();
}

QString UserDefaults::stringForKey(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
        // Numbers and booleans come back as their text form; containers, data and missing keys
        // give an empty string.
        return v.toString();
    default:
        return QString();
    }
}

QByteArray UserDefaults::dataForKey(const QString &key) const
{
    const QVariant v = value(key);
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

QVariantList UserDefaults::arrayForKey(const QString &key) const
{
    const QVariant v = value(key);
    return (v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList) ? v.toList()
                                                                                           : QVariantList();
}

QVariantMap UserDefaults::dictionaryForKey(const QString &key) const
{
    const QVariant v = value(key);
    return v.typeId() == QMetaType::QVariantMap ? v.toMap() : QVariantMap();
}

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    // Overwrites earlier registered values for the same keys. It neither saves nor marks the store
    // dirty.
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_registered.insert(it.key(), it.value());
}

bool UserDefaults::synchronize()
{
    // Only a failed save leaves the store dirty, since setValue and remove save at once, so this
    // call retries only after a failure.
    if (!m_dirty)
        return true;
    return save();
}

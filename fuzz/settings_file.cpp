// Fuzz target for the settings file, which people edit by hand: the input is
// the file as the application finds it at start. Every key it holds is read
// through every typed getter, then a change is written and the file read
// again, as the next start would.
#include "mmkit/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir; // removed when the run ends
    return dir;
}

void readEveryKey(const UserDefaults &defaults, const QStringList &keys)
{
    for (const QString &key : keys) {
        (void)defaults.boolForKey(key);
        (void)defaults.integerForKey(key);
        (void)defaults.doubleForKey(key);
        (void)defaults.stringForKey(key);
        (void)defaults.dataForKey(key);
        (void)defaults.arrayForKey(key);
        (void)defaults.dictionaryForKey(key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A file that is not JSON is set aside with a warning, on nearly every input.
    static const bool quiet = (QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false")), true);
    (void)quiet;
    QDir dir(folder().path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            __builtin_trap();
    }
    const QStringList keys = QJsonDocument::fromJson(bytes).object().keys();

    UserDefaults defaults(path);
    readEveryKey(defaults, keys);
    defaults.setValue(QStringLiteral("QX_HookPort_Key"), defaults.integerForKey(QStringLiteral("QX_HookPort_Key")));
    UserDefaults again(path);
    readEveryKey(again, keys);
    // What was written is what the next start reads.
    if (again.integerForKey(QStringLiteral("QX_HookPort_Key")) != defaults.integerForKey(QStringLiteral("QX_HookPort_Key")))
        __builtin_trap();
    return 0;
}

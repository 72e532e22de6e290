/*
 * Loads the media module once per process, trying each candidate path in turn. It keeps either the
 * backend returned by the first module whose entry point gives one, or the reasons collected from
 * every candidate that failed. shared() and loadError() both read that single cached result.
 */
#include "platform/MediaBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace {

struct Loaded {
    MediaBackend *backend = nullptr;
    QString error;
};

// Beside the executable when installed; the build folder otherwise (tests and
// benchmarks run from folders of their own).
QStringList candidates()
{
    QStringList paths;
    // Without an application object there is no executable folder, so only the compile-time path
    // is tried. With neither path, the list is empty and the error names no reasons.
    if (QCoreApplication::instance())
        paths << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libquellix_media.so"));
#ifdef QUELLIX_MEDIA_MODULE
    paths << QStringLiteral(QUELLIX_MEDIA_MODULE);
#endif
    return paths;
}

Loaded load()
{
    Loaded loaded;
    QStringList errors;
    for (const QString &path : candidates()) {
        // The QLibrary object goes out of scope without unloading the library, so the backend
        // pointer it produced stays usable.
        QLibrary library(path);
        if (!library.load()) {
            errors << library.errorString();
            continue;
        }
        auto entry = reinterpret_cast<QuellixMediaBackendEntry>(library.resolve(QUELLIX_MEDIA_ENTRY));
        if (!entry) {
            errors << library.errorString();
            continue;
        }
        loaded.backend = entry();
        if (loaded.backend)
            return loaded;
        errors << QStringLiteral("%1 gave no backend").arg(path);
    }
    loaded.error = QStringLiteral("the media module did not open: %1").arg(errors.join(QStringLiteral("; ")));
    return loaded;
}

const Loaded &loaded()
{
    static const Loaded instance = load();
    return instance;
}

} // namespace

MediaBackend *MediaBackend::shared()
{
    return loaded().backend;
}

QString MediaBackend::loadError()
{
    return loaded().error;
}

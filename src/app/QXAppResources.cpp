/*
 * Registers the compiled-in image resources once, and copies a resource page into the cache folder
 * so that an outside program can open it as a file.
 */
#include "app/QXAppResources.h"

#include "foundation/QXToolManager.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// Resources compiled into a static library register only when something
// refers to them.
static void initAppImages()
{
    Q_INIT_RESOURCE(app_images);
}

namespace QXAppResources {

void initialize()
{
    // The static's initializer runs only once, so repeated calls register the resources the first
    // time only.
    static const bool registered = (initAppImages(), true);
    Q_UNUSED(registered);
}

QString exportPage(const QString &name)
{
    initialize();
    QFile source(QStringLiteral(":/app/") + name);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QString folder = QXToolManager::getFilePath(QStringLiteral("pages"), QXToolManager::Directory::Caches);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString path = folder + QLatin1Char('/') + name;
    QSaveFile target(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier copy of the page in place.
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 || !target.commit())
        return {};
    return path;
}

} // namespace QXAppResources

/*
 * Resolves the data and cache folders and creates each one whenever it is asked for. A non-empty
 * root set through setRootOverride replaces both with root/data and root/cache. Otherwise the Qt
 * standard locations are used, with folders under the home directory when Qt returns none.
 */
#include "mmkit/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString g_root;

QString ensure(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

} // namespace

namespace AppPaths {

QString dataDirectory()
{
    if (!g_root.isEmpty())
        return ensure(g_root + QStringLiteral("/data"));
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty())
        path = QDir::homePath() + QStringLiteral("/.local/share/quellix");
    return ensure(path);
}

QString cacheDirectory()
{
    if (!g_root.isEmpty())
        return ensure(g_root + QStringLiteral("/cache"));
    QString path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (path.isEmpty())
        path = QDir::homePath() + QStringLiteral("/.cache/quellix");
    return ensure(path);
}

void setRootOverride(const QString &root)
{
    g_root = root;
}

} // namespace AppPaths

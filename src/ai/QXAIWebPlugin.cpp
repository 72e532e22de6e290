#include "ai/QXAIWebPlugin.h"

#include "ai/QXAIWebView.h"
#include "foundation/QXToolManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <unistd.h>

namespace QXAIWebPlugin {

namespace {

QString &pathOverride()
{
    static QString path;
    return path;
}

QXAIWebViewFactory *&loaded()
{
    static QXAIWebViewFactory *factory = nullptr;
    return factory;
}

} // namespace

void prepareEnvironment()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QXToolManager::writeLog(QStringLiteral("Running as root: the web engine's sandbox is turned off"));
    }
}

QXAIWebViewFactory *factory()
{
    static bool tried = false;
    if (tried)
        return loaded();
    tried = true;
    prepareEnvironment();
    const QString path = pathOverride().isEmpty()
                             ? QDir(QCoreApplication::applicationDirPath()).filePath(kFileName)
                             : pathOverride();
    // Never unloaded: the engine it starts lives as long as the process.
    auto *loader = new QPluginLoader(path);
    QObject *instance = loader->instance();
    loaded() = qobject_cast<QXAIWebViewFactory *>(instance);
    if (loaded() == nullptr)
        QXToolManager::writeLog(QStringLiteral("AI web plugin not loaded: %1").arg(loader->errorString()));
    return loaded();
}

bool isLoaded()
{
    return loaded() != nullptr;
}

void setPathForTesting(const QString &path)
{
    pathOverride() = path;
}

} // namespace QXAIWebPlugin

#include "ai/QXAIWebPlugin.h"

#include "ai/QXAIWebView.h"
#include "foundation/QXToolManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPluginLoader>

#include <unistd.h>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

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

void shareGlContexts()
{
    if (qt_gl_global_share_context() != nullptr || qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    // What the application-wide attribute would have made at start: a context
    // every later one shares with, made once no window uses one yet (the
    // rest of the application draws without GL). Lives as long as the engine.
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create())
        QXToolManager::writeLog(QStringLiteral("No shared GL context for the web engine"));
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
    shareGlContexts();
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

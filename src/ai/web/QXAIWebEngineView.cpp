#include "QXAIWebEngineView.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void QXAIScriptBridge::postMessage(const QString &name, const QJsonValue &body)
{
    m_client->didReceiveScriptMessage(name, body.toVariant());
}

QXAIWebEnginePage::QXAIWebEnginePage(QWebEngineProfile *profile, QXAIWebViewClient *client)
    : QWebEnginePage(profile), m_client(client)
{
}

QStringList QXAIWebEnginePage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    return m_client->runOpenPanel();
}

QXAIWebEngineView::QXAIWebEngineView(QXAIWebViewClient *client, const QXAIWebViewFactory::Settings &settings,
                                     QWidget *parent)
    : QWebEngineView(parent), m_client(client)
{
    // Cookies and site data survive restarts, in the application's own folder.
    m_profile = new QWebEngineProfile(settings.profileName, this);
    if (!settings.storagePath.isEmpty()) {
        m_profile->setPersistentStoragePath(settings.storagePath);
        m_profile->setCachePath(settings.storagePath + QStringLiteral("/cache"));
    }
    m_profile->setHttpUserAgent(settings.userAgent);

    m_page = new QXAIWebEnginePage(m_profile, client);
    QWebEngineSettings *s = m_page->settings();
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);

    auto *channel = new QWebChannel(m_page);
    channel->registerObject(QStringLiteral("quellixBridge"), new QXAIScriptBridge(client, channel));
    m_page->setWebChannel(channel, QWebEngineScript::MainWorld);

    QWebEngineScript handlers;
    handlers.setName(QStringLiteral("quellix-message-handlers"));
    handlers.setSourceCode(resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + QLatin1Char('\n') +
                           resourceText(QStringLiteral(":/aiweb/bridge.js")));
    handlers.setInjectionPoint(QWebEngineScript::DocumentCreation);
    handlers.setWorldId(QWebEngineScript::MainWorld);
    handlers.setRunsOnSubFrames(false);
    m_page->scripts().insert(handlers);

    // A page's request for a new window goes to the client; leaving the
    // request unanswered makes no view.
    connect(m_page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) { m_client->createWebView(request.requestedUrl()); });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_client->didFinishNavigation(ok, m_page->url(), ok ? QString() : QStringLiteral("the page did not load"));
    });
    setPage(m_page);
}

QXAIWebEngineView::~QXAIWebEngineView()
{
    // The page goes before its profile.
    delete m_page;
}

void QXAIWebEngineView::load(const QUrl &url)
{
    m_page->load(url);
}

void QXAIWebEngineView::runJavaScript(const QString &script)
{
    m_page->runJavaScript(script);
}

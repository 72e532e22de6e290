/*
 * Wraps the web engine's view and page for the AI page. The constructor builds a profile from the
 * factory settings and a page that sends file choices and top-frame link clicks through the
 * client. It also sets up a web channel whose bridge object forwards posted messages to the
 * client. A script injected at document creation joins the channel library with a bridge script
 * that receives the handler names as a JSON array. Load results, new-window requests and every
 * profile download go to the client, and each successful load is followed by a content-type check.
 */
#include "QXAIWebEngineView.h"

#include <QFile>
#include <QFileInfo>
#include <QWebEngineCookieStore>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebChannel>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// Reads a resource or file as UTF-8. A path that cannot be opened yields an empty string, so the
// injected script then simply lacks that part.
QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void QXAIScriptBridge::postMessage(const QString &name, const QJsonValue &body)
{
    // The JSON body is turned into a QVariant before it reaches the client. The name is passed on
    // as the page gave it.
    m_client->didReceiveScriptMessage(name, body.toVariant());
}

QXAIWebEnginePage::QXAIWebEnginePage(QWebEngineProfile *profile, QXAIWebViewClient *client)
    : QWebEnginePage(profile), m_client(client)
{
}

bool QXAIWebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // Only a link click in the top frame becomes a download and is refused as navigation. Clicks
    // in sub-frames, typed URLs, redirects and script navigations fall through to the base class.
    if (type == NavigationTypeLinkClicked && isMainFrame) {
        download(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

QStringList QXAIWebEnginePage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    // The mode, previous files and accepted types are ignored. The list the client's open panel
    // returns is the whole answer, and an empty list leaves the input without files.
    return m_client->runOpenPanel();
}

QXAIWebEngineView::QXAIWebEngineView(QXAIWebViewClient *client, const QXAIWebViewFactory::Settings &settings,
                                     QWidget *parent)
    : QWebEngineView(parent), m_client(client)
{
    // Cookies and site data survive restarts, in the application's own folder.
    m_profile = settings.profileName.isEmpty() ? new QWebEngineProfile(this)
                                               : new QWebEngineProfile(settings.profileName, this);
    // Storage and cache paths are set only for a named profile. An unnamed profile is
    // off-the-record, so a storage path given alone is ignored.
    if (!settings.storagePath.isEmpty() && !settings.profileName.isEmpty()) {
        m_profile->setPersistentStoragePath(settings.storagePath);
        m_profile->setCachePath(settings.storagePath + QStringLiteral("/cache"));
    }
    if (!settings.userAgent.isEmpty())
        m_profile->setHttpUserAgent(settings.userAgent);

    // The page is made only after the profile is fully configured, because the page is bound to
    // that profile.
    m_page = new QXAIWebEnginePage(m_profile, client);
    QWebEngineSettings *s = m_page->settings();
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    // Script may open windows, which then arrive as newWindowRequested below. Local content may
    // read file URLs.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);

    auto *channel = new QWebChannel(m_page);
    // The bridge is a child of the channel and is published under this name, the name page script
    // uses to find it on the channel.
    channel->registerObject(QStringLiteral("quellixBridge"), new QXAIScriptBridge(client, channel));
    // The channel is exposed in the main world, the same world the handler script below runs in.
    m_page->setWebChannel(channel, QWebEngineScript::MainWorld);

    QWebEngineScript handlers;
    handlers.setName(QStringLiteral("quellix-message-handlers"));
    // The handler names go in as the argument of a function around the
    // bridge, so the page sees no variable of ours.
    const QString names = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(settings.messageHandlers))
                                                .toJson(QJsonDocument::Compact));
    // The script is the channel library, a newline, then bridge.js wrapped in a function called
    // with the names. For handlers a and b the tail reads (function (handlerNames)
    // {…})(["a","b"]);
    handlers.setSourceCode(resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + QLatin1Char('\n') +
                           QStringLiteral("(function (handlerNames) {\n") +
                           resourceText(QStringLiteral(":/aiweb/bridge.js")) + QStringLiteral("\n})(") + names +
                           QStringLiteral(");"));
    // Injecting at document creation means the handlers exist before the page's own scripts run.
    // Sub-frames get none.
    handlers.setInjectionPoint(QWebEngineScript::DocumentCreation);
    handlers.setWorldId(QWebEngineScript::MainWorld);
    handlers.setRunsOnSubFrames(false);
    m_page->scripts().insert(handlers);

    // A page's request for a new window goes to the client; leaving the
    // request unanswered makes no view.
    connect(m_page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) { m_client->createWebView(request.requestedUrl()); });
    // A failed load gets a fixed message and a successful one an empty string. The client hears of
    // the navigation before the type check starts.
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_client->didFinishNavigation(ok, m_page->url(), ok ? QString() : QStringLiteral("the page did not load"));
        checkDisplayedType(ok);
    });
    // Every download of the page, whether a link, a type the engine does
    // not show, or one asked for above.
    connect(m_profile, &QWebEngineProfile::downloadRequested, this, &QXAIWebEngineView::downloadRequested);
    // The page is installed only once its settings, channel, script and signal connections are all
    // in place.
    setPage(m_page);
}

QXAIWebEngineView::~QXAIWebEngineView()
{
    // The page goes before its profile.
    delete m_page;
}

void QXAIWebEngineView::checkDisplayedType(bool ok)
{
    if (!ok)
        return;
    const QUrl url = m_page->url();
    // The content type comes back asynchronously. The URL is captured so that an answer for a page
    // that has since moved on can be dropped.
    m_page->runJavaScript(QStringLiteral("document.contentType"), [this, url](const QVariant &type) {
        // The download happens only when the client answers true for the type and the page still
        // shows the same URL. With no history to go back to, the displayed response stays on
        // screen.
        if (!m_client->didReceiveResponse(type.toString()) || m_page->url() != url)
            return;
        m_page->download(url);
        if (m_page->history()->canGoBack())
            m_page->triggerAction(QWebEnginePage::Back);
    });
}

void QXAIWebEngineView::downloadRequested(QWebEngineDownloadRequest *download)
{
    // The id ties the client's later progress, finish and failure calls to this download.
    const quint32 id = download->id();
    // The client returns the full path to save to, which is split because the request takes folder
    // and name separately. For example, /tmp/a/b.part gives /tmp/a and b.part.
    const QFileInfo part(m_client->downloadStarted(id, download->mimeType()));
    download->setDownloadDirectory(part.absolutePath());
    download->setDownloadFileName(part.fileName());
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, [this, download, id] {
        m_client->downloadProgress(id, download->receivedBytes(), download->totalBytes());
    });
    // The handler acts only once isFinished is true. A finished download that did not complete is
    // reported as a failure with the engine's reason text.
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download, id] {
        if (!download->isFinished())
            return;
        if (download->state() == QWebEngineDownloadRequest::DownloadCompleted)
            m_client->downloadFinished(id, download->url(), download->suggestedFileName());
        else
            m_client->downloadFailed(id, download->interruptReasonString());
    });
    // The download is accepted only after its path and both signal connections are set.
    download->accept();
}

void QXAIWebEngineView::load(const QUrl &url)
{
    m_page->load(url);
}

void QXAIWebEngineView::runJavaScript(const QString &script)
{
    m_page->runJavaScript(script);
}

void QXAIWebEngineView::removeAllWebsiteData()
{
    // The HTTP cache, cookies and visited links are cleared through the profile. The script below
    // covers the page's storage.
    m_profile->clearHttpCache();
    m_profile->cookieStore()->deleteAllCookies();
    m_profile->clearAllVisitedLinks();
    // The engine offers no call that empties the storage of every site, and
    // its storage files are open while it runs. The AI page is the only site
    // this profile shows, so its storage is emptied from inside the page.
    m_page->runJavaScript(QStringLiteral(
        "(function () {"
        "  try { localStorage.clear(); } catch (e) {}"
        "  try { sessionStorage.clear(); } catch (e) {}"
        "  try { if (indexedDB.databases) indexedDB.databases().then(function (list) {"
        "    list.forEach(function (d) { indexedDB.deleteDatabase(d.name); }); }); } catch (e) {}"
        "  try { if (window.caches) caches.keys().then(function (keys) {"
        "    keys.forEach(function (k) { caches.delete(k); }); }); } catch (e) {}"
        "  try { if (navigator.serviceWorker) navigator.serviceWorker.getRegistrations().then(function (list) {"
        "    list.forEach(function (r) { r.unregister(); }); }); } catch (e) {}"
        "})();"));
}

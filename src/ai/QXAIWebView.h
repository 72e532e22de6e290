#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>

class QWidget;

// What the web view tells the AI window. All calls come on the main thread.
class QXAIWebViewClient {
  public:
    virtual ~QXAIWebViewClient() = default;
    // A navigation of the main frame ended; ok is false when it failed, and
    // error then says why.
    virtual void didFinishNavigation(bool ok, const QUrl &url, const QString &error) = 0;
    // The page posted a message under one of the handler names the view
    // registers ("iOS", "fileSelected").
    virtual void didReceiveScriptMessage(const QString &name, const QVariant &body) = 0;
    // The page asked for a new window; the view never makes one.
    virtual void createWebView(const QUrl &url) = 0;
    // A file input in the page: the chosen files, or none when cancelled.
    virtual QStringList runOpenPanel() = 0;

    // Downloads. The page's main frame displayed a response of this type:
    // true asks the view to save it instead (the engine shows some of the
    // types that are saved, such as images and markdown).
    virtual bool didReceiveResponse(const QString &mimeType) = 0;
    // A download starts: the type it reported, and where to write it.
    virtual QString downloadStarted(quint32 id, const QString &mimeType) = 0;
    virtual void downloadProgress(quint32 id, qint64 received, qint64 total) = 0;
    // The whole file is at the place downloadStarted gave.
    virtual void downloadFinished(quint32 id, const QUrl &url, const QString &suggestedName) = 0;
    virtual void downloadFailed(quint32 id, const QString &error) = 0;
};

// The AI page's web view, made by the web plugin.
class QXAIWebView {
  public:
    virtual ~QXAIWebView() = default;
    virtual QWidget *widget() = 0;
    virtual void load(const QUrl &url) = 0;
    // Evaluates the script in the page's main world; the result is ignored.
    virtual void runJavaScript(const QString &script) = 0;
    // Forgets what every site stored in the view's profile: the HTTP cache,
    // the cookies and the page storage (local and session storage, indexed
    // databases, cache storage, service workers).
    virtual void removeAllWebsiteData() = 0;
};

// The web plugin's one export.
class QXAIWebViewFactory {
  public:
    struct Settings {
        // The named profile and the folder its disk data lives in; no name:
        // a profile that keeps nothing.
        QString profileName;
        QString storagePath;
        // Empty: the engine's own.
        QString userAgent;
        // The names the page finds under window.webkit.messageHandlers.
        QStringList messageHandlers{QStringLiteral("iOS"), QStringLiteral("fileSelected")};
    };
    virtual ~QXAIWebViewFactory() = default;
    virtual std::unique_ptr<QXAIWebView> createWebView(QXAIWebViewClient *client, const Settings &settings,
                                                       QWidget *parent) = 0;
};

#define QXAIWebViewFactory_iid "org.quellix.AIWebViewFactory/1.0"
Q_DECLARE_INTERFACE(QXAIWebViewFactory, QXAIWebViewFactory_iid)

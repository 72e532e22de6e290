#pragma once

#include "ai/QXAIWebView.h"

#include <QJsonValue>
#include <QWebEnginePage>
#include <QWebEngineView>

class QWebEngineDownloadRequest;
class QWebEngineProfile;

// What the page's message handlers post reaches the client through this
// object on the web channel.
class QXAIScriptBridge final : public QObject {
    Q_OBJECT
  public:
    explicit QXAIScriptBridge(QXAIWebViewClient *client, QObject *parent) : QObject(parent), m_client(client) {}
    Q_INVOKABLE void postMessage(const QString &name, const QJsonValue &body);

  private:
    QXAIWebViewClient *m_client;
};

// A file input always allows several files, whatever the page asked.
class QXAIWebEnginePage final : public QWebEnginePage {
    Q_OBJECT
  public:
    QXAIWebEnginePage(QWebEngineProfile *profile, QXAIWebViewClient *client);

  protected:
    // A clicked link is a download, never a page change.
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;

  private:
    QXAIWebViewClient *m_client;
};

// The AI page's view: a named disk profile, the desktop user agent, windows
// opened by script handed to the client and never made, and the message
// handlers the pages post to.
class QXAIWebEngineView final : public QWebEngineView, public QXAIWebView {
    Q_OBJECT
  public:
    QXAIWebEngineView(QXAIWebViewClient *client, const QXAIWebViewFactory::Settings &settings, QWidget *parent);
    ~QXAIWebEngineView() override;

    QWidget *widget() override { return this; }
    void load(const QUrl &url) override;
    void runJavaScript(const QString &script) override;
    void removeAllWebsiteData() override;

  private:
    void downloadRequested(QWebEngineDownloadRequest *download);
    // After each load: a response of a saved type that the engine displayed
    // (images, markdown) is fetched again as a download and the page steps
    // back to where it was.
    void checkDisplayedType(bool ok);

    QXAIWebViewClient *m_client;
    QWebEngineProfile *m_profile;
    QXAIWebEnginePage *m_page;
};

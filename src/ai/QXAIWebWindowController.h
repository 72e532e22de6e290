#pragma once

#include "ai/QXAIDownloads.h"
#include "ai/QXAIPageAddress.h"
#include "ai/QXAIWebView.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Alerts;
class NotificationCenter;
class SaveChooser;
class Pasteboard;
class QAbstractButton;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;
class QXAIFilePanel;
class QXUserInfoData;
class Workspace;

// The AI window: the web view of the device model's page, the page choice,
// and both directions of the script bridge. The window and its hidden tab
// buttons and control bar are made on first need; the web view and its page
// only at the window's first show, so no engine process runs before the user
// opens the window. Script calls that come before the page has loaded wait
// and are delivered in order once it has.
class QXAIWebWindowController : public QObject, public QXAIWebViewClient {
    Q_OBJECT
  public:
    // The desktop-browser user agent the pages expect.
    static const QString kUserAgent;
    static const QString kProfileName;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        NotificationCenter *notifications = nullptr;
        Workspace *workspace = nullptr;
        Pasteboard *pasteboard = nullptr;
        QXAIFilePanel *files = nullptr;
        // The web plugin's factory; nullptr when it cannot be had.
        std::function<QXAIWebViewFactory *()> webViews;
        std::function<QXAIPageAddress::Hosts()> hosts;
        std::function<QString()> uiLanguageCode;
        // The UI language's index; null: the shared language manager's.
        std::function<quint64()> uiLanguageIndex;
        std::function<QString()> macAddress;
        std::function<void(const QString &text, const QString &imageName)> showTip;
        // The application's main window up, and the row of its left menu.
        std::function<void()> openApp;
        std::function<void(qint64 row)> selectMenuRow;
        std::function<void(const QString &line)> log;
        // The folder of the web profile's disk data.
        QString storagePath;
        // Downloads: the staging folder, the save chooser shown on this
        // window and the alert of a broken download.
        QString downloadFolder;
        SaveChooser *saveChooser = nullptr;
        Alerts *alerts = nullptr;
    };

    explicit QXAIWebWindowController(Collaborators c);
    ~QXAIWebWindowController() override;

    // The window, made on first read.
    QWidget *window();
    bool isWindowLoaded() const { return m_window != nullptr; }
    // Builds the page when none was built since the last clearing, makes the
    // web view (and loads the chosen page) on the first call, then brings the
    // window up and makes it active.
    void showWindow();
    void orderOut();
    // Runs when the user closes the window with its title-bar button.
    void setWindowClosedHandler(std::function<void()> handler) { m_windowClosed = std::move(handler); }
    bool isFullScreen() const;
    void toggleFullScreen();

    // Page choice: builds and loads the page of the device model once per
    // clearing of isCompleteLoad.
    void initSubViews();
    void refresh();
    // Forgets what the AI page stored: HTTP cache, cookies and page storage.
    // Before the web view is made nothing of the engine runs, so its folder
    // is removed from disk instead.
    void removeAllWebsiteData();
    // The older per-language page loader (nothing sends it): the page of the
    // UI language, as is, without a log line; nothing past the 14th language.
    void loadHtml();
    bool isCompleteLoad() const { return m_isCompleteLoad; }
    void setIsCompleteLoad(bool v) { m_isCompleteLoad = v; }

    // Script bridge, outward.
    void callJSFuncion(const QString &script);
    void requestChatGPT(const QString &text);
    void requestChatGPTWithHelperID(const QString &helperId, const QString &content);

    // QXAIWebViewClient
    void didFinishNavigation(bool ok, const QUrl &url, const QString &error) override;
    void didReceiveScriptMessage(const QString &name, const QVariant &body) override;
    void createWebView(const QUrl &url) override;
    QStringList runOpenPanel() override;
    bool didReceiveResponse(const QString &mimeType) override;
    QString downloadStarted(quint32 id, const QString &mimeType) override;
    void downloadProgress(quint32 id, qint64 received, qint64 total) override;
    void downloadFinished(quint32 id, const QUrl &url, const QString &suggestedName) override;
    void downloadFailed(quint32 id, const QString &error) override;
    QXAIDownloads &downloads() { return m_downloads; }

    void changeWebBtnClicked(QAbstractButton *sender);

    // For tests: the web view once made, the page waiting for it, the calls
    // waiting for the page, and the hidden controls.
    QXAIWebView *webView() const { return m_view.get(); }
    // The PPT tab's view: made by the tab's first choice (the tab is
    // hidden), beside the AI page, and never given a page.
    QXAIWebView *pptWebView();
    bool hasPptWebView() const { return m_pptView != nullptr; }
    std::optional<QUrl> pendingPage() const { return m_pendingPage; }
    QStringList queuedScripts() const { return m_queued; }
    QPushButton *aiBtn() const { return m_aiBtn; }
    QPushButton *pptBtn() const { return m_pptBtn; }
    QWidget *bottomView() const { return m_bottomView; }
    QSlider *slider() const { return m_slider; }
    QPushButton *contextBtn() const { return m_contextBtn; }
    QLineEdit *questionTextField() const { return m_questionTextField; }
    QPushButton *sendBtn() const { return m_sendBtn; }
    QPushButton *clearBtn() const { return m_clearBtn; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void windowDidLoad();
    void makeBottomBar();
    void ensureWebView();
    void load(const QUrl &url);
    void log(const QString &line) const;
    void setContextOn(bool on);

    Collaborators m_c;
    QXAIDownloads m_downloads;
    bool m_isCompleteLoad = false;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QXAIWebView> m_view;
    std::unique_ptr<QXAIWebView> m_pptView;
    std::optional<QUrl> m_pendingPage;
    bool m_pageLoaded = false;
    QStringList m_queued;
    bool m_contextOn = false;
    bool m_pptSelected = false;
    std::function<void()> m_windowClosed;

    QPushButton *m_aiBtn = nullptr;
    QPushButton *m_pptBtn = nullptr;
    QWidget *m_bottomView = nullptr;
    QSlider *m_slider = nullptr;
    QPushButton *m_contextBtn = nullptr;
    QLineEdit *m_questionTextField = nullptr;
    QPushButton *m_sendBtn = nullptr;
    QPushButton *m_clearBtn = nullptr;
};

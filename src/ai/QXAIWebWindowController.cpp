/*
 * Drives the AI window: window() builds the widget, the hidden tabs and the bottom bar on first
 * need, and showWindow() builds the page address once and makes the engine view through the
 * factory callback. A page chosen before the view exists waits in m_pendingPage. Scripts sent
 * before a navigation succeeds wait in m_queued and run in order when didFinishNavigation reports
 * success. As the view's client it turns page messages into app actions, sends new-window requests
 * to the device-page handling or the workspace, and passes download events to m_downloads. The
 * update-title notification clears m_isCompleteLoad and rebuilds the page.
 */
#include "ai/QXAIWebWindowController.h"

#include "ai/QXAIFilePanel.h"
#include "ai/QXAIPageScripts.h"
#include "ai/QXAIResources.h"
#include "foundation/MMString.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "platform/Pasteboard.h"
#include "platform/Workspace.h"
#include "ui/ImageMM.h"
#include "ui/QXUiNotifications.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

// Sent only by the main view; the PPT view keeps the engine's own agent.
const QString QXAIWebWindowController::kUserAgent =
    QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                   "Version/14.1 Safari/605.1.15");
// Together with m_c.storagePath this names the disk-backed profile that removeAllWebsiteData
// clears.
const QString QXAIWebWindowController::kProfileName = QStringLiteral("QXAIWeb");

namespace {

// Enter in the question field neither breaks a line nor sends.
class SwallowEnter final : public QObject {
  public:
    using QObject::QObject;
    // Returning true drops Return and Enter presses before the line edit sees them, so it never
    // emits returnPressed; every other event passes on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QString describe(const QVariant &body)
{
    // A map body is logged as compact JSON; any other body as QVariant::toString gives it, which
    // is empty for types it cannot convert.
    if (body.canConvert<QVariantMap>() && body.typeId() == QMetaType::QVariantMap)
        return QString::fromUtf8(QJsonDocument::fromVariant(body).toJson(QJsonDocument::Compact));
    return body.toString();
}

} // namespace

namespace {

QXAIDownloads::Collaborators downloadCollaborators(const QXAIWebWindowController::Collaborators &c)
{
    // Brace initialisation, so the order here must follow the fields of
    // QXAIDownloads::Collaborators.
    return {c.showTip, c.alerts, c.saveChooser, c.log, c.downloadFolder};
}

} // namespace

QXAIWebWindowController::QXAIWebWindowController(Collaborators c)
    : m_c(std::move(c)), m_downloads(downloadCollaborators(m_c))
{
    // Registered before any window looks up an image or the local page.
    QXAIResources::initialize();
}

QXAIWebWindowController::~QXAIWebWindowController()
{
    // Removed first so the notification lambda, which captures this, cannot run on a destroyed
    // controller.
    if (m_c.notifications != nullptr)
        m_c.notifications->removeObserver(this);
    // The views go before the window that holds their widgets.
    m_pptView.reset();
    m_view.reset();
}

void QXAIWebWindowController::log(const QString &line) const
{
    if (m_c.log)
        m_c.log(line);
}

QWidget *QXAIWebWindowController::window()
{
    // Every path that needs the widget comes through here, so the window and its children exist
    // once this returns.
    if (!m_window)
        windowDidLoad();
    return m_window.get();
}

void QXAIWebWindowController::windowDidLoad()
{
    m_window = std::make_unique<QWidget>();
    m_window->setWindowTitle(QStringLiteral("AI"));
    m_window->resize(1000, 720);
    // The filter is what lets eventFilter see the window's Close event.
    m_window->installEventFilter(this);
    auto *layout = new QVBoxLayout(m_window.get());
    // The page starts one point below the window's top.
    layout->setContentsMargins(0, 1, 0, 0);
    layout->setSpacing(0);

    auto *tabs = new QHBoxLayout;
    m_aiBtn = new QPushButton(rozAppLocalizedString(QStringLiteral("AI智能写作")), m_window.get());
    m_pptBtn = new QPushButton(QStringLiteral("PPT"), m_window.get());
    for (QPushButton *b : {m_aiBtn, m_pptBtn}) {
        QFont f = b->font();
        f.setPixelSize(28);
        b->setFont(f);
        b->setFlat(true);
        b->setAutoFillBackground(true);
        // Each button passes itself, and changeWebBtnClicked tells the tabs apart by that pointer.
        connect(b, &QPushButton::clicked, this, [this, b] { changeWebBtnClicked(b); });
        tabs->addWidget(b);
        // The tabs are never shown, also not before the first page build
        // or for a model that gets no page.
        b->hide();
    }
    layout->addLayout(tabs);
    makeBottomBar();
    layout->addWidget(m_bottomView);
    m_bottomView->hide();

    // Each update-title notification calls refresh, which rebuilds the page address even after a
    // first build.
    if (m_c.notifications != nullptr)
        m_c.notifications->addObserver(this, kUpdateTitleNotification, [this](const Notification &) { refresh(); });
}

bool QXAIWebWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // The plain window always accepts a close: it is out of sight now.
    if (watched == m_window.get() && event->type() == QEvent::Close && m_windowClosed)
        m_windowClosed();
    // The event is passed on unchanged, so the close is never blocked here.
    return QObject::eventFilter(watched, event);
}

void QXAIWebWindowController::makeBottomBar()
{
    m_bottomView = new QWidget(m_window.get());
    // The object name lets the ID selector draw the border on the bar alone, not on its children.
    m_bottomView->setObjectName(QStringLiteral("bottomView"));
    m_bottomView->setStyleSheet(QStringLiteral("#bottomView { border-top: 1px solid rgb(211,211,211); }"));
    auto *row = new QHBoxLayout(m_bottomView);

    m_slider = new QSlider(Qt::Horizontal, m_bottomView);
    // The value goes to the page only on release: dragging from 14 to 20 sends fontSizeChange(20)
    // once.
    m_slider->setRange(14, 50);
    m_slider->setValue(14);
    connect(m_slider, &QSlider::sliderReleased, this,
            [this] { callJSFuncion(QStringLiteral("fontSizeChange(%1)").arg(m_slider->value())); });

    auto *contextLabel = new QLabel(rozAppLocalizedString(QStringLiteral("关联上下文")), m_bottomView);
    QFont f = contextLabel->font();
    f.setPixelSize(16);
    contextLabel->setFont(f);

    m_contextBtn = new QPushButton(m_bottomView);
    m_contextBtn->setFlat(true);
    // Starts off; initSubViews turns it on when the page is built, without telling the page.
    setContextOn(false);
    connect(m_contextBtn, &QPushButton::clicked, this, [this] {
        setContextOn(!m_contextOn);
        // The page gets 2 for on and 1 for off, after the local flag and icon have flipped.
        callJSFuncion(QStringLiteral("switchChange(%1)").arg(m_contextOn ? 2 : 1));
    });

    m_questionTextField = new QLineEdit(m_bottomView);
    m_questionTextField->setStyleSheet(
        QStringLiteral("QLineEdit { border-radius: 15px; background: rgb(222,222,222); font-size: 14px; }"));
    // The filter is a child of the field and is deleted with it.
    m_questionTextField->installEventFilter(new SwallowEnter(m_questionTextField));

    m_sendBtn = new QPushButton(m_bottomView);
    m_sendBtn->setIcon(ImageMM::imageNamed(QStringLiteral("btn_go")));
    // requestChatGPT clears the field afterwards, even when the script is only queued.
    connect(m_sendBtn, &QPushButton::clicked, this, [this] { requestChatGPT(m_questionTextField->text()); });
    m_clearBtn = new QPushButton(m_bottomView);
    m_clearBtn->setIcon(ImageMM::imageNamed(QStringLiteral("clear")));
    connect(m_clearBtn, &QPushButton::clicked, this, [this] { callJSFuncion(QStringLiteral("clearBox()")); });

    row->addWidget(m_slider);
    row->addWidget(contextLabel);
    row->addWidget(m_contextBtn);
    row->addWidget(m_questionTextField, 1);
    row->addWidget(m_sendBtn);
    row->addWidget(m_clearBtn);
}

void QXAIWebWindowController::setContextOn(bool on)
{
    m_contextOn = on;
    // The flag and the icon change together; the click handler reads m_contextOn to decide the
    // next state.
    m_contextBtn->setIcon(ImageMM::imageNamed(on ? QStringLiteral("2_switch_on_icon") : QStringLiteral("2_switch_off_icon")));
}

// Any sender other than the two tabs changes nothing. m_pptSelected is remembered so that a main
// view made later starts hidden.
void QXAIWebWindowController::changeWebBtnClicked(QAbstractButton *sender)
{
    const auto paint = [](QPushButton *b, bool selected) {
        b->setStyleSheet(selected ? QStringLiteral("color: white; background: rgb(0,175,204);")
                                  : QStringLiteral("color: rgb(38,12,12); background: transparent;"));
    };
    if (sender == m_aiBtn) {
        m_pptSelected = false;
        paint(m_aiBtn, true);
        paint(m_pptBtn, false);
        if (m_view)
            m_view->widget()->show();
        if (m_pptView)
            m_pptView->widget()->hide();
    } else if (sender == m_pptBtn) {
        m_pptSelected = true;
        paint(m_pptBtn, true);
        paint(m_aiBtn, false);
        if (m_view)
            m_view->widget()->hide();
        if (QXAIWebView *ppt = pptWebView())
            ppt->widget()->show();
    }
}

// Returns nullptr when there is no factory or creation fails; a later call then tries again.
QXAIWebView *QXAIWebWindowController::pptWebView()
{
    if (m_pptView)
        return m_pptView.get();
    QXAIWebViewFactory *factory = m_c.webViews ? m_c.webViews() : nullptr;
    if (factory == nullptr)
        return nullptr;
    QWidget *w = window();
    // A second engine view costs its memory, so it exists only once chosen:
    // no profile of its own on disk, the engine's own user agent, and a
    // handler name whose messages nothing handles.
    QXAIWebViewFactory::Settings settings;
    // profileName stays empty, so this view's profile keeps nothing on disk.
    settings.messageHandlers = {QStringLiteral("blobHandler")};
    m_pptView = factory->createWebView(this, settings, w);
    if (!m_pptView)
        return nullptr;
    // Where the AI page stands, between the hidden tabs and the hidden bar.
    static_cast<QVBoxLayout *>(w->layout())->insertWidget(1, m_pptView->widget(), 1);
    return m_pptView.get();
}

// Does nothing once a view exists. Without a factory, or when creation fails, it returns with no
// view, and load keeps waiting in m_pendingPage.
void QXAIWebWindowController::ensureWebView()
{
    if (m_view)
        return;
    QXAIWebViewFactory *factory = m_c.webViews ? m_c.webViews() : nullptr;
    if (factory == nullptr)
        return;
    QWidget *w = window();
    m_view = factory->createWebView(this, {kProfileName, m_c.storagePath, kUserAgent}, w);
    if (!m_view)
        return;
    auto *layout = static_cast<QVBoxLayout *>(w->layout());
    // Between the hidden tabs and the hidden bar.
    layout->insertWidget(1, m_view->widget(), 1);
    if (m_pptSelected)
        m_view->widget()->hide();
    // The page chosen before the view existed is loaded now. The optional is cleared first, so
    // load does not keep it pending again.
    if (m_pendingPage) {
        const QUrl url = *m_pendingPage;
        m_pendingPage.reset();
        load(url);
    }
}

void QXAIWebWindowController::showWindow()
{
    QWidget *w = window();
    // Nothing may have built a page yet: a model without a chat address on a
    // receiver that sends no chip authorisation gets neither of the two
    // rebuilds. The window then builds its page itself rather than opening
    // empty; a chat address or token that comes later rebuilds it as ever.
    if (!m_isCompleteLoad)
        initSubViews();
    // Comes after initSubViews, so a page built just now is loaded as soon as the view exists.
    ensureWebView();
    w->show();
    w->raise();
    w->activateWindow();
}

void QXAIWebWindowController::orderOut()
{
    // Only hides: the views and the loaded page stay as they are.
    if (m_window)
        m_window->hide();
}

bool QXAIWebWindowController::isFullScreen() const
{
    return m_window && m_window->isFullScreen();
}

void QXAIWebWindowController::toggleFullScreen()
{
    // Creates the window if it does not exist yet, so this works before the first showWindow.
    QWidget *w = window();
    if (w->isFullScreen())
        w->showNormal();
    else
        w->showFullScreen();
}

void QXAIWebWindowController::load(const QUrl &url)
{
    // Cleared so that scripts queue until this navigation finishes. Without a view, only the
    // latest address is kept.
    m_pageLoaded = false;
    if (m_view)
        m_view->load(url);
    else
        m_pendingPage = url;
}

void QXAIWebWindowController::initSubViews()
{
    QXUserInfoData &info = *m_c.info;
    // refresh clears m_isCompleteLoad to get past this check; a disabled device never builds a
    // page.
    if (info.isDisableDevice() || m_isCompleteLoad)
        return;
    window();
    // Selects the AI tab, which shows the main view and paints the buttons, then hides both tabs
    // again.
    changeWebBtnClicked(m_aiBtn);
    m_aiBtn->hide();
    m_pptBtn->hide();

    QXAIPageAddress::Inputs in;
    in.productCode = info.productCode();
    in.sno = info.sno();
    in.chatGPTURL = info.chatGPTURL();
    in.serviceGPTS = info.serviceGPTS();
    in.isConfigAI = info.isConfigAI();
    in.appKey = info.appKey();
    in.chipToken = info.IFlytekChip_token();
    in.uiLanguageCode = m_c.uiLanguageCode ? m_c.uiLanguageCode() : QString();
    const qint64 code = in.productCode.toLongLong();
    // Only these two product codes get the MAC address; for every other code it stays empty.
    if (code == 44 || code == 523)
        in.macAddress = m_c.macAddress ? m_c.macAddress() : QString();
    in.timeStr = MMString::getTimeStr();
    const QXAIPageAddress::Choice choice =
        QXAIPageAddress::choose(in, m_c.hosts ? m_c.hosts() : QXAIPageAddress::Hosts::configured());
    if (choice.kind == QXAIPageAddress::Choice::LocalPage) {
        // The local page is loaded only when the resource exists; otherwise nothing loads, yet the
        // build still counts as done below.
        if (QFile::exists(QXAIPageAddress::kLocalPage))
            load(choice.url);
    } else {
        if (!choice.logLine.isEmpty())
            log(choice.logLine);
        load(choice.url);
    }

    m_questionTextField->setPlaceholderText(rozAppLocalizedString(QStringLiteral("请输入内容")));
    setContextOn(true);
    // Set last, so an early return for a disabled device leaves it false and each showWindow tries
    // again.
    m_isCompleteLoad = true;
}

// Builds the older per-language address and does not touch m_isCompleteLoad. The language index
// comes from the callback when there is one, else from the language manager.
void QXAIWebWindowController::loadHtml()
{
    QXUserInfoData &info = *m_c.info;
    QXAIPageAddress::Inputs in;
    in.sno = info.sno();
    in.chatGPTURL = info.chatGPTURL();
    in.appKey = info.appKey();
    in.chipToken = info.IFlytekChip_token();
    in.timeStr = MMString::getTimeStr();
    const quint64 index =
        m_c.uiLanguageIndex ? m_c.uiLanguageIndex() : QXLanguageManager::sharedInstance().uiLanguageIndex();
    const QUrl url = QXAIPageAddress::perLanguagePage(
        index, in, info.region(), m_c.hosts ? m_c.hosts() : QXAIPageAddress::Hosts::configured());
    // An empty URL, for a language index with no page, loads nothing.
    if (!url.isEmpty())
        load(url);
}

void QXAIWebWindowController::refresh()
{
    // Cleared so initSubViews builds again even after a first build.
    m_isCompleteLoad = false;
    initSubViews();
}

void QXAIWebWindowController::removeAllWebsiteData()
{
    if (m_view) {
        m_view->removeAllWebsiteData();
    } else if (!m_c.storagePath.isEmpty() && QDir(m_c.storagePath).exists()) {
        if (!QDir(m_c.storagePath).removeRecursively())
            log(QStringLiteral("removeAllWebsiteData: %1 could not be removed").arg(m_c.storagePath));
    }
}

void QXAIWebWindowController::callJSFuncion(const QString &script)
{
    // Scripts sent while a page is loading or missing keep their order in m_queued: "clearBox()"
    // then "switchChange(2)" run in that order after the next successful navigation.
    if (m_view && m_pageLoaded)
        m_view->runJavaScript(script);
    else
        m_queued << script;
}

void QXAIWebWindowController::requestChatGPT(const QString &text)
{
    QXUserInfoData &info = *m_c.info;
    // A fresh time string goes into each question's sign.
    callJSFuncion(QXAIPageScripts::questionScript(info.productCode().toLongLong(), text, info.sno(),
                                                  MMString::getTimeStr()));
    if (m_questionTextField != nullptr)
        m_questionTextField->clear();
}

void QXAIWebWindowController::requestChatGPTWithHelperID(const QString &helperId, const QString &content)
{
    m_c.info->setKeyAction(18);
    callJSFuncion(QXAIPageScripts::helperScript(helperId, content));
}

void QXAIWebWindowController::didFinishNavigation(bool ok, const QUrl &url, const QString &error)
{
    // A failed navigation leaves m_pageLoaded false, so queued scripts wait for a later success.
    if (!ok) {
        log(QStringLiteral("didFailProvisionalNavigation:%1").arg(error));
        return;
    }
    log(QStringLiteral("didFinishNavigation:%1").arg(url.toString()));
    m_pageLoaded = true;
    m_view->runJavaScript(
        QStringLiteral("window.innerWidth, window.innerHeight, window.pageXOffset, window.pageYOffset"));
    // The queue is taken and emptied before any script runs, then replayed in the order it was
    // filled.
    const QStringList queued = std::exchange(m_queued, {});
    for (const QString &script : queued)
        m_view->runJavaScript(script);
}

void QXAIWebWindowController::didReceiveScriptMessage(const QString &name, const QVariant &body)
{
    log(QStringLiteral("didReceiveScriptMessage:%1 %2").arg(name, describe(body)));
    // Needs a map body with a non-empty content URL; the file name may be empty.
    if (name == QLatin1String("downloadFile") && body.typeId() == QMetaType::QVariantMap) {
        // Handled, though no view registers the name.
        const QVariantMap file = body.toMap();
        const QUrl content(file.value(QStringLiteral("content")).toString());
        if (!content.isEmpty())
            m_downloads.downloadFile(content, file.value(QStringLiteral("name")).toString());
        return;
    }
    // Only "iOS" messages with a map body and a string action go further.
    if (name != QLatin1String("iOS") || body.typeId() != QMetaType::QVariantMap)
        return; // "fileSelected" is read and left alone; other names are not handled
    const QVariantMap message = body.toMap();
    const QVariant action = message.value(QStringLiteral("action"));
    if (action.typeId() != QMetaType::QString)
        return;
    const QString a = action.toString();
    if (a == QLatin1String("goBack")) {
        // Going back opens the app and selects its first menu row.
        if (m_c.openApp)
            m_c.openApp();
        if (m_c.selectMenuRow)
            m_c.selectMenuRow(0);
    } else if (a == QLatin1String("copyToClipboard")) {
        const QVariant text = message.value(QStringLiteral("text"));
        // A non-string text, or no pasteboard, leaves the clipboard untouched.
        if (text.typeId() != QMetaType::QString || m_c.pasteboard == nullptr)
            return;
        m_c.pasteboard->clearContents();
        m_c.pasteboard->setString(text.toString());
    } else if (a == QLatin1String("checkMicrophonePermission")) {
        // The answer is always yes; it goes out on the main thread.
        if (QThread::currentThread() == thread())
            callJSFuncion(QXAIPageScripts::kMicrophonePermissionAnswer);
        else
            QMetaObject::invokeMethod(
                this, [this] { callJSFuncion(QXAIPageScripts::kMicrophonePermissionAnswer); }, Qt::QueuedConnection);
    }
}

void QXAIWebWindowController::createWebView(const QUrl &url)
{
    log(QStringLiteral("createWebView:%1").arg(url.toString()));
    const QString text = url.toString();
    if (text.isEmpty() || (!text.contains(QLatin1String("https://")) && !text.contains(QLatin1String("http://"))))
        return;
    const QString devicePage = (m_c.hosts ? m_c.hosts() : QXAIPageAddress::Hosts::configured()).devicePage;
    // A match with the configured device page shows a not-connected tip when no device is
    // connected, and opens the app instead of a browser.
    if (!devicePage.isEmpty() && text.contains(devicePage)) {
        if (!m_c.info->isConnect() && m_c.showTip)
            m_c.showTip(rozAppLocalizedString(QStringLiteral("设备未连接")), QStringLiteral("info_icon"));
        if (m_c.openApp)
            m_c.openApp();
        if (m_c.selectMenuRow)
            m_c.selectMenuRow(0);
        return;
    }
    // Every other link goes to the workspace; no new web view is ever made.
    if (m_c.workspace != nullptr)
        m_c.workspace->openUrl(url);
}

QStringList QXAIWebWindowController::runOpenPanel()
{
    // Without a file chooser the empty list means the same as a cancelled panel.
    return m_c.files != nullptr ? m_c.files->chooseFiles(m_window.get()) : QStringList();
}

bool QXAIWebWindowController::didReceiveResponse(const QString &mimeType)
{
    // The type is recorded even for responses that are shown, so a download that follows is named
    // by the latest type.
    m_downloads.setMimeType(mimeType);
    if (!QXAIDownloads::isDownloadType(mimeType))
        return false;
    log(QStringLiteral("decidePolicyForNavigationResponse:%1").arg(mimeType));
    return true;
}

QString QXAIWebWindowController::downloadStarted(quint32 id, const QString &mimeType)
{
    log(QStringLiteral("didBecomeDownload:%1 %2").arg(id).arg(mimeType));
    // The type the download itself reports is the one it is named by.
    if (!mimeType.isEmpty())
        m_downloads.setMimeType(mimeType);
    // The engine writes the file to this part path, keyed by the download id.
    return m_downloads.partPath(id);
}

void QXAIWebWindowController::downloadProgress(quint32 id, qint64 received, qint64 total)
{
    m_downloads.progress(id, received, total);
}

void QXAIWebWindowController::downloadFinished(quint32 id, const QUrl &url, const QString &suggestedName)
{
    m_downloads.finished(id, url, suggestedName);
}

void QXAIWebWindowController::downloadFailed(quint32 id, const QString &error)
{
    log(QStringLiteral("download failed:%1").arg(error));
    // Logged here, then handed to m_downloads with the same id.
    m_downloads.failed(id, error);
}

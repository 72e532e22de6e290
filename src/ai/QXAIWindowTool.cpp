/*
 * Wires the AI assistant together: one web window controller, built on first use from process-wide
 * services and two hooks, and one tool over it that records whether the window is up. install
 * stores the hooks, makes the shared tool and registers it with the device link, the key actions,
 * text delivery and the service registry. Hiding is deferred through the scheduler: a later show
 * makes the pending order-out do nothing, and a close or a destruction cancels it, so
 * m_orderOutPending must stay true exactly while a timer waits.
 */
#include "ai/QXAIWindowTool.h"

#include "ai/QXAIFilePanel.h"
#include "ai/QXAIWebPlugin.h"
#include "ai/QXAIWebWindowController.h"
#include "ai/QXAIWindowController.h"
#include "cloud/QXHttpRequestManager.h"
#include "device/QXInboundContext.h"
#include "device/QXInboundReportDispatcher.h"
#include "device/QXKeyEventHandler.h"
#include "device/QXKeyPressManager.h"
#include "device/QXPressType.h"
#include "foundation/MMString.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/AppPaths.h"
#include "platform/Alerts.h"
#include "platform/Pasteboard.h"
#include "platform/linux/LinuxSaveChooser.h"
#include "platform/Service.h"
#include "platform/Workspace.h"
#include "ui/QXPopupWindowTool.h"
#include "voice/QXTextDelivery.h"
#include "voice/QXVoiceServices.h"

#include <QWidget>

QXAIWindowTool::QXAIWindowTool(QXAIWebWindowController &webWindow, QXInboundContext &device, Scheduler &scheduler)
    : m_web(webWindow), m_device(device), m_scheduler(scheduler)
{
    m_web.setWindowClosedHandler([this] { windowClosed(); });
}

// The web window keeps a callback that captures this, so it is cleared here, and any waiting
// order-out is cancelled so neither runs after the tool is gone.
QXAIWindowTool::~QXAIWindowTool()
{
    m_web.setWindowClosedHandler({});
    if (m_orderOutPending)
        m_scheduler.cancel(m_orderOut);
}

namespace {

struct Hooks {
    std::function<void()> openApp;
    std::function<void(qint64)> selectMenuRow;
};

Hooks &hooks()
{
    static Hooks h;
    return h;
}

QXAIWebWindowController &sharedWebWindow()
{
    static QXQtAIFilePanel files;
    // built is set only when the controller has been made, so the save chooser finds no parent
    // window before that and the AI window afterwards.
    static QXAIWebWindowController *built = nullptr;
    // The save chooser of downloads is a sheet on the AI window.
    static LinuxSaveChooser saveChooser([]() -> QWidget * { return built != nullptr ? built->window() : nullptr; });
    // The immediately invoked lambda runs once, on the first call; the controller is never deleted
    // and lives for the whole process.
    static QXAIWebWindowController *controller = [] {
        QXAIWebWindowController::Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.notifications = &NotificationCenter::defaultCenter();
        // A service that is not installed leaves its collaborator nullptr rather than failing
        // here.
        c.workspace = Service<Workspace>::isInstalled() ? &Service<Workspace>::get() : nullptr;
        c.pasteboard = Service<Pasteboard>::isInstalled() ? &Service<Pasteboard>::get() : nullptr;
        c.files = &files;
        c.webViews = &QXAIWebPlugin::factory;
        c.hosts = &QXAIPageAddress::Hosts::configured;
        c.uiLanguageCode = [] { return QXLanguageManager::sharedInstance().readUILanguageCode(); };
        c.macAddress = &MMString::qx_getMacAddress;
        c.showTip = [](const QString &text, const QString &image) {
            QXPopupWindowTool::sharedInstance().showTipMessage(text, image);
        };
        // The hooks are read at each call, not copied, so install can set them after the
        // controller exists; a call before install does nothing.
        c.openApp = [] {
            if (hooks().openApp)
                hooks().openApp();
        };
        c.selectMenuRow = [](qint64 row) {
            if (hooks().selectMenuRow)
                hooks().selectMenuRow(row);
        };
        c.log = &QXToolManager::writeLog;
        c.storagePath = AppPaths::dataDirectory() + QStringLiteral("/webengine");
        // Staged downloads have a folder of their own, apart from the
        // database, logs and recordings.
        c.downloadFolder = AppPaths::dataDirectory() + QStringLiteral("/AI downloads");
        c.saveChooser = &saveChooser;
        c.alerts = Service<Alerts>::isInstalled() ? &Service<Alerts>::get() : nullptr;
        built = new QXAIWebWindowController(std::move(c));
        return built;
    }();
    return *controller;
}

} // namespace

QXAIWindowTool &QXAIWindowTool::sharedInstance()
{
    // Also made once and never deleted, so its destructor does not run for the shared tool.
    static auto *tool = new QXAIWindowTool(sharedWebWindow(), QXInboundReportDispatcher::sharedInstance().context(),
                                           Scheduler::main());
    return *tool;
}

void QXAIWindowTool::install(std::function<void()> openApp, std::function<void(qint64)> selectMenuRow)
{
    // Each install replaces both hooks and registers the same shared tool again.
    hooks() = {std::move(openApp), std::move(selectMenuRow)};
    QXAIWindowTool &tool = sharedInstance();
    QXInboundReportDispatcher::sharedInstance().setAIWindowService(&tool);
    QXKeyPressManager::sharedInstance().setAIWindow(&tool);
    QXVoiceServices::shared().delivery().setAIChatRoute(&tool);
    Service<QXAIWindowService>::install(&tool);
}

void QXAIWindowTool::showInWindow()
{
    m_web.showWindow();
    m_isShowAIWindow = true;
}

void QXAIWindowTool::hiddenWindow()
{
    // Full screen is left at once; only the order-out waits.
    if (m_web.isFullScreen())
        m_web.toggleFullScreen();
    m_isShowAIWindow = false;
    // Only one order-out waits at a time: hiding at 0 ms and again at 500 ms orders out at 1500
    // ms, not 1000 ms.
    if (m_orderOutPending)
        m_scheduler.cancel(m_orderOut);
    m_orderOutPending = true;
    m_orderOut = m_scheduler.after(kOrderOutDelayMs, [this] {
        m_orderOutPending = false;
        // Shown again within the second: it stays.
        if (!m_isShowAIWindow)
            m_web.orderOut();
    });
}

void QXAIWindowTool::windowClosed()
{
    m_isShowAIWindow = false;
    // The user already closed the window, so the waiting order-out is dropped.
    if (m_orderOutPending) {
        m_scheduler.cancel(m_orderOut);
        m_orderOutPending = false;
    }
}

void QXAIWindowTool::requestChatGPT(const QString &text)
{
    // A helper id left by the last helper request sends this text to that helper, once; the id is
    // cleared below after every call, so later texts go to the plain request. Empty text takes the
    // plain path as well.
    if (!m_helperid.isEmpty() && !text.isEmpty()) {
        showInWindow();
        m_web.requestChatGPTWithHelperID(m_helperid, text);
    } else {
        m_web.requestChatGPT(text);
    }
    m_helperid.clear();
}

void QXAIWindowTool::requestChatGPTWithHelperID(const QString &helperID, const QString &content)
{
    m_helperid = helperID;
    m_device.info.setKeyAction(kKeyActionAIChat);
    showInWindow();
    m_web.requestChatGPTWithHelperID(helperID, content);
}

// Same setup as the two-argument form, but no request goes to the page; the key toggle below
// starts or ends voice typing instead.
void QXAIWindowTool::requestChatGPTWithHelperID(const QString &helperID, const QString &, bool)
{
    m_helperid = helperID;
    m_device.info.setKeyAction(kKeyActionAIChat);
    showInWindow();
    // One press starts voice typing and the next ends it, unless another
    // voice session holds the keys.
    QXKeyEventHandler::toggleVoice(m_device, QXPressType::VoiceTypingDown, QXPressType::VoiceTypingUp);
}

void QXAIWindowTool::initSubViews()
{
    // Clearing the flag first makes the web window rebuild the page even when one was built
    // before.
    m_web.setIsCompleteLoad(false);
    m_web.initSubViews();
    m_web.orderOut();
    // The window is out, so a final text is pasted rather than sent to a
    // page nobody sees.
    m_isShowAIWindow = false;
}

void QXAIWindowTool::refresh()
{
    m_web.refresh();
}

void QXAIWindowTool::removeAllWebsiteData()
{
    m_web.removeAllWebsiteData();
}

bool QXAIWindowTool::isFullScreen() const
{
    return m_web.isFullScreen();
}

void QXAIWindowTool::toggleFullScreen()
{
    m_web.toggleFullScreen();
}

QXAIWindowController &QXAIWindowTool::aiWindow()
{
    // Made on the first call only; closing it just clears the shown flag, and the tool owns it, so
    // the captured this outlives it.
    if (!m_aiWindow) {
        QXAIWindowController::Collaborators c;
        c.chat = [](const QList<QXAIContentModelPtr> &turns, QXAIContentModelPtr current, QXNetCallback callback) {
            QXHttpRequestManager::sharedInstance().chatGPT(turns, std::move(current), std::move(callback));
        };
        c.pasteboard = Service<Pasteboard>::isInstalled() ? &Service<Pasteboard>::get() : nullptr;
        c.showTip = [](const QString &text, const QString &image) {
            QXPopupWindowTool::sharedInstance().showTipMessage(text, image);
        };
        c.windowClosed = [this] { m_isShowAIWindow = false; };
        m_aiWindow = std::make_unique<QXAIWindowController>(std::move(c));
    }
    return *m_aiWindow;
}

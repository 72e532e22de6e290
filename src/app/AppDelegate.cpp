/*
 * Runs the application's launch on top of LaunchServices. applicationDidFinishLaunching first
 * calls configData, which starts devices, monitors, observers and the screenshot shortcut. It then
 * calls configUI, which picks the UI language and builds the pages, and finally checks
 * permissions, probes the network and starts a companion application if one is found. The delegate
 * is reachable through shared(), which the constructor sets and the destructor clears. The
 * destructor also removes the notification observers registered here, which forward to
 * LaunchServices methods.
 */
#include "app/AppDelegate.h"

#include "ai/QXAIWindowTool.h"
#include "app/LaunchServices.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/ROZLocalizedString.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUncaughtExceptionHandler.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MainThread.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "platform/LanguageTag.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "platform/SystemInfo.h"
#include "platform/Workspace.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include <utility>

namespace {

// This holds the delegate most recently constructed. The destructor clears it only while it still
// points at that delegate, so a newer delegate is not lost.
AppDelegate *g_shared = nullptr;

// The S key with the Option modifier, as stored and bound everywhere else.
constexpr int kSnipDefaultKeyCode = 1;
constexpr int kSnipDefaultModifierFlags = 0x80000;

// Pins the Fusion style and a fixed light palette, so the colours do not follow the desktop theme.
// Without a QApplication nothing is changed.
void forceLightAppearance()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (app == nullptr)
        return;
    // If the Fusion style is missing, the current style stays, but the palette is still set.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QPalette light;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::AlternateBase, QColor(246, 247, 248));
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::Button, QColor(240, 240, 240));
    light.setColor(QPalette::ButtonText, Qt::black);
    light.setColor(QPalette::Highlight, QColor(0, 175, 204));
    light.setColor(QPalette::HighlightedText, Qt::white);
    light.setColor(QPalette::ToolTipBase, Qt::white);
    light.setColor(QPalette::ToolTipText, Qt::black);
    QApplication::setPalette(light);
}

} // namespace

const QString AppDelegate::kCompanionApplicationId = QStringLiteral("quellix-companion");
const QString AppDelegate::kSnipShortcutKey = QStringLiteral("SnipShortcutKey");

AppDelegate::AppDelegate(LaunchServices &services) : m_services(services)
{
    g_shared = this;
}

AppDelegate::~AppDelegate()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    if (g_shared == this)
        g_shared = nullptr;
}

AppDelegate *AppDelegate::shared()
{
    return g_shared;
}

QString AppDelegate::reachabilityHost()
{
    const QString configured = UserDefaults::standard().stringForKey(QStringLiteral("QX_ReachabilityHost_Key"));
    // An empty or unset key falls back to the built-in host.
    return configured.isEmpty() ? QStringLiteral("www.example.com") : configured;
}

void AppDelegate::applicationDidFinishLaunching()
{
    configData();
    configUI();
    // Permissions are checked after data and UI exist. Passing true asks for the window to show
    // when any permission is missing.
    m_services.checkPermission(true);

    // One bounded probe; its answer is not used, but the wait lets queued
    // work, timers and the receiver's arrival run during start-up.
    if (Service<Reachability>::isInstalled())
        Service<Reachability>::get().probe(reachabilityHost(), kReachabilityPort, kReachabilityTimeoutMs);

    // The probe and the companion launch are each skipped when their service is not installed, and
    // the launch still completes without them.
    if (Service<Workspace>::isInstalled()) {
        Workspace &workspace = Service<Workspace>::get();
        const QString companion = workspace.applicationPathForId(kCompanionApplicationId);
        if (!companion.isEmpty())
            workspace.launchApplication(companion);
    }

    QXToolManager::writeLog(QStringLiteral("启动完成------"));
}

void AppDelegate::configData()
{
    // Marks the next showing of the main window as its first. The status controller in
    // ApplicationServices reads and resets this flag through the delegate.
    m_isFirstShow = true;
    forceLightAppearance();
    m_services.setIsFromMicData(false);
    m_services.startMonitor();
    m_services.checkAppVersion();
    m_services.openApp();
    QXUncaughtExceptionHandler::setDefaultHandler();
    QXLanguageManager::sharedInstance().setAsrLanguageType(1);
    m_services.addStatusItem();
    // Observers are registered before the mouse monitors and the scan start below, so
    // notifications raised once those run already find their handlers.
    addObservers();
    m_services.startCenterMouseMonitor();

    // The command tables are made after start-up returns to the loop.
    // The delegate may be gone by then (a test's); the work is dropped then.
    MainThread::post([this, alive = std::weak_ptr<bool>(m_alive)] {
        // The weak pointer expires when the delegate destroys m_alive, so a task run after
        // destruction returns without touching m_services.
        if (alive.expired())
            return;
        m_services.createSQLTable(QStringLiteral("DBCommonCmdList"));
        m_services.createSQLTable(QStringLiteral("DBCustomizeCmdList"));
    });

    m_services.startMouseMonitors();

    // The registered map is the fallback chord for this key. The sync right after binds or
    // releases it for the current switch and connection.
    UserDefaults::standard().registerDefaults(
        {{kSnipShortcutKey, QVariantMap{{QStringLiteral("keyCode"), kSnipDefaultKeyCode},
                                        {QStringLiteral("modifierFlags"), kSnipDefaultModifierFlags}}}});
    syncSnipShortcut();

    // The input name depends on whether the current device's vendor and product ids match this one
    // pair. Any other pair, including no device at all, takes the other name.
    const bool talven = m_services.currentVendorId() == 0x25CA && m_services.currentProductId() == 0x24AC;
    // When no receiver is present, ApplicationServices keeps the name and applies it on the next
    // USB insert.
    m_services.setDefaultInputDeviceNamed(QString::fromLatin1(talven ? "TALVEN" : "Quellix").toUtf8());

    m_services.startScan();

    QXToolManager::writeLog(QStringLiteral("\n\n"));
    QXToolManager::writeLog(QStringLiteral("-[AppDelegate configData]"));
    QXToolManager::writeLog(QStringLiteral("configData完成-------"));
}

void AppDelegate::addObservers()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // Each notification name maps to a LaunchServices member. Three of the names share
    // configLeftItem.
    const std::pair<const char *, void (LaunchServices::*)()> table[] = {
        {"kUSBInsertNotification", &LaunchServices::usbConnectDeviceNotification},
        {"kUSBRemoveNotification", &LaunchServices::usbRemoveDeviceNotification},
        {"kBleConnectNotification", &LaunchServices::bleMouseConnect},
        {"kBleDisConnectNotification", &LaunchServices::bleMouseDisConnect},
        {"HadUSBInfoNotification", &LaunchServices::configLeftItem},
        {"HadElectricInfoNotification", &LaunchServices::updateElectricInfo},
        {"kUpdateTitleNotification", &LaunchServices::configLeftItem},
        {"kUpdateLeftItemNotification", &LaunchServices::configLeftItem},
    };
    for (const auto &[name, handler] : table) {
        // The handler is copied into the lambda because the table is a local array that is gone
        // once this returns.
        center.addObserver(this, QString::fromLatin1(name),
                           [this, handler = handler](const Notification &) { (m_services.*handler)(); });
    }
}

int AppDelegate::uiLanguageIndexForPreferredLanguage(const QString &tag)
{
    // A code's position is its UI language index, so zh-Hans is 0 and tr is 13. Reordering the
    // list changes which language a stored index means.
    static const char *const codes[] = {"zh-Hans", "zh-Hant", "en", "ja", "vi", "ru", "ar",
                                        "de",      "es",      "fr", "id", "it", "ko", "tr"};
    // A tag that names only the region ("zh-TW") is read with its script.
    const QString scripted = languageTagWithScript(tag);
    for (int i = 0; i < int(std::size(codes)); ++i) {
        // The first matching prefix wins. For example, "en-GB" gives 2, and a scripted
        // "zh-Hant-TW" gives 1, while zh-Hans would give 0.
        if (scripted.startsWith(QLatin1String(codes[i])))
            return i;
    }
    return -1;
}

void AppDelegate::configUI()
{
    UserDefaults &defaults = UserDefaults::standard();
    // The system's preferred language is read only on the first run. The flag is stored afterwards
    // whether or not a known language matched.
    if (!defaults.boolForKey(QStringLiteral("setSelectLanguage"))) {
        QStringList preferred;
        if (Service<SystemInfo>::isInstalled())
            preferred = Service<SystemInfo>::get().preferredLanguages();
        // An empty list or an unknown first tag leaves the language manager's current index as it
        // is.
        const int index = preferred.isEmpty() ? -1 : uiLanguageIndexForPreferredLanguage(preferred.first());
        if (index >= 0)
            QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(index));
        defaults.setValue(QStringLiteral("setSelectLanguage"), true);
        defaults.synchronize();
    }

    // The toolkit's own strings follow the same index. This runs now and again on every title
    // update, before the title is rebuilt.
    const auto useToolkitLanguage = [] {
        ROZLocalization::useToolkitLanguage(int(QXLanguageManager::sharedInstance().uiLanguageIndex()));
    };
    useToolkitLanguage();
    NotificationCenter::defaultCenter().addObserver(this, QStringLiteral("kUpdateTitleNotification"),
                                                    [this, useToolkitLanguage](const Notification &) {
                                                        useToolkitLanguage();
                                                        m_services.configTitle();
                                                    });

    m_services.createPages();
    // The selection is reset to the first page before configLeftItem runs.
    m_selectIndex = 0;
    m_services.configLeftItem();
}

void AppDelegate::syncSnipShortcut()
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    // The chord is bound only when both the switch and the connection hold. For example, switch on
    // but disconnected gives false, so a bound chord is released. When the binding already
    // matches, nothing is done, so repeated syncs do not rebind.
    const bool canAct = info.screenshotsTranslateSwitch() && info.isConnect();
    if (canAct == m_services.isShortcutBound(kSnipShortcutKey))
        return;
    if (canAct)
        m_services.bindShortcut(kSnipShortcutKey, [this] { snipAction(); });
    else
        m_services.breakShortcut(kSnipShortcutKey);
}

void AppDelegate::snipAction()
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    // The same two conditions are checked again at the moment of the press.
    if (info.screenshotsTranslateSwitch() && info.isConnect())
        m_services.snipTranslate();
}

bool AppDelegate::isShowAIWindow() const
{
    // The delegate keeps no copy of this flag.
    return QXAIWindowTool::sharedInstance().isShowAIWindow();
}

#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class LaunchServices;

// The application's start-up: configData starts every service, configUI
// builds the pages and left menu, then the permissions are checked, the
// network is probed once and a companion application is opened.
class AppDelegate {
  public:
    explicit AppDelegate(LaunchServices &services);
    ~AppDelegate();
    AppDelegate(const AppDelegate &) = delete;
    AppDelegate &operator=(const AppDelegate &) = delete;

    // The delegate of the running application, or nullptr.
    static AppDelegate *shared();

    void applicationDidFinishLaunching();
    void configData();
    void configUI();

    // The UI language index picked for a preferred-language tag, or -1 when
    // none of the known codes is a prefix of it. Chinese tags are tested with
    // their script, so "zh-TW" picks Traditional Chinese.
    static int uiLanguageIndexForPreferredLanguage(const QString &tag);

    // The screenshot-translate shortcut's action.
    void snipAction();
    // The screenshot-translation chord is taken from the other applications
    // only while its action can act: the switch on and a device connected.
    // Run at start, on every change of the connection and of the switch.
    void syncSnipShortcut();

    bool isFirstShow() const { return m_isFirstShow; }
    void setIsFirstShow(bool v) { m_isFirstShow = v; }
    // The AI window switch alone records whether the AI window is up.
    bool isShowAIWindow() const;
    qint64 selectIndex() const { return m_selectIndex; }
    void setSelectIndex(qint64 v) { m_selectIndex = v; }

    LaunchServices &services() { return m_services; }

    // Host and port of the one reachability probe at start-up; the default
    // host can be replaced through the user-defaults key QX_ReachabilityHost_Key.
    static QString reachabilityHost();
    static constexpr quint16 kReachabilityPort = 443;
    static constexpr int kReachabilityTimeoutMs = 1000;
    // Application id of the companion application opened at start-up.
    static const QString kCompanionApplicationId;
    static const QString kSnipShortcutKey;

  private:
    void addObservers();

    LaunchServices &m_services;
    bool m_isFirstShow = false;
    qint64 m_selectIndex = 0;
    // Work queued for later checks it, so that it never outlives the delegate.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

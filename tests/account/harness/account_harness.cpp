// The Mine page alone in a 700 x 560 window, for trying the account sheets by
// hand: the real settings file, log and request manager, the desktop's alerts,
// browser and secret store. The cloud address comes from the settings
// (QX_ApiBaseURL_Key), so a local server can stand in for it.
//
//   account_harness
//   account_harness --panel login|member|password|recharge
//       one personal-centre panel alone, on the centre's dark ground
//   account_harness --center
//       the personal centre (800 x 600): its transcription panel streams to
//       the recognition service of QX_AsrServerURL_Key

#include "account/center/QXLoginView.h"
#include "account/center/QXModifyPasswordView.h"
#include "account/center/QXPanelKit.h"
#include "account/center/QXRechargeView.h"
#include "account/center/QXUserInfoView.h"
#include "account/mine/MineViewController.h"
#include "foundation/QXToolManager.h"
#include "mmkit/MMManagerForLog.h"
#include "mmkit/UserDefaults.h"
#include "platform/Alerts.h"
#include "platform/SecretStore.h"
#include "platform/Service.h"
#include "platform/Workspace.h"
#include "platform/linux/LibsecretStore.h"
#include "platform/linux/LinuxAlerts.h"
#include "platform/linux/LinuxWorkspace.h"
#include "ui/QXUiServices.h"

#include "account/center/QXPersonCenterView.h"
#include "device/QXDeviceCommandTarget.h"
#include "device/QXMouseCommandManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/Scheduler.h"
#include "platform/AudioMedia.h"
#include "platform/FileChooser.h"
#include "platform/LazyAudioMedia.h"
#include "platform/linux/LinuxFileChooser.h"
#include "ui/QXPopupWindowTool.h"
#include "voice/QXAudioQueueCapture.h"
#include "voice/QXVoicePopupOnTool.h"
#include "voice/QXWebApiAsrService.h"

#include <QApplication>
#include <QVBoxLayout>

#include <memory>

// The panel named on the command line in a window of its own, or none.
static QWidget *panelWindow(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--panel"));
    // If --panel is absent, or is the last argument with no name after it, the function returns
    // null and main decides what to do.
    if (at < 0 || at + 1 >= arguments.size())
        return nullptr;
    const QString name = arguments.at(at + 1);
    QWidget *panel = nullptr;
    // 700 x 420 is the login panel's size. The other branches replace it.
    QSize size(700, 420);
    if (name == QLatin1String("login")) {
        panel = new QXLoginView;
    } else if (name == QLatin1String("member")) {
        panel = new QXUserInfoView;
        size = QSize(700, 70);
    } else if (name == QLatin1String("password")) {
        panel = new QXModifyPasswordView;
        size = QSize(560, 320);
    } else if (name == QLatin1String("recharge")) {
        panel = new QXRechargeView;
        size = QSize(375, 420);
    } else {
        // For an unknown name it reports the error and returns null. Since --panel is present,
        // main then exits with 2.
        fprintf(stderr, "unknown panel %s (login, member, password, recharge)\n", qPrintable(name));
        return nullptr;
    }
    // The panel becomes a child of this window through the layout, so deleting the window deletes
    // the panel as well.
    auto *window = new QWidget;
    QXPanelKit::paintGround(window, QColor(28, 28, 29));
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(panel);
    // Adds 40 to each dimension for the 20-pixel margin on every side of the layout.
    window->resize(size + QSize(40, 40));
    window->setWindowTitle(QStringLiteral("Quellix ") + name);
    return window;
}

// The personal centre over a recognizer of its own: the websocket service
// only, no device and no microphone (a file job needs neither).
static int runCenter(QApplication &app)
{
    // These are statics so they outlive the recognizer and the window that refer to them. They are
    // created on this function's first call.
    static QXNullDeviceCommandTarget noDevice;
    static QXMouseCommandManager facade(QXUserInfoData::sharedInstance(), noDevice, noDevice, Scheduler::main());
    static QXVoicePopupOnTool popup(QXPopupWindowTool::sharedInstance());
    static QXAudioQueueCapture capture;
    QXWebApiAsrService::Collaborators c;
    c.info = &QXUserInfoData::sharedInstance();
    c.languages = &QXLanguageManager::sharedInstance();
    c.scheduler = &Scheduler::main();
    c.popup = &popup;
    c.capture = &capture;
    c.facade = &facade;
    // The recognizer is a local that lives until the function returns, which is after the centre
    // is deleted.
    QXWebApiAsrService recognizer(c);

    QWidget window;
    QXPanelKit::paintGround(&window, QColor(28, 28, 29));
    // Alerts and the file chooser get the window through lambdas that capture it by reference.
    // main calls runCenter at most once, so they always refer to this call's window.
    static LinuxAlerts alerts([&window] { return &window; });
    static LinuxWorkspace workspace;
    static LinuxFileChooser chooser([&window] { return &window; });
    static LazyAudioMedia media;
    Service<Alerts>::install(&alerts);
    Service<Workspace>::install(&workspace);
    Service<FileChooser>::install(&chooser);
    Service<AudioMedia>::install(&media);
    QXUiServices::setMainWindowProvider([&window] { return &window; });
    // The centre is parented to the window but deleted explicitly after exec. That way it is gone
    // while the services are still installed, instead of being deleted later by the window's
    // destructor, after the uninstalls.
    auto *center = new QXPersonCenterView(QXTransferAudioView::Collaborators{&recognizer, nullptr}, &window);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(center);
    window.resize(800, 600);
    window.setWindowTitle(QStringLiteral("Quellix personal centre"));
    window.show();
    const int result = app.exec();
    delete center;
    // Services are uninstalled in the reverse order of installation.
    Service<AudioMedia>::install(nullptr);
    Service<FileChooser>::install(nullptr);
    Service<Workspace>::install(nullptr);
    Service<Alerts>::install(nullptr);
    return result;
}

int main(int argc, char **argv)
{
    // The log is loaded before anything in the program can write to it.
    MMManagerForLog::load();
    QCoreApplication::setApplicationName(QStringLiteral("quellix"));
    static UserDefaults defaults(UserDefaults::defaultFilePath());
    UserDefaults::setStandard(&defaults);
    // With no X11 or Wayland display and no platform chosen, it falls back to the offscreen
    // platform. This must happen before QApplication is constructed, because Qt picks its platform
    // then.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        fprintf(stderr, "No display: running on Qt's offscreen platform\n");
    }
    QApplication app(argc, argv);

    // The unique_ptr owns the panel window. When exec returns, the window is deleted and the panel
    // with it.
    if (std::unique_ptr<QWidget> panel(panelWindow(app.arguments())); panel) {
        panel->show();
        return app.exec();
    }
    // --panel was given but did not produce a window, so the program exits with status 2 without
    // opening anything.
    if (app.arguments().contains(QStringLiteral("--panel")))
        return 2;
    if (app.arguments().contains(QStringLiteral("--center")))
        return runCenter(app);

    MineViewController page;
    // Like the other services, alerts and the main-window provider reach the page through lambdas
    // that capture this local by reference.
    static LinuxAlerts alerts([&page] { return static_cast<QWidget *>(&page); });
    static LinuxWorkspace workspace;
    static LibsecretStore secrets;
    Service<Alerts>::install(&alerts);
    Service<Workspace>::install(&workspace);
    Service<SecretStore>::install(&secrets);
    QXUiServices::setMainWindowProvider([&page] { return static_cast<QWidget *>(&page); });
    QXToolManager::writeLog(QStringLiteral("Account harness started"));

    page.setWindowTitle(QStringLiteral("Quellix account"));
    page.resize(700, 560);
    page.view();
    page.show();
    const int result = app.exec();
    // Services are uninstalled in reverse order before the page is destroyed at return, so none of
    // them is left pointing at a destroyed page.
    Service<SecretStore>::install(nullptr);
    Service<Workspace>::install(nullptr);
    Service<Alerts>::install(nullptr);
    return result;
}

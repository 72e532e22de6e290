// The Mine page alone in a 700 x 560 window, for trying the account sheets by
// hand: the real settings file, log and request manager, the desktop's alerts,
// browser and secret store. The cloud address comes from the settings
// (QX_ApiBaseURL_Key), so a local server can stand in for it.
//
//   account_harness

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

#include <QApplication>

int main(int argc, char **argv)
{
    MMManagerForLog::load();
    QCoreApplication::setApplicationName(QStringLiteral("quellix"));
    static UserDefaults defaults(UserDefaults::defaultFilePath());
    UserDefaults::setStandard(&defaults);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        fprintf(stderr, "No display: running on Qt's offscreen platform\n");
    }
    QApplication app(argc, argv);

    MineViewController page;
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
    Service<SecretStore>::install(nullptr);
    Service<Workspace>::install(nullptr);
    Service<Alerts>::install(nullptr);
    return result;
}

#include "app/QuellixApplication.h"

#include "app/AppDelegate.h"
#include "app/ApplicationServices.h"
#include "app/PlatformSetup.h"
#include "app/QXApplicationWiring.h"
#include "app/QXMainWindow.h"
#include "app/QXSettingsFileNotice.h"
#include "app/QXSingleInstance.h"
#include "app/QXStatusItemController.h"
#include "app/QXTerminationSignals.h"
#include "device/QXOTAAppUpdateAlertBox.h"
#include "device/QXOTAUpdateManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUncaughtExceptionHandler.h"
#include "mmkit/MMManagerForLog.h"
#include "mmkit/UserDefaults.h"
#include "ui/QXAppLook.h"

#include <QApplication>
#include <QTimer>

void runClassLoadSteps()
{
    MMManagerForLog::load();
}

int quellixMain(int argc, char **argv)
{
    runClassLoadSteps();
    QCoreApplication::setApplicationName(QStringLiteral("quellix"));
    static UserDefaults defaults(UserDefaults::defaultFilePath());
    UserDefaults::setStandard(&defaults);
    installLinuxPlatformEarly();
    QXUncaughtExceptionHandler::installSegmentationHandler();

    // No Qt::AA_ShareOpenGLContexts here: it makes a GL context at start
    // (on X, the whole GL driver: tens of MB and a thread per core) that only
    // the AI window's web engine uses; its plugin loader makes it then.
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("quellix"));
    // What heads a message box with no title of its own, and ends the other
    // windows' titles on X11; the program name stays lower case for paths.
    QApplication::setApplicationDisplayName(QStringLiteral("Quellix"));
    QXAppLook::apply();

    // A second launch brings the running application's window forward and ends.
    QXSingleInstance instance;
    ApplicationServices *running = nullptr;
    if (!instance.becomePrimary([&running] {
            if (running)
                running->reopen();
        }))
        return 0;

    // Sheets and alerts hang off the main window.
    installLinuxPlatform([&running] { return running ? static_cast<QWidget *>(&running->mainWindow()) : nullptr; });
    QXApplicationWiring::installBeforeFrame();
    // A tray application: closing the main window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    ApplicationServices services;
    running = &services;
    QXApplicationWiring::installAfterFrame(services);
    // The update question belongs to the main window, so that it stays in
    // front of it.
    QXOTAAppUpdateAlertBox updateAlert([&services] { return static_cast<QWidget *>(&services.mainWindow()); });
    QXOTAUpdateManager::sharedInstance().setAlert(&updateAlert);
    // Logout and Ctrl+C end the application the way its quit item does, so
    // the device hears that it goes.
    QXTerminationSignals termination([&services](int signalNumber) {
        QXToolManager::writeLog(QStringLiteral("Signal %1: quitting").arg(signalNumber));
        services.statusItemController().exitApp();
    });
    AppDelegate delegate(services);
    QXSettingsFileNotice settingsNotice(defaults);
    QTimer::singleShot(0, &app, [&delegate, &services, &settingsNotice] {
        delegate.applicationDidFinishLaunching();
        services.finishLaunching();
        settingsNotice.start();
    });
    const int result = QApplication::exec();
    QXOTAUpdateManager::sharedInstance().setAlert(nullptr);
    running = nullptr;
    return result;
}

#include "app/QuellixApplication.h"

#include "app/AppDelegate.h"
#include "app/ApplicationServices.h"
#include "app/PlatformSetup.h"
#include "foundation/QXUncaughtExceptionHandler.h"
#include "mmkit/UserDefaults.h"

#include <QApplication>
#include <QTimer>

int quellixMain(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("quellix"));
    static UserDefaults defaults(UserDefaults::defaultFilePath());
    UserDefaults::setStandard(&defaults);
    installLinuxPlatformEarly();
    QXUncaughtExceptionHandler::installSegmentationHandler();

    QApplication app(argc, argv);
    // Sheets and alerts hang off the main window once there is one.
    installLinuxPlatform([] { return static_cast<QWidget *>(nullptr); });
    // A tray application: closing the main window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    ApplicationServices services;
    AppDelegate delegate(services);
    QTimer::singleShot(0, &app, [&delegate] { delegate.applicationDidFinishLaunching(); });
    return QApplication::exec();
}

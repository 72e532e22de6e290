// The floor the application's start-up is measured against: a bare Qt Widgets
// program with one window and a tray icon. Once its event loop runs it appends
// the same line the application logs when it has finished launching, to a log
// file in its own data folder, so both are timed the same way.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("startup_floor"));
    QApplication::setQuitOnLastWindowClosed(false);

    QWidget window;
    window.setWindowTitle(QStringLiteral("startup floor"));
    window.resize(800, 560);
    window.show();

    QPixmap picture(22, 22);
    picture.fill(Qt::darkCyan);
    QSystemTrayIcon tray{QIcon(picture)};
    tray.show();

    QTimer::singleShot(0, &app, [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Log";
        QDir().mkpath(folder);
        QFile log(folder + "/floor_log.txt");
        if (log.open(QIODevice::Append))
            log.write(QStringLiteral("\n启动完成------").toUtf8());
    });
    return QApplication::exec();
}

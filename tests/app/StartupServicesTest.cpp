// Every service slot that the application's code reads is filled by the
// application's own start-up: the Linux platform and the wiring around the
// frame, run as quellixMain runs them. The slots read are found in the
// sources, so a new read of a slot the start-up never fills fails here.

#include "FreshProcessRun.h"

#include "app/ApplicationServices.h"
#include "app/PlatformSetup.h"
#include "app/QXApplicationWiring.h"
#include "app/QXMainWindow.h"
#include "common/TestFolders.h"
#include "device/QXAIWindowService.h"
#include "platform/AccessibleText.h"
#include "platform/Alerts.h"
#include "platform/AudioDevices.h"
#include "platform/AudioMedia.h"
#include "platform/AudioPlayer.h"
#include "platform/Compositing.h"
#include "platform/CursorVisibility.h"
#include "platform/FileChooser.h"
#include "platform/FolderChooser.h"
#include "platform/GlobalHotKeys.h"
#include "platform/HidBackend.h"
#include "platform/KeyboardEvents.h"
#include "platform/LoginItems.h"
#include "platform/Pasteboard.h"
#include "platform/Reachability.h"
#include "platform/SaveChooser.h"
#include "platform/SecretStore.h"
#include "platform/Service.h"
#include "platform/ShowDesktop.h"
#include "platform/SystemInfo.h"
#include "platform/SystemSleep.h"
#include "platform/UsbHotplugWatcher.h"
#include "platform/Workspace.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

// Environment variable shared by the parent test, which hands it to runInFreshProcess, and by the
// child's QX_FRESH_PROCESS_ONLY guard, so that Fill does its checks only in the fresh process.
constexpr char kChildVariable[] = "QX_STARTUP_SERVICES_CHILD";

// The slots the application may read, by the name the sources use.
QMap<QString, bool (*)()> knownSlots()
{
    // Each key must equal the bare type name that slotsReadBySources captures from the sources.
    // The value is that slot's isInstalled, which the child calls once start-up has run.
    return {
        {"AccessibleText", &Service<AccessibleText>::isInstalled},
        {"Alerts", &Service<Alerts>::isInstalled},
        {"AudioDevices", &Service<AudioDevices>::isInstalled},
        {"AudioMedia", &Service<AudioMedia>::isInstalled},
        {"AudioPlayer", &Service<AudioPlayer>::isInstalled},
        {"Compositing", &Service<Compositing>::isInstalled},
        {"CursorVisibility", &Service<CursorVisibility>::isInstalled},
        {"FileChooser", &Service<FileChooser>::isInstalled},
        {"FolderChooser", &Service<FolderChooser>::isInstalled},
        {"GlobalHotKeys", &Service<GlobalHotKeys>::isInstalled},
        {"HidBackend", &Service<HidBackend>::isInstalled},
        {"KeyboardEvents", &Service<KeyboardEvents>::isInstalled},
        {"LoginItems", &Service<LoginItems>::isInstalled},
        {"Pasteboard", &Service<Pasteboard>::isInstalled},
        {"QXAIWindowService", &Service<QXAIWindowService>::isInstalled},
        {"Reachability", &Service<Reachability>::isInstalled},
        {"SaveChooser", &Service<SaveChooser>::isInstalled},
        {"SecretStore", &Service<SecretStore>::isInstalled},
        {"ShowDesktop", &Service<ShowDesktop>::isInstalled},
        {"SystemInfo", &Service<SystemInfo>::isInstalled},
        {"SystemSleep", &Service<SystemSleep>::isInstalled},
        {"UsbHotplugWatcher", &Service<UsbHotplugWatcher>::isInstalled},
        {"Workspace", &Service<Workspace>::isInstalled},
    };
}

// Every slot that some source of the application reads (get or
// isInstalled), with the first file that does.
QMap<QString, QString> slotsReadBySources()
{
    // Matches reads such as "Service<Alerts>::get(" or "Service < Alerts > :: isInstalled (", with
    // any whitespace between tokens. Group 1 is the type name and becomes the map key. It is
    // static, so it is compiled once.
    static const QRegularExpression read(QStringLiteral(R"(Service\s*<\s*(\w+)\s*>\s*::\s*(get|isInstalled)\s*\()"));
    QMap<QString, QString> found;
    // QUELLIX_SOURCE_DIR must expand to a string literal, since adjacent-literal concatenation
    // joins it with "/src".
    const QString root = QStringLiteral(QUELLIX_SOURCE_DIR "/src");
    QDirIterator files(root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Service.h is skipped, and so is everything under platform/fake/, so neither adds names
        // to the map.
        if (path.endsWith(QLatin1String("/platform/Service.h")) || path.contains(QLatin1String("/platform/fake/")))
            continue;
        QFile file(path);
        // A file that cannot be opened is passed over without failing the test.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = read.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            // Only the first file met for a name is kept. QDirIterator's order is not sorted, so
            // this is the first file visited, not the first alphabetically. For root "/q/src" and
            // path "/q/src/app/X.cpp", mid(root.size() + 1) gives "app/X.cpp".
            if (!found.contains(name))
                found.insert(name, path.mid(root.size() + 1));
        }
    }
    // Empty if the source directory is missing or holds no reads; the child's ASSERT_FALSE turns
    // that into a failure.
    return found;
}

} // namespace

// Runs the child in a new process, so every slot starts unfilled and what the child installs stays
// out of this process's other tests.
TEST(StartupServicesTest, TheStartUpFillsEverySlotTheApplicationReads)
{
    runInFreshProcess("StartupServicesChild.*", kChildVariable);
}

TEST(StartupServicesChild, Fill)
{
    QX_FRESH_PROCESS_ONLY(kChildVariable);
    TestFolders folders;
    const QMap<QString, QString> read = slotsReadBySources();
    ASSERT_FALSE(read.isEmpty()) << "the sources were found";
    const QMap<QString, bool (*)()> known = knownSlots();
    // Reports every read name that knownSlots lacks and keeps going. A missing entry would
    // otherwise go unchecked in the loop below.
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        EXPECT_TRUE(known.contains(it.key()))
            << "Service<" << it.key().toStdString() << "> is read in " << it.value().toStdString()
            << ": add it to knownSlots() so that its filling at start-up is checked";

    // quellixMain's steps, in its order.
    installLinuxPlatformEarly();
    // Stays null until services exists. The lambda captures it by reference, so it sees the later
    // assignment and until then yields nullptr instead of a main window.
    ApplicationServices *running = nullptr;
    installLinuxPlatform([&running] { return running ? static_cast<QWidget *>(&running->mainWindow()) : nullptr; });
    QXApplicationWiring::installBeforeFrame();
    // Built between the before-frame and after-frame wiring, which is the order these steps are
    // written in here.
    ApplicationServices services;
    running = &services;
    QXApplicationWiring::installAfterFrame(services);

    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        // value() returns nullptr for a name knownSlots lacks; that case already failed above, so
        // it is skipped here.
        const auto isInstalled = known.value(it.key());
        if (isInstalled)
            EXPECT_TRUE(isInstalled()) << "Service<" << it.key().toStdString() << "> is read in "
                                       << it.value().toStdString() << " but the start-up never installs it";
    }
    endFreshProcess();
}

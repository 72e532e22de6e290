/*
 * Installs one Linux implementation behind each platform capability interface, in two steps, and
 * then points the event monitor at a local and a global event source. Every implementation is a
 * function-local static, so it is built on the first call and lives until the program exits, while
 * Service<T>::install receives only its address. installLinuxPlatformEarly registers just the
 * system information. installLinuxPlatform registers the rest, which the header says needs the
 * running application.
 */
#include "app/PlatformSetup.h"

#include "mmkit/MMEventMonitor.h"
#include "platform/Alerts.h"
#include "platform/AudioDevices.h"
#include "platform/AccessibleText.h"
#include "platform/AudioMedia.h"
#include "platform/AudioPlayer.h"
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
#include "platform/Compositing.h"
#include "platform/CursorVisibility.h"
#include "platform/SystemSleep.h"
#include "platform/UsbHotplugWatcher.h"
#include "platform/Workspace.h"
#include "platform/linux/HidapiBackend.h"
#include "platform/linux/LinuxAlerts.h"
#include "platform/linux/LinuxAudioDevices.h"
#include "platform/linux/AtspiAccessibleText.h"
#include "platform/LazyAudioMedia.h"
#include "platform/linux/LinuxAudioPlayer.h"
#include "platform/linux/LinuxFileChooser.h"
#include "platform/linux/LinuxFolderChooser.h"
#include "platform/linux/LinuxKeyboardEvents.h"
#include "platform/linux/LinuxLocalEventSource.h"
#include "platform/linux/LinuxLoginItems.h"
#include "platform/linux/LinuxPasteboard.h"
#include "platform/linux/LinuxReachability.h"
#include "platform/linux/LinuxSaveChooser.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/LinuxUsbHotplugWatcher.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/LibsecretStore.h"
#include "platform/linux/LogindSystemSleep.h"
#include "platform/linux/X11GlobalEventSource.h"
#include "platform/linux/X11GlobalHotKeys.h"
#include "platform/linux/X11ShowDesktop.h"
#include "platform/linux/X11Compositing.h"
#include "platform/linux/X11CursorVisibility.h"

void installLinuxPlatformEarly()
{
    // A function-local static is constructed on the first call only, so a second call installs the
    // same object again rather than making a new one.
    static LinuxSystemInfo systemInfo;
    Service<SystemInfo>::install(&systemInfo);
}

void installLinuxPlatform(std::function<QWidget *()> mainWindow)
{
    // Each static below is constructed once, in declaration order, on the first call. Later calls
    // skip construction and only repeat the install calls, so the callable passed on a second call
    // is never used.
    static LinuxReachability reachability;
    static LinuxWorkspace workspace;
    static LinuxAudioDevices audioDevices;
    static LinuxKeyboardEvents keyboardEvents;
    static LinuxPasteboard pasteboard;
    static LinuxLoginItems loginItems;
    static LinuxFolderChooser folderChooser(mainWindow);
    static LinuxSaveChooser saveChooser(mainWindow);
    static LinuxFileChooser fileChooser(mainWindow); // the transcription panel's open and save panels
    // The alerts take the callable by move, which leaves mainWindow unusable afterwards, so the
    // three choosers have to be constructed from it first.
    static LinuxAlerts alerts(std::move(mainWindow));
    static LinuxAudioPlayer audioPlayer;
    static LinuxLocalEventSource localEvents;
    static X11GlobalEventSource globalEvents;
    static X11GlobalHotKeys hotKeys;
    static HidapiBackend hid;
    static LinuxUsbHotplugWatcher usbWatcher;
    static LogindSystemSleep sleep;
    static X11ShowDesktop showDesktop;
    static LazyAudioMedia audioMedia; // opens the media module when a media object is first asked for
    // The accessible-text reader is bound to the D-Bus session bus when it is constructed.
    static AtspiAccessibleText accessibleText(QDBusConnection::sessionBus());
    static LibsecretStore secrets;
    // Only each object's address is registered. Because the objects are statics, those addresses
    // stay valid until exit.
    Service<Reachability>::install(&reachability);
    Service<Workspace>::install(&workspace);
    Service<AudioDevices>::install(&audioDevices);
    Service<KeyboardEvents>::install(&keyboardEvents);
    Service<Pasteboard>::install(&pasteboard);
    Service<LoginItems>::install(&loginItems);
    Service<Alerts>::install(&alerts);
    Service<FolderChooser>::install(&folderChooser);
    Service<SaveChooser>::install(&saveChooser);
    Service<FileChooser>::install(&fileChooser);
    Service<AudioPlayer>::install(&audioPlayer);
    Service<GlobalHotKeys>::install(&hotKeys);
    Service<HidBackend>::install(&hid);
    Service<UsbHotplugWatcher>::install(&usbWatcher);
    Service<SystemSleep>::install(&sleep);
    Service<ShowDesktop>::install(&showDesktop);
    // Pointer effects: the hidden pointer and whether translucency shows through.
    static X11CursorVisibility cursorVisibility;
    static X11Compositing compositing;
    Service<CursorVisibility>::install(&cursorVisibility);
    Service<Compositing>::install(&compositing);
    Service<AudioMedia>::install(&audioMedia);
    Service<AccessibleText>::install(&accessibleText);
    Service<SecretStore>::install(&secrets);
    // The event monitor takes its local and global sources separately, and they are set as the
    // last step, after every service is installed.
    MMEventMonitor::setLocalSource(&localEvents);
    MMEventMonitor::setGlobalSource(&globalEvents);
}

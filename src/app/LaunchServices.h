#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What the launch sequence asks of the rest of the application. Each call
// names the operation of the subsystem that serves it; the application wires
// the real managers in, tests hand in a recorder.
class LaunchServices {
  public:
    virtual ~LaunchServices() = default;

    // Device command facade: forget that the microphone was opened by us.
    virtual void setIsFromMicData(bool fromMic) = 0;
    // Receiver link: start matching USB receivers.
    virtual void startMonitor() = 0;
    // Update manager: compare the application's version with the published one.
    virtual void checkAppVersion() = 0;
    // Status item and menu.
    virtual void addStatusItem() = 0;
    // Key-press manager: the middle-button gestures.
    virtual void startCenterMouseMonitor() = 0;
    // Voice command store: create a command table when it does not exist.
    virtual void createSQLTable(const QString &tableName) = 0;
    // The four mouse monitors of the selected-text capture and the guide
    // popover: left drag (mask 64), left up (4), left down (2), left or right
    // down (10).
    virtual void startMouseMonitors() = 0;
    // Global shortcut: bind the shortcut stored under the key to the action.
    virtual void bindShortcut(const QString &defaultsKey, std::function<void()> action) = 0;
    // Global shortcut: give the chord bound under the key back to the other
    // applications (nothing when none is bound).
    virtual void breakShortcut(const QString &defaultsKey) = 0;
    virtual bool isShortcutBound(const QString &defaultsKey) = 0;
    // Receiver link: ids of the receiver open now (0 when none).
    virtual quint16 currentVendorId() = 0;
    virtual quint16 currentProductId() = 0;
    // Default audio input chosen by device name.
    virtual void setDefaultInputDeviceNamed(const QByteArray &utf8Name) = 0;
    // BLE link: start scanning for the mouse.
    virtual void startScan() = 0;
    // Screen snip of the screenshot translation.
    virtual void snipTranslate() = 0;

    // Main window.
    virtual void openApp() = 0;
    virtual void createPages() = 0;
    virtual void configLeftItem() = 0;
    virtual void configTitle() = 0;
    // Permissions window: test the three permissions, show the window when
    // one is missing.
    virtual void checkPermission(bool showWhenMissing) = 0;

    // Device connection reactions.
    virtual void usbConnectDeviceNotification() = 0;
    virtual void usbRemoveDeviceNotification() = 0;
    virtual void bleMouseConnect() = 0;
    virtual void bleMouseDisConnect() = 0;
    virtual void updateElectricInfo() = 0;
};

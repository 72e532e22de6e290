#pragma once

#include "app/LaunchServices.h"

#include <memory>

class QWidget;
class QXAuthorityManagementWindowController;
class QXConnectionReactions;
class QXMainWindow;
class QXSelectedTextCapture;
class QXStatusItem;
class QXStatusItemController;
class QXTrayStatusItem;

// The launch sequence's view of the running application: the application
// frame (status item, main window, connection reactions, selected-text
// capture, permissions window) and the shared device managers.
class ApplicationServices : public LaunchServices {
  public:
    ApplicationServices();
    ~ApplicationServices() override;
    ApplicationServices(const ApplicationServices &) = delete;
    ApplicationServices &operator=(const ApplicationServices &) = delete;

    void setIsFromMicData(bool fromMic) override;
    void startMonitor() override;
    void checkAppVersion() override;
    void addStatusItem() override;
    void startCenterMouseMonitor() override;
    void createSQLTable(const QString &tableName) override;
    void startMouseMonitors() override;
    void bindShortcut(const QString &defaultsKey, std::function<void()> action) override;
    void breakShortcut(const QString &defaultsKey) override;
    bool isShortcutBound(const QString &defaultsKey) override;
    quint16 currentVendorId() override;
    quint16 currentProductId() override;
    void setDefaultInputDeviceNamed(const QByteArray &utf8Name) override;
    void startScan() override;
    void snipTranslate() override;

    void openApp() override;
    void createPages() override;
    void configLeftItem() override;
    void configTitle() override;
    void checkPermission(bool showWhenMissing) override;

    void usbConnectDeviceNotification() override;
    void usbRemoveDeviceNotification() override;
    void bleMouseConnect() override;
    void bleMouseDisConnect() override;
    void updateElectricInfo() override;

    // After the launch sequence: without a status area on this desktop the
    // main window opens now and stays reachable.
    void finishLaunching();
    // A later launch of the application knocked.
    void reopen();

    QXTrayStatusItem &statusItem();
    QXMainWindow &mainWindow();
    QXStatusItemController &statusItemController();
    QXSelectedTextCapture &selectedTextCapture();
    // Made on first read.
    QXAuthorityManagementWindowController &authorityManagementWindowController();

  private:
    struct Parts;
    std::unique_ptr<Parts> d;
};

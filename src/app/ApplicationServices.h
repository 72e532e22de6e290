#pragma once

#include "app/LaunchServices.h"

// The launch sequence's view of the running application's managers. Parts of
// the application that are not wired in yet answer with nothing visible.
class ApplicationServices : public LaunchServices {
public:
    void setIsFromMicData(bool) override {}
    void startMonitor() override {}
    void checkAppVersion() override {}
    void addStatusItem() override {}
    void startCenterMouseMonitor() override {}
    void createSQLTable(const QString &) override {}
    void startMouseMonitors() override {}
    void bindShortcut(const QString &, std::function<void()>) override {}
    quint16 currentVendorId() override { return 0; }
    quint16 currentProductId() override { return 0; }
    void setDefaultInputDeviceNamed(const QByteArray &) override {}
    void startScan() override {}
    void snipTranslate() override {}

    void openApp() override {}
    void createPages() override {}
    void configLeftItem() override {}
    void configTitle() override {}
    void checkPermission(bool) override {}

    void usbConnectDeviceNotification() override {}
    void usbRemoveDeviceNotification() override {}
    void bleMouseConnect() override {}
    void bleMouseDisConnect() override {}
    void updateElectricInfo() override {}
};

/*
 * Reports host name, system version, interface name, hardware address and preferred languages from
 * public fields with fixed defaults, so a test can change any of them before the code under test
 * reads it.
 */
#pragma once

#include "platform/SystemInfo.h"

class FakeSystemInfo : public SystemInfo {
public:
    QString host = QStringLiteral("test-host");
    QString version = QStringLiteral("Test OS 1.0");
    QString interfaceName = QStringLiteral("eth0");
    QString hardwareHex = QStringLiteral("a1b2c3d4e5f6");
    QStringList languages{QStringLiteral("zh-Hans-CN")};

    QString hostName() const override { return host; }
    QString systemVersion() const override { return version; }
    QString primaryInterfaceName() const override { return interfaceName; }
    QString primaryHardwareAddressHex() const override { return hardwareHex; }
    QStringList preferredLanguages() const override { return languages; }
};

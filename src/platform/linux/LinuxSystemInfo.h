#pragma once

#include "platform/SystemInfo.h"

class LinuxSystemInfo : public SystemInfo {
  public:
    // sysNetRoot is /sys/class/net; tests point it at a folder of their own.
    explicit LinuxSystemInfo(QString sysNetRoot = QStringLiteral("/sys/class/net"));

    QString hostName() const override;
    QString systemVersion() const override;
    // The first interface by name that is backed by a device (a network card)
    // and has a hardware address; when none is, the first by name of the
    // virtual ones. Loopback never counts.
    QString primaryInterfaceName() const override;
    QString primaryHardwareAddressHex() const override;
    // The locale's UI languages, Chinese ones with their script (see
    // LanguageTag.h); never empty: a locale that names no language (C, POSIX)
    // gives "en".
    QStringList preferredLanguages() const override;

  private:
    void findPrimaryInterface() const;

    QString m_root;
    mutable bool m_scanned = false;
    mutable QString m_ifName;
    mutable QString m_hex;
};

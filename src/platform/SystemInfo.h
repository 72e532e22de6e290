#pragma once

#include <QString>
#include <QStringList>

// What the machine says about itself: names for the log header, the network
// card's hardware address for cloud requests, and the user's languages.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    virtual QString hostName() const = 0;
    virtual QString systemVersion() const = 0;
    // Interface name and its hardware address as 12 lower-case hex digits, of
    // the first non-loopback interface that has one; both empty when none.
    virtual QString primaryInterfaceName() const = 0;
    virtual QString primaryHardwareAddressHex() const = 0;
    // The user's preferred UI languages as BCP 47 tags, most preferred first.
    virtual QStringList preferredLanguages() const = 0;
};

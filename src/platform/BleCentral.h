#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The Bluetooth LE central role: find peripherals by their advertisements,
// connect, discover services and characteristics, read, write and subscribe.
// Peripherals are named by an identifier text (the device address on Linux).
// UUIDs are upper-case texts ("A8253F01-0C51-4000-B84F-1500068FB5A3").
//
// Every result comes back through the delegate, later, on the main thread,
// never inside the call that asked for it. A new central reports its state
// once soon after it is made, and again whenever the adapter changes.
class BleCentral {
public:
    enum class State { Unknown, Resetting, Unsupported, Unauthorized, PoweredOff, PoweredOn };
    enum class PeripheralState { Disconnected, Connecting, Connected, Disconnecting };
    enum class WriteType { WithResponse = 0, WithoutResponse = 1 };

    // The longest value one write may carry, whatever the link offers.
    static constexpr int kMaximumAttributeLength = 512;
    // The value length every link carries without response (ATT MTU 23 - 3).
    static constexpr int kMinimumWriteWithoutResponse = 20;
    // What maximumWriteValueLength() answers for a connected link that does
    // not tell how long a value it carries.
    static constexpr int kWriteLengthUnknown = -1;

    // Whether a value may go out on a link whose longest write is `longest`:
    // only a link known to be too narrow refuses it. A link that does not
    // tell is given the value, and the peripheral answers for it.
    static constexpr bool fitsWrite(qsizetype size, int longest)
    {
        return longest == kWriteLengthUnknown || size <= longest;
    }

    struct Advertisement {
        QString peripheral;
        QString name; // empty when the peripheral has none
        // Set only when the advertisement carries a service list.
        std::optional<QStringList> serviceUuids;
        int rssi = 0;
    };

    struct Characteristic {
        QString service;
        QString uuid;
        bool isValid() const { return !uuid.isEmpty(); }
        friend bool operator==(const Characteristic &, const Characteristic &) = default;
    };

    // Errors are texts; an empty text means success.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void centralDidUpdateState(State state) = 0;
        virtual void didDiscoverPeripheral(const Advertisement &advertisement) = 0;
        virtual void didConnectPeripheral(const QString &peripheral) = 0;
        virtual void didFailToConnectPeripheral(const QString &peripheral, const QString &error) = 0;
        virtual void didDisconnectPeripheral(const QString &peripheral, const QString &error) = 0;
        virtual void didDiscoverServices(const QString &peripheral, const QString &error) = 0;
        virtual void didDiscoverCharacteristics(const QString &peripheral, const QString &service,
                                                const QString &error) = 0;
        virtual void didUpdateNotificationState(const QString &peripheral, const Characteristic &characteristic,
                                                const QString &error) = 0;
        virtual void didUpdateValue(const QString &peripheral, const Characteristic &characteristic,
                                    const QByteArray &value, const QString &error) = 0;
        virtual void didWriteValue(const QString &peripheral, const Characteristic &characteristic,
                                   const QString &error) = 0;
    };

    virtual ~BleCentral() = default;

    virtual void setDelegate(Delegate *delegate) = 0;
    virtual State state() const = 0;

    // Scans without a service filter. A scan asked for before the adapter is
    // powered on begins when it is.
    virtual void scanForPeripherals() = 0;
    virtual void stopScan() = 0;
    virtual bool isScanning() const = 0;

    // Peripherals the system already holds connected that offer one of the services.
    virtual QStringList retrieveConnectedPeripherals(const QStringList &serviceUuids) = 0;

    virtual QString peripheralName(const QString &peripheral) const = 0;
    virtual PeripheralState peripheralState(const QString &peripheral) const = 0;
    virtual void connectPeripheral(const QString &peripheral) = 0;
    virtual void cancelPeripheralConnection(const QString &peripheral) = 0;

    virtual void discoverServices(const QString &peripheral) = 0;
    // Services found by the last discovery, in the peripheral's order.
    virtual QStringList services(const QString &peripheral) const = 0;
    virtual void discoverCharacteristics(const QString &peripheral, const QString &service) = 0;
    // Characteristics of a service found by the last discovery, in order.
    virtual QStringList characteristics(const QString &peripheral, const QString &service) const = 0;

    virtual void setNotifyValue(const QString &peripheral, const Characteristic &characteristic, bool enabled) = 0;
    virtual void readValue(const QString &peripheral, const Characteristic &characteristic) = 0;
    virtual void writeValue(const QString &peripheral, const Characteristic &characteristic, const QByteArray &data,
                            WriteType type) = 0;
    // The longest value one write of that type carries on the current link;
    // 0 when the peripheral is not connected, kWriteLengthUnknown when the
    // link does not tell.
    virtual int maximumWriteValueLength(const QString &peripheral, WriteType type) const = 0;
};

// Makes a fresh central; the BLE link makes one each time it starts looking.
using BleCentralFactory = std::function<std::unique_ptr<BleCentral>()>;

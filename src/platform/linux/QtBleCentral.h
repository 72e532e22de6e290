#pragma once

#include "platform/BleCentral.h"

#include <QBluetoothDeviceInfo>
#include <QDBusMessage>
#include <QMap>
#include <QSet>
#include <QObject>
#include <QPointer>

#include <optional>

class QBluetoothDeviceDiscoveryAgent;
class QBluetoothLocalDevice;
class QLowEnergyController;
class QLowEnergyService;

// The central role over Qt Bluetooth on BlueZ: the default adapter, one
// discovery agent for LE scanning and one controller per peripheral.
// Without an adapter (or without BlueZ) the central reports Unsupported once
// and does nothing else; no call blocks waiting for the radio. Main thread.
class QtBleCentral : public QObject, public BleCentral {
    Q_OBJECT
public:
    QtBleCentral();
    ~QtBleCentral() override;

    static BleCentralFactory factory();

    void setDelegate(Delegate *delegate) override { m_delegate = delegate; }
    State state() const override { return m_state; }
    void scanForPeripherals() override;
    void stopScan() override;
    bool isScanning() const override;
    QStringList retrieveConnectedPeripherals(const QStringList &serviceUuids) override;
    QString peripheralName(const QString &peripheral) const override;
    PeripheralState peripheralState(const QString &peripheral) const override;
    void connectPeripheral(const QString &peripheral) override;
    void cancelPeripheralConnection(const QString &peripheral) override;
    void discoverServices(const QString &peripheral) override;
    QStringList services(const QString &peripheral) const override;
    void discoverCharacteristics(const QString &peripheral, const QString &service) override;
    QStringList characteristics(const QString &peripheral, const QString &service) const override;
    void setNotifyValue(const QString &peripheral, const Characteristic &characteristic, bool enabled) override;
    void readValue(const QString &peripheral, const Characteristic &characteristic) override;
    void writeValue(const QString &peripheral, const Characteristic &characteristic, const QByteArray &data,
                    WriteType type) override;
    int maximumWriteValueLength(const QString &peripheral, WriteType type) const override;

    // "A8253F01-…" for a UUID in any of Qt's forms.
    static QString uuidText(const QBluetoothUuid &uuid);

    // The longest value a write without response carries, from the ATT MTU
    // that Qt reports for the link and the one BlueZ reports (nullopt when it
    // gave none). Qt's own value wins; Qt's BlueZ D-Bus central has none
    // (below 23), so BlueZ's is taken. kWriteLengthUnknown when neither knows.
    static int writeWithoutResponseLength(int qtMtu, std::optional<int> bluezMtu);

private:
    struct Peripheral {
        QBluetoothDeviceInfo info;
        QPointer<QLowEnergyController> controller;
        PeripheralState state = PeripheralState::Disconnected;
        bool failed = false; // the connection attempt failed; its closing is not a disconnection
        QStringList services;
        QMap<QString, QPointer<QLowEnergyService>> serviceObjects;
        QMap<QString, QStringList> characteristics;
        QSet<QString> pendingNotify; // characteristics whose subscription is being written
        std::optional<int> bluezMtu; // the link's ATT MTU as BlueZ reports it
        bool bluezMtuAsked = false;
    };

    void updateState(State state);
    void startAgent();
    void deviceSeen(const QBluetoothDeviceInfo &info);
    void later(std::function<void(Delegate &)> call);
    QLowEnergyService *serviceObject(const QString &peripheral, const QString &service) const;
    void dropController(Peripheral &p);
    // Asks BlueZ, without waiting, for the link's MTU when Qt has none.
    void readBluezMtu(const QString &peripheral);
    // Asks BlueZ, without waiting, for its objects, unless a question is out.
    void refreshBluezObjects();

    Delegate *m_delegate = nullptr;
    State m_state = State::Unknown;
    bool m_scanRequested = false;
    QBluetoothLocalDevice *m_local = nullptr;
    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
    QMap<QString, Peripheral> m_peripherals;
    QDBusMessage m_bluezObjects; // BlueZ's last answer to GetManagedObjects
    bool m_bluezObjectsAsked = false;
};

#pragma once

#include "platform/BleCentral.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>

#include <functional>
#include <vector>

class FakeBleCentral;
class Scheduler;

// One scripted peripheral: what it advertises, what it offers and how it answers.
struct FakeBlePeripheral {
    QString id;
    QString name;
    // Advertised service list; unset: the advertisement carries none.
    std::optional<QStringList> advertisedServices;
    bool advertising = true;
    // Services with their characteristics, in the order discovery reports them.
    QList<QPair<QString, QStringList>> services;
    // Characteristics that accept a subscription; subscribing to any other fails.
    QSet<QString> notifiable;
    // What a read of a characteristic answers; a characteristic missing here
    // answers a read with an error.
    QMap<QString, QByteArray> values;
    bool failConnect = false;
    bool failServiceDiscovery = false;
    // The system holds it connected already (found by retrieveConnectedPeripherals).
    bool connectedInSystem = false;
    // The link's ATT MTU; nullopt: the link does not tell (as Qt's BlueZ D-Bus central).
    std::optional<int> mtu = 23;
};

// The air around the fake centrals: the adapter's state and the scripted
// peripherals. Tests make centrals through factory(), drive the adapter and
// the peripherals, and read what was written. Every delegate call is
// delivered through the scheduler (due at once), so a test runs them with
// VirtualScheduler::runDue() or advance().
class FakeBleRadio {
public:
    struct Write {
        QString peripheral;
        BleCentral::Characteristic characteristic;
        QByteArray data;
        BleCentral::WriteType type;
    };

    explicit FakeBleRadio(Scheduler &scheduler);
    ~FakeBleRadio();
    FakeBleRadio(const FakeBleRadio &) = delete;
    FakeBleRadio &operator=(const FakeBleRadio &) = delete;

    Scheduler &scheduler() const { return m_scheduler; }

    BleCentralFactory factory();
    int centralsMade() const { return m_made; }
    // The newest central still alive, or null.
    FakeBleCentral *currentCentral() const;

    BleCentral::State adapterState() const { return m_state; }
    // Every live central reports the new state; powering off drops their links.
    void setAdapterState(BleCentral::State state);

    void addPeripheral(const FakeBlePeripheral &peripheral);
    FakeBlePeripheral *peripheral(const QString &id);
    const std::vector<FakeBlePeripheral> &peripherals() const { return m_peripherals; }

    // The peripheral advertises once more to every scanning central.
    void advertise(const QString &id);
    // The peripheral sends a value on a characteristic; centrals that
    // subscribed to it receive it.
    void notify(const QString &id, const QString &characteristic, const QByteArray &value);
    // The link to the peripheral is lost (out of range, switched off).
    void dropLink(const QString &id);

    // Every write that reached a peripheral, in order.
    QList<Write> writes;
    // Called for each write after it is recorded: the peripheral's answer.
    std::function<void(const Write &)> onWrite;

private:
    friend class FakeBleCentral;
    void attach(FakeBleCentral *central);
    void detach(FakeBleCentral *central);

    Scheduler &m_scheduler;
    BleCentral::State m_state = BleCentral::State::PoweredOn;
    std::vector<FakeBlePeripheral> m_peripherals;
    std::vector<FakeBleCentral *> m_centrals;
    int m_made = 0;
};

class FakeBleCentral : public BleCentral {
public:
    explicit FakeBleCentral(FakeBleRadio &radio);
    ~FakeBleCentral() override;

    void setDelegate(Delegate *delegate) override { m_delegate = delegate; }
    State state() const override { return m_state; }
    void scanForPeripherals() override;
    void stopScan() override;
    bool isScanning() const override { return m_scanRequested && m_state == State::PoweredOn; }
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

    // What the test may check.
    bool scanRequested() const { return m_scanRequested; }
    bool isSubscribed(const QString &peripheral, const QString &characteristic) const;
    int connectRequests() const { return m_connectRequests; }

private:
    friend class FakeBleRadio;
    struct Link {
        PeripheralState state = PeripheralState::Disconnected;
        bool servicesKnown = false;
        QSet<QString> characteristicsKnown; // services whose characteristics were discovered
        QSet<QString> subscribed;
    };

    // Queues a delegate call; it is dropped when this central goes first.
    void deliver(std::function<void(Delegate &)> call);
    void adapterChanged(State state);
    void advertisementFrom(const FakeBlePeripheral &peripheral);
    void valueFrom(const QString &peripheral, const QString &characteristic, const QByteArray &value);
    void linkLost(const QString &peripheral);
    const FakeBlePeripheral *find(const QString &peripheral) const;
    QString serviceOf(const FakeBlePeripheral &peripheral, const QString &characteristic) const;

    FakeBleRadio &m_radio;
    Delegate *m_delegate = nullptr;
    State m_state = State::Unknown;
    bool m_scanRequested = false;
    int m_connectRequests = 0;
    QMap<QString, Link> m_links;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

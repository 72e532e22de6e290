/*
 * Simulates a BLE stack. FakeBleRadio holds the adapter state, the scripted peripherals and a
 * registry of live centrals. Each FakeBleCentral tracks a Link per peripheral and reaches its
 * delegate only through scheduler callbacks due at zero delay. Radio events (adapter changes,
 * advertisements, notifications, lost links) fan out to every registered central, and each central
 * filters them against its own state. Queued callbacks hold a weak_ptr to the central's m_alive,
 * so callbacks still pending when a central is destroyed do nothing. Centrals register in their
 * constructor and unregister in their destructor, and all must be destroyed before the radio.
 */
#include "platform/fake/FakeBleCentral.h"

#include "mmkit/Scheduler.h"

#include <algorithm>

FakeBleRadio::FakeBleRadio(Scheduler &scheduler) : m_scheduler(scheduler) {}

FakeBleRadio::~FakeBleRadio()
{
    // Centrals must go before their radio; a late one would reach freed memory.
    Q_ASSERT(m_centrals.empty());
}

BleCentralFactory FakeBleRadio::factory()
{
    // The factory captures this radio, so the radio must outlive both the factory and every
    // central it makes.
    return [this]() -> std::unique_ptr<BleCentral> { return std::make_unique<FakeBleCentral>(*this); };
}

FakeBleCentral *FakeBleRadio::currentCentral() const
{
    // attach appends and detach keeps the order of the rest, so the last entry is always the
    // newest live central.
    return m_centrals.empty() ? nullptr : m_centrals.back();
}

void FakeBleRadio::attach(FakeBleCentral *central)
{
    // m_made counts every central ever made; detach does not decrease it.
    ++m_made;
    m_centrals.push_back(central);
}

void FakeBleRadio::detach(FakeBleCentral *central)
{
    m_centrals.erase(std::remove(m_centrals.begin(), m_centrals.end(), central), m_centrals.end());
}

void FakeBleRadio::setAdapterState(BleCentral::State state)
{
    // The radio's state changes at once, but each central adopts it only when its queued
    // adapterChanged callback runs.
    m_state = state;
    for (FakeBleCentral *central : m_centrals)
        central->adapterChanged(state);
}

void FakeBleRadio::addPeripheral(const FakeBlePeripheral &peripheral)
{
    // Peripherals are stored by value in a vector, so a pointer returned by peripheral() may
    // dangle after a later addPeripheral reallocates.
    m_peripherals.push_back(peripheral);
}

FakeBlePeripheral *FakeBleRadio::peripheral(const QString &id)
{
    for (FakeBlePeripheral &p : m_peripherals)
        if (p.id == id)
            return &p;
    return nullptr;
}

void FakeBleRadio::advertise(const QString &id)
{
    const FakeBlePeripheral *p = peripheral(id);
    if (!p)
        return;
    // Only centrals scanning right now get the advertisement, and the delivery callback checks
    // again that they are still scanning.
    for (FakeBleCentral *central : m_centrals)
        if (central->isScanning())
            central->advertisementFrom(*p);
}

void FakeBleRadio::notify(const QString &id, const QString &characteristic, const QByteArray &value)
{
    // Every central gets the value; valueFrom drops it unless that central is connected and
    // subscribed.
    for (FakeBleCentral *central : m_centrals)
        central->valueFrom(id, characteristic, value);
}

void FakeBleRadio::dropLink(const QString &id)
{
    // Clearing this flag stops retrieveConnectedPeripherals from listing the peripheral.
    if (FakeBlePeripheral *p = peripheral(id))
        p->connectedInSystem = false;
    for (FakeBleCentral *central : m_centrals)
        central->linkLost(id);
}

FakeBleCentral::FakeBleCentral(FakeBleRadio &radio) : m_radio(radio)
{
    m_radio.attach(this);
    // A new central starts in State::Unknown and learns the radio's state only through a queued
    // callback, so state() stays Unknown until the scheduler runs.
    adapterChanged(m_radio.adapterState());
}

FakeBleCentral::~FakeBleCentral()
{
    // Resetting m_alive before detaching expires every weak_ptr captured by queued callbacks, so
    // they return without touching this central.
    m_alive.reset();
    m_radio.detach(this);
}

void FakeBleCentral::deliver(std::function<void(Delegate &)> call)
{
    std::weak_ptr<bool> alive = m_alive;
    m_radio.scheduler().after(0, [alive, this, call = std::move(call)] {
        if (alive.expired())
            return;
        // The delegate is read when the call runs, not when it is queued. A delegate set in
        // between still receives the call, and with no delegate the call is dropped.
        if (m_delegate)
            call(*m_delegate);
    });
}

void FakeBleCentral::adapterChanged(State state)
{
    std::weak_ptr<bool> alive = m_alive;
    m_radio.scheduler().after(0, [alive, this, state] {
        if (alive.expired())
            return;
        // Until this callback runs, the central keeps its old state. For example, isScanning stays
        // true between powering off and runDue.
        m_state = state;
        if (state != State::PoweredOn) {
            // As the system does: links go without a disconnection report.
            for (Link &link : m_links)
                link = Link{};
        }
        if (m_delegate)
            m_delegate->centralDidUpdateState(state);
        // A scan requested while the adapter was off starts here: every peripheral is offered
        // again through advertisementFrom.
        if (state == State::PoweredOn && m_scanRequested)
            for (const FakeBlePeripheral &p : m_radio.peripherals())
                advertisementFrom(p);
    });
}

void FakeBleCentral::scanForPeripherals()
{
    // The request is remembered even when the adapter is off, so powering on later starts the
    // scan.
    m_scanRequested = true;
    if (m_state != State::PoweredOn)
        return;
    for (const FakeBlePeripheral &p : m_radio.peripherals())
        advertisementFrom(p);
}

void FakeBleCentral::stopScan()
{
    m_scanRequested = false;
}

void FakeBleCentral::advertisementFrom(const FakeBlePeripheral &peripheral)
{
    if (!peripheral.advertising)
        return;
    Advertisement ad;
    ad.peripheral = peripheral.id;
    ad.name = peripheral.name;
    ad.serviceUuids = peripheral.advertisedServices;
    // Every advertisement reports the same signal strength, -50.
    ad.rssi = -50;
    std::weak_ptr<bool> alive = m_alive;
    // The advertisement is captured by value, so changing the peripheral after this point does not
    // change what is delivered.
    m_radio.scheduler().after(0, [alive, this, ad] {
        // A scan stopped after the advertisement was queued no longer reports it.
        if (alive.expired() || !isScanning() || !m_delegate)
            return;
        m_delegate->didDiscoverPeripheral(ad);
    });
}

QStringList FakeBleCentral::retrieveConnectedPeripherals(const QStringList &serviceUuids)
{
    QStringList found;
    if (m_state != State::PoweredOn)
        return found;
    for (const FakeBlePeripheral &p : m_radio.peripherals()) {
        // A peripheral counts as held if the system has it connected or this central's link is
        // Connected. A link that is still Connecting does not count.
        const bool held = p.connectedInSystem || peripheralState(p.id) == PeripheralState::Connected;
        // Matching uses the peripheral's full service list, not its advertised services. An empty
        // serviceUuids list therefore matches nothing.
        const bool offers = std::any_of(p.services.cbegin(), p.services.cend(),
                                        [&](const auto &service) { return serviceUuids.contains(service.first); });
        if (held && offers)
            found << p.id;
    }
    return found;
}

const FakeBlePeripheral *FakeBleCentral::find(const QString &peripheral) const
{
    for (const FakeBlePeripheral &p : m_radio.peripherals())
        if (p.id == peripheral)
            return &p;
    return nullptr;
}

QString FakeBleCentral::peripheralName(const QString &peripheral) const
{
    const FakeBlePeripheral *p = find(peripheral);
    return p ? p->name : QString();
}

BleCentral::PeripheralState FakeBleCentral::peripheralState(const QString &peripheral) const
{
    // QMap::value returns a default Link for an unknown peripheral, so it reads as Disconnected.
    return m_links.value(peripheral).state;
}

void FakeBleCentral::connectPeripheral(const QString &peripheral)
{
    // Requests are counted before any check, so refused ones count too.
    ++m_connectRequests;
    const FakeBlePeripheral *p = find(peripheral);
    if (!p || m_state != State::PoweredOn)
        return; // the system keeps such a request pending
    // The callback goes ahead only while the link is still Connecting. A cancel (which sets
    // Disconnecting) or a power-off (which resets the link) made before it runs leaves the connect
    // with no report.
    m_links[peripheral].state = PeripheralState::Connecting;
    // The failure flag is read when the request is made; changing failConnect afterwards does not
    // affect this attempt.
    const bool fail = p->failConnect;
    std::weak_ptr<bool> alive = m_alive;
    m_radio.scheduler().after(0, [alive, this, peripheral, fail] {
        if (alive.expired() || m_links.value(peripheral).state != PeripheralState::Connecting)
            return;
        // A fresh Link clears any earlier discovery and subscriptions before the new state is set.
        // A refused connect ends Disconnected.
        m_links[peripheral] = Link{};
        m_links[peripheral].state = fail ? PeripheralState::Disconnected : PeripheralState::Connected;
        if (!m_delegate)
            return;
        if (fail)
            m_delegate->didFailToConnectPeripheral(peripheral, QStringLiteral("connection refused"));
        else
            m_delegate->didConnectPeripheral(peripheral);
    });
}

void FakeBleCentral::cancelPeripheralConnection(const QString &peripheral)
{
    if (peripheralState(peripheral) == PeripheralState::Disconnected)
        return;
    // A Connecting or Connected link becomes Disconnecting, and the callback then resets it and
    // reports a disconnect with an empty error.
    m_links[peripheral].state = PeripheralState::Disconnecting;
    std::weak_ptr<bool> alive = m_alive;
    m_radio.scheduler().after(0, [alive, this, peripheral] {
        if (alive.expired())
            return;
        m_links[peripheral] = Link{};
        if (m_delegate)
            m_delegate->didDisconnectPeripheral(peripheral, QString());
    });
}

void FakeBleCentral::linkLost(const QString &peripheral)
{
    if (peripheralState(peripheral) == PeripheralState::Disconnected)
        return;
    // Unlike a cancel, the link is reset at once, and only the report is queued.
    m_links[peripheral] = Link{};
    deliver([peripheral](Delegate &d) { d.didDisconnectPeripheral(peripheral, QStringLiteral("link lost")); });
}

void FakeBleCentral::discoverServices(const QString &peripheral)
{
    const FakeBlePeripheral *p = find(peripheral);
    // Every failure is reported to the delegate through an error string, never by silence.
    if (!p || peripheralState(peripheral) != PeripheralState::Connected) {
        deliver([peripheral](Delegate &d) { d.didDiscoverServices(peripheral, QStringLiteral("not connected")); });
        return;
    }
    if (p->failServiceDiscovery) {
        deliver([peripheral](Delegate &d) { d.didDiscoverServices(peripheral, QStringLiteral("discovery failed")); });
        return;
    }
    // The flag is set before the delegate is told, so services() already answers when
    // didDiscoverServices arrives.
    m_links[peripheral].servicesKnown = true;
    deliver([peripheral](Delegate &d) { d.didDiscoverServices(peripheral, QString()); });
}

QStringList FakeBleCentral::services(const QString &peripheral) const
{
    QStringList out;
    const FakeBlePeripheral *p = find(peripheral);
    // Services are listed only after a successful discovery on the current link, in the
    // peripheral's order. A reset link lists none.
    if (!p || !m_links.value(peripheral).servicesKnown)
        return out;
    for (const auto &service : p->services)
        out << service.first;
    return out;
}

void FakeBleCentral::discoverCharacteristics(const QString &peripheral, const QString &service)
{
    // Going through services() requires that services were discovered on the current link first.
    if (!services(peripheral).contains(service)) {
        deliver([peripheral, service](Delegate &d) {
            d.didDiscoverCharacteristics(peripheral, service, QStringLiteral("unknown service"));
        });
        return;
    }
    m_links[peripheral].characteristicsKnown.insert(service);
    deliver([peripheral, service](Delegate &d) { d.didDiscoverCharacteristics(peripheral, service, QString()); });
}

QStringList FakeBleCentral::characteristics(const QString &peripheral, const QString &service) const
{
    const FakeBlePeripheral *p = find(peripheral);
    // Characteristics are listed only for services whose characteristics were discovered. When two
    // services share a uuid, the first one supplies the answer.
    if (!p || !m_links.value(peripheral).characteristicsKnown.contains(service))
        return {};
    for (const auto &s : p->services)
        if (s.first == service)
            return s.second;
    return {};
}

QString FakeBleCentral::serviceOf(const FakeBlePeripheral &peripheral, const QString &characteristic) const
{
    // The first service that lists the characteristic wins; an empty string means no service lists
    // it.
    for (const auto &s : peripheral.services)
        if (s.second.contains(characteristic))
            return s.first;
    return {};
}

void FakeBleCentral::setNotifyValue(const QString &peripheral, const Characteristic &characteristic, bool enabled)
{
    const FakeBlePeripheral *p = find(peripheral);
    // A subscription request for a peripheral that is unknown or not connected gets no report at
    // all.
    if (!p || peripheralState(peripheral) != PeripheralState::Connected)
        return;
    QString error;
    // Only characteristics in notifiable can be subscribed or unsubscribed. For any other, the set
    // is left alone and the report carries an error, even when enabled is false.
    if (p->notifiable.contains(characteristic.uuid)) {
        if (enabled)
            m_links[peripheral].subscribed.insert(characteristic.uuid);
        else
            m_links[peripheral].subscribed.remove(characteristic.uuid);
    } else {
        error = QStringLiteral("notifications not supported");
    }
    deliver([peripheral, characteristic, error](Delegate &d) {
        d.didUpdateNotificationState(peripheral, characteristic, error);
    });
}

bool FakeBleCentral::isSubscribed(const QString &peripheral, const QString &characteristic) const
{
    return m_links.value(peripheral).subscribed.contains(characteristic);
}

void FakeBleCentral::readValue(const QString &peripheral, const Characteristic &characteristic)
{
    const FakeBlePeripheral *p = find(peripheral);
    if (!p || peripheralState(peripheral) != PeripheralState::Connected)
        return;
    // contains is checked separately from value, so that a stored empty value reads successfully
    // while a missing characteristic answers with empty data and an error.
    const bool readable = p->values.contains(characteristic.uuid);
    const QByteArray value = p->values.value(characteristic.uuid);
    deliver([peripheral, characteristic, value, readable](Delegate &d) {
        d.didUpdateValue(peripheral, characteristic, value, readable ? QString() : QStringLiteral("read not permitted"));
    });
}

void FakeBleCentral::writeValue(const QString &peripheral, const Characteristic &characteristic, const QByteArray &data,
                                WriteType type)
{
    // A write to a peripheral that is not connected is dropped with no report and no record.
    if (peripheralState(peripheral) != PeripheralState::Connected)
        return;
    // A value longer than the link carries never reaches the peripheral.
    if (!fitsWrite(data.size(), maximumWriteValueLength(peripheral, type)))
        return;
    const FakeBleRadio::Write write{peripheral, characteristic, data, type};
    // The write is recorded at once. didWriteValue is queued only for WithResponse writes, and the
    // peripheral's answer through onWrite is queued for every write.
    m_radio.writes.append(write);
    if (type == WriteType::WithResponse)
        deliver([peripheral, characteristic](Delegate &d) { d.didWriteValue(peripheral, characteristic, QString()); });
    std::weak_ptr<bool> alive = m_alive;
    m_radio.scheduler().after(0, [alive, this, write] {
        // onWrite is read when the callback runs, so a handler set after the write still sees it.
        if (!alive.expired() && m_radio.onWrite)
            m_radio.onWrite(write);
    });
}

int FakeBleCentral::maximumWriteValueLength(const QString &peripheral, WriteType type) const
{
    const FakeBlePeripheral *p = find(peripheral);
    if (!p || peripheralState(peripheral) != PeripheralState::Connected)
        return 0;
    // A write with response may carry up to kMaximumAttributeLength bytes, whatever the MTU.
    if (type == WriteType::WithResponse)
        return kMaximumAttributeLength;
    // When the link reports no MTU, a write without response can only be given as
    // kWriteLengthUnknown.
    if (!p->mtu)
        return kWriteLengthUnknown;
    // Three bytes of each ATT packet go to the write header. The default MTU of 23 leaves 20
    // bytes, and an MTU below 3 gives 0 rather than a negative length.
    return std::max(0, *p->mtu - 3);
}

void FakeBleCentral::valueFrom(const QString &peripheral, const QString &characteristic, const QByteArray &value)
{
    const FakeBlePeripheral *p = find(peripheral);
    // A notification reaches the delegate only on a connected link that subscribed to that
    // characteristic.
    if (!p || peripheralState(peripheral) != PeripheralState::Connected ||
        !m_links.value(peripheral).subscribed.contains(characteristic))
        return;
    // The service is looked up from the peripheral's services. It is empty when no service lists
    // the characteristic.
    const Characteristic c{serviceOf(*p, characteristic), characteristic};
    deliver([peripheral, c, value](Delegate &d) { d.didUpdateValue(peripheral, c, value, QString()); });
}

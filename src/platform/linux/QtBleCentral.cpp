/*
 * A Bluetooth Low Energy central built on Qt Bluetooth. It scans for advertising peripherals,
 * connects to each through its own QLowEnergyController, discovers services and characteristics,
 * and reads, writes and subscribes, reporting results to the delegate. Peripherals live in
 * m_peripherals, keyed by upper-case address text; their state is moved by the public calls and by
 * the controller's signals. Failures found before any Bluetooth work starts reach the delegate
 * later, through the event queue. BlueZ is asked directly over the system D-Bus, without waiting,
 * for what Qt does not report: devices already connected and the link MTU.
 */
#include "platform/linux/QtBleCentral.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QLoggingCategory>
#include <QLowEnergyController>
#include <QLowEnergyService>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcBle, "quellix.ble")

// BlueZ is always asked without waiting, so it may take its time.
constexpr int kBluezCallTimeoutMs = 2000;
// The smallest ATT MTU (Bluetooth Core, Vol 3, Part F, 3.2.8); below it Qt has none.
constexpr int kMinimumAttMtu = 23;
// A write without response carries the MTU less its opcode and handle.
constexpr int kWriteHeaderBytes = 3;

// No valid local device means no adapter. A powered-off adapter is PoweredOff, and any other host
// mode counts as PoweredOn.
BleCentral::State stateOf(const QBluetoothLocalDevice &local)
{
    if (!local.isValid())
        return BleCentral::State::Unsupported;
    return local.hostMode() == QBluetoothLocalDevice::HostPoweredOff ? BleCentral::State::PoweredOff
                                                                      : BleCentral::State::PoweredOn;
}

// BlueZ's own view of one device object: address, name, connection and services.
struct BluezDevice {
    // Upper-cased, so it matches the peripheral ids made from Qt addresses.
    QString address;
    QString name;
    bool connected = false;
    // Service UUIDs, upper-cased like the output of uuidText.
    QStringList uuids;
};

const QString kBluezService = QStringLiteral("org.bluez");
const QString kDeviceInterface = QStringLiteral("org.bluez.Device1");
const QString kCharacteristicInterface = QStringLiteral("org.bluez.GattCharacteristic1");

// One call to BlueZ's root object manager lists every device, characteristic and other object,
// with all of its properties.
QDBusMessage managedObjectsCall()
{
    return QDBusMessage::createMethodCall(kBluezService, QStringLiteral("/"),
                                          QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                          QStringLiteral("GetManagedObjects"));
}

// Every interface of every object in BlueZ's answer to GetManagedObjects.
void forEachBluezObject(
    const QDBusMessage &reply,
    const std::function<void(const QString &path, const QString &interface, const QVariantMap &properties)> &visit)
{
    // An error or timeout reply carries no map, so visit is never called for it.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    const QDBusArgument objects = reply.arguments().constFirst().value<QDBusArgument>();
    if (objects.currentType() != QDBusArgument::MapType)
        return;
    // The answer nests a map of object path to a map of interface name to properties. Each map and
    // each entry is opened and closed in matching pairs as that nesting requires.
    objects.beginMap();
    while (!objects.atEnd()) {
        QDBusObjectPath path;
        objects.beginMapEntry();
        objects >> path;
        objects.beginMap();
        while (!objects.atEnd()) {
            QString interface;
            QVariantMap properties;
            objects.beginMapEntry();
            objects >> interface >> properties;
            objects.endMapEntry();
            visit(path.path(), interface, properties);
        }
        objects.endMap();
        objects.endMapEntry();
    }
    objects.endMap();
}

// Devices BlueZ knows, from its object manager; empty when BlueZ does not
// answer within a short time.
// The devices in BlueZ's answer to GetManagedObjects.
QList<BluezDevice> bluezDevices(const QDBusMessage &reply)
{
    QList<BluezDevice> out;
    // Only org.bluez.Device1 interfaces make a device; every other interface is skipped.
    forEachBluezObject(reply, [&out](const QString &, const QString &interface, const QVariantMap &properties) {
        if (interface != kDeviceInterface)
            return;
        BluezDevice device;
        device.address = properties.value(QStringLiteral("Address")).toString().toUpper();
        device.name = properties.value(QStringLiteral("Name")).toString();
        device.connected = properties.value(QStringLiteral("Connected")).toBool();
        for (const QString &uuid : properties.value(QStringLiteral("UUIDs")).toStringList())
            device.uuids << uuid.toUpper();
        out << device;
    });
    return out;
}

// The ATT MTU of the link to one device, as BlueZ reports it on the
// device's characteristics (they share the link); nullopt when it gives none.
std::optional<int> bluezLinkMtu(const QDBusMessage &reply, const QString &address)
{
    QStringList devicePaths;
    QList<QPair<QString, int>> characteristicMtus;
    // Gathers device paths with this address and every characteristic that carries an MTU, then
    // matches them afterwards, so the order of objects in the reply does not matter.
    forEachBluezObject(reply, [&](const QString &path, const QString &interface, const QVariantMap &properties) {
        if (interface == kDeviceInterface &&
            properties.value(QStringLiteral("Address")).toString().compare(address, Qt::CaseInsensitive) == 0)
            devicePaths << path;
        else if (interface == kCharacteristicInterface && properties.contains(QStringLiteral("MTU")))
            characteristicMtus << qMakePair(path, properties.value(QStringLiteral("MTU")).toInt());
    });
    std::optional<int> mtu;
    // A characteristic belongs to a device when its path starts with the device path plus '/'. So
    // /a/dev_1/svc/char belongs to /a/dev_1, and /a/dev_10/... does not. The largest positive MTU
    // wins.
    for (const auto &[path, value] : characteristicMtus)
        for (const QString &device : devicePaths)
            if (path.startsWith(device + QLatin1Char('/')) && value > 0)
                mtu = std::max(mtu.value_or(0), value);
    return mtu;
}

} // namespace

QtBleCentral::QtBleCentral()
{
    // Parented to this, so it is deleted along with the central.
    m_local = new QBluetoothLocalDevice(this);
    const State initial = stateOf(*m_local);
    if (initial == State::Unsupported)
        qCInfo(lcBle) << "no Bluetooth adapter";
    // Later power changes go through updateState, which ignores repeats.
    connect(m_local, &QBluetoothLocalDevice::hostModeStateChanged, this,
            [this] { updateState(stateOf(*m_local)); });
    // A new central reports its state once, later, as every result.
    QMetaObject::invokeMethod(this, [this, initial] { updateState(initial); }, Qt::QueuedConnection);
}

// Stops scanning and asks each open controller to disconnect. The agent and the controllers are
// children of this object and are deleted with it.
QtBleCentral::~QtBleCentral()
{
    if (m_agent)
        m_agent->stop();
    for (Peripheral &p : m_peripherals)
        if (p.controller)
            p.controller->disconnectFromDevice();
}

BleCentralFactory QtBleCentral::factory()
{
    // Each call makes a new, independent central.
    return []() -> std::unique_ptr<BleCentral> { return std::make_unique<QtBleCentral>(); };
}

QString QtBleCentral::uuidText(const QBluetoothUuid &uuid)
{
    // Example: {0000abcd-0000-1000-8000-00805f9b34fb} becomes
    // 0000ABCD-0000-1000-8000-00805F9B34FB. Callers' service strings must use this form to match
    // p.services.
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

// Queues call for the next pass of the event loop and runs it only if a delegate is set by then. A
// failure found inside a request therefore reaches the delegate after the request returns, as
// Bluetooth results do.
void QtBleCentral::later(std::function<void(Delegate &)> call)
{
    QMetaObject::invokeMethod(
        this,
        [this, call = std::move(call)] {
            if (m_delegate)
                call(*m_delegate);
        },
        Qt::QueuedConnection);
}

void QtBleCentral::updateState(State state)
{
    // A repeat of the current state is dropped before any side effect.
    if (state == m_state)
        return;
    m_state = state;
    // Power coming on resumes a scan that was requested while it was off. Any other state stops
    // the agent but keeps m_scanRequested, so the scan restarts when power returns.
    if (state == State::PoweredOn && m_scanRequested)
        startAgent();
    if (state != State::PoweredOn && m_agent)
        m_agent->stop();
    if (m_delegate)
        m_delegate->centralDidUpdateState(state);
}

void QtBleCentral::scanForPeripherals()
{
    // The request is recorded first, so a scan asked for while powered off starts later from
    // updateState.
    m_scanRequested = true;
    if (m_state == State::PoweredOn)
        startAgent();
}

void QtBleCentral::startAgent()
{
    // The agent is made once and kept; later calls only start it again when it is not running.
    if (!m_agent) {
        m_agent = new QBluetoothDeviceDiscoveryAgent(this);
        // Scan until told to stop.
        m_agent->setLowEnergyDiscoveryTimeout(0);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                [this](const QBluetoothDeviceInfo &info) { deviceSeen(info); });
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [this](const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields) { deviceSeen(info); });
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this](QBluetoothDeviceDiscoveryAgent::Error) {
                    qCInfo(lcBle) << "scan stopped:" << m_agent->errorString();
                });
    }
    if (!m_agent->isActive())
        m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBleCentral::stopScan()
{
    // Clearing the flag also makes deviceSeen drop results the agent still delivers after this
    // call.
    m_scanRequested = false;
    if (m_agent && m_agent->isActive())
        m_agent->stop();
}

bool QtBleCentral::isScanning() const
{
    // An agent stopped by power loss or an error reports false here, even while the request
    // stands.
    return m_scanRequested && m_agent && m_agent->isActive();
}

void QtBleCentral::deviceSeen(const QBluetoothDeviceInfo &info)
{
    // Devices without Low Energy support, and results that arrive after stopScan, are dropped.
    if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration) || !m_scanRequested)
        return;
    const QString id = info.address().toString().toUpper();
    // Every LE device seen gets an entry, so a later connectPeripheral uses the scanned info
    // rather than one built from the address alone.
    m_peripherals[id].info = info;
    Advertisement ad;
    ad.peripheral = id;
    ad.name = info.name();
    ad.rssi = info.rssi();
    const QList<QBluetoothUuid> uuids = info.serviceUuids();
    // When the advertisement lists no services, serviceUuids is left at its default.
    if (!uuids.isEmpty()) {
        QStringList texts;
        for (const QBluetoothUuid &uuid : uuids)
            texts << uuidText(uuid);
        ad.serviceUuids = texts;
    }
    if (m_delegate)
        m_delegate->didDiscoverPeripheral(ad);
}

QStringList QtBleCentral::retrieveConnectedPeripherals(const QStringList &serviceUuids)
{
    QStringList found;
    // Asking BlueZ only when Qt knows of a connected device keeps the
    // once-a-second lookup off the bus while nothing is connected.
    if (m_state != State::PoweredOn || m_local->connectedDevices().isEmpty())
        return found;
    // The lookup runs once a second: it answers from BlueZ's last reply and
    // asks again without waiting, so a slow bus never stalls the main thread.
    refreshBluezObjects();
    // The first lookups may see an empty or older reply, because m_bluezObjects changes only when
    // a reply arrives.
    for (const BluezDevice &device : bluezDevices(m_bluezObjects)) {
        if (!device.connected)
            continue;
        // A device matches when it offers any one of serviceUuids; both sides are upper-cased, so
        // case does not matter.
        const bool offers = std::any_of(serviceUuids.cbegin(), serviceUuids.cend(),
                                        [&](const QString &uuid) { return device.uuids.contains(uuid.toUpper()); });
        if (!offers)
            continue;
        Peripheral &p = m_peripherals[device.address];
        // A device connected by another program was never scanned. Building its entry from BlueZ's
        // address and name lets connectPeripheral and peripheralName work for it.
        if (!p.info.isValid()) {
            p.info = QBluetoothDeviceInfo(QBluetoothAddress(device.address), device.name, 0);
            p.info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        }
        found << device.address;
    }
    return found;
}

QString QtBleCentral::peripheralName(const QString &peripheral) const
{
    // value() returns a default Peripheral for an unknown id and adds no entry.
    return m_peripherals.value(peripheral).info.name();
}

BleCentral::PeripheralState QtBleCentral::peripheralState(const QString &peripheral) const
{
    return m_peripherals.value(peripheral).state;
}

// Forgets everything tied to one link: the controller, its service objects (which are the
// controller's children), the service and characteristic lists, pending subscriptions and the
// BlueZ MTU, so a new connection asks again. deleteLater is used because this may run inside one
// of the controller's own signals.
void QtBleCentral::dropController(Peripheral &p)
{
    if (p.controller)
        p.controller->deleteLater();
    p.controller = nullptr;
    p.services.clear();
    p.serviceObjects.clear();
    p.characteristics.clear();
    p.pendingNotify.clear();
    p.bluezMtu.reset();
    p.bluezMtuAsked = false;
}

void QtBleCentral::connectPeripheral(const QString &peripheral)
{
    Peripheral &p = m_peripherals[peripheral];
    // An address that was never scanned gets minimal LE info, so that createCentral has something
    // to connect to.
    if (!p.info.isValid()) {
        p.info = QBluetoothDeviceInfo(QBluetoothAddress(peripheral), QString(), 0);
        p.info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    }
    // Any earlier controller is dropped first. Its late error, disconnect and discovery signals
    // are ignored because those handlers check that q.controller is still the controller they were
    // made for.
    dropController(p);
    QLowEnergyController *controller = QLowEnergyController::createCentral(p.info, this);
    p.controller = controller;
    p.state = PeripheralState::Connecting;
    p.failed = false;
    connect(controller, &QLowEnergyController::connected, this, [this, peripheral] {
        Peripheral &q = m_peripherals[peripheral];
        q.state = PeripheralState::Connected;
        if (m_delegate)
            m_delegate->didConnectPeripheral(peripheral);
    });
    // An error while Connecting is a failed connect. Setting failed keeps a following disconnected
    // signal from being reported a second time. Errors on an established link are left to the
    // disconnected handler.
    connect(controller, &QLowEnergyController::errorOccurred, this, [this, peripheral, controller] {
        Peripheral &q = m_peripherals[peripheral];
        if (q.controller != controller || q.state != PeripheralState::Connecting)
            return; // a lost link also reports disconnected, handled there
        q.state = PeripheralState::Disconnected;
        q.failed = true;
        // Read before dropController lets go of the controller.
        const QString error = controller->errorString();
        dropController(q);
        if (m_delegate)
            m_delegate->didFailToConnectPeripheral(peripheral, error);
    });
    connect(controller, &QLowEnergyController::disconnected, this, [this, peripheral, controller] {
        Peripheral &q = m_peripherals[peripheral];
        if (q.controller != controller || q.failed)
            return;
        // A disconnect while still Connecting is reported as a failed connect. Any other
        // disconnect, including one after cancelPeripheralConnection, is reported as a disconnect.
        const bool wasConnecting = q.state == PeripheralState::Connecting;
        q.state = PeripheralState::Disconnected;
        dropController(q);
        if (!m_delegate)
            return;
        if (wasConnecting)
            m_delegate->didFailToConnectPeripheral(peripheral, QStringLiteral("closed while connecting"));
        else
            m_delegate->didDisconnectPeripheral(peripheral, QString());
    });
    connect(controller, &QLowEnergyController::discoveryFinished, this, [this, peripheral, controller] {
        Peripheral &q = m_peripherals[peripheral];
        if (q.controller != controller)
            return;
        // Each discovery replaces the service list instead of adding to it.
        q.services.clear();
        for (const QBluetoothUuid &uuid : controller->services())
            q.services << uuidText(uuid);
        if (m_delegate)
            m_delegate->didDiscoverServices(peripheral, QString());
    });
    controller->connectToDevice();
}

void QtBleCentral::cancelPeripheralConnection(const QString &peripheral)
{
    Peripheral &p = m_peripherals[peripheral];
    // The delegate hears the end through the controller's disconnected signal, not from this call.
    if (!p.controller || p.state == PeripheralState::Disconnected)
        return;
    p.state = PeripheralState::Disconnecting;
    p.controller->disconnectFromDevice();
}

void QtBleCentral::discoverServices(const QString &peripheral)
{
    Peripheral &p = m_peripherals[peripheral];
    // Without a live link the failure is reported later through the delegate, never inline.
    if (!p.controller || p.state != PeripheralState::Connected) {
        later([peripheral](Delegate &d) { d.didDiscoverServices(peripheral, QStringLiteral("not connected")); });
        return;
    }
    p.controller->discoverServices();
}

QStringList QtBleCentral::services(const QString &peripheral) const
{
    return m_peripherals.value(peripheral).services;
}

QLowEnergyService *QtBleCentral::serviceObject(const QString &peripheral, const QString &service) const
{
    return m_peripherals.value(peripheral).serviceObjects.value(service);
}

void QtBleCentral::discoverCharacteristics(const QString &peripheral, const QString &service)
{
    Peripheral &p = m_peripherals[peripheral];
    // The service must be one that the last discovery found, compared as uuidText strings. The new
    // object is parented to the controller.
    QLowEnergyService *s = p.controller && p.services.contains(service)
                               ? p.controller->createServiceObject(QBluetoothUuid(service), p.controller)
                               : nullptr;
    if (!s) {
        later([peripheral, service](Delegate &d) {
            d.didDiscoverCharacteristics(peripheral, service, QStringLiteral("unknown service"));
        });
        return;
    }
    p.serviceObjects.insert(service, s);
    connect(s, &QLowEnergyService::stateChanged, this, [this, peripheral, service, s](QLowEnergyService::ServiceState st) {
        // Only the fully discovered state counts. The characteristics are listed, and the link MTU
        // is looked up in BlueZ when Qt gives none.
        if (st != QLowEnergyService::RemoteServiceDiscovered)
            return;
        QStringList list;
        for (const QLowEnergyCharacteristic &c : s->characteristics())
            list << uuidText(c.uuid());
        m_peripherals[peripheral].characteristics.insert(service, list);
        readBluezMtu(peripheral);
        if (m_delegate)
            m_delegate->didDiscoverCharacteristics(peripheral, service, QString());
    });
    // Notifications and reads both reach the delegate through didUpdateValue.
    connect(s, &QLowEnergyService::characteristicChanged, this,
            [this, peripheral, service](const QLowEnergyCharacteristic &c, const QByteArray &value) {
                if (m_delegate)
                    m_delegate->didUpdateValue(peripheral, {service, uuidText(c.uuid())}, value, QString());
            });
    connect(s, &QLowEnergyService::characteristicRead, this,
            [this, peripheral, service](const QLowEnergyCharacteristic &c, const QByteArray &value) {
                if (m_delegate)
                    m_delegate->didUpdateValue(peripheral, {service, uuidText(c.uuid())}, value, QString());
            });
    connect(s, &QLowEnergyService::characteristicWritten, this,
            [this, peripheral, service](const QLowEnergyCharacteristic &c, const QByteArray &) {
                if (m_delegate)
                    m_delegate->didWriteValue(peripheral, {service, uuidText(c.uuid())}, QString());
            });
    connect(s, &QLowEnergyService::descriptorWritten, this,
            [this, peripheral, service, s](const QLowEnergyDescriptor &d, const QByteArray &) {
                // The descriptor names no characteristic: find the one it configures.
                QString characteristic;
                for (const QLowEnergyCharacteristic &c : s->characteristics())
                    if (c.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration) == d)
                        characteristic = uuidText(c.uuid());
                // Only writes started by setNotifyValue are reported. A descriptor whose
                // characteristic was not found (an empty string) or that was written for another
                // reason is ignored.
                if (!m_peripherals[peripheral].pendingNotify.remove(characteristic))
                    return;
                if (m_delegate)
                    m_delegate->didUpdateNotificationState(peripheral, {service, characteristic}, QString());
            });
    connect(s, &QLowEnergyService::errorOccurred, this, [this, peripheral, service](QLowEnergyService::ServiceError e) {
        if (e == QLowEnergyService::DescriptorWriteError) {
            // The error does not say which subscription failed: all pending ones did.
            const QSet<QString> pending = std::exchange(m_peripherals[peripheral].pendingNotify, {});
            for (const QString &characteristic : pending)
                if (m_delegate)
                    m_delegate->didUpdateNotificationState(peripheral, {service, characteristic},
                                                           QStringLiteral("subscription refused"));
        } else {
            // Other service errors are only logged.
            qCInfo(lcBle) << "service" << service << "error" << e;
        }
    });
    s->discoverDetails();
}

QStringList QtBleCentral::characteristics(const QString &peripheral, const QString &service) const
{
    return m_peripherals.value(peripheral).characteristics.value(service);
}

void QtBleCentral::setNotifyValue(const QString &peripheral, const Characteristic &characteristic, bool enabled)
{
    QLowEnergyService *s = serviceObject(peripheral, characteristic.service);
    const QLowEnergyCharacteristic c = s ? s->characteristic(QBluetoothUuid(characteristic.uuid))
                                         : QLowEnergyCharacteristic();
    const QLowEnergyDescriptor cccd =
        c.isValid() ? c.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
                    : QLowEnergyDescriptor();
    // A missing service object, characteristic or configuration descriptor each end in a queued
    // "notifications not supported".
    if (!cccd.isValid()) {
        later([peripheral, characteristic](Delegate &d) {
            d.didUpdateNotificationState(peripheral, characteristic, QStringLiteral("notifications not supported"));
        });
        return;
    }
    // The configuration descriptor holds 16 little-endian bits: 0x0001 enables notifications,
    // 0x0002 enables indications, and 0x0000 turns both off. Notify is chosen whenever the
    // characteristic offers it.
    QByteArray value = QByteArray::fromHex("0000");
    if (enabled)
        value = (c.properties() & QLowEnergyCharacteristic::Notify) ? QByteArray::fromHex("0100")
                                                                    : QByteArray::fromHex("0200");
    // Recorded before the write, so that descriptorWritten or a DescriptorWriteError can pair the
    // answer with this request.
    m_peripherals[peripheral].pendingNotify.insert(characteristic.uuid);
    s->writeDescriptor(cccd, value);
}

void QtBleCentral::readValue(const QString &peripheral, const Characteristic &characteristic)
{
    QLowEnergyService *s = serviceObject(peripheral, characteristic.service);
    const QLowEnergyCharacteristic c = s ? s->characteristic(QBluetoothUuid(characteristic.uuid))
                                         : QLowEnergyCharacteristic();
    if (!c.isValid() || !(c.properties() & QLowEnergyCharacteristic::Read)) {
        later([peripheral, characteristic](Delegate &d) {
            d.didUpdateValue(peripheral, characteristic, {}, QStringLiteral("read not permitted"));
        });
        return;
    }
    // The value arrives through the characteristicRead connection made in discoverCharacteristics.
    s->readCharacteristic(c);
}

void QtBleCentral::writeValue(const QString &peripheral, const Characteristic &characteristic, const QByteArray &data,
                              WriteType type)
{
    QLowEnergyService *s = serviceObject(peripheral, characteristic.service);
    const QLowEnergyCharacteristic c = s ? s->characteristic(QBluetoothUuid(characteristic.uuid))
                                         : QLowEnergyCharacteristic();
    // An unknown characteristic, or data that fitsWrite rejects against the current maximum
    // length, is only logged; no delegate call follows.
    if (!c.isValid() || !fitsWrite(data.size(), maximumWriteValueLength(peripheral, type))) {
        qCInfo(lcBle) << "write to" << characteristic.uuid << "not possible," << data.size() << "bytes";
        return;
    }
    s->writeCharacteristic(c, data,
                           type == WriteType::WithResponse ? QLowEnergyService::WriteWithResponse
                                                           : QLowEnergyService::WriteWithoutResponse);
}

int QtBleCentral::maximumWriteValueLength(const QString &peripheral, WriteType type) const
{
    const auto p = m_peripherals.constFind(peripheral);
    // Zero while the peripheral is not connected.
    if (p == m_peripherals.cend() || !p->controller || p->state != PeripheralState::Connected)
        return 0;
    if (type == WriteType::WithResponse)
        return kMaximumAttributeLength;
    return writeWithoutResponseLength(p->controller->mtu(), p->bluezMtu);
}

int QtBleCentral::writeWithoutResponseLength(int qtMtu, std::optional<int> bluezMtu)
{
    // Examples: Qt 0 and BlueZ 247 give 244, or kMaximumAttributeLength if that is smaller. Qt 23
    // gives 20 and BlueZ is not consulted. Neither at least 23 gives kWriteLengthUnknown.
    int mtu = qtMtu;
    if (mtu < kMinimumAttMtu && bluezMtu)
        mtu = *bluezMtu;
    if (mtu < kMinimumAttMtu)
        return kWriteLengthUnknown;
    return std::min(mtu - kWriteHeaderBytes, int(kMaximumAttributeLength));
}

void QtBleCentral::refreshBluezObjects()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    // At most one GetManagedObjects call is outstanding at a time.
    if (m_bluezObjectsAsked || !bus.isConnected())
        return;
    m_bluezObjectsAsked = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(managedObjectsCall(), kBluezCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        // Error replies are stored too, so a failed call makes the next lookup find no devices.
        m_bluezObjects = call->reply();
        m_bluezObjectsAsked = false;
    });
}

void QtBleCentral::readBluezMtu(const QString &peripheral)
{
    Peripheral &p = m_peripherals[peripheral];
    // BlueZ is asked once per connection, and only when Qt's own MTU is below the ATT minimum.
    if (!p.controller || p.bluezMtuAsked || p.controller->mtu() >= kMinimumAttMtu)
        return;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    p.bluezMtuAsked = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(managedObjectsCall(), kBluezCallTimeoutMs), this);
    // A guarded pointer: if the controller is deleted or replaced before the reply arrives, the
    // reply is dropped.
    const QPointer<QLowEnergyController> controller = p.controller;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, peripheral, controller](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const auto q = m_peripherals.find(peripheral);
                if (q == m_peripherals.end() || !controller || q->controller != controller)
                    return; // a newer connection asks for itself
                q->bluezMtu = bluezLinkMtu(call->reply(), peripheral);
                if (q->bluezMtu)
                    qCInfo(lcBle) << "link MTU from BlueZ:" << *q->bluezMtu;
                else
                    qCInfo(lcBle) << "the link's MTU is unknown; writes are not limited here";
            });
}

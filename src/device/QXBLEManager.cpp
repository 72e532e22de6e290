/*
 * Drives a BleCentral through scan, connect, service and characteristic discovery, and
 * subscription, reacting to the Delegate reports the central calls on this object. Shared state is
 * the link state, the tracked peripheral that every write and cancellation targets, and the
 * characteristic handles chosen for the device's profile. A repeating reconnect timer polls for
 * peripherals already connected that offer either service. A central replaced inside one of its
 * own reports is parked and freed on a zero-delay scheduler turn. Writes are refused when the
 * frame is longer than the central reports it can carry.
 */
#include "device/QXBLEManager.h"

#include "device/QXBLELink.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXOTANotifications.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"

namespace {

// Five is every characteristic UUID the discovery loop recognises, so profile A is ready only once
// read, notify, write and both firmware characteristics turn up in one service's list.
constexpr int kProfileANeed = 5;
constexpr int kProfileBNeed = 2;
constexpr quint64 kProfileADeviceType = 0;
constexpr quint64 kProfileBDeviceType = 5;

// Unknown, like any value outside the enum, falls through to the trailing return.
QString describe(BleCentral::State state)
{
    switch (state) {
    case BleCentral::State::Unsupported:
        return QStringLiteral("no Bluetooth LE adapter");
    case BleCentral::State::Unauthorized:
        return QStringLiteral("Bluetooth not permitted");
    case BleCentral::State::PoweredOff:
        return QStringLiteral("Bluetooth switched off");
    case BleCentral::State::Resetting:
        return QStringLiteral("Bluetooth resetting");
    case BleCentral::State::PoweredOn:
        return QStringLiteral("Bluetooth on");
    case BleCentral::State::Unknown:
        break;
    }
    return QStringLiteral("Bluetooth state unknown");
}

} // namespace

QXBLEManager::QXBLEManager(const Collaborators &c)
    : m_info(*c.info),
      m_notifications(*c.notifications),
      m_scheduler(*c.scheduler),
      m_makeCentral(c.makeCentral),
      m_facade(c.facade)
{
}

QXBLEManager::~QXBLEManager()
{
    invalidateConnectTimer();
    m_scheduler.cancel(m_retireTimer);
    if (m_central)
        m_central->setDelegate(nullptr);
}

QXBLEManager &QXBLEManager::sharedInstance()
{
    return QXBLELink::shared().manager();
}

QString QXBLEManager::nameList()
{
    return QStringLiteral("%1,%2,%3").arg(kMouseName, kKeyboardName, kProfileBName);
}

// ---- Scanning and the reconnect timer ----

void QXBLEManager::startScan()
{
    // A repeated scan request only restarts the reconnect polling; it builds no new central.
    if (m_stateNOW == StateScanning) {
        restartConnectTimer();
        return;
    }
    if (m_info.isConnect())
        return;
    // Every fresh scan builds a new central from the factory, and the previous central is retired
    // rather than destroyed.
    retireCentral();
    // Without a factory, m_central stays null after retirement and the link stops.
    if (m_makeCentral)
        m_central = m_makeCentral();
    if (!m_central) {
        QXToolManager::writeLog(QStringLiteral("BLE: no Bluetooth support; the link stays idle"));
        m_stateNOW = StateStopped;
        return;
    }
    m_central->setDelegate(this);
    m_central->scanForPeripherals();
    m_stateNOW = StateScanning;
    restartConnectTimer();
}

void QXBLEManager::retireCentral()
{
    if (!m_central)
        return;
    m_central->stopScan();
    m_central->setDelegate(nullptr);
    // The old central may be the one whose report brought us here.
    m_retired.push_back(std::move(m_central));
    // A single pending timer frees every retired central. Retirements made before it fires just
    // join the list.
    if (m_retireTimer == 0)
        m_retireTimer = m_scheduler.after(0, [this] {
            m_retireTimer = 0;
            m_retired.clear();
        });
}

void QXBLEManager::stopScan()
{
    if (m_central)
        m_central->stopScan();
    // The state becomes Stopped even when there is no central.
    m_stateNOW = StateStopped;
    invalidateConnectTimer();
}

void QXBLEManager::restartConnectTimer()
{
    invalidateConnectTimer();
    m_connectTimer = m_scheduler.every(kReconnectIntervalMs, [this] { checkConnectCBPeripheral(); });
}

void QXBLEManager::invalidateConnectTimer()
{
    m_scheduler.cancel(m_connectTimer);
    m_connectTimer = 0;
}

void QXBLEManager::checkConnectCBPeripheral()
{
    // The timer keeps running here; it only does nothing while a USB receiver is connected or
    // there is no central.
    if (m_info.isConnect() || !m_central)
        return;
    // If the system already holds a connection to a device offering either service, the first one
    // is adopted and polling stops.
    const QStringList connected = m_central->retrieveConnectedPeripherals({kServiceA, kServiceB});
    if (connected.isEmpty())
        return;
    m_discoveredPeripheral = connected.constFirst();
    connectBluetoothDevice(m_discoveredPeripheral);
    invalidateConnectTimer();
}

void QXBLEManager::connectBluetoothDevice(const QString &peripheral)
{
    if (!m_central)
        return;
    m_stateNOW = StateConnecting;
    m_info.setDeviceName(m_central->peripheralName(peripheral));
    m_discoveredPeripheral = peripheral;
    m_central->connectPeripheral(peripheral);
}

void QXBLEManager::cancelPeripheralConnection()
{
    // The disconnect notification is posted only when a peripheral is tracked, so repeated calls
    // post it once. Scanning stops either way.
    if (!m_discoveredPeripheral.isEmpty()) {
        if (m_central)
            m_central->cancelPeripheralConnection(m_discoveredPeripheral);
        m_discoveredPeripheral.clear();
        m_info.setBleConnect(false);
        m_notifications.post(kBleDisConnectNotification);
    }
    stopScan();
}

// ---- Writes ----

bool QXBLEManager::write(const BleCentral::Characteristic &characteristic, const QByteArray &data,
                         BleCentral::WriteType type)
{
    if (m_discoveredPeripheral.isEmpty() || !characteristic.isValid() || !m_central)
        return false;
    // A link that does not tell its length is not second-guessed here.
    const int longest = m_central->maximumWriteValueLength(m_discoveredPeripheral, type);
    // For example, a 30-byte frame against a reported limit of 20 is logged and dropped.
    if (!BleCentral::fitsWrite(data.size(), longest)) {
        QXToolManager::writeLog(QStringLiteral("BLE: a %1-byte frame does not fit the link (at most %2); not sent")
                                    .arg(data.size())
                                    .arg(longest));
        return false;
    }
    m_central->writeValue(m_discoveredPeripheral, characteristic, data, type);
    return true;
}

bool QXBLEManager::sendData(const QByteArray &data)
{
    return write(m_write, data, BleCentral::WriteType::WithResponse);
}

bool QXBLEManager::sendOTAData(const QByteArray &data)
{
    // These checks repeat the ones in write, so the firmware failure notification is posted only
    // for a frame refused as too long.
    if (m_discoveredPeripheral.isEmpty() || !m_otaWrite.isValid() || !m_central)
        return false;
    if (write(m_otaWrite, data, BleCentral::WriteType::WithoutResponse))
        return true;
    // Half a firmware image is worse than none: the transfer ends here.
    m_notifications.post(QXOTANotifications::kUpdateOTAFailNotification);
    return false;
}

// ---- Central reports ----

void QXBLEManager::centralDidUpdateState(BleCentral::State state)
{
    // Only changes are logged; the actions below run on every report.
    if (state != m_reportedState) {
        m_reportedState = state;
        if (state == BleCentral::State::PoweredOn)
            QXToolManager::writeLog(QStringLiteral("BLE: Bluetooth on; looking for the device"));
        else
            QXToolManager::writeLog(QStringLiteral("BLE: %1; the link stays idle").arg(describe(state)));
    }
    if (state == BleCentral::State::PoweredOff) {
        cancelPeripheralConnection();
    } else if (state == BleCentral::State::PoweredOn) {
        startScan();
        // This picks up an already connected device at once instead of after the first 1000 ms
        // poll.
        checkConnectCBPeripheral();
    }
    if (state != BleCentral::State::PoweredOn)
        stopScan();
}

void QXBLEManager::didDiscoverPeripheral(const BleCentral::Advertisement &advertisement)
{
    if (advertisement.name.isEmpty())
        return;
    // A USB receiver connection drops any BLE peripheral, because the two exclude each other.
    if (m_info.isConnect()) {
        cancelPeripheralConnection();
        return;
    }
    // While the tracked peripheral is connecting or connected, further advertisements are ignored.
    if (!m_discoveredPeripheral.isEmpty() && m_central &&
        m_central->peripheralState(m_discoveredPeripheral) != BleCentral::PeripheralState::Disconnected)
        return;
    // This is a substring test on the comma-joined list. "Mouse" alone is accepted, because
    // "Quellix Mouse,Quellix KeyBoard,Mouse BT5.2" contains it.
    if (!nameList().contains(advertisement.name))
        return;
    // With service UUIDs advertised, the device is connected at once. Without them, the link keeps
    // polling for a connection made by the system.
    if (advertisement.serviceUuids.has_value()) {
        stopScan();
        m_discoveredPeripheral = advertisement.peripheral;
        connectBluetoothDevice(advertisement.peripheral);
    } else {
        restartConnectTimer();
    }
}

void QXBLEManager::didConnectPeripheral(const QString &peripheral)
{
    // Retired centrals have their delegate cleared, so a report here is taken to come from
    // m_central, which is not null-checked.
    m_central->stopScan();
    m_central->discoverServices(peripheral);
    // The peripheral identifier is stored as the device's MAC.
    m_info.setBlueDeviceMac(peripheral);
}

void QXBLEManager::didFailToConnectPeripheral(const QString &peripheral, const QString &error)
{
    QXToolManager::writeLog(QStringLiteral("BLE: connecting to %1 failed: %2").arg(peripheral, error));
    // Scanning is not restarted here; a running reconnect timer keeps polling.
    m_stateNOW = StateStopped;
}

void QXBLEManager::didDisconnectPeripheral(const QString &, const QString &)
{
    // Drops the device and posts the disconnect, then scans again with a fresh central.
    cancelPeripheralConnection();
    startScan();
}

void QXBLEManager::didDiscoverServices(const QString &peripheral, const QString &error)
{
    // Only the tracked peripheral's services are explored, each through its own characteristics
    // report.
    if (!error.isEmpty() || peripheral != m_discoveredPeripheral)
        return;
    for (const QString &service : m_central->services(peripheral))
        m_central->discoverCharacteristics(peripheral, service);
}

void QXBLEManager::didDiscoverCharacteristics(const QString &peripheral, const QString &service, const QString &error)
{
    if (!error.isEmpty())
        return;
    // The profile is chosen by name on every service report, so the identifiers are rewritten each
    // time.
    const bool profileB = m_central->peripheralName(peripheral) == kProfileBName;
    if (profileB) {
        m_info.mouseInfoItem().setDeviceType(kProfileBDeviceType);
        if (m_facade)
            m_facade->setIsFromMicData(true);
        m_serviceID = kServiceB;
        m_readID = kReadB;
        m_writeID = kWriteB;
    } else {
        m_info.mouseInfoItem().setDeviceType(kProfileADeviceType);
        m_serviceID = kServiceA;
        m_readID = kReadA;
        m_writeID = kWriteA;
    }
    // Both profiles share the same notify UUID.
    m_notifyID = kNotify;
    const int need = profileB ? kProfileBNeed : kProfileANeed;

    // The count starts over for each service, so the needed matches must come from one service's
    // list.
    int found = 0;
    for (const QString &uuid : m_central->characteristics(peripheral, service)) {
        // Upper-cased, so the UUID compares equal to the constants whatever case the central
        // reports.
        const BleCentral::Characteristic characteristic{service, uuid.toUpper()};
        BleCentral::Characteristic *field = nullptr;
        if (characteristic.uuid == m_readID)
            field = &m_read;
        else if (characteristic.uuid == m_notifyID)
            field = &m_notify;
        else if (characteristic.uuid == m_writeID)
            field = &m_write;
        else if (characteristic.uuid == kOTAWrite)
            field = &m_otaWrite;
        else if (characteristic.uuid == kOTANotify)
            field = &m_otaNotify;
        if (field) {
            *field = characteristic;
            // Every matched characteristic is subscribed, including the write ones.
            m_central->setNotifyValue(peripheral, characteristic, true);
            ++found;
        }
        // Readiness is reached as soon as the count hits the profile's need; for profile B, two
        // matches are enough.
        if (found >= need) {
            m_stateNOW = StateReady;
            m_info.setBleConnect(true);
            m_notifications.post(kBleConnectNotification);
        }
    }
}

void QXBLEManager::didUpdateNotificationState(const QString &peripheral,
                                              const BleCentral::Characteristic &characteristic, const QString &)
{
    // After each subscription change, the current value is read once; it comes back through
    // didUpdateValue.
    m_central->readValue(peripheral, characteristic);
}

void QXBLEManager::didUpdateValue(const QString &, const BleCentral::Characteristic &, const QByteArray &value,
                                  const QString &error)
{
    if (!error.isEmpty())
        return;
    // The handler is the one QXBLELink installs: the BLE command protocol's parser.
    if (m_valueHandler)
        m_valueHandler(value);
}

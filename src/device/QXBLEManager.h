#pragma once

#include "device/QXBleLinkService.h"
#include "mmkit/Scheduler.h"
#include "platform/BleCentral.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class NotificationCenter;
class QXMouseCommandManager;
class QXUserInfoData;

// The Bluetooth LE link to the one voice device that talks to the
// application directly: finds it by name, connects, picks the GATT profile
// it offers, subscribes to its characteristics, hands every value it sends
// to the BLE command protocol and writes the protocol's frames to it.
//
// The link is up (bleConnect of the settings store, kBleConnectNotification)
// once the profile's characteristics are all found, and down again
// (kBleDisConnectNotification) when the peripheral is dropped. A USB
// receiver and the BLE device exclude each other: while either is connected
// the link does not look for the device. Main thread only.
class QXBLEManager : public QXBleLinkService, private BleCentral::Delegate {
public:
    static inline const QString kBleConnectNotification = QStringLiteral("kBleConnectNotification");
    static inline const QString kBleDisConnectNotification = QStringLiteral("kBleDisConnectNotification");

    // Accepted names; a name is accepted when it is part of their list.
    static inline const QString kMouseName = QStringLiteral("Quellix Mouse");
    static inline const QString kKeyboardName = QStringLiteral("Quellix KeyBoard");
    static inline const QString kProfileBName = QStringLiteral("Mouse BT5.2");

    static inline const QString kServiceA = QStringLiteral("A8253F01-0C51-4000-B84F-1500068FB5A3");
    static inline const QString kReadA = QStringLiteral("A8253F03-0C51-4000-B84F-1500068FB5A3");
    static inline const QString kNotify = QStringLiteral("A8253F02-0C51-4000-B84F-1500068FB5A3");
    static inline const QString kWriteA = QStringLiteral("A8253F04-0C51-4000-B84F-1500068FB5A3");
    static inline const QString kServiceB = QStringLiteral("A1520001-5A21-4F05-BC7D-AF01F617B664");
    static inline const QString kReadB = QStringLiteral("A1520003-5A21-4F05-BC7D-AF01F617B664");
    static inline const QString kWriteB = QStringLiteral("A1520002-5A21-4F05-BC7D-AF01F617B664");
    static inline const QString kOTAWrite = QStringLiteral("A8253F06-0C51-4000-B84F-1500068FB5A3");
    static inline const QString kOTANotify = QStringLiteral("A8253F05-0C51-4000-B84F-1500068FB5A3");

    static constexpr qint64 kReconnectIntervalMs = 1000;

    // Link states.
    enum : int { StateCreated = 0, StateScanning = 1, StateConnecting = 4, StateReady = 5, StateStopped = 6 };

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        NotificationCenter *notifications = nullptr;
        Scheduler *scheduler = nullptr;
        BleCentralFactory makeCentral;
        QXMouseCommandManager *facade = nullptr; // may be null: the microphone flag stays
    };

    explicit QXBLEManager(const Collaborators &collaborators);
    ~QXBLEManager() override;
    QXBLEManager(const QXBLEManager &) = delete;
    QXBLEManager &operator=(const QXBLEManager &) = delete;

    // The process's link (see QXBLELink).
    static QXBLEManager &sharedInstance();

    // Every value the device sends; the BLE command protocol installs itself.
    void setValueHandler(std::function<void(const QByteArray &)> handler) { m_valueHandler = std::move(handler); }

    void startScan() override;
    void stopScan();
    void cancelPeripheralConnection() override;
    // A command frame, written with response. False when dropped.
    bool sendData(const QByteArray &data);
    // A firmware frame, written without response. False when dropped; a
    // frame the link is known not to carry in one write is refused and the
    // transfer is reported failed (kUpdateOTAFailNotification). A link that
    // does not tell its length takes the frame.
    bool sendOTAData(const QByteArray &data);
    void checkConnectCBPeripheral();
    void connectBluetoothDevice(const QString &peripheral);

    int stateNOW() const { return m_stateNOW; }
    QString discoveredPeripheral() const { return m_discoveredPeripheral; }
    bool isReconnectTimerRunning() const { return m_connectTimer != 0; }
    BleCentral *central() const { return m_central.get(); }
    QString BLEServiceID() const { return m_serviceID; }
    QString BLEServiceReadID() const { return m_readID; }
    QString BLEServiceNotifyID() const { return m_notifyID; }
    QString BLEServiceWriteID() const { return m_writeID; }
    BleCentral::Characteristic readCharacteristic() const { return m_read; }
    BleCentral::Characteristic notifyCharacteristic() const { return m_notify; }
    BleCentral::Characteristic writeCharacteristic() const { return m_write; }
    BleCentral::Characteristic otaWriteCharacteristic() const { return m_otaWrite; }
    BleCentral::Characteristic otaNotifyCharacteristic() const { return m_otaNotify; }

    // The accepted names joined with commas.
    static QString nameList();

private:
    // BleCentral::Delegate
    void centralDidUpdateState(BleCentral::State state) override;
    void didDiscoverPeripheral(const BleCentral::Advertisement &advertisement) override;
    void didConnectPeripheral(const QString &peripheral) override;
    void didFailToConnectPeripheral(const QString &peripheral, const QString &error) override;
    void didDisconnectPeripheral(const QString &peripheral, const QString &error) override;
    void didDiscoverServices(const QString &peripheral, const QString &error) override;
    void didDiscoverCharacteristics(const QString &peripheral, const QString &service, const QString &error) override;
    void didUpdateNotificationState(const QString &peripheral, const BleCentral::Characteristic &characteristic,
                                    const QString &error) override;
    void didUpdateValue(const QString &peripheral, const BleCentral::Characteristic &characteristic,
                        const QByteArray &value, const QString &error) override;
    void didWriteValue(const QString &, const BleCentral::Characteristic &, const QString &) override {}

    void restartConnectTimer();
    void invalidateConnectTimer();
    void retireCentral();
    bool write(const BleCentral::Characteristic &characteristic, const QByteArray &data, BleCentral::WriteType type);

    QXUserInfoData &m_info;
    NotificationCenter &m_notifications;
    Scheduler &m_scheduler;
    BleCentralFactory m_makeCentral;
    QXMouseCommandManager *m_facade;
    std::function<void(const QByteArray &)> m_valueHandler;

    int m_stateNOW = StateCreated;
    std::unique_ptr<BleCentral> m_central;
    // Centrals replaced while one of their own reports may still be running;
    // released on the next turn of the scheduler.
    std::vector<std::unique_ptr<BleCentral>> m_retired;
    Scheduler::TimerId m_retireTimer = 0;
    Scheduler::TimerId m_connectTimer = 0;
    QString m_discoveredPeripheral;
    BleCentral::Characteristic m_read, m_notify, m_write, m_otaWrite, m_otaNotify;
    QString m_serviceID, m_readID, m_notifyID, m_writeID;
    BleCentral::State m_reportedState = BleCentral::State::Unknown;
};

#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;
class QXAppDeviceLink;
class QXTipService;
class QXUserInfoData;
class Scheduler;

// What the application does when the device link reports a change: USB and
// BLE exclude each other (a receiver's arrival drops the BLE mouse, a BLE
// connection closes the receiver, losing the BLE mouse hands back to USB),
// the status item follows the connection, and a low battery shows a mark in
// the main window and a tip at most once a minute.
class QXConnectionReactions {
  public:
    static constexpr float kBleSettleSeconds = 3.0f;
    static constexpr qint64 kLowElectricTipIntervalMs = 60000;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        QXAppDeviceLink *device = nullptr;
        // The low-battery tip's latch runs on it.
        Scheduler *scheduler = nullptr;
        QXTipService *tips = nullptr;
        std::function<void()> addStatusItem;
        // The low-battery mark, made on first use.
        std::function<QWidget *()> lowElectricImageView;
    };

    explicit QXConnectionReactions(Collaborators collaborators);

    void usbConnectDeviceNotification();
    void usbRemoveDeviceNotification();
    void bleMouseConnect();
    void bleMouseDisConnect();
    void updateElectricInfo();

    bool showLowElectric() const { return m_showLowElectric; }
    // The battery counts as low at or below the threshold, but never at 0
    // (unknown).
    static bool isLowElectric(double powerPercent, qint64 lowPowerNum);

  private:
    Collaborators m_c;
    bool m_showLowElectric = false;
};

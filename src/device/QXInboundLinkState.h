#pragma once

#include "mmkit/Scheduler.h"

#include <QByteArray>

struct QXInboundContext;

// The device's connection state as its own reports show it (`mouseIsConnect`
// of the settings store): bringing the link up when a report shows the device
// present and down when one shows it gone, with the BLE link, the status poll
// and the notifications that go with each.
class QXInboundLinkState {
  public:
    static constexpr qint64 kInfoQueryDelayMs = 500;

    // Who asks for the device information after a link-up: the command facade
    // (chip plans 6 and 7) or the USB command manager itself (plans 2 and 4).
    enum class InfoQuery { Facade, Commands };

    explicit QXInboundLinkState(QXInboundContext &context);
    ~QXInboundLinkState();
    QXInboundLinkState(const QXInboundLinkState &) = delete;
    QXInboundLinkState &operator=(const QXInboundLinkState &) = delete;

    // A report showed the device present. When the link is down: connected,
    // key settings on, BLE connection cancelled, status poll restarted,
    // kUSBInsertNotification, and the device information asked for 0.5 s
    // later. The query waits for the burst: another sign of life while it is
    // pending pushes it back, so a run of reports asks once, after the last.
    void linkUp(InfoQuery via);
    // A report showed the device gone: not connected, BLE scan started,
    // kUSBRemoveNotification (whatever the state was).
    void linkDown();
    // Chip plan 4's rule: when connected, not connected and
    // kUSBRemoveNotification; the BLE scan is not started.
    void plan4LinkDown();
    // The receiver's own answer to the status query (remote-control receivers):
    // present or not, and the receiver's report for the device's address.
    void receiverStatus(bool present, const QByteArray &report);
    // Chip plan 3's connection byte: a change in either direction posts
    // kUSBInsertNotification and HadUSBInfoNotification.
    void plan3Connection(bool connected);

    bool isInfoQueryPending(InfoQuery via) const;

  private:
    void armInfoQuery(InfoQuery via);

    QXInboundContext &m_ctx;
    Scheduler::TimerId m_infoTimers[2] = {0, 0};
};

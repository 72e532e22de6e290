/*
 * Keeps the settings store's `mouseIsConnect` flag in step with inbound reports and performs the
 * side effects each change needs: starting the BLE scan or cancelling the BLE connection,
 * invalidating or starting the status poll, and posting the insert and remove notifications. A
 * link-up also schedules a delayed device-information query through one of two senders. Each
 * sender has its own timer slot, indexed by `InfoQuery`, which is cleared when its query fires.
 */
#include "device/QXInboundLinkState.h"

#include "device/QXBleLinkService.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXHidCommandManager.h"
#include "device/QXInboundContext.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXReportBytes.h"
#include "foundation/QXUserInfoData.h"

using namespace QXDeviceNotifications;

QXInboundLinkState::QXInboundLinkState(QXInboundContext &context) : m_ctx(context) {}

QXInboundLinkState::~QXInboundLinkState()
{
    // Pending queries capture `this`, so they are cancelled before the object goes away.
    for (Scheduler::TimerId id : m_infoTimers)
        m_ctx.scheduler.cancel(id);
}

bool QXInboundLinkState::isInfoQueryPending(InfoQuery via) const
{
    const Scheduler::TimerId id = m_infoTimers[int(via)];
    // An id of 0 means the slot was never armed or its query has already gone out.
    return id != 0 && m_ctx.scheduler.isActive(id);
}

void QXInboundLinkState::armInfoQuery(InfoQuery via)
{
    Scheduler::TimerId &slot = m_infoTimers[int(via)];
    // Cancelling the old timer first is what lets repeated link-ups push one query back instead of
    // queueing several.
    m_ctx.scheduler.cancel(slot);
    slot = m_ctx.scheduler.after(kInfoQueryDelayMs, [this, via] {
        // The slot is cleared before sending, so `isInfoQueryPending` is false once the query is
        // on its way.
        m_infoTimers[int(via)] = 0;
        if (via == InfoQuery::Facade)
            m_ctx.facade.sendGetMouseInfoData();
        else
            m_ctx.commands.sendGetMouseInfoData();
    });
}

void QXInboundLinkState::linkUp(InfoQuery via)
{
    if (m_ctx.info.mouseIsConnect()) {
        // While already connected, only a query still waiting is pushed back. Once it has fired,
        // further reports ask for nothing.
        if (isInfoQueryPending(via))
            armInfoQuery(via);
        return;
    }
    m_ctx.info.setMouseIsConnect(true);
    m_ctx.info.setIsSupportKeySetting(true);
    m_ctx.ble->cancelPeripheralConnection();
    m_ctx.commands.invalidateTimer();
    m_ctx.commands.startTimer();
    m_ctx.post(kUSBInsertNotification);
    armInfoQuery(via);
}

void QXInboundLinkState::linkDown()
{
    m_ctx.info.setMouseIsConnect(false);
    m_ctx.ble->startScan();
    m_ctx.post(kUSBRemoveNotification);
}

void QXInboundLinkState::plan4LinkDown()
{
    if (!m_ctx.info.mouseIsConnect())
        return;
    m_ctx.info.setMouseIsConnect(false);
    m_ctx.post(kUSBRemoveNotification);
}

void QXInboundLinkState::receiverStatus(bool present, const QByteArray &report)
{
    const bool connected = m_ctx.info.mouseIsConnect();
    if (present && !connected) {
        m_ctx.info.setMouseIsConnect(true);
        // The device's address follows the status byte (bytes 4 to 9) when
        // the report is long enough to hold it.
        if (report.size() * 2 >= 21)
            m_ctx.info.mouseInfoItem().setMacAddress(QStringLiteral("0x") +
                                                     QXReportBytes::hexText(QXReportBytes::mid(report, 4, 6)));
        m_ctx.info.setIsSupportKeySetting(true);
        m_ctx.ble->cancelPeripheralConnection();
        m_ctx.commands.invalidateTimer();
        m_ctx.post(kUSBInsertNotification);
    } else if (!present && connected) {
        m_ctx.info.setMouseIsConnect(false);
        m_ctx.ble->startScan();
        // Unlike `linkDown`, a vanished device restarts the status poll. Unlike `linkUp`, a found
        // device does not restart it.
        m_ctx.commands.startTimer();
        m_ctx.post(kUSBRemoveNotification);
    }
}

void QXInboundLinkState::plan3Connection(bool connected)
{
    // An unchanged byte posts nothing, so a run of plan-3 reports with the same connection byte
    // stays silent.
    if (connected == m_ctx.info.mouseIsConnect())
        return;
    m_ctx.info.setMouseIsConnect(connected);
    // A change either way is announced as an insertion with new information,
    // not as a removal: the status item and the pages rebuild from the flag.
    m_ctx.post(kUSBInsertNotification);
    m_ctx.post(HadUSBInfoNotification);
}

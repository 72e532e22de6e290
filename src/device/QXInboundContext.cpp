/*
 * Small helpers over the shared context that tolerate unset hooks: with no receiver-id getter
 * there is no receiver and its vendor id reads 0, and with no log hook the line is dropped.
 */
#include "device/QXInboundContext.h"

#include "mmkit/NotificationCenter.h"

bool QXInboundContext::isReceiver(quint16 vendorId, quint16 productId) const
{
    if (!receiverIds)
        return false;
    const HidDeviceIds ids = receiverIds();
    return ids.vendorId == vendorId && ids.productId == productId;
}

quint16 QXInboundContext::receiverVendorId() const
{
    return receiverIds ? receiverIds().vendorId : quint16(0);
}

void QXInboundContext::writeLog(const QString &line) const
{
    if (log)
        log(line);
}

void QXInboundContext::post(const QString &name) const
{
    notifications.post(name);
}

/*
 * Forwards chip-token requests to the HTTP request manager and passes back only its success flag.
 */
#include "app/QXCloudChipTokenService.h"

#include "cloud/QXHttpRequestManager.h"

QXCloudChipTokenService::QXCloudChipTokenService(QXHttpRequestManager &requests) : m_requests(requests) {}

void QXCloudChipTokenService::getIFlytekTokenWithCallback(Callback callback)
{
    m_requests.getIFlytekTokenWithCallback([callback = std::move(callback)](bool ok, const QVariant &) {
        // A null callback is allowed.
        if (callback)
            callback(ok);
    });
}

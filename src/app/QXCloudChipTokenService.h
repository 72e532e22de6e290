#pragma once

#include "device/QXChipTokenService.h"

class QXHttpRequestManager;

// The device link's chip-token requests, answered by the cloud's token
// request: the request manager stores the token and its expiry, and the
// callback learns only whether that worked.
class QXCloudChipTokenService final : public QXChipTokenService {
  public:
    explicit QXCloudChipTokenService(QXHttpRequestManager &requests);

    void getIFlytekTokenWithCallback(Callback callback) override;

  private:
    QXHttpRequestManager &m_requests;
};

#pragma once

#include <functional>

// What the device link asks of the cloud layer once the voice chip's
// authorisation data is complete: fetch and store the chip's access token.
// The callback runs when the request ends, successful or not. The
// application registers an adapter over its request manager at start-up;
// until then QXNullChipTokenService asks nobody and never calls back.
class QXChipTokenService {
  public:
    using Callback = std::function<void(bool ok)>;

    virtual ~QXChipTokenService() = default;
    virtual void getIFlytekTokenWithCallback(Callback callback) = 0;
};

class QXNullChipTokenService final : public QXChipTokenService {
  public:
    void getIFlytekTokenWithCallback(Callback) override {}
};

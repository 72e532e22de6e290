#pragma once

#include "cloud/QXHttpRequestManager.h"
#include "common/TestFolders.h"
#include "peers/HttpPeer.h"
#include "platform/fake/FakeSystemInfo.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QVariant>

#include <functional>
#include <vector>

// A scene of that class, filled by `fill`.
template <class Scene> std::shared_ptr<Scene> make(std::function<void(Scene &)> fill = {})
{
    auto scene = std::make_shared<Scene>();
    if (fill)
        fill(*scene);
    return scene;
}

// One callback as it arrived.
struct CallbackRecord {
    bool ok = false;
    QVariant result;
    bool onMainThread = false;
};

// Collects every callback of one request.
struct CallbackLog {
    std::vector<CallbackRecord> calls;
    QXNetCallback callback();
    // Runs the event loop until `count` callbacks arrived; false on time-out.
    bool waitFor(size_t count = 1, int timeoutMs = 5000);
    QXNetError error(size_t index = 0) const { return QXNetError::fromResult(calls.at(index).result); }
};

// A private settings store, a known host and device, and every cloud address
// pointed at a loopback peer.
class CloudTest : public ::testing::Test {
  protected:
    CloudTest();
    ~CloudTest() override;

    // Sends the scene and waits for its one callback.
    CallbackRecord send(std::shared_ptr<QXNetSceneInterface> scene);
    // The last request the peer got.
    const HttpPeerRequest &lastRequest() const { return peer.requests().last(); }

    // "/api" paths as the peer sees them.
    static QByteArray apiPath(const QByteArray &rest) { return "/api" + rest; }
    // The six common parameters of the fixture's host and device, in key order.
    static QByteArray commonQuery();

    TestFolders folders;
    FakeSystemInfo systemInfo;
    HttpPeer peer;
    QXHttpRequestManager manager;
};

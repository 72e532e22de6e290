// The device link's chip-token requests, answered by the cloud's token request
// over a loopback peer.

#include "app/QXCloudChipTokenService.h"
#include "cloud/QXCloudURLs.h"
#include "cloud/QXHttpRequestManager.h"
#include "common/PostedWork.h"
#include "common/TestFolders.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/UserDefaults.h"
#include "peers/HttpPeer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test gets a fresh user-info instance that holds the device id and auth data the token
// request must carry. The chip-token address is pointed at the loopback peer, so the request's
// target is just the path.
class CloudChipTokenServiceTest : public ::testing::Test {
  protected:
    CloudChipTokenServiceTest()
    {
        // The shared user info is reset both here and in the destructor, so a token stored by one
        // test is never seen by the next.
        QXUserInfoData::resetSharedInstanceForTesting();
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kChipTokenURLKey),
                                          peer.baseUrl() + QStringLiteral("/v1/auth/tokens"));
        QXUserInfoData &settings = QXUserInfoData::sharedInstance();
        settings.setIFlytekChip_DeviceID(QStringLiteral("dev-7"));
        settings.setIFlytekChip_AuthDataStr(QStringLiteral("AUTH=="));
    }
    ~CloudChipTokenServiceTest() override { QXUserInfoData::resetSharedInstanceForTesting(); }

    // Asks for a token and waits for the one answer.
    std::optional<bool> ask()
    {
        // Stays empty if no answer comes in 5 s, and then an EXPECT_EQ against true or false
        // fails.
        std::optional<bool> answer;
        int answers = 0;
        service.getIFlytekTokenWithCallback([&](bool ok) {
            answer = ok;
            ++answers;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 5000)) << "no answer";
        // Runs the work that was posted before the count below, so a second call of the callback
        // would already have raised it.
        runPostedWork(); // a second answer would be queued by now
        EXPECT_EQ(answers, answer ? 1 : 0);
        return answer;
    }

    // Members are built in this order, so requests exists before service, which is built on it.
    TestFolders folders;
    HttpPeer peer;
    QXHttpRequestManager requests;
    QXCloudChipTokenService service{requests};
};

} // namespace

TEST_F(CloudChipTokenServiceTest, TokenReplyIsStoredAndAnsweredYes)
{
    peer.enqueue(HttpPeerAnswer::json(R"({"token":"tk-9","expireAt":1700086400})"));
    EXPECT_EQ(ask(), true);
    ASSERT_EQ(peer.requests().size(), 1);
    const HttpPeerRequest &request = peer.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/v1/auth/tokens");
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.value("deviceId").toString(), "dev-7");
    EXPECT_EQ(body.value("checksum").toString(), "AUTH==");
    EXPECT_EQ(QXUserInfoData::sharedInstance().IFlytekChip_token(), "tk-9");
}

TEST_F(CloudChipTokenServiceTest, RefusalsAndFailedTransfersAreAnsweredNo)
{
    // A stored token that the three failures below must leave as it is.
    QXUserInfoData::sharedInstance().setIFlytekChip_token(QStringLiteral("old"));
    peer.enqueue(HttpPeerAnswer::json(R"({"code":401,"message":"bad checksum"})"));
    EXPECT_EQ(ask(), false);
    // A 500 status counts as a failure even though the body carries a token.
    peer.enqueue(HttpPeerAnswer::json(R"({"token":"tk"})", 500));
    EXPECT_EQ(ask(), false);
    HttpPeerAnswer dropped;
    dropped.closeWithoutReply = true;
    peer.setDefaultAnswer(dropped); // the network stack may try again on a fresh connection
    EXPECT_EQ(ask(), false);
    EXPECT_GE(peer.requests().size(), 3);
    EXPECT_EQ(QXUserInfoData::sharedInstance().IFlytekChip_token(), "old");
}

TEST_F(CloudChipTokenServiceTest, AnEmptyCallbackIsAllowed)
{
    peer.enqueue(HttpPeerAnswer::json(R"({"token":"tk-1"})"));
    // With no callback, the test can only poll the stored token to see the reply was handled.
    service.getIFlytekTokenWithCallback({});
    ASSERT_TRUE(peer.waitForRequests(1));
    EXPECT_TRUE(QTest::qWaitFor([] { return QXUserInfoData::sharedInstance().IFlytekChip_token() == "tk-1"; }, 5000));
}

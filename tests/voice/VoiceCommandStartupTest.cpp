// The application's voice services at start-up: they fetch both command
// lists and the device's own list again whenever a device has told who it
// is, and they route screenshot translation (the shortcut, the device's key
// and the key operation all call snipTranslate) to the screen snip.
#include "cloud/QXCloudURLs.h"
#include "common/TestFolders.h"
#include "device/QXDeviceNotifications.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "peers/HttpPeer.h"
#include "platform/Service.h"
#include "platform/fake/FakeAudioDevices.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeSystemInfo.h"
#include "voice/QXCommandViewModel.h"
#include "voice/QXHotWordViewModel.h"
#include "voice/QXSnip.h"
#include "voice/QXSnipOverlay.h"
#include "voice/QXTranslateManager.h"
#include "voice/QXVoiceServices.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The platform as fakes and the cloud on a loopback peer that answers every
// list request with two hot words.
struct VoiceServicesStartup : ::testing::Test {
    TestFolders folders;
    FakePasteboard pasteboard;
    FakeAudioDevices audio;
    FakeSystemInfo systemInfo;
    HttpPeer peer;

    VoiceServicesStartup()
    {
        Service<Pasteboard>::install(&pasteboard);
        Service<AudioDevices>::install(&audio);
        Service<SystemInfo>::install(&systemInfo);
        peer.setDefaultAnswer(HttpPeerAnswer::json(
            R"({"rc":0,"msg":"","data":[{"cmdType":"phrase","customCmd":"张三"},{"cmdType":"phrase","customCmd":"李四"}]})"));
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey),
                                          peer.baseUrl() + QStringLiteral("/api"));
        QXUserInfoData::resetSharedInstanceForTesting();
    }
    ~VoiceServicesStartup() override
    {
        QTest::qWait(50); // the last reply lands before the fakes go
        Service<Pasteboard>::install(nullptr);
        Service<AudioDevices>::install(nullptr);
        Service<SystemInfo>::install(nullptr);
    }
};

TEST_F(VoiceServicesStartup, FetchesBothListsAtStartAndTheDevicesListOnEachDeviceReport)
{
    QXUserInfoData::sharedInstance().mouseInfoItem().setSn(QStringLiteral("SN-01"));

    QXVoiceServices::install();
    ASSERT_TRUE(peer.waitForRequests(2));
    QStringList targets;
    for (const HttpPeerRequest &request : peer.requests())
        targets << QString::fromUtf8(request.target.split('?').first());
    targets.sort();
    EXPECT_EQ(targets, (QStringList{"/api/commonCmd", "/api/deviceCmd"}));
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QXHotWordViewModel::sharedInstance().getLocalHotWordListString() == "张三,李四"; }, 5000));

    NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification);
    ASSERT_TRUE(peer.waitForRequests(3));
    EXPECT_EQ(peer.requests().last().target, "/api/deviceCmd?sn=SN-01");
}

TEST_F(VoiceServicesStartup, ScreenshotTranslationOpensTheScreenSnip)
{
    QXVoiceServices::install();
    QXTranslateManager::sharedInstance().snipTranslate();

    QXSnip &snip = QXSnip::sharedInstance();
    EXPECT_TRUE(snip.isSniping());
    ASSERT_FALSE(snip.allFullWindow().isEmpty());
    EXPECT_TRUE(snip.allFullWindow().first()->isVisible());
    snip.toolSelectedWithIndex(QXSnip::Cancel);
    EXPECT_FALSE(snip.isSniping());
    ASSERT_TRUE(peer.waitForRequests(2));
}

} // namespace

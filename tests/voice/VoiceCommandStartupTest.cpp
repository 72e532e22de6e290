// The application's voice services at start-up: they leave the command
// lists to the personalization page, and they route screenshot translation
// (the shortcut, the device's key and the key operation all call
// snipTranslate) to the screen snip.
#include "cloud/QXCloudURLs.h"
#include "common/PostedWork.h"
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
        runPostedWork(); // what the services posted runs before the fakes go
        Service<Pasteboard>::install(nullptr);
        Service<AudioDevices>::install(nullptr);
        Service<SystemInfo>::install(nullptr);
    }
};

TEST_F(VoiceServicesStartup, LeaveTheCommandListsToThePersonalizationPage)
{
    // The personalization page, built at every start, is the one fetcher of
    // the command lists: the voice services ask for none, neither at start
    // nor when a device tells who it is.
    QXUserInfoData::sharedInstance().mouseInfoItem().setSn(QStringLiteral("SN-01"));
    QXVoiceServices::install();
    NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification);
    watchThatNothingHappens(500);
    EXPECT_TRUE(peer.requests().isEmpty());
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
}

} // namespace

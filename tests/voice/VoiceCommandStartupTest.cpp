// The application's voice services fetch both command lists at start-up and
// the device's own list again whenever a device has told who it is.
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
#include "voice/QXVoiceServices.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(VoiceCommandStartup, FetchesBothListsAtStartAndTheDevicesListOnEachDeviceReport)
{
    TestFolders folders;
    FakePasteboard pasteboard;
    FakeAudioDevices audio;
    FakeSystemInfo systemInfo;
    Service<Pasteboard>::install(&pasteboard);
    Service<AudioDevices>::install(&audio);
    Service<SystemInfo>::install(&systemInfo);
    HttpPeer peer;
    peer.setDefaultAnswer(HttpPeerAnswer::json(
        R"({"rc":0,"msg":"","data":[{"cmdType":"phrase","customCmd":"张三"},{"cmdType":"phrase","customCmd":"李四"}]})"));
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey),
                                      peer.baseUrl() + QStringLiteral("/api"));
    QXUserInfoData::resetSharedInstanceForTesting();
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

    QTest::qWait(50); // the last reply lands before the fakes go
    Service<Pasteboard>::install(nullptr);
    Service<AudioDevices>::install(nullptr);
    Service<SystemInfo>::install(nullptr);
}

} // namespace

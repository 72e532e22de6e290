/*
 * Gives the cloud tests a common fixture and a way to collect callbacks. CallbackLog records each
 * callback's ok flag, result and whether it ran on the main thread. CloudTest installs a fake
 * system info, starts from fresh shared user data, fixes the app version and UI language, points
 * every cloud address key in UserDefaults at the loopback peer and fills in a known device. send
 * drives one scene through the manager and returns its single callback. The destructor undoes the
 * shared state the constructor changed.
 */
#include "CloudTestSupport.h"
#include "common/PostedWork.h"

#include "cloud/QXCloudURLs.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MainThread.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"

#include <QCoreApplication>
#include <QTest>

QXNetCallback CallbackLog::callback()
{
    // The lambda captures this, so the log must outlive the request it was handed to.
    return [this](bool ok, const QVariant &result) { calls.push_back({ok, result, MainThread::isCurrent()}); };
}

bool CallbackLog::waitFor(size_t count, int timeoutMs)
{
    // QTest::qWaitFor runs the event loop between checks, so callbacks that are delivered as
    // queued work arrive during the wait.
    return QTest::qWaitFor([&] { return calls.size() >= count; }, timeoutMs);
}

CloudTest::CloudTest()
{
    // The destructor resets the user data again and uninstalls the service, so no test inherits
    // another's device or system info.
    Service<SystemInfo>::install(&systemInfo);
    QXUserInfoData::resetSharedInstanceForTesting();
    // This version appears as clientversion in commonQuery, so the two must change together.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.3.4"));
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);

    UserDefaults &defaults = UserDefaults::standard();
    // Every address is rooted at the peer's base URL, so requests reach the loopback peer and
    // lastRequest sees paths such as "/api/...".
    const QString base = peer.baseUrl();
    defaults.setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey), base + QStringLiteral("/api"));
    defaults.setValue(QLatin1String(QXCloudURLs::kAuxApiBaseURLKey), base + QStringLiteral("/aux"));
    defaults.setValue(QLatin1String(QXCloudURLs::kChipTokenURLKey), base + QStringLiteral("/v1/auth/tokens"));
    defaults.setValue(QLatin1String(QXCloudURLs::kNetworkCheckURLKey),
                      base + QStringLiteral("/data/sk/101010100.html"));
    defaults.setValue(QLatin1String(QXCloudURLs::kWebOcrURLKey), base + QStringLiteral("/webocr"));

    // The query shows these ids in decimal: 0x248A is 9354 and 0x60AB is 24747.
    QXMouseInfoItem &device = QXUserInfoData::sharedInstance().mouseInfoItem();
    device.setVid(0x248A);
    device.setPid(0x60AB);
    device.setSn(QStringLiteral("SN-01"));
    device.setMouseType(56);
    device.setFirmwareVersion(QStringLiteral("1.0.7"));
}

CloudTest::~CloudTest()
{
    QXUserInfoData::resetSharedInstanceForTesting();
    Service<SystemInfo>::install(nullptr);
    QCoreApplication::setApplicationVersion(QString());
}

QByteArray CloudTest::commonQuery()
{
    // Keys are in alphabetical order, and the MAC's colons are percent-encoded as %3A.
    return "channelName=QX&clientversion=2.3.4&macAddr=A1%3AB2%3AC3%3AD4%3AE5%3AF6&pid=24747&sn=SN-01&vid=9354";
}

CallbackRecord CloudTest::send(std::shared_ptr<QXNetSceneInterface> scene)
{
    CallbackLog log;
    manager.httpRequestWithScene(std::move(scene), log.callback());
    EXPECT_TRUE(log.waitFor(1)) << "no callback";
    runPostedWork(); // a second callback would be queued by now
    EXPECT_EQ(log.calls.size(), 1u);
    // With no callback, an empty record (ok false) is returned, so the test goes on and reports
    // failures instead of calling front() on an empty vector.
    return log.calls.empty() ? CallbackRecord{} : log.calls.front();
}

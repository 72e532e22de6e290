// Firmware offers and downloads, and the application-version check, against
// the loopback HTTP peer.
#include "cloud/QXCloudURLs.h"
#include "cloud/QXHttpRequestManager.h"
#include "common/PostedWork.h"
#include "common/ProcessMaps.h"
#include "common/TestFolders.h"
#include "device/QXOTAAppUpdateAlert.h"
#include "device/QXOTAUpdateManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "peers/HttpPeer.h"

#include <QNetworkProxy>
#include "platform/Service.h"
#include "platform/fake/FakeWorkspace.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Tests QXOTAUpdateManager against a loopback HttpPeer. The fixture points the API base and the
// application-version address at the peer, and each test queues answers in the order the requests
// will arrive. The manager checks for offers, downloads images into the documents folder as the
// product code, an underscore and the file name, and records their paths under per-product
// settings keys. The end of each download, good or failed, is counted from
// kUpdateOTAStatusNotification. Tests wait on that count, on live network replies or on the day's
// log, and they also cover name cleaning, version comparison, and the app-version check, which
// asks through RecordingAlert and opens pages through FakeWorkspace.
struct RecordingAlert : QXOTAAppUpdateAlert {
    QStringList asked; // "message|cancel|confirm"
    // The choice every prompt gets, given at once inside ask; false means cancel.
    bool confirm = false;
    void ask(const QString &message, const QString &cancelTitle, const QString &confirmTitle,
             std::function<void(bool)> done) override
    {
        asked << message + "|" + cancelTitle + "|" + confirmTitle;
        done(confirm);
    }
};

// A successful check answer whose showNum is num with a V in front and whose downloadUrl is the
// given address.
QByteArray offer(const QString &downloadUrl, const QString &num = QStringLiteral("1.2"))
{
    return QStringLiteral(R"({"rc":0,"msg":"ok","data":{"showNum":"V%1","num":"%1","downloadUrl":"%2","remark":"fixes"}})")
        .arg(num, downloadUrl)
        .toUtf8();
}

// Serves the body as octet-stream with the given status; failing statuses drive the failure cases.
HttpPeerAnswer file(const QByteArray &body, int status = 200)
{
    HttpPeerAnswer a;
    a.status = status;
    a.contentType = "application/octet-stream";
    a.body = body;
    return a;
}

// Empty when today's log file does not exist yet, so searches in it then find nothing.
QString todaysLog()
{
    QFile log(QXToolManager::logFilePathForDate(QDate::currentDate()));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

class OtaUpdateManagerTest : public ::testing::Test {
protected:
    OtaUpdateManagerTest()
    {
        QXUserInfoData::resetSharedInstanceForTesting();
        // The app-version tests read the opened pages from this workspace.
        Service<Workspace>::install(&workspace);
        // Both addresses point at the loopback peer, so every request the manager makes lands
        // there.
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey), peer.baseUrl() + "/api");
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kAppVersionURLKey),
                                          peer.baseUrl() + "/Quellix_BLE/update_mac.txt");
        info.setProductCode("56");
        info.mouseInfoItem().setFirmwareVersion("v1.0V");
        // Counts the ends of downloads, successful or not.
        center.addObserver(this, "kUpdateOTAStatusNotification", [this](const Notification &) { ++downloadsEnded; });
        // Builds the manager with its default image limit; a test can rebuild it with another.
        keepImagesUpTo(0);
    }
    // The manager (again), keeping images of at most `bytes` (0: its own limit).
    void keepImagesUpTo(qint64 bytes)
    {
        QXOTAUpdateManager::Collaborators c;
        c.info = &info;
        c.notifications = &center;
        c.http = &http;
        c.alert = &alert;
        c.applicationVersion = "2.9.9";
        // 0 keeps the manager's own limit, under which an image of 16 MiB plus one byte fails.
        c.maxImageBytes = bytes;
        manager = std::make_unique<QXOTAUpdateManager>(c);
    }
    ~OtaUpdateManagerTest() override
    {
        // The manager goes first, while the center, the HTTP manager and the info it uses still
        // exist.
        manager.reset();
        center.removeObserver(this);
        // Uninstalled so no later test finds this fixture's workspace.
        Service<Workspace>::install(nullptr);
        QXUserInfoData::resetSharedInstanceForTesting();
    }

    QString documents(const QString &name) const { return QXToolManager::getFilePath("/" + name); }
    QString url(const QString &path) const { return peer.baseUrl() + path; }
    // qWaitFor processes events while it waits, which lets replies arrive; it gives up after five
    // seconds.
    bool waitForDownloads(int count) { return QTest::qWaitFor([&] { return downloadsEnded >= count; }, 5000); }
    // Until every transfer has finished and been released (a download that
    // started would still be there).
    bool waitUntilQuiet()
    {
        // Polls the session manager's QNetworkReply children, so a download started late is still
        // seen before the test counts requests.
        return QTest::qWaitFor([&] { return http.urlSessionManager().findChildren<QNetworkReply *>().isEmpty(); },
                               5000);
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TestFolders folders;
    HttpPeer peer;
    VirtualScheduler scheduler;
    QXHttpRequestManager http{&scheduler};
    NotificationCenter center;
    QXUserInfoData info;
    RecordingAlert alert;
    FakeWorkspace workspace;
    std::unique_ptr<QXOTAUpdateManager> manager;
    int downloadsEnded = 0;
};

TEST_F(OtaUpdateManagerTest, AnOfferIsDownloadedAndRememberedForTheProduct)
{
    peer.enqueue(HttpPeerAnswer::json(offer(url("/files/mouse_1.2.hex"))));
    // Answers are served in queue order: first the check, then the image it points at.
    peer.enqueue(file("HEADER:12345\r\n01\r\n"));
    manager->checkOTAInfo();
    ASSERT_TRUE(waitForDownloads(1));

    ASSERT_EQ(peer.requests().size(), 2);
    const QUrl check(QString::fromLatin1(peer.requests()[0].target));
    EXPECT_EQ(check.path(), "/api/upgrade");
    const QUrlQuery query(check);
    EXPECT_EQ(query.queryItemValue("type"), "MOUSE");
    EXPECT_EQ(query.queryItemValue("num"), "1.0"); // "v1.0V": upper case, every V gone
    EXPECT_EQ(query.queryItemValue("productCode"), "56");
    EXPECT_EQ(peer.requests()[1].target, "/files/mouse_1.2.hex");

    // Saved in the documents folder as the product code, an underscore and the offered file name.
    const QString path = documents("56_mouse_1.2.hex");
    EXPECT_EQ(manager->filePath(), path);
    EXPECT_EQ(UserDefaults::standard().stringForKey("kOTAFilePathKey_56"), path);
    EXPECT_EQ(read(path), QByteArray("HEADER:12345\r\n01\r\n"));
    EXPECT_TRUE(manager->needUpdate());
    ASSERT_TRUE(manager->otaModel());
    EXPECT_EQ(manager->otaModel()->num(), "1.2");
    EXPECT_EQ(manager->otaModel()->remark(), "fixes");
    EXPECT_EQ(downloadsEnded, 1);
}

TEST_F(OtaUpdateManagerTest, AnImageAlreadyHereIsNotFetchedAgainUnlessItWasDeleted)
{
    peer.enqueue(HttpPeerAnswer::json(offer(url("/files/mouse_1.2.hex"))));
    peer.enqueue(file("image"));
    manager->checkOTAInfo();
    ASSERT_TRUE(waitForDownloads(1));

    // Same offer with the file still present: only the check is requested.
    peer.enqueue(HttpPeerAnswer::json(offer(url("/files/mouse_1.2.hex"))));
    manager->checkOTAInfo();
    ASSERT_TRUE(peer.waitForRequests(3));
    // Waits out any reply, so the missing download is proven rather than just not yet seen.
    ASSERT_TRUE(waitUntilQuiet());
    EXPECT_EQ(peer.requests().size(), 3);
    EXPECT_EQ(downloadsEnded, 1);

    // With the file gone, the same offer is downloaded again.
    ASSERT_TRUE(QFile::remove(manager->filePath()));
    peer.enqueue(HttpPeerAnswer::json(offer(url("/files/mouse_1.2.hex"))));
    peer.enqueue(file("image again"));
    manager->checkOTAInfo();
    ASSERT_TRUE(waitForDownloads(2));
    EXPECT_EQ(read(manager->filePath()), QByteArray("image again"));
}

struct FailedDownloadCase {
    const char *name;
    HttpPeerAnswer answer;
};

class OtaFailedDownloadTest : public OtaUpdateManagerTest, public ::testing::WithParamInterface<FailedDownloadCase> {};

TEST_P(OtaFailedDownloadTest, KeepsNothingButStillReportsTheEnd)
{
    // An earlier image of the product stays as it was.
    const QString earlier = documents("56_mouse_1.1.hex");
    QFile old(earlier);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier image");
    old.close();
    // Stands for the image an earlier download left behind.
    UserDefaults::standard().setValue("kOTAFilePathKey_56", earlier);

    peer.enqueue(HttpPeerAnswer::json(offer(url("/files/mouse_1.2.hex"))));
    peer.enqueue(GetParam().answer);
    manager->checkOTAInfo();
    ASSERT_TRUE(waitForDownloads(1));

    // The failed image leaves no file, and the stored path still points at the earlier one.
    EXPECT_FALSE(QFileInfo::exists(documents("56_mouse_1.2.hex")));
    EXPECT_EQ(manager->filePath(), earlier);
    EXPECT_EQ(read(earlier), QByteArray("earlier image"));
    EXPECT_TRUE(todaysLog().contains("Firmware download of")) << todaysLog().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Failures, OtaFailedDownloadTest,
                         ::testing::Values(FailedDownloadCase{"not_found", file("no such file", 404)},
                                           FailedDownloadCase{"server_error", file("oops", 500)},
                                           FailedDownloadCase{"truncated_body", [] {
                                                                  // Announced in full but sent short, so the download
                                                                  // fails although the status is 200.
                                                                  HttpPeerAnswer a = file(QByteArray(4000, 'x'));
                                                                  a.cutBodyShort = true;
                                                                  return a;
                                                              }()},
                                           FailedDownloadCase{"larger_than_16_MiB",
                                                              file(QByteArray(16 * 1024 * 1024 + 1, 'x'))}),
                         [](const auto &info) { return std::string(info.param.name); });

// A body is held in memory until it is written, so an image over the limit
// is cut off as it arrives, or as soon as it is announced, and fails as any
// failed download does.
struct ImageSizeCase {
    const char *name;
    qint64 bytes;
    bool cutShort; // the peer announces the whole body and sends half
    bool kept;
};

class OtaImageSizeTest : public OtaUpdateManagerTest, public ::testing::WithParamInterface<ImageSizeCase> {};

TEST_P(OtaImageSizeTest, ImagesOverTheLimitAreNotKept)
{
    // A limit of 1000 bytes, set before anything is requested.
    keepImagesUpTo(1000);
    HttpPeerAnswer answer = file(QByteArray(GetParam().bytes, 'x'));
    answer.cutBodyShort = GetParam().cutShort;
    peer.enqueue(answer);
    // Called directly with no check first, so the saved name comes from the address alone.
    manager->downLoadFileFromUrl(url("/files/mouse_1.3.hex"));
    ASSERT_TRUE(waitForDownloads(1));
    // Also waits out the reply, so a download cut off at the limit has finished before the file is
    // checked.
    ASSERT_TRUE(waitUntilQuiet());
    EXPECT_EQ(downloadsEnded, 1);
    EXPECT_EQ(QFileInfo::exists(documents("56_mouse_1.3.hex")), GetParam().kept);
    EXPECT_EQ(manager->needUpdate(), GetParam().kept);
    if (GetParam().kept)
        EXPECT_EQ(read(manager->filePath()).size(), GetParam().bytes);
    else
        EXPECT_TRUE(todaysLog().contains("mouse_1.3.hex not kept: larger than 1000 bytes"))
            << todaysLog().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, OtaImageSizeTest,
                         ::testing::Values(ImageSizeCase{"at_the_limit", 1000, false, true},
                                           ImageSizeCase{"one_byte_over", 1001, false, false},
                                           ImageSizeCase{"far_over", 100000, false, false},
                                           ImageSizeCase{"announced_over_sent_under", 1800, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OtaUpdateManagerTest, NoOfferOrAFailedCheckDownloadsNothing)
{
    // An empty downloadUrl is no offer and a nonzero rc is a failed check; neither leads to a
    // download.
    peer.enqueue(HttpPeerAnswer::json(R"({"rc":0,"msg":"ok","data":{"num":"1.0","downloadUrl":""}})"));
    peer.enqueue(HttpPeerAnswer::json(R"({"rc":17,"msg":"unknown product","data":null})"));
    manager->checkOTAInfo();
    manager->checkOTAInfo();
    ASSERT_TRUE(peer.waitForRequests(2));
    ASSERT_TRUE(waitUntilQuiet());
    EXPECT_EQ(peer.requests().size(), 2);
    EXPECT_EQ(downloadsEnded, 0);
}

TEST_F(OtaUpdateManagerTest, TheReceiverImageRecordsTheOfferedVersion)
{
    // The receiver check sends type USB with the receiver's version as num.
    info.mouseInfoItem().setDongleVersion("3.00");
    peer.enqueue(HttpPeerAnswer::json(offer(url("/files/dongle.hex"), "3.10")));
    peer.enqueue(file("a\r\nb\r\nc\r\n01\r\n"));
    manager->checkDongleOTAInfo();
    ASSERT_TRUE(waitForDownloads(1));
    const QUrlQuery query(QUrl(QString::fromLatin1(peer.requests()[0].target)));
    EXPECT_EQ(query.queryItemValue("type"), "USB");
    EXPECT_EQ(query.queryItemValue("num"), "3.00");
    EXPECT_EQ(manager->filePathDongle(), documents("56_dongle.hex"));
    EXPECT_EQ(UserDefaults::standard().stringForKey("kOTAFilePathDongleKey_56"), documents("56_dongle.hex"));
    EXPECT_TRUE(manager->needUpdateDongle());
    // After the download, the stored receiver version becomes the offered one.
    EXPECT_EQ(info.mouseInfoItem().dongleVersion(), "3.10");
}

TEST_F(OtaUpdateManagerTest, AServerNameWithFoldersStaysInTheDocumentsFolder)
{
    peer.setDefaultAnswer(file("content"));
    // %2F hides slashes inside the last path segment; the saved name still keeps only what follows
    // the last folder.
    manager->downLoadFileFromUrl(url("/files/..%2F..%2Fescape.hex"));
    ASSERT_TRUE(waitForDownloads(1));
    const QString path = manager->filePath();
    ASSERT_FALSE(path.isEmpty());
    // Same folder as any documents file, with the leading dots and slashes gone from the name.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(documents("x")).absolutePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("56_")) << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).fileName().endsWith("escape.hex")) << path.toStdString();
    EXPECT_EQ(read(path), QByteArray("content"));
}

TEST_F(OtaUpdateManagerTest, AnEmptyAddressDownloadsNothing)
{
    // Returns without any request, so there is nothing to wait for.
    manager->downLoadFileFromUrl(QString());
    EXPECT_TRUE(http.urlSessionManager().findChildren<QNetworkReply *>().isEmpty());
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_EQ(downloadsEnded, 0);
}

TEST_F(OtaUpdateManagerTest, DeletingRemovesTheImageAndItsPath)
{
    manager->deleteOTAFile(); // nothing there: nothing changes
    EXPECT_FALSE(UserDefaults::standard().contains("kOTAFilePathKey_56"));
    const QString path = documents("56_fw.hex");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    UserDefaults::standard().setValue("kOTAFilePathKey_56", path);
    manager->deleteOTAFile();
    EXPECT_FALSE(QFileInfo::exists(path));
    // The key stays, emptied rather than removed.
    EXPECT_EQ(UserDefaults::standard().stringForKey("kOTAFilePathKey_56"), "");
    EXPECT_FALSE(manager->needUpdate());
}

TEST(OtaFileNameTest, OfferedNamesBecomePlainNames)
{
    // Keeps only the part after the last slash or backslash, drops line breaks and trims spaces,
    // and gives Unknown when nothing usable is left.
    const QPair<QString, QString> cases[] = {
        {"fw_1.2.hex", "fw_1.2.hex"}, {"../../etc/passwd", "passwd"}, {"a\\b\\c.hex", "c.hex"},
        {"..", "Unknown"},           {".", "Unknown"},               {"", "Unknown"},
        {"dir/", "Unknown"},         {"fw\n1.hex", "fw1.hex"},       {"  spaced.hex  ", "spaced.hex"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QXOTAUpdateManager::plainFileName(c.first), c.second) << c.first.toStdString();
}

TEST(OtaVersionTest, VersionsCompareAsNumbers)
{
    struct Case {
        const char *a;
        const char *b;
        int sign;
    };
    // Parts compare as numbers, so 10 beats 9 and 2.10.0 beats 2.9.9; an extra part wins (1.0.1
    // over 1.0); leading zeros vanish; letters compare without case; an empty version is below 0.
    const Case cases[] = {{"2.10.0", "2.9.9", 1}, {"2.9.9", "2.10.0", -1}, {"2.9.9", "2.9.9", 0},
                          {"1.0.1", "1.0", 1},     {"1.02", "1.2", 0},       {"10", "9", 1},
                          {"1.0b", "1.0A", 1},     {"1.0a", "1.0A", 0},      {"", "0", -1}};
    for (const Case &c : cases) {
        const int r = QXOTAUpdateManager::compareVersions(c.a, c.b);
        // Only the sign of the result is checked: any positive value counts as 1 and any negative
        // one as -1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

class OtaAppVersionTest : public OtaUpdateManagerTest {
protected:
    // Serves the version file and waits until the check has decided.
    void check(const HttpPeerAnswer &answer, bool kept = true)
    {
        peer.enqueue(answer);
        manager->checkAppVersion();
        // The saved copy of the version file; its existence marks a finished check.
        const QString keptPath = documents("update_mac.txt");
        // A non-200 answer is never kept, whatever the caller passed.
        kept = kept && answer.status == 200;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Either the file is saved or the log notes why not; either way the check has
                // decided.
                return (kept && QFileInfo::exists(keptPath)) ||
                       (!kept && todaysLog().contains("Version file not read"));
            },
            5000));
        // Whatever the answer, the file was requested at the configured path.
        EXPECT_EQ(peer.requests().last().target, "/Quellix_BLE/update_mac.txt");
    }
};

TEST_F(OtaAppVersionTest, ANewerVersionIsOfferedAndConfirmingOpensTheDownloadPage)
{
    alert.confirm = true;
    check(file("2.10.0\n"));
    EXPECT_EQ(alert.asked, QStringList{"检测到有新版本，是否升级？|取消|确定"});
    // Confirming opens the default download page exactly once.
    EXPECT_EQ(workspace.opened, QList<QUrl>{QUrl(QXOTAUpdateManager::kDefaultAppDownloadURL)});
    EXPECT_EQ(read(documents("update_mac.txt")), QByteArray("2.10.0\n"));
}

TEST_F(OtaAppVersionTest, CancellingOpensNothing)
{
    // alert.confirm stays false, so the prompt is cancelled.
    check(file("3.0"));
    EXPECT_EQ(alert.asked.size(), 1);
    EXPECT_TRUE(workspace.opened.isEmpty());
}

TEST_F(OtaAppVersionTest, TheSameVersionWithALineEndOffersNothing)
{
    // The line end is trimmed, leaving a version equal to 2.9.9.
    check(file("2.9.9\r\n"));
    EXPECT_TRUE(alert.asked.isEmpty());
}

TEST_F(OtaAppVersionTest, AnOlderVersionOffersNothing)
{
    check(file("2.9.10"));
    EXPECT_EQ(alert.asked.size(), 1); // 2.9.10 is newer than 2.9.9
    alert.asked.clear();
    // Removed so the next check waits for a fresh copy instead of finding the first one.
    QFile::remove(documents("update_mac.txt"));
    check(file("2.9.2"));
    EXPECT_TRUE(alert.asked.isEmpty());
}

TEST_F(OtaAppVersionTest, SomethingThatIsNoVersionOffersNothing)
{
    // Not a version, so no prompt, though the file is still kept.
    check(file("<html><body>Moved</body></html>"));
    EXPECT_TRUE(alert.asked.isEmpty());
}

TEST_F(OtaAppVersionTest, AnOversizedVersionFileIsCutOffAndOffersNothing)
{
    // 200 KiB of padding after the version exceeds the 65536-byte limit, so nothing is kept.
    check(file("9.9.9\n" + QByteArray(200 * 1024, ' ')), false);
    EXPECT_TRUE(todaysLog().contains("Version file not read: larger than 65536 bytes"));
    EXPECT_TRUE(alert.asked.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(documents("update_mac.txt")));
}

TEST_F(OtaAppVersionTest, AMissingVersionFileOffersNothing)
{
    // A 404 is never kept, so check waits for the log note instead.
    check(file("not here", 404));
    EXPECT_TRUE(alert.asked.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(documents("update_mac.txt")));
}

// A host without an address ends the check before the network stack sets up
// TLS for it: the log says so and the TLS library is not loaded. (".test" is
// reserved and never delegated, so no name server knows it.)
TEST_F(OtaAppVersionTest, AnUnresolvableHttpsHostEndsTheCheckWithoutSettingUpTls)
{
    // Recorded first: if an earlier test loaded TLS, the last expectation cannot show anything and
    // is skipped.
    const bool loadedBefore = tlsBackendLoaded();
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kAppVersionURLKey),
                                      "https://www.quellix-check.test/Quellix_BLE/update_mac.txt");
    manager->checkAppVersion();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return todaysLog().contains("Version file not read: Host www.quellix-check.test not found"); }, 10000))
        << todaysLog().toStdString();
    watchThatNothingHappens();
    EXPECT_TRUE(alert.asked.isEmpty());
    EXPECT_TRUE(peer.requests().isEmpty());
    if (!loadedBefore)
        EXPECT_FALSE(tlsBackendLoaded());
}

// A proxy can carry a request for a host this machine cannot resolve, so
// the check goes out through it rather than ending at the failed lookup.
TEST_F(OtaAppVersionTest, AnUnresolvableHostIsStillAskedForThroughAProxy)
{
    // The peer poses as an HTTP proxy, so the request reaches it as a CONNECT even though the name
    // does not resolve.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", peer.port()));
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kAppVersionURLKey),
                                      "https://www.quellix-check.test/Quellix_BLE/update_mac.txt");
    manager->checkAppVersion();
    const bool asked = peer.waitForRequests(1);
    // Reset before the assertion, which would otherwise return with the proxy still set for later
    // tests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    ASSERT_TRUE(asked);
    EXPECT_EQ(peer.requests().first().method, "CONNECT");
    EXPECT_EQ(peer.requests().first().target, "www.quellix-check.test:443");
    EXPECT_FALSE(todaysLog().contains("Host www.quellix-check.test not found"));
}

// A name under the reserved domain "invalid" resolves nowhere, through a proxy
// neither: the check ends at once, saying so, with nothing sent.
TEST_F(OtaAppVersionTest, AReservedInvalidHostEndsTheCheckAtOnceEvenWithAProxy)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", peer.port()));
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kAppVersionURLKey),
                                      "https://www.quellix-check.invalid/Quellix_BLE/update_mac.txt");
    // Expected right after the call: the check ends inside it, with no waiting.
    manager->checkAppVersion();
    EXPECT_TRUE(todaysLog().contains("Version file not read: Host www.quellix-check.invalid not found"))
        << todaysLog().toStdString();
    watchThatNothingHappens();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_TRUE(alert.asked.isEmpty());
}

} // namespace

#include "common/PageShot.h"
#include "cloud/QXCloudURLs.h"
#include "cloud/QXHttpRequestManager.h"
#include "common/RowName.h"
#include "device/DeviceTestRig.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/UserDefaults.h"
#include "pages/SmartDetectionViewController.h"
#include "peers/HttpPeer.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXUiNotifications.h"
#include "common/PostedWork.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <iostream>

namespace {

QByteArray receiverTranscript()
{
    QFile f(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/chip-plan-1-older-25ba-24ab.hid"));
    // Returns an empty array, rather than failing, when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// kGood is every probe's default answer. kRefused carries rc 500 and also passes 500 as its second
// argument; the failing-probe tests expect it to count as failed.
const HttpPeerAnswer kGood = HttpPeerAnswer::json(R"({"rc":0,"msg":"ok","data":{}})");
const HttpPeerAnswer kRefused = HttpPeerAnswer::json(R"({"rc":500,"msg":"down","data":null})", 500);

// The page over a replayed receiver link (not started, so no device), with
// each probe on its own loopback peer and the page's delays in virtual time.
class SmartDetectionPage : public ::testing::Test {
  protected:
    SmartDetectionPage()
    {
        Scheduler::setMain(&rig.scheduler);
        MKRDelayInvocation::resetForTesting();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
        // Both URLs go into the shared UserDefaults before any page exists, so the probes reach
        // the peers. The internet probe goes to /probe.json and the cloud one under /api.
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kNetworkCheckURLKey),
                                          internet.baseUrl() + QStringLiteral("/probe.json"));
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kAuxApiBaseURLKey),
                                          cloud.baseUrl() + QStringLiteral("/api"));
        internet.setDefaultAnswer(kGood);
        cloud.setDefaultAnswer(kGood);
        EXPECT_TRUE(rig.useTranscript(receiverTranscript())) << rig.parseError.toStdString();
    }
    ~SmartDetectionPage() override
    {
        // Teardown undoes the constructor in reverse: the page, then pending delays, then the
        // scheduler.
        page.reset();
        MKRDelayInvocation::resetForTesting();
        Scheduler::setMain(nullptr);
    }

    // Builds and loads the page, as the main window does at start-up.
    void load()
    {
        SmartDetectionViewController::Collaborators c;
        c.requests = &requests;
        c.hid = rig.hid.get();
        c.info = rig.info.get();
        c.notifications = &rig.center;
        page = std::make_unique<SmartDetectionViewController>(c);
        // Connected before view() so that every answer of the run started by loading is counted.
        // answers is indexed by line number, so slots 2 and 3 are the two probes.
        QObject::connect(page.get(), &SmartDetectionViewController::probeAnswered,
                         [this](int line, bool) { ++answers[line]; });
        page->view();
    }
    // Waits until both probes of the next run(s) have answered.
    void waitForAnswers(int perProbe)
    {
        // Counts are cumulative, so perProbe 2 waits for the second run. The wait is in real time,
        // up to 5 s, and an ASSERT inside a helper returns only from the helper.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers[2] >= perProbe && answers[3] >= perProbe; }, 5000));
    }
    // Plays the replay receiver in; the device reports itself connected.
    void plugReceiverIn()
    {
        // Starting the monitor and advancing 2500 virtual ms plays the transcript; the device must
        // then report itself connected.
        rig.hid->startMonitor();
        rig.scheduler.advance(2500);
        ASSERT_TRUE(rig.info->mouseIsConnect());
    }
    QString sentence() const { return page->statusLabel()->text(); }
    QStringList lines() const
    {
        QStringList out;
        for (int line = 1; line <= 3; ++line)
            out << (page->lineInError(line) ? QStringLiteral("error") : QStringLiteral("ok"));
        return out;
    }

    DeviceRig rig;
    HttpPeer internet;
    HttpPeer cloud;
    QXHttpRequestManager requests;
    std::unique_ptr<SmartDetectionViewController> page;
    int answers[4] = {0, 0, 0, 0};
};

// Sentences are compared by key; at language 0 the label shows the key text itself.
const QString kNormal = SmartDetectionViewController::normalSentenceKey();
const QString kAbnormal = SmartDetectionViewController::abnormalSentenceKey();

TEST_F(SmartDetectionPage, StartUpSendsOneBareProbeEachAndShowsTheMissingDevice)
{
    load();
    waitForAnswers(1);
    // The start-up run sends each probe exactly once.
    ASSERT_EQ(internet.requests().size(), 1);
    ASSERT_EQ(cloud.requests().size(), 1);
    const QUrl probe(QString::fromLatin1(internet.requests()[0].target));
    EXPECT_EQ(probe.path(), QStringLiteral("/probe.json"));
    EXPECT_TRUE(probe.query().isEmpty());
    const QUrl appKeys(QString::fromLatin1(cloud.requests()[0].target));
    EXPECT_EQ(appKeys.path(), QStringLiteral("/api/appkeys"));
    // The edition's channel is the endpoint's own, named once; none of the
    // common parameters rides along.
    const QUrlQuery query(appKeys);
    EXPECT_EQ(query.queryItems().size(), 1);
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("channelName")), QStringList{QStringLiteral("quellix")});
    for (const HttpPeerRequest &request : {internet.requests()[0], cloud.requests()[0]}) {
        EXPECT_EQ(request.method, "GET");
        // None of these five parameter names appears in either request's query or body.
        for (const char *name : {"vid", "pid", "sn", "macAddr", "clientversion"}) {
            EXPECT_FALSE(QUrlQuery(QUrl(QString::fromLatin1(request.target))).hasQueryItem(QLatin1String(name))) << name;
            EXPECT_FALSE(request.body.contains(name)) << name;
        }
    }
    EXPECT_EQ(lines(), (QStringList{"error", "ok", "ok"}));
    EXPECT_EQ(sentence(), kAbnormal);
}

TEST_F(SmartDetectionPage, TheChecksRunFromLoadingAndTheDiagramWaitsForTheFirstShow)
{
    load();
    waitForAnswers(1);
    // Loading ran the checks but built no child widgets; the page holds its results until it is
    // shown.
    EXPECT_FALSE(page->areViewsBuilt());
    EXPECT_TRUE(page->findChildren<QWidget *>().isEmpty());
    EXPECT_TRUE(page->isAbnormal());
    EXPECT_EQ(lines(), (QStringList{"error", "ok", "ok"}));

    page->show();
    // Showing builds the views, and the sentence found earlier appears at once.
    ASSERT_TRUE(page->areViewsBuilt());
    EXPECT_TRUE(page->statusLabel()->isVisible());
    EXPECT_TRUE(page->detectionBtn()->isVisible());
    EXPECT_EQ(sentence(), kAbnormal) << "the sentence the checks found before";
    // The diagram draws what the checks found: line 1 in error, 2 and 3 not.
    QStringList shown;
    // Each visible label's picture is compared with the six named icons, and the sorted names must
    // show exactly one icon per line.
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->pixmap().isNull())
            continue;
        const QImage image = label->pixmap().toImage();
        for (const char *name : {"5_line1_error_icon", "5_line1_icon", "5_line2_error_icon", "5_line2_icon",
                                 "5_line3_error_icon", "5_line3_icon"})
            if (image == ImageMM::imageNamed(QLatin1String(name)).toImage())
                shown << QLatin1String(name);
    }
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"5_line1_error_icon", "5_line2_icon", "5_line3_icon"}));
}

TEST_F(SmartDetectionPage, PluggingInTurnsLineOneButLeavesTheSentenceUntilTheNextRun)
{
    load();
    waitForAnswers(1);
    plugReceiverIn();
    EXPECT_EQ(lines(), (QStringList{"ok", "ok", "ok"}));
    EXPECT_EQ(sentence(), kAbnormal);
    // The click sets the normal sentence before the probes answer, and the second run then
    // confirms it.
    QTest::mouseClick(page->detectionBtn(), Qt::LeftButton);
    EXPECT_EQ(sentence(), kNormal);
    waitForAnswers(2);
    EXPECT_EQ(internet.requests().size(), 2);
    EXPECT_EQ(lines(), (QStringList{"ok", "ok", "ok"}));
    EXPECT_EQ(sentence(), kNormal);
    // Removal: the device check alone runs, no probe is sent.
    rig.hid->resetHIDDevice();
    EXPECT_EQ(lines()[0], QStringLiteral("error"));
    EXPECT_EQ(sentence(), kAbnormal);
    watchThatNothingHappens();
    EXPECT_EQ(internet.requests().size(), 2);
}

struct ProbeCase {
    const char *name;
    bool internetFails;
    bool cloudFails;
    QStringList lines;
};

class FailingProbe : public SmartDetectionPage, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(FailingProbe, TurnsItsOwnLineAndTheSentenceUntilARunWithTheNetworkBack)
{
    // The receiver is plugged in before loading, so the start-up run finds everything normal.
    plugReceiverIn();
    load();
    waitForAnswers(1);
    EXPECT_EQ(sentence(), kNormal);
    const ProbeCase &c = GetParam();
    // Each peer gets one queued answer for the next run; later runs fall back to the good default.
    internet.enqueue(c.internetFails ? kRefused : kGood);
    cloud.enqueue(c.cloudFails ? kRefused : kGood);
    page->detectionBtnClicked();
    waitForAnswers(2);
    EXPECT_EQ(lines(), c.lines);
    EXPECT_EQ(sentence(), kAbnormal);
    // A third run with the network back clears every line and the sentence.
    page->detectionBtnClicked();
    waitForAnswers(3);
    EXPECT_EQ(lines(), (QStringList{"ok", "ok", "ok"}));
    EXPECT_EQ(sentence(), kNormal);
}

INSTANTIATE_TEST_SUITE_P(Probes, FailingProbe,
                         ::testing::Values(ProbeCase{"internet", true, false, {"ok", "error", "ok"}},
                                           ProbeCase{"cloud", false, true, {"ok", "ok", "error"}},
                                           ProbeCase{"both", true, true, {"ok", "error", "error"}}),
                         [](const auto &row) { return rowName(row.index, row.param.name); });

TEST_F(SmartDetectionPage, AnUnreachableProbeCountsAsFailed)
{
    plugReceiverIn();
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kNetworkCheckURLKey),
                                      QStringLiteral("http://127.0.0.1:1/probe.json"));
    load();
    waitForAnswers(1);
    EXPECT_EQ(lines(), (QStringList{"ok", "error", "ok"}));
    EXPECT_EQ(sentence(), kAbnormal);
}

TEST_F(SmartDetectionPage, TwoQuickRunsEndWithTheRepliesThatArriveLast)
{
    plugReceiverIn();
    load();
    waitForAnswers(1);
    // The first run's internet reply is held back (virtual time) and fails;
    // the second run's comes at once and succeeds.
    HttpPeerAnswer late = kRefused;
    // The first run's failing reply is held for 500 virtual ms, and the second run's good reply is
    // queued behind it.
    late.delayMs = 500;
    internet.enqueue(late);
    internet.enqueue(kGood);
    page->detectionBtnClicked();
    page->detectionBtnClicked();
    // Three internet requests: the start-up run plus the two clicks.
    ASSERT_TRUE(internet.waitForRequests(3));
    // This waits for two internet answers (start-up and the fast second run) and three cloud
    // answers, while the late reply is still held.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers[2] >= 2 && answers[3] >= 3; }, 5000));
    EXPECT_EQ(lines(), (QStringList{"ok", "ok", "ok"}));
    // Releasing the held reply lets it land last. Its failure is what the page ends with, even
    // though it belongs to the older run.
    rig.scheduler.advance(500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers[2] >= 3; }, 5000));
    EXPECT_EQ(lines(), (QStringList{"ok", "error", "ok"}));
    EXPECT_EQ(sentence(), kAbnormal);
}

TEST_F(SmartDetectionPage, ResetDriverReopensTheReceiverAndRunsAtOnce)
{
    plugReceiverIn();
    load();
    waitForAnswers(1);
    rig.posted.clear();
    rig.info->setMouseIsConnect(false);
    page->showMouseStatus();
    ASSERT_EQ(sentence(), kAbnormal);
    const qint64 before = rig.scheduler.nowMs();
    QTest::mouseClick(page->repairBtn(), Qt::LeftButton);
    // The receiver was opened again and the run followed with no time passing.
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::kUSBInsertNotification), 1);
    // The insert notification and the new run happen with the virtual clock unchanged, and both
    // peers receive a second request.
    EXPECT_EQ(rig.scheduler.nowMs(), before);
    ASSERT_TRUE(internet.waitForRequests(2));
    ASSERT_TRUE(cloud.waitForRequests(2));
    // The device answers the re-open; its report brings line 1 back.
    rig.scheduler.advance(2500);
    waitForAnswers(2);
    EXPECT_EQ(lines(), (QStringList{"ok", "ok", "ok"}));
}

TEST_F(SmartDetectionPage, ALanguageChangeKeepsTheSentenceTheLastRunFound)
{
    load();
    waitForAnswers(1);
    ASSERT_EQ(sentence(), kAbnormal);
    // Switching to language 2 and posting the title update retranslates the sentence the last run
    // chose. The constructor puts language 0 back for the next test.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(sentence(), rozAppLocalizedString(kAbnormal));
    EXPECT_NE(sentence(), kAbnormal);
    EXPECT_EQ(page->detectionBtn()->title(), rozAppLocalizedString(QStringLiteral("一键检测")));
}

class SmartDetectionScreenshot : public SmartDetectionPage, public ::testing::WithParamInterface<int> {};

// Chinese and English, with and without the device; no text may be cut.
TEST_P(SmartDetectionScreenshot, PageInLanguage)
{
    // The parameter packs language and device: 0 and 1 are language 0 without and with the
    // receiver, 4 and 5 the same for language 2, which the file name calls "en".
    const int language = GetParam() / 2;
    const bool connected = GetParam() % 2 == 1;
    QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(language));
    if (connected)
        plugReceiverIn();
    load();
    waitForAnswers(1);
    page->resize(900, 560);
    page->show();
    // Posted work must finish before any size is measured.
    ASSERT_TRUE(runPostedWork());
    for (QXLabel *label : page->findChildren<QXLabel *>()) {
        // A label must be at least its text's advance plus 4 pixels wide, and it must end inside
        // its parent.
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4;
        EXPECT_LE(needed, label->width()) << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width()) << label->text().toStdString();
    }
    for (QXButton *button : page->findChildren<QXButton *>())
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->title()), button->width())
            << button->title().toStdString();
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/pages");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/smart-detection-%1-%2.png")
                                   .arg(language == 0 ? "zh" : "en", connected ? "normal" : "abnormal");
    // The shot is saved under the build tree, and its path is printed to the test log.
    ASSERT_TRUE(shotOnPage(&*page).save(path));
    std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Languages, SmartDetectionScreenshot, ::testing::Values(0, 1, 4, 5),
                         [](const auto &row) { return rowName(row.index, QString::number(row.param)); });

} // namespace

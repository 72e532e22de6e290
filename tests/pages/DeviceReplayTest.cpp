// The device settings page over a replayed receiver, end to end: the shared
// receiver link plays a scripted session on virtual time, the application's
// inbound dispatcher reads the device's replies, the page's rows send their
// commands through the shared command managers, and the cloud is the loopback
// peer. What a pick writes to the device, what it saves, and what the page
// shows once the device has answered.

#include "PagesTestRig.h"
#include "common/PageShot.h"
#include "common/RepliesHandled.h"

#include "common/RowName.h"
#include "device/HIDDevice.h"
#include "device/QXDeviceLink.h"
#include "device/QXHidCommandManager.h"
#include "device/QXInboundReportDispatcher.h"
#include "device/QXMouseCommandManager.h"
#include "mmkit/Scheduler.h"
#include "pages/MouseSettingViewController.h"
#include "pages/keys/KeySettingSubView.h"
#include "pages/keys/KeySettingView.h"
#include "platform/fake/ReplayHidBackend.h"
#include "ui/QXPopUpButton.h"

#include <QDir>
#include <QPointer>
#include <QTest>

#include <iostream>

namespace {

// The model's layout as the cloud sends it: one key, and the report rates
// the model offers.
QByteArray cloudConfiguration()
{
    const QVariantMap single{{"name", "单击"},
                             {"operation", "sk"},
                             {"childs", QVariantList{QVariantMap{{"name", "语音输入"},
                                                                 {"cmd", "Action_VI"},
                                                                 {"first", "1"},
                                                                 {"cmdId", "c-1"},
                                                                 {"keyId", "k-1"},
                                                                 {"opId", "o-1"}},
                                                     QVariantMap{{"name", "语音翻译"},
                                                                 {"cmd", "Action_VT"},
                                                                 {"first", "0"},
                                                                 {"cmdId", "c-2"},
                                                                 {"keyId", "k-1"},
                                                                 {"opId", "o-2"}}}}};
    const QVariantMap config{
        {"id", "model-9"},
        {"functions", QVariantList{QVariantMap{{"name", "ReportRate"}, {"code", "125,250,500,1000"}}}},
        {"keyInfos", QVariantList{QVariantMap{{"key", "Action_Voice"}, {"name", "语音键"}, {"childs", QVariantList{single}}}}}};
    return QJsonDocument::fromVariant(config).toJson(QJsonDocument::Compact);
}

class DeviceReplayTest : public PagesTest, public ::testing::WithParamInterface<int> {
  protected:
    DeviceReplayTest()
    {
        // A fresh start: no device known yet, virtual time for the link.
        Scheduler::setMain(&scheduler);
        QXUserInfoData::resetSharedInstanceForTesting();
        QXDeviceLink::resetSharedForTesting();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(GetParam()));
    }
    ~DeviceReplayTest() override
    {
        page.reset();
        HIDDevice::sharedInstance().setInboundReportHandler(nullptr);
        dispatcher.reset();
        QXDeviceLink::resetSharedForTesting();
        QXUserInfoData::resetSharedInstanceForTesting();
        Scheduler::setMain(nullptr);
    }

    // Builds the page as the application does at start-up, then lets the
    // receiver of the transcript appear and report itself, and waits until
    // the page holds the cloud's layout for the device.
    void start(const char *transcript)
    {
        defaults().setValue(QXDeviceLink::kReplayFileKey,
                            QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/") + QLatin1String(transcript));
        peer.setDefaultAnswer(reply(cloudConfiguration()));

        QXInboundReportDispatcher::Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.notifications = &NotificationCenter::defaultCenter();
        c.scheduler = &scheduler;
        c.commands = &QXHidCommandManager::sharedInstance();
        c.facade = &QXMouseCommandManager::sharedInstance();
        c.receiverIds = [] {
            const HIDDevice &link = HIDDevice::sharedInstance();
            return HidDeviceIds{quint16(link.currentVid()), quint16(link.currentPid())};
        };
        c.log = [](const QString &) {};
        dispatcher = std::make_unique<QXInboundReportDispatcher>(c);
        HIDDevice::sharedInstance().setInboundReportHandler(dispatcher.get());

        // Only the cloud and the firmware check are the test's own; the rows
        // reach the device through the shared command managers.
        MouseSettingViewController::Collaborators pc;
        pc.requests = &requests;
        pc.checkFirmware = [] {};
        pc.rows.requests = &requests;
        page = std::make_unique<MouseSettingViewController>(pc);
        page->resize(900, 620);
        page->view();
        page->show();

        HIDDevice::sharedInstance().startMonitor();
        play(3000);
        ASSERT_FALSE(user().mouseInfoItem().sn().isEmpty()) << "the device reported itself";
        const QString cacheKey = MouseSettingViewController::modelInfoCacheKey(user().productCode(), user().mouseInfoItem().sn());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !defaults().stringForKey(cacheKey).isEmpty(); }, 5000))
            << "the device's layout came from the cloud";
        ASSERT_TRUE(QTest::qWaitFor([&] { return row("ReportRate") != nullptr; }, 5000));
    }

    // Moves virtual time on in 50 ms steps, letting the loopback cloud answer
    // in between.
    void play(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 50) {
            scheduler.advance(50);
            QCoreApplication::processEvents();
        }
    }

    ReplayHidBackend &replay() const { return *static_cast<ReplayHidBackend *>(HIDDevice::sharedInstance().backend()); }

    // The reports written to the receiver that start with `head` (hex), with
    // the padding after the frame's end byte left out.
    QStringList written(const QByteArray &head) const
    {
        QStringList out;
        for (const ReplayHidBackend::Write &w : replay().writes()) {
            const QByteArray hex = w.bytes.toHex();
            if (!hex.startsWith(head))
                continue;
            QByteArray frame = w.bytes;
            while (frame.size() > 1 && frame.back() == 0)
                frame.chop(1);
            EXPECT_EQ(frame.back(), char(0x4C)) << "a frame ends with 4c";
            out << QString::fromLatin1(frame.toHex(' '));
        }
        return out;
    }

    // The row of the page's own group named `group` ("DPI", "ReportRate").
    KeySettingSubView *row(const QString &group) const
    {
        for (KeySettingView *view : page->keyViews()) {
            if (view->model()->key() != QLatin1String("Auxiliary_set"))
                continue;
            for (KeySettingSubView *r : view->rows())
                if (r->keyModel()->name() == group)
                    return r;
        }
        return nullptr;
    }
    // The marked options of a row's group.
    static QList<int> marked(KeySettingSubView *r)
    {
        QList<int> out;
        const QList<KeySettingSubModelPtr> &options = r->keyModel()->childs();
        for (int i = 0; i < options.size(); ++i)
            if (options.at(i)->first() == QLatin1String("1"))
                out << i;
        return out;
    }
    static void pick(KeySettingSubView *r, qint64 index) { r->popUpBtn()->showSelectIndex(index, true); }

    QList<HttpPeerRequest> saves() const
    {
        QList<HttpPeerRequest> out;
        for (const HttpPeerRequest &r : peer.requests())
            if (r.target.contains("/addCustomerKey"))
                out << r;
        return out;
    }

    void screenshot(const QString &name)
    {
        ASSERT_TRUE(runPostedWork());
        const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/pages");
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/%1-%2.png").arg(name).arg(GetParam());
        ASSERT_TRUE(shotOnPage(&*page).save(path));
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    }

    VirtualScheduler scheduler;
    std::unique_ptr<QXInboundReportDispatcher> dispatcher;
    std::unique_ptr<MouseSettingViewController> page;
};

} // namespace

TEST_P(DeviceReplayTest, ADpiPickOnChipPlan2GoesToTheDeviceOnlyAndTheGroupShowsTheReportedStep)
{
    ASSERT_NO_FATAL_FAILURE(start("dpi_pick_3151_22ab.txt"));
    ASSERT_EQ(user().chipPlan(), 2);
    KeySettingSubView *dpi = row("DPI");
    ASSERT_NE(dpi, nullptr);
    EXPECT_EQ(dpi->popUpBtn()->itemsArr(), QStringList({"1200dpi", "1600dpi", "1800dpi", "2000dpi", "2400dpi"}))
        << "sensor 1's steps";
    EXPECT_EQ(dpi->popUpBtn()->selectIndex(), 2) << "the step the device reported at connection";
    EXPECT_EQ(marked(dpi), QList<int>{2});

    // Taken: the device is read anew and reports the step.
    pick(dpi, 4);
    play(1500);
    EXPECT_EQ(written("0da54d0568"), QStringList{"0d a5 4d 05 68 04 4c"});
    dpi = row("DPI");
    ASSERT_NE(dpi, nullptr);
    EXPECT_EQ(dpi->popUpBtn()->selectIndex(), 4);
    EXPECT_EQ(marked(dpi), QList<int>{4});

    // Refused: the pick shows until the device is read anew, then the group
    // goes back to the step the device reports.
    pick(dpi, 0);
    EXPECT_EQ(dpi->popUpBtn()->selectIndex(), 0);
    play(1500);
    EXPECT_EQ(written("0da54d0568"), QStringList({"0d a5 4d 05 68 04 4c", "0d a5 4d 05 68 00 4c"}));
    EXPECT_TRUE(replay().isFinished()) << "every report the script waits for was written";
    EXPECT_EQ(replay().unansweredWriteCount(), 0) << "and nothing it does not expect";
    EXPECT_EQ(user().mouseInfoItem().dpi(), 4u);
    dpi = row("DPI");
    ASSERT_NE(dpi, nullptr);
    EXPECT_EQ(dpi->popUpBtn()->selectIndex(), 4);
    EXPECT_EQ(marked(dpi), QList<int>{4});

    watchThatNothingHappens(200);
    EXPECT_TRUE(saves().isEmpty()) << "a DPI step is never saved to the cloud";
    screenshot(QStringLiteral("device-page-dpi-replay"));
}

TEST_P(DeviceReplayTest, AReportRatePickOnChipPlan6WritesTheCodeSavesOnceAndShowsTheNewRate)
{
    ASSERT_NO_FATAL_FAILURE(start("report_rate_pick_248a_60ab.txt"));
    ASSERT_EQ(user().chipPlan(), 6);
    KeySettingSubView *rate = row("ReportRate");
    EXPECT_EQ(rate->popUpBtn()->itemsArr(), QStringList({"125", "250", "500", "1000"}));
    EXPECT_EQ(marked(rate), QList<int>{0}) << "the device polls every 8 ms";
    const QString cacheKey = MouseSettingViewController::modelInfoCacheKey(user().productCode(), user().mouseInfoItem().sn());

    pick(rate, 3);
    // Until the device's next status reply the page keeps the row it has.
    const QPointer<KeySettingSubView> picked(rate);
    play(800);
    EXPECT_EQ(user().reportRate(), 125);
    EXPECT_FALSE(picked.isNull());
    play(2700); // past the next status poll
    EXPECT_EQ(written("0c4d0513"), QStringList{"0c 4d 05 13 03 4c"});
    EXPECT_TRUE(replay().isFinished()) << "every report the script waits for was written";
    EXPECT_EQ(replay().unansweredWriteCount(), 0) << "and nothing it does not expect";
    EXPECT_EQ(user().reportRate(), 1000);
    EXPECT_TRUE(picked.isNull()) << "the device's new rate rebuilt the page";
    rate = row("ReportRate");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->popUpBtn()->selectIndex(), 3);
    EXPECT_EQ(marked(rate), QList<int>{3});

    ASSERT_TRUE(QTest::qWaitFor([&] { return !saves().isEmpty(); }, 5000));
    ASSERT_TRUE(waitUntilRepliesHandled(requests)); // and no second save went meanwhile
    const QList<HttpPeerRequest> sent = saves();
    ASSERT_EQ(sent.size(), 1) << "one save for one pick";
    const QByteArray form = sent.first().target + "&" + sent.first().body;
    EXPECT_TRUE(form.contains("cmdId=&keyId=&opId=")) << form.toStdString();
    EXPECT_TRUE(form.contains("&sno=" + user().mouseInfoItem().sn().toUtf8())) << form.toStdString();
    EXPECT_TRUE(form.contains("userModelId=model-9")) << form.toStdString();
    EXPECT_TRUE(defaults().stringForKey(cacheKey).isEmpty()) << "a successful save empties the local copy";
    screenshot(QStringLiteral("device-page-rate-replay"));
}

INSTANTIATE_TEST_SUITE_P(Languages, DeviceReplayTest, ::testing::Values(0, 2),
                         [](const auto &row) { return rowName(row.index, row.param == 0 ? "Chinese" : "English"); });

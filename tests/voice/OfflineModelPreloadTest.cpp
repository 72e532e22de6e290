// The offline engine's model is loaded ahead of the first session, but only
// once a device is connected while that engine is the chosen one: an idle
// start without a device does not hold it.
#include "SpeechModelRequired.h"

#include "common/TestFolders.h"
#include "device/QXBLEManager.h"
#include "device/QXDeviceNotifications.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "platform/Service.h"
#include "platform/fake/FakeAudioDevices.h"
#include "platform/fake/FakePasteboard.h"
#include "voice/QXVoiceServices.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Counts the model-load lines in today's log file; with no log file yet, the count is 0.
int modelLoadsLogged()
{
    QFile log(QXToolManager::logFilePathForDate(QXToolManager::now().date()));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(log.readAll()).count(QStringLiteral("offline speech: loading the model")));
}

// Picks the audio language whose row has the given code; with no match the index is left
// unchanged, and with several matches the last one wins.
void useLanguage(const QString &code)
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    const QVariantList rows = languages.audioLanguageArr();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].toMap().value("code").toString() == code)
            languages.setAudioLanguageIndex(quint64(i));
    }
}

TEST(OfflineModelPreload, LoadsWhenADeviceConnectsWhileTheEngineIsChosenAndNeverAtAnIdleStart)
{
    REQUIRE_SPEECH_MODEL();
    TestFolders folders;
    FakePasteboard pasteboard;
    FakeAudioDevices audio;
    Service<Pasteboard>::install(&pasteboard);
    Service<AudioDevices>::install(&audio);
    // The shared user info is reset so switches set by earlier tests do not leak into the steps
    // below.
    QXUserInfoData::resetSharedInstanceForTesting();
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    info.setLongVoiceModeSwitch(false);
    useLanguage("EN_US");

    // At this point the engine is chosen (US English, short voice mode) but no device is
    // connected, so nothing is loaded.
    QXVoiceServices::install();
    EXPECT_EQ(modelLoadsLogged(), 0) << "the engine is chosen, but no device is there";

    // One step after another, each on top of the ones before.
    struct Step {
        const char *name;
        std::function<void()> change;
        QString notification;
        int loads;
    };
    NotificationCenter &center = NotificationCenter::defaultCenter();
    const Step steps[] = {
        {"a receiver connects in long voice mode",
         [&] { info.setMouseIsConnect(true), info.setLongVoiceModeSwitch(true); },
         QXDeviceNotifications::HadUSBInfoNotification, 0},
        {"short voice mode in Chinese", [&] { info.setLongVoiceModeSwitch(false), useLanguage("ZH_CN"); },
         QXDeviceNotifications::HadUSBInfoNotification, 0},
        {"the receiver goes, US English is chosen", [&] { info.setMouseIsConnect(false), useLanguage("EN_US"); },
         QXDeviceNotifications::HadUSBInfoNotification, 0},
        {"a Bluetooth mouse connects", [&] { info.setBleConnect(true); }, QXBLEManager::kBleConnectNotification, 1},
        {"the receiver comes back", [&] { info.setMouseIsConnect(true); },
         QXDeviceNotifications::HadUSBInfoNotification, 1},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // The count is read right after posting, so the test expects the load to be logged by the
        // time post returns.
        center.post(step.notification);
        EXPECT_EQ(modelLoadsLogged(), step.loads);
    }
    // A preload must not leave the engine looking as if a session were being finished.
    EXPECT_FALSE(QXVoiceServices::shared().engine().isFinishing()) << "a load is no session";
    // The fakes are uninstalled before they go out of scope.
    Service<Pasteboard>::install(nullptr);
    Service<AudioDevices>::install(nullptr);
}

} // namespace

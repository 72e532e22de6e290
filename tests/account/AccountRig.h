#pragma once

#include "common/PostedWork.h"
#include "common/TestFolders.h"
#include "peers/HttpPeer.h"

#include "cloud/QXCloudURLs.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/fake/FakeAlerts.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeWorkspace.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXShowTipContentView.h"
#include "ui/QXShowTipWindow.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

// The account views over their real neighbours: the settings store in a
// private defaults.json, the request manager against a loopback peer, and
// fakes for alerts, the browser and the secret store. Timers run in virtual
// time.
struct AccountRig {
    TestFolders folders;
    HttpPeer peer;
    VirtualScheduler scheduler;
    FakeAlerts alerts;
    FakeWorkspace workspace;
    FakeSecretStore secrets;

    AccountRig()
    {
        Scheduler::setMain(&scheduler);
        Service<Alerts>::install(&alerts);
        Service<Workspace>::install(&workspace);
        Service<SecretStore>::install(&secrets);
        QXUserInfoData::resetSharedInstanceForTesting();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey),
                                          peer.baseUrl() + QStringLiteral("/api"));
        peer.setDefaultAnswer(ok("{}"));
    }
    ~AccountRig()
    {
        QXUserInfoData::resetSharedInstanceForTesting();
        Service<SecretStore>::install(nullptr);
        Service<Workspace>::install(nullptr);
        Service<Alerts>::install(nullptr);
        Scheduler::setMain(nullptr);
    }

    static QXUserInfoData &info() { return QXUserInfoData::sharedInstance(); }

    // A reply of the account endpoints.
    static HttpPeerAnswer ok(const QByteArray &data)
    {
        return HttpPeerAnswer::json("{\"statusCode\":200,\"message\":\"ok\",\"data\":" + data + "}");
    }
    static HttpPeerAnswer refused(const QByteArray &message)
    {
        return HttpPeerAnswer::json("{\"statusCode\":500,\"message\":\"" + message + "\"}");
    }

    // Runs the event loop until the condition holds (false after 5 s).
    static bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 5000); }
    // Runs queued main-thread work (secret store answers, callbacks) until
    // there is none left.
    static void drain() { EXPECT_TRUE(runPostedWork()) << "the event loop never came to rest"; }

    // A click as the user makes it: the state flips, then the action runs.
    static void click(QAbstractButton *button) { button->click(); }

    static QString tipMessage()
    {
        return QXPopupWindowTool::sharedInstance().tipWindow().tipContentView()->message();
    }

    QStringList alertTexts() const
    {
        QStringList texts;
        for (const FakeAlerts::Alert &alert : alerts.shown)
            texts << alert.message + QStringLiteral(" | ") + alert.informativeText;
        return texts;
    }
};

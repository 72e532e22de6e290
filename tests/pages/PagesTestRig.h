/*
 * Gives every page test a fixture that installs a fake system-info service and a recording AI
 * window, resets the shared user data and sets the UI language index to 0. It also stores a
 * loopback HTTP peer's address plus /api as the cloud's base URL. The constructor then writes a
 * fixed device into the shared user's mouse record, so pages that ask by serial number have one.
 * The destructor resets the user data and uninstalls both services again. The reply and json
 * helpers build bodies that tests enqueue on the peer, and NotificationLog records posts by name
 * for as long as it lives.
 */
#pragma once

#include "cloud/QXCloudURLs.h"
#include "cloud/QXHttpRequestManager.h"
#include "common/TestFolders.h"
#include "device/QXAIWindowService.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "peers/HttpPeer.h"
#include "platform/Service.h"
#include "platform/fake/FakeSystemInfo.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>

#include <gtest/gtest.h>

// What the pages ask of the AI window, recorded.
struct RecordingAIWindow : QXAIWindowService {
    // Names of the calls in the order they came; the two request overloads do nothing and are not
    // recorded.
    QStringList calls;
    void showInWindow() override { calls << QStringLiteral("showInWindow"); }
    void requestChatGPTWithHelperID(const QString &, const QString &) override {}
    void requestChatGPTWithHelperID(const QString &, const QString &, bool) override {}
    void initSubViews() override { calls << QStringLiteral("initSubViews"); }
};

// Counts the notifications of the given names posted on the default center.
struct NotificationLog {
    QStringList names;
    explicit NotificationLog(const QStringList &watched)
    {
        // Each name is observed under this, so the single removeObserver in the destructor drops
        // every registration before the captured this goes away.
        for (const QString &name : watched)
            NotificationCenter::defaultCenter().addObserver(this, name, [this](const Notification &n) { names << n.name; });
    }
    ~NotificationLog() { NotificationCenter::defaultCenter().removeObserver(this); }
    int count(const QString &name) const { return int(names.count(name)); }
};

// A private settings store, a known device, the maker's API on a loopback
// peer and a recording AI window.
class PagesTest : public ::testing::Test {
  protected:
    PagesTest()
    {
        Service<SystemInfo>::install(&systemInfo);
        Service<QXAIWindowService>::install(&aiWindow);
        QXUserInfoData::resetSharedInstanceForTesting();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
        // Stored after the member peer exists, so baseUrl() is valid here; the targets the tests
        // check all begin with /api because of this prefix.
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey),
                                          peer.baseUrl() + QStringLiteral("/api"));
        QXMouseInfoItem &device = user().mouseInfoItem();
        device.setVid(0x248A);
        device.setPid(0x60AB);
        device.setSn(QStringLiteral("SN-01"));
        device.setMouseType(56);
        device.setFirmwareVersion(QStringLiteral("1.0.7"));
    }
    ~PagesTest() override
    {
        QXUserInfoData::resetSharedInstanceForTesting();
        Service<QXAIWindowService>::install(nullptr);
        Service<SystemInfo>::install(nullptr);
    }

    static QXUserInfoData &user() { return QXUserInfoData::sharedInstance(); }
    static UserDefaults &defaults() { return UserDefaults::standard(); }

    // The cloud's answer carrying data.
    static HttpPeerAnswer reply(const QByteArray &dataJson)
    {
        // Wraps data in an rc 0 envelope, e.g. reply("[]") gives {"rc":0,"msg":"ok","data":[]};
        // dataJson is spliced in raw, so it must itself be valid JSON.
        return HttpPeerAnswer::json(R"({"rc":0,"msg":"ok","data":)" + dataJson + "}");
    }
    static QByteArray json(const QVariantMap &map) { return QJsonDocument::fromVariant(map).toJson(QJsonDocument::Compact); }

    // Members are built before the constructor body and destroyed in reverse, so aiWindow and
    // requests go before peer and folders.
    TestFolders folders;
    FakeSystemInfo systemInfo;
    HttpPeer peer;
    QXHttpRequestManager requests;
    RecordingAIWindow aiWindow;
};

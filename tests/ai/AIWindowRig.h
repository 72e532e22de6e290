/*
 * Builds a QXAIWebWindowController over test doubles so tests can drive the AI window without a
 * device or a browser engine. AIWindowRig fills a Collaborators set whose callbacks write into the
 * rig's own fields (log, tips, openApps, menuRows). After each call, a test reads back what the
 * controller asked of the application. The web view comes from FakeAIWebViewFactory unless
 * realWebView is set; the webViews callback makes that choice each time the controller asks for a
 * view. FakeAIWebView records loads and scripts instead of running them, and pageLoaded and
 * showLoadedPage play the page's side of the exchange.
 */
#pragma once

#include "ai/QXAIFilePanel.h"
#include "ai/QXAIWebPlugin.h"
#include "ai/QXAIWebView.h"
#include "ai/QXAIWebWindowController.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/AppPaths.h"
#include "mmkit/NotificationCenter.h"
#include "platform/fake/FakeAlerts.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeSaveChooser.h"
#include "platform/fake/FakeWorkspace.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// Page hosts on names of their own.
inline QXAIPageAddress::Hosts testHosts()
{
    // PageAddressTest compares whole built addresses against these values, so changing a host here
    // changes its expected strings too.
    QXAIPageAddress::Hosts h;
    h.partnerA = "https://a.test";
    h.partnerB = "https://b.test";
    h.partnerC = "https://c.test";
    h.partnerD = "https://d.test";
    h.partnerE = "https://e.test";
    h.defaultChat = "http://chat.test";
    h.otherChat = "http://intl.test";
    h.tokenChatHost = "tokens.test";
    h.defaultChatLabel = "makerchat";
    h.devicePage = "https://maker.test/device";
    h.chatPages = "http://pages.test";
    return h;
}

// A web view that records what it is asked; the test plays the page.
struct FakeAIWebView final : QXAIWebView {
    // The widget handed to the controller as the view's surface; it is a member, so it lives
    // exactly as long as the fake view.
    QWidget view;
    QList<QUrl> loads;
    QStringList scripts;
    // Only counted, so tests can check how many times removal reached the view.
    int websiteDataRemovals = 0;
    QWidget *widget() override { return &view; }
    void load(const QUrl &url) override { loads << url; }
    void runJavaScript(const QString &script) override { scripts << script; }
    void removeAllWebsiteData() override { ++websiteDataRemovals; }
};

struct FakeAIWebViewFactory final : QXAIWebViewFactory {
    // made counts createWebView calls; last points at the newest view, which the caller owns
    // through the returned unique_ptr, so last stays usable only while that view is kept.
    int made = 0;
    FakeAIWebView *last = nullptr;
    // Overwritten on each creation, so it holds the settings of the latest view only.
    Settings settings;
    std::unique_ptr<QXAIWebView> createWebView(QXAIWebViewClient *, const Settings &s, QWidget *) override
    {
        ++made;
        settings = s;
        auto view = std::make_unique<FakeAIWebView>();
        last = view.get();
        return view;
    }
};

struct FakeAIFilePanel final : QXAIFilePanel {
    int shown = 0;
    // What chooseFiles returns; empty until a test sets it.
    QStringList answer;
    QStringList chooseFiles(QWidget *) override
    {
        ++shown;
        return answer;
    }
};

// The AI window over fakes: a private notification center, the fake web
// plugin, workspace, pasteboard and file panel, and what it logged, tipped
// and asked of the application.
struct AIWindowRig {
    QXUserInfoData ownInfo;
    // Points at ownInfo unless the constructor is given other data; the collaborators get this
    // pointer, so a test passing its own data sees the controller read and write that.
    QXUserInfoData *info = &ownInfo;
    NotificationCenter notifications;
    FakeAIWebViewFactory factory;
    FakeWorkspace workspace;
    FakePasteboard pasteboard;
    FakeAIFilePanel files;
    FakeSaveChooser saveChooser;
    FakeAlerts alerts;
    QTemporaryDir downloads;
    QStringList log;
    QStringList tips;
    int openApps = 0;
    QList<qint64> menuRows;
    QString language = "ZH_CN";
    quint64 languageIndex = 0;
    // Declared last, so it is destroyed first, before the fakes and the objects its callbacks
    // capture.
    std::unique_ptr<QXAIWebWindowController> web;

    // realWebView: the web plugin's own view instead of the fake.
    explicit AIWindowRig(QXUserInfoData *useInfo = nullptr, bool realWebView = false)
    {
        if (useInfo != nullptr)
            info = useInfo;
        QXAIWebWindowController::Collaborators c;
        c.info = info;
        c.notifications = &notifications;
        c.workspace = &workspace;
        c.pasteboard = &pasteboard;
        c.files = &files;
        // Evaluated on each call, not at construction, so the plugin's factory is only asked for
        // when the controller needs a view.
        c.webViews = [this, realWebView]() -> QXAIWebViewFactory * {
            return realWebView ? QXAIWebPlugin::factory() : &factory;
        };
        c.hosts = &testHosts;
        // Read through the lambda on every call, so setting language on the rig after construction
        // reaches the next page the controller builds.
        c.uiLanguageCode = [this] { return language; };
        c.uiLanguageIndex = [this] { return languageIndex; };
        c.macAddress = [] { return QStringLiteral("AA:BB:CC:DD:EE:FF"); };
        c.showTip = [this](const QString &text, const QString &image) { tips << text + "|" + image; };
        c.openApp = [this] { ++openApps; };
        c.selectMenuRow = [this](qint64 row) { menuRows << row; };
        c.log = [this](const QString &line) { log << line; };
        // A path under the temporary directory; this constructor does not create it.
        c.downloadFolder = downloads.path() + "/staging";
        c.saveChooser = &saveChooser;
        c.alerts = &alerts;
        c.storagePath = AppPaths::dataDirectory() + "/webengine"; // as the application sets it
        web = std::make_unique<QXAIWebWindowController>(std::move(c));
    }

    // Null until the controller has made a view through the fake factory, and it stays null when
    // realWebView is set.
    FakeAIWebView *view() const { return factory.last; }
    // The page's load finished.
    void pageLoaded() { web->didFinishNavigation(true, view()->loads.last(), {}); }
    // The page of product code 7 built, shown and loaded, its first calls
    // forgotten.
    void showLoadedPage()
    {
        info->setProductCode("7");
        web->initSubViews();
        web->showWindow();
        // Reports success for the URL loaded last, so the view must have at least one load first.
        pageLoaded();
        // Cleared so a test sees only the scripts run after the page has loaded.
        view()->scripts.clear();
    }
};

// The AI window over a fake web view: when the page is built and loaded,
// what waits for it, the page's messages, new-window requests and file
// inputs, and the hidden controls.
#include "AIWindowRig.h"

#include "foundation/MMString.h"
#include "ui/ImageMM.h"
#include "ui/QXUiNotifications.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// initSubViews builds the page address but makes no view. Calls made before loading are queued,
// and showWindow makes the single view and loads the address. Once the page has loaded, the queued
// calls run in the order they were made.
TEST(AIWebWindow, NoWebViewBeforeTheFirstShowThenThePageAndTheWaitingCallsInOrder)
{
    AIWindowRig rig;
    rig.info->setProductCode("216");
    rig.info->setSno("SN1");
    rig.web->initSubViews();
    // The page counts as built once initSubViews has made its address, even though nothing has
    // been shown yet.
    EXPECT_TRUE(rig.web->isCompleteLoad());
    EXPECT_EQ(rig.factory.made, 0);
    ASSERT_TRUE(rig.web->pendingPage().has_value());
    // The address carries the device's sno as mouseDeviceId, followed by a sign parameter.
    EXPECT_TRUE(rig.web->pendingPage()->toString().startsWith("https://a.test/web/#/?mouseDeviceId=SN1&sign="));

    rig.web->requestChatGPT("first");
    rig.web->requestChatGPTWithHelperID("xml", "second");
    // Both calls are held in the queue, because no page has loaded yet.
    EXPECT_EQ(rig.web->queuedScripts().size(), 2);

    const QUrl page = *rig.web->pendingPage();
    rig.web->showWindow();
    ASSERT_EQ(rig.factory.made, 1);
    // The first view gets the controller's user agent, a storage path ending in /webengine and a
    // named profile.
    EXPECT_EQ(rig.factory.settings.userAgent, QXAIWebWindowController::kUserAgent);
    EXPECT_TRUE(rig.factory.settings.storagePath.endsWith("/webengine"));
    EXPECT_FALSE(rig.factory.settings.profileName.isEmpty());
    // The view loads the pending address exactly once, and the address is consumed.
    EXPECT_EQ(rig.view()->loads, QList<QUrl>{page});
    EXPECT_FALSE(rig.web->pendingPage().has_value());
    // No script runs before the page reports that it has loaded.
    EXPECT_TRUE(rig.view()->scripts.isEmpty());

    rig.pageLoaded();
    // After loading, the viewport query runs first, then the two queued calls in the order they
    // were made. The helper call gains a trailing 2.
    EXPECT_EQ(rig.view()->scripts,
              QStringList({"window.innerWidth, window.innerHeight, window.pageXOffset, window.pageYOffset",
                           "idallSendMessage('KTRWPZLMQXNVBHEJCYDUAGFOS','first',true)",
                           "handlHelperInput('xml','second',2)"}));
    EXPECT_TRUE(rig.log.last().startsWith("didFinishNavigation:https://a.test/web/"));

    // Once loaded, a call goes straight through; a second show makes no view.
    rig.web->requestChatGPT("third");
    // Once the page has loaded, a request becomes a script immediately instead of being queued.
    EXPECT_EQ(rig.view()->scripts.last(), "idallSendMessage('KTRWPZLMQXNVBHEJCYDUAGFOS','third',true)");
    rig.web->showWindow();
    EXPECT_EQ(rig.factory.made, 1);
    rig.web->orderOut();
}

TEST(AIWebWindow, DisabledModelsGetNoPageAndABuiltPageIsBuiltOnce)
{
    // For these product codes, initSubViews builds no address and marks nothing as loaded.
    for (const char *code : {"282", "328", "370", "412"}) {
        SCOPED_TRACE(code);
        AIWindowRig rig;
        rig.info->setProductCode(code);
        rig.web->initSubViews();
        EXPECT_FALSE(rig.web->isCompleteLoad());
        EXPECT_FALSE(rig.web->isWindowLoaded());
        EXPECT_FALSE(rig.web->pendingPage().has_value());
        // Opening the window builds no page for them either.
        rig.web->showWindow();
        EXPECT_FALSE(rig.web->isCompleteLoad());
        // showWindow still makes a view for them, but never gives it a page.
        ASSERT_NE(rig.view(), nullptr);
        EXPECT_TRUE(rig.view()->loads.isEmpty());
        rig.web->orderOut();
    }

    AIWindowRig rig;
    rig.info->setProductCode("7");
    rig.info->setChatGPTURL("http://own.test/chat");
    rig.web->initSubViews();
    // Product 7 hides the AI and PPT tab buttons and the bottom bar.
    EXPECT_TRUE(rig.web->aiBtn()->isHidden());
    EXPECT_TRUE(rig.web->pptBtn()->isHidden());
    EXPECT_TRUE(rig.web->bottomView()->isHidden());
    // The page build writes exactly one 加载AI log line, with the chat address followed by the
    // language and xfText parameters.
    ASSERT_EQ(rig.log.size(), 1);
    EXPECT_TRUE(rig.log[0].startsWith("加载AI：http://own.test/chat?language=ZH_CN&xfText=%E7%94%B1"));
    rig.info->setChatGPTURL("http://other.test/chat");
    // A second initSubViews does not rebuild, even with a new chat address; only refresh does.
    rig.web->initSubViews();
    EXPECT_EQ(rig.log.size(), 1);
    rig.web->refresh();
    ASSERT_EQ(rig.log.size(), 2);
    EXPECT_TRUE(rig.log[1].startsWith("加载AI：http://other.test/chat?"));
}

TEST(AIWebWindow, LocalPageWhenTheModelHasNoChatAddress)
{
    AIWindowRig rig;
    rig.info->setProductCode("7");
    rig.web->initSubViews();
    // With no chat address, the pending page is the bundled qrc page, and no load line is logged.
    EXPECT_EQ(rig.web->pendingPage(), QUrl("qrc:/ai/chrome.html"));
    EXPECT_TRUE(rig.log.isEmpty());
}

TEST(AIWebWindow, LanguageChangeRebuildsOnlyAfterTheWindowWasLoaded)
{
    AIWindowRig rig;
    rig.info->setProductCode("7");
    rig.info->setChatGPTURL("http://own.test/chat");
    // A language change that arrives before initSubViews builds nothing.
    rig.notifications.post(kUpdateTitleNotification);
    EXPECT_FALSE(rig.web->isCompleteLoad());
    EXPECT_TRUE(rig.log.isEmpty());

    rig.web->initSubViews();
    rig.language = "EN_US";
    // After initSubViews, the change rebuilds the page, adding a second log line. The rebuilt
    // address is intl.test with EN_US and English xfText, not the model's own chat address.
    rig.notifications.post(kUpdateTitleNotification);
    ASSERT_EQ(rig.log.size(), 2);
    EXPECT_TRUE(rig.log[1].startsWith("加载AI：http://intl.test?language=EN_US&xfText=Powered%20by%20ChatGPT%20&sno="));
}

TEST(AIWebWindow, PageMessages)
{
    AIWindowRig rig;
    // Every message below goes to a loaded page. Messages on the iOS name are read as maps with an
    // "action" key.
    rig.showLoadedPage();

    rig.web->didReceiveScriptMessage("iOS", QVariantMap{{"action", "copyToClipboard"}, {"text", "copied 'text'"}});
    // The copy action clears the pasteboard before setting the text, which is passed as it is,
    // quotes included.
    EXPECT_EQ(rig.pasteboard.calls, QStringList({"clear", "set copied 'text'"}));

    rig.web->didReceiveScriptMessage("iOS", QVariantMap{{"action", "checkMicrophonePermission"}});
    // The permission check answers the page with true through a script.
    EXPECT_EQ(rig.view()->scripts, QStringList{"window.onMicrophonePermissionChanged(true);"});

    rig.web->didReceiveScriptMessage("iOS", QVariantMap{{"action", "goBack"}});
    // goBack opens the application once and selects menu row 0.
    EXPECT_EQ(rig.openApps, 1);
    EXPECT_EQ(rig.menuRows, QList<qint64>{0});

    // Nothing comes of other forms, other actions or other names.
    const QList<QPair<QString, QVariant>> ignored = {
        {"iOS", QVariantList{"goBack"}},
        {"iOS", QString("goBack")},
        {"iOS", QVariantMap{{"action", 3}}},
        {"iOS", QVariantMap{{"action", "reload"}}},
        {"iOS", QVariantMap{{"action", "copyToClipboard"}}},
        {"fileSelected", QVariantMap{{"data", "x"}}},
        {"blobHandler", QVariantMap{{"action", "goBack"}}},
    };
    // None of these has any effect: a body that is not a map, an action that is not a string, an
    // unknown action, a copy with no text, or a name other than iOS. None adds a call or a script.
    for (const auto &[name, body] : ignored)
        rig.web->didReceiveScriptMessage(name, body);
    EXPECT_EQ(rig.openApps, 1);
    EXPECT_EQ(rig.pasteboard.calls.size(), 2);
    EXPECT_EQ(rig.view()->scripts.size(), 1);
    // An ignored message still reaches the log under its own name.
    EXPECT_TRUE(rig.log.last().startsWith("didReceiveScriptMessage:blobHandler"));
}

// Each row is a new-window request. http and https addresses go to the workspace, while mailto and
// empty addresses do nothing. The two maker.test/device rows open the application and menu row 0
// whether or not a device is connected, and only the disconnected row also posts the info tip.
TEST(AIWebWindow, NewWindowRequests)
{
    struct Row {
        const char *name;
        QUrl url;
        bool connected;
        QList<QUrl> opened;
        QStringList tips;
        int openApps;
    };
    const QList<Row> rows = {
        {"web address", QUrl("https://example.test/a?b=1"), true, {QUrl("https://example.test/a?b=1")}, {}, 0},
        {"plain http", QUrl("http://example.test/"), true, {QUrl("http://example.test/")}, {}, 0},
        {"mail link", QUrl("mailto:someone@example.test"), true, {}, {}, 0},
        {"no address", QUrl(), true, {}, {}, 0},
        {"device page, connected", QUrl("https://maker.test/device?id=3"), true, {}, {}, 1},
        {"device page, no device", QUrl("https://maker.test/device"), false, {}, {"设备未连接|info_icon"}, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        AIWindowRig rig;
        rig.info->setMouseIsConnect(r.connected);
        rig.web->createWebView(r.url);
        EXPECT_EQ(rig.workspace.opened, r.opened);
        EXPECT_EQ(rig.tips, r.tips);
        EXPECT_EQ(rig.openApps, r.openApps);
        EXPECT_EQ(rig.menuRows, r.openApps ? QList<qint64>{0} : QList<qint64>{});
        // No row makes a web view; the request is handled without one.
        EXPECT_EQ(rig.factory.made, 0);
    }
}

TEST(AIWebWindow, FileInputsGoToTheFilePanel)
{
    AIWindowRig rig;
    rig.files.answer = {"/tmp/a.png", "/tmp/b.pdf"};
    // runOpenPanel returns the file panel's list as it is, and an empty list when the panel is
    // cancelled. The panel is shown once per call.
    EXPECT_EQ(rig.web->runOpenPanel(), rig.files.answer);
    rig.files.answer.clear();
    EXPECT_TRUE(rig.web->runOpenPanel().isEmpty());
    EXPECT_EQ(rig.files.shown, 2);
}

TEST(AIWebWindow, TheOlderPerLanguageLoaderLoadsAsIsWithoutALogLine)
{
    AIWindowRig rig;
    // The clock is fixed so the ts parameter is predictable. It is reset at the end, and no ASSERT
    // in this test can skip that reset.
    MMString::setClockForTesting([] { return 1700000000.0; });
    rig.info->setSno("SN 7");
    rig.info->setAppKey("key1");
    rig.info->setIFlytekChip_token("tok");
    struct Row {
        quint64 index;
        QString chatURL;
        QString region;
        QString page; // empty: nothing is loaded
    };
    // loadHtml picks a page by language index, chat address and region. The two index-0 rows
    // differ only in chat host and get different parameters: ppt and ua on one, token on the
    // other. The sno is kept unencoded, space included. Index 14 loads nothing.
    const QList<Row> rows = {
        {0, "http://own.test/chat", "", "http://own.test/chat?appkey=key1&ts=1700000000&ppt=iframe&sno=SN 7&ua=IOS"},
        {0, "http://tokens.test/c", "", "http://tokens.test/c?appkey=key1&ts=1700000000&sno=SN 7&token=tok"},
        {1, "", "", "http://pages.test/v2/tcchrome_tw.html?ppt=iframe"},
        {6, "", "out", "http://pages.test/v2/tcchrome_ar_out.html?ppt=iframe"},
        {13, "", "in", "http://pages.test/v2/tcchrome_tr.html?ppt=iframe"},
        {14, "http://own.test/chat", "", ""},
    };
    for (const Row &r : rows) {
        rig.languageIndex = r.index;
        rig.info->setChatGPTURL(r.chatURL);
        rig.info->setRegion(r.region);
        // For a row that loads nothing, the pending page must stay exactly as the previous row
        // left it.
        const std::optional<QUrl> before = rig.web->pendingPage();
        rig.web->loadHtml();
        if (r.page.isEmpty())
            EXPECT_EQ(rig.web->pendingPage(), before) << r.index;
        else
            EXPECT_EQ(rig.web->pendingPage(), QUrl(r.page)) << r.index;
    }
    // Unlike the page build, loadHtml writes no log line and leaves the page marked as not built.
    EXPECT_TRUE(rig.log.isEmpty());
    EXPECT_FALSE(rig.web->isCompleteLoad()) << "not a page build";
    MMString::setClockForTesting({});
}

TEST(AIWebWindow, ThePptViewIsMadeOnlyWhenItsTabIsChosen)
{
    AIWindowRig rig;
    // After showLoadedPage, only the AI view exists, and the PPT tab button is hidden.
    rig.showLoadedPage();
    ASSERT_EQ(rig.factory.made, 1);
    EXPECT_FALSE(rig.web->hasPptWebView());
    EXPECT_TRUE(rig.web->pptBtn()->isHidden());
    QXAIWebView *ai = rig.web->webView();

    // Choosing the PPT tab makes the second view on demand.
    rig.web->changeWebBtnClicked(rig.web->pptBtn());
    ASSERT_EQ(rig.factory.made, 2);
    ASSERT_TRUE(rig.web->hasPptWebView());
    QXAIWebView *ppt = rig.web->pptWebView();
    EXPECT_NE(ppt, ai);
    // This PPT view gets no user agent and no profile name, and only the blobHandler message
    // handler.
    EXPECT_TRUE(rig.factory.settings.userAgent.isEmpty());
    EXPECT_TRUE(rig.factory.settings.profileName.isEmpty()) << "nothing kept on disk";
    EXPECT_EQ(rig.factory.settings.messageHandlers, QStringList{"blobHandler"});
    EXPECT_TRUE(ai->widget()->isHidden());
    EXPECT_FALSE(ppt->widget()->isHidden());
    // The factory's last view is the PPT view, and the tab switch gives it no page.
    EXPECT_TRUE(rig.factory.last->loads.isEmpty()) << "never given a page";

    // Switching tabs only swaps which view is hidden. Choosing PPT again does not make a third
    // view.
    rig.web->changeWebBtnClicked(rig.web->aiBtn());
    EXPECT_FALSE(ai->widget()->isHidden());
    EXPECT_TRUE(ppt->widget()->isHidden());
    rig.web->changeWebBtnClicked(rig.web->pptBtn());
    EXPECT_EQ(rig.factory.made, 2) << "made once";
    rig.web->orderOut();
}

TEST(AIWebWindow, TheHiddenBarsPicturesAreDrawn)
{
    AIWindowRig rig;
    // window() is called for its effect of building the widgets, so the buttons exist without
    // showing anything.
    rig.web->window();
    for (QPushButton *b : {rig.web->sendBtn(), rig.web->clearBtn()})
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    for (const char *name : {"btn_go", "clear"}) {
        const QPixmap p = ImageMM::imageNamed(name);
        ASSERT_FALSE(p.isNull()) << name;
        // Both pictures are 20 by 20 in device-independent pixels, whatever the screen's scale.
        EXPECT_EQ(p.deviceIndependentSize(), QSizeF(20, 20)) << name;
    }
    // The bar is never shown; its picture is for looking at the buttons.
    QWidget *bar = rig.web->bottomView();
    // The bar is detached so it can be sized to 700 wide and grabbed on its own. It is put back
    // under the window afterwards.
    bar->setParent(nullptr);
    bar->resize(700, bar->sizeHint().height());
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/ai");
    QDir().mkpath(dir);
    EXPECT_TRUE(bar->grab().save(dir + "/hidden-control-bar.png"));
    bar->setParent(rig.web->window());
}

TEST(AIWebWindow, HiddenControlBar)
{
    AIWindowRig rig;
    rig.showLoadedPage();

    EXPECT_EQ(rig.web->questionTextField()->placeholderText(), "请输入内容");
    rig.web->questionTextField()->setText("typed");
    // Neither Return nor Enter sends anything or clears the field.
    QTest::keyClick(rig.web->questionTextField(), Qt::Key_Return);
    QTest::keyClick(rig.web->questionTextField(), Qt::Key_Enter);
    EXPECT_TRUE(rig.view()->scripts.isEmpty());
    EXPECT_EQ(rig.web->questionTextField()->text(), "typed");

    rig.web->sendBtn()->click();
    // The first click on the context button turns it off and the second turns it back on. Each
    // click sends its own switchChange call.
    rig.web->contextBtn()->click(); // the page build turned it on
    rig.web->contextBtn()->click();
    rig.web->clearBtn()->click();
    rig.web->slider()->setValue(30);
    // The release signal is emitted by hand, because setValue alone does not emit sliderReleased.
    emit rig.web->slider()->sliderReleased();
    EXPECT_EQ(rig.view()->scripts,
              QStringList({"handlInputValue('typed',2)", "switchChange(1)", "switchChange(2)", "clearBox()",
                           "fontSizeChange(30)"}));
    // Sending clears the field.
    EXPECT_TRUE(rig.web->questionTextField()->text().isEmpty());
    rig.web->orderOut();
}

} // namespace

TEST(AIWebWindow, WebsiteDataBeforeThePageViewExistsIsRemovedFromDisk)
{
    QTemporaryDir home;
    AIWindowRig rig;
    // The rig's own controller is destroyed, so the only controller using the factory is the one
    // built below.
    rig.web.reset();
    // The profile's folder as the engine leaves it: cookies, storage, cache.
    QXAIWebWindowController::Collaborators c;
    c.info = rig.info;
    c.webViews = [&rig]() -> QXAIWebViewFactory * { return &rig.factory; };
    c.hosts = &testHosts;
    // The storage path is in a temporary home, so the deletion below touches only these folders.
    c.storagePath = home.path() + "/webengine";
    for (const char *sub : {"/Local Storage/leveldb", "/IndexedDB", "/cache"})
        ASSERT_TRUE(QDir().mkpath(c.storagePath + sub));
    QFile cookies(c.storagePath + "/Cookies");
    ASSERT_TRUE(cookies.open(QIODevice::WriteOnly));
    cookies.close();
    QXAIWebWindowController web(c);
    web.removeAllWebsiteData();
    // With no view yet, removal deletes the whole storage folder from disk without making a view.
    EXPECT_FALSE(QDir(c.storagePath).exists());
    EXPECT_EQ(rig.factory.made, 0) << "the engine is not started to forget";

    // Once the view exists the engine forgets, through the view.
    web.showWindow();
    ASSERT_NE(rig.factory.last, nullptr);
    web.removeAllWebsiteData();
    // Once a view exists, removal goes through that view instead, exactly once.
    EXPECT_EQ(rig.factory.last->websiteDataRemovals, 1);
    web.orderOut();
}

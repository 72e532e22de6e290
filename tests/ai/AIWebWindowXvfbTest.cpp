// The AI window with the real web plugin, on a private X server, against a
// loopback page whose functions post back what they receive.
#include "AIWindowRig.h"
#include "AIWindowShot.h"
#include "app/XvfbChildRun.h"
#include "common/TestFolders.h"
#include "peers/HttpPeer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOpenGLContext>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

// Xlib's macros last.
#include "platform/XvfbServer.h"

#ifdef QUELLIX_AIWEB_PLUGIN

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

constexpr char kChildVariable[] = "QX_AI_WEB_XVFB_CHILD";

// Every page function posts its name and arguments to /got; on load the page
// posts the three "iOS" actions (before the bridge is up) and opens a window.
const QByteArray kPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>peer</title></head>
<body><h1>AI 助手 / AI assistant</h1><p id="last"></p>
<script>
function got(name, args) {
  document.getElementById('last').textContent = name + ': ' + args[0];
  var x = new XMLHttpRequest();
  x.open('POST', '/got', true);
  x.send(JSON.stringify({f: name, args: args}));
}
function handlInputValue(t, n) { got('handlInputValue', [t, n]); }
function handlHelperInput(id, t, n) { got('handlHelperInput', [id, t, n]); }
function report() { got('report', [typeof x, typeof window.injected]); }
window.onMicrophonePermissionChanged = function (v) { got('onMicrophonePermissionChanged', [v]); };
var h = window.webkit.messageHandlers.iOS;
h.postMessage({action: 'copyToClipboard', text: "from page ' \\ \u2028"});
h.postMessage({action: 'checkMicrophonePermission'});
h.postMessage({action: 'goBack'});
window.webkit.messageHandlers.fileSelected.postMessage({data: 'ignored'});
window.open('https://example.test/opened');
</script></body></html>)";

QList<QJsonObject> calls(const HttpPeer &peer)
{
    QList<QJsonObject> out;
    for (const HttpPeerRequest &r : peer.requests())
        if (r.target == "/got")
            out << QJsonDocument::fromJson(r.body).object();
    return out;
}

// Runs the child tests of the filter on a private X server, with the web
// engine's sandbox off (it does not run as root).
void runWithTheWebEngine(const char *filter)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    runXvfbChild(server.displayName(), filter, kChildVariable, env);
}

HttpPeerAnswer htmlPage(const QByteArray &body)
{
    HttpPeerAnswer page;
    page.contentType = "text/html; charset=utf-8";
    page.body = body;
    return page;
}

TEST(AIWebWindowXvfbTest, PageFunctionsAndMessagesOverTheRealWebView)
{
    runWithTheWebEngine("AIWebWindowXvfbChild.*");
}

TEST(AIWebWindowXvfbChild, Page)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    TestFolders folders;
    QXAIWebPlugin::setPathForTesting(QStringLiteral(QUELLIX_AIWEB_PLUGIN));
    HttpPeer peer;
    peer.enqueue(htmlPage(kPage));
    peer.setDefaultAnswer(HttpPeerAnswer::json("{}"));

    AIWindowRig rig(nullptr, true);
    rig.info->setProductCode("7");
    rig.info->setSno("SN1");
    rig.info->setChatGPTURL(peer.baseUrl() + "/chat");
    rig.web->initSubViews();
    EXPECT_FALSE(QXAIWebPlugin::isLoaded());
    // No GL context until the web engine needs one: a window that draws
    // without GL leaves the GL driver unloaded.
    EXPECT_EQ(qt_gl_global_share_context(), nullptr);

    // Asked before the page exists: it waits, and arrives unchanged.
    const QString spoken = QStringLiteral("it's '); x=1; (' back\\slash\nnew line\u2028sep \"q\" %1");
    rig.web->requestChatGPT(spoken);
    rig.web->requestChatGPTWithHelperID(QStringLiteral("id');window.injected=1;('"), spoken);

    rig.web->showWindow();
    ASSERT_TRUE(QXAIWebPlugin::isLoaded());
    ASSERT_NE(qt_gl_global_share_context(), nullptr);
    EXPECT_TRUE(qt_gl_global_share_context()->isValid());
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    ASSERT_NE(rig.web->webView(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls(peer).size() >= 3; }, 30000)) << calls(peer).size();
    ASSERT_FALSE(peer.requests().isEmpty());
    EXPECT_TRUE(peer.requests().first().target.startsWith("/chat?language=ZH_CN&xfText=%E7%94%B1"));
    EXPECT_EQ(peer.requests().first().header("User-Agent"), QXAIWebWindowController::kUserAgent.toUtf8());

    rig.web->callJSFuncion("report()");
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls(peer).size() >= 4; }, 30000));
    QMap<QString, QJsonArray> byName;
    for (const QJsonObject &c : calls(peer))
        byName[c.value("f").toString()] = c.value("args").toArray();
    EXPECT_EQ(byName.value("handlInputValue"), QJsonArray({spoken, 2}));
    EXPECT_EQ(byName.value("handlHelperInput"), QJsonArray({"id');window.injected=1;('", spoken, 2}));
    EXPECT_EQ(byName.value("onMicrophonePermissionChanged"), QJsonArray({true}));
    EXPECT_EQ(byName.value("report"), QJsonArray({"undefined", "undefined"}));

    EXPECT_EQ(rig.pasteboard.text, QStringLiteral("from page ' \\ \u2028"));
    EXPECT_EQ(rig.openApps, 1);
    EXPECT_EQ(rig.menuRows, QList<qint64>{0});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.workspace.opened.isEmpty(); }, 30000));
    EXPECT_EQ(rig.workspace.opened, QList<QUrl>{QUrl("https://example.test/opened")});
    EXPECT_TRUE(rig.log.contains("didReceiveScriptMessage:fileSelected {\"data\":\"ignored\"}")) << rig.log.join('\n').toStdString();
    const QImage peerPage = aiWindowShot(rig.web->window(), rig.web->webView()->widget(), "ai-window-peer-page");

    // The local page, in the other language.
    rig.info->setChatGPTURL({});
    rig.language = "EN_US";
    rig.web->refresh();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return rig.log.last().startsWith("didFinishNavigation:qrc:/ai/chrome.html"); }, 30000))
        << rig.log.join('\n').toStdString();
    aiWindowShot(rig.web->window(), rig.web->webView()->widget(), "ai-window-local-page", peerPage);
    rig.web->orderOut();
}


// The page stores a cookie and a local-storage entry at every load and
// reports what it found stored when it loaded.
const QByteArray kStoringPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>store</title></head><body>
<script>
var found = [document.cookie.indexOf('kept=1') >= 0 ? 'cookie' : 'no cookie',
             localStorage.getItem('kept') === '1' ? 'storage' : 'no storage'];
document.cookie = 'kept=1; max-age=3600; path=/';
localStorage.setItem('kept', '1');
var x = new XMLHttpRequest();
x.open('POST', '/got', true);
x.send(JSON.stringify({f: 'found', args: found}));
</script></body></html>)";

TEST(AIWebWindowXvfbTest, RemovingWebsiteDataEmptiesCookiesAndStorage)
{
    runWithTheWebEngine("AIWebWindowXvfbStorageChild.*");
}

TEST(AIWebWindowXvfbStorageChild, Storage)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    TestFolders folders;
    QXAIWebPlugin::setPathForTesting(QStringLiteral(QUELLIX_AIWEB_PLUGIN));
    HttpPeer peer;
    peer.route("/chat", htmlPage(kStoringPage));
    peer.setDefaultAnswer(HttpPeerAnswer::json("{}"));
    auto found = [&peer] {
        QList<QJsonArray> out;
        for (const QJsonObject &c : calls(peer))
            out << c.value("args").toArray();
        return out;
    };

    AIWindowRig rig(nullptr, true);
    rig.info->setProductCode("7");
    rig.info->setChatGPTURL(peer.baseUrl() + "/chat");
    rig.web->initSubViews();
    rig.web->showWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return found().size() >= 1; }, 30000));
    // Stored by the first load, found by the next.
    rig.web->refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return found().size() >= 2; }, 30000));
    EXPECT_EQ(found().at(1), QJsonArray({"cookie", "storage"}));

    // The engine empties its stores in the background: the page is asked
    // what it still finds, again each time its answer has come, until one
    // says both are gone; then it is loaded anew.
    rig.web->removeAllWebsiteData();
    const auto probes = [&peer] {
        QList<QByteArray> out;
        for (const HttpPeerRequest &r : peer.requests())
            if (r.target.startsWith("/probe?"))
                out << r.target.mid(7);
        return out;
    };
    int asked = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<QByteArray> seen = probes();
            if (!seen.isEmpty() && seen.last().startsWith("cookie=0&storage=0&"))
                return true;
            if (seen.size() == asked) {
                ++asked;
                rig.web->callJSFuncion(
                    QStringLiteral("(function () { var x = new XMLHttpRequest();"
                                   " x.open('GET', '/probe?cookie=' + (document.cookie.indexOf('kept=1') >= 0 ? 1 : 0)"
                                   " + '&storage=' + (localStorage.getItem('kept') === '1' ? 1 : 0) + '&n=%1', true);"
                                   " x.send(); })()")
                        .arg(asked));
            }
            return false;
        },
        30000))
        << "still stored: " << probes().value(asked - 1).constData();
    // A load begun while the engine still empties its cache never starts,
    // and the engine tells no one when it is done (the refresh button, which
    // loads at once after emptying, meets the same): a load that has not
    // reached the peer in a while is asked for once more.
    const auto pageLoads = [&peer] {
        return std::count_if(peer.requests().begin(), peer.requests().end(),
                             [](const HttpPeerRequest &r) { return r.target.startsWith("/chat"); });
    };
    const auto loadsBefore = pageLoads();
    rig.web->refresh();
    if (!QTest::qWaitFor([&] { return pageLoads() > loadsBefore; }, 5000))
        rig.web->refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return found().size() >= 3; }, 30000)) << rig.log.join('\n').toStdString();
    EXPECT_EQ(found().at(2), QJsonArray({"no cookie", "no storage"}));
    rig.web->orderOut();
}

} // namespace

#endif

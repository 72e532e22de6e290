// The translation flows against the cloud on a loopback peer: the codes each
// flow sends, what the window shows, and which replies are dropped.
#include "TranslateTestRig.h"
#include "common/PostedWork.h"

#include "ui/QXPopUpButton.h"

#include <QAction>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture and so a new rig: a fresh loopback peer and manager, the shared
// user info reset, and the language tags at from 0, target 1, screenshot source 0 and screenshot
// target 1.
struct TranslateManagerTest : ::testing::Test, TranslateRig {
    // Recognises a snipped image as the snip's tools do: recognition only
    // (tool 0) or recognition and translation (tool 1).
    void snip(bool recognitionOnly)
    {
        // The shared flag marks the flow as a screenshot one, and the tool's OCR flag picks
        // recognition only. Both are set before translateImage, so the flow started there already
        // sees them.
        info().setIsScreenshotsTranslate(true);
        tool.setIsScreenshotsOCR(recognitionOnly);
        // The picture's content does not matter. The recognised words come from the reply queued
        // on the peer, and the tests only look for the PNG signature in the upload.
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::black);
        manager->translateImage(image);
    }

    // The user picks a row of the window's language pop-up.
    void pickLanguage(int row)
    {
        // Rows follow the rig's target list, so row 0 is 中文 ZH_CN. A failed ASSERT_LT here ends
        // only this helper, not the calling test.
        QList<QAction *> items = window->popContentView()->languageBtn()->allMenuItem();
        ASSERT_LT(row, items.size());
        items[row]->trigger();
    }
};

struct QueryCase {
    const char *name;
    quint64 fromTag; // into "auto" followed by the target rows
    // toTag indexes the target rows with no "auto" in front: 1 is EN_US and 3 is JA_JP.
    quint64 toTag;
    // The codes that the request's query must carry.
    const char *from;
    const char *to;
};

struct SelectedTextQuery : TranslateManagerTest, ::testing::WithParamInterface<QueryCase> {};

} // namespace

TEST_P(SelectedTextQuery, SendsTheFlowsCodesAndShowsTheTranslationUnderTheText)
{
    const QueryCase &c = GetParam();
    QXLanguageManager::sharedInstance().setFromWordInputTag(c.fromTag);
    QXLanguageManager::sharedInstance().setWordInputTag(c.toTag);
    // The peer answers requests in the order the replies were queued, so the reply is queued
    // before the flow starts.
    peer.enqueue(translation("Bonjour"));

    // The line break is expected to be gone from the query text but kept in the window's source
    // pane.
    translateSelection(QStringLiteral("你好\n世界"));
    // Counts replies through the rig's wrapped callback, so it returns only once the manager's
    // callback has run.
    ASSERT_TRUE(waitForTranslateReplies(1));

    ASSERT_EQ(peer.requests().size(), 1);
    const HttpPeerRequest &request = peer.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_TRUE(request.target.startsWith("/api/translate?")) << request.target.constData();
    const QUrlQuery q = query(request);
    EXPECT_EQ(item(q, "from"), QString::fromLatin1(c.from));
    EXPECT_EQ(item(q, "to"), QString::fromLatin1(c.to));
    EXPECT_EQ(item(q, "text"), QStringLiteral("你好世界")) << "line breaks removed";
    // A selection flow is expected to clear the shared screenshot flag.
    EXPECT_FALSE(info().isScreenshotsTranslate());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isShow());
    EXPECT_EQ(shownFan(), QStringLiteral("你好\n世界"));
    EXPECT_EQ(shownYi(), QStringLiteral("Bonjour"));
    EXPECT_EQ(manager->yiText(), QStringLiteral("Bonjour"));
}

// Traced with the rig's lists. Tags 0 and 1 give auto and EN_US. From 3 is ZH_TW in [auto, ZH_CN,
// EN_US, ZH_TW, JA_JP] but is expected to go out as ZH_CN, and to 3 is JA_JP. To 9 lies past the
// four target rows and is expected as ZH_CN. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Codes, SelectedTextQuery,
                         ::testing::Values(QueryCase{"AutoToEnglish", 0, 1, "auto", "EN_US"},
                                           QueryCase{"TraditionalChineseSentAsSimplified", 3, 3, "ZH_CN", "JA_JP"},
                                           QueryCase{"TargetOutOfRange", 2, 9, "EN_US", "ZH_CN"}),
                         [](const ::testing::TestParamInfo<QueryCase> &info) { return info.param.name; });

TEST_F(TranslateManagerTest, ABlankSelectionSendsNothingAndShowsNoWindow)
{
    // Covers a null string, an empty one, and one of only spaces, LF and CRLF. Processing events
    // after each lets any posted work run before the checks.
    for (const QString &blank : {QString(), QStringLiteral(""), QStringLiteral("  \n \r\n ")}) {
        translateSelection(blank);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(translateCalls.isEmpty());
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_EQ(window, nullptr) << "the window was never made";
}

TEST_F(TranslateManagerTest, AFailedTranslationShowsTheTextWithAnEmptyResultPane)
{
    peer.enqueue(translation("first translation"));
    translateSelection(QStringLiteral("first"));
    ASSERT_TRUE(waitForTranslateReplies(1));
    ASSERT_EQ(shownYi(), QStringLiteral("first translation"));

    // A 500 with an empty object. The rig's wrapper counts failed replies too, so waiting for two
    // replies still returns.
    HttpPeerAnswer failure = HttpPeerAnswer::json("{}", 500);
    peer.enqueue(failure);
    translateSelection(QStringLiteral("second"));
    ASSERT_TRUE(waitForTranslateReplies(2));

    EXPECT_EQ(shownFan(), QStringLiteral("second"));
    EXPECT_EQ(shownYi(), QStringLiteral("")) << "no earlier text's translation under the new text";
}

TEST_F(TranslateManagerTest, OnlyTheNewestFlowsReplyIsShownWhenAnOlderOneArrivesLater)
{
    // The first reply is held 400 ms so that it arrives after the second flow's reply.
    peer.enqueue(translation("old", 400));
    peer.enqueue(translation("new"));

    translateSelection(QStringLiteral("older text"));
    // Waiting for the first request makes sure the older flow reached the peer before the newer
    // one starts, so the queued replies pair with the intended requests.
    ASSERT_TRUE(peer.waitForRequests(1));
    translateSelection(QStringLiteral("newer text"));
    // Waiting for two replies means the late, older one has also been handled before the window is
    // checked.
    ASSERT_TRUE(waitForTranslateReplies(2));

    EXPECT_EQ(shownFan(), QStringLiteral("newer text"));
    EXPECT_EQ(shownYi(), QStringLiteral("new"));
    EXPECT_EQ(manager->yiText(), QStringLiteral("new"));
}

TEST_F(TranslateManagerTest, RecognitionOnlySendsOneOcrRequestAndShowsTheRecognisedText)
{
    // Source tag 1 is EN_US in the screenshot source rows [JA_JP, EN_US], which is the language
    // expected in the upload.
    QXLanguageManager::sharedInstance().setScreenshotsFromTag(1);
    // Two words, which the window is expected to show joined by a line break.
    peer.enqueue(HttpPeerAnswer::json(R"({"data":{"words":[{"text":"Line one"},{"text":"Line two"}]}})"));

    snip(true);
    ASSERT_TRUE(waitForRecognizeReplies(1));
    // The window is checked only after the posted work has run, and the assert requires that run
    // to succeed.
    ASSERT_TRUE(runPostedWork());

    ASSERT_EQ(peer.requests().size(), 1);
    const HttpPeerRequest &request = peer.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/ocr");
    EXPECT_TRUE(request.header("Content-Type").startsWith("multipart/form-data"))
        << request.header("Content-Type").constData();
    // Multipart fields separate their headers from the value with a blank CRLF line and end with
    // CRLF.
    EXPECT_TRUE(request.body.contains("name=\"language\"\r\n\r\nEN_US\r\n"));
    EXPECT_TRUE(request.body.contains("name=\"file\"; filename=\""));
    // \x89PNG opens every PNG file, so this shows the snip was uploaded as PNG.
    EXPECT_TRUE(request.body.contains("\x89PNG"));
    EXPECT_TRUE(translateCalls.isEmpty());

    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isShow());
    EXPECT_EQ(shownFan(), QStringLiteral("Line one\nLine two"));
    EXPECT_TRUE(window->popContentView()->isRecognitionOnly());
}

TEST_F(TranslateManagerTest, AFailedRecognitionShowsNothingAndTranslatesNothing)
{
    // A reply without a data part. snip(false) would otherwise go on to translate the words.
    peer.enqueue(HttpPeerAnswer::json(R"({"error":"busy"})"));
    snip(false);
    ASSERT_TRUE(waitForRecognizeReplies(1));
    ASSERT_TRUE(runPostedWork());

    EXPECT_TRUE(translateCalls.isEmpty());
    EXPECT_EQ(peer.requests().size(), 1);
    // The window may never have been made, or may exist but be hidden; either case passes.
    EXPECT_TRUE(window == nullptr || !window->isShow());
}

TEST_F(TranslateManagerTest, ScreenshotTextIsTranslatedFromItsSourceAndRetranslatedWithDetection)
{
    // The OCR reply is queued first because the OCR request reaches the peer first. The rig's
    // defaults give source JA_JP and target EN_US.
    peer.enqueue(HttpPeerAnswer::json(R"({"data":{"words":[{"text":"こんにちは"}]}})"));
    peer.enqueue(translation("Hello"));
    snip(false);
    ASSERT_TRUE(waitForTranslateReplies(1));

    ASSERT_EQ(peer.requests().size(), 2);
    // Request 0 is the OCR upload and request 1 is the translation.
    QUrlQuery first = query(peer.requests().at(1));
    EXPECT_EQ(item(first, "from"), QStringLiteral("JA_JP"));
    EXPECT_EQ(item(first, "to"), QStringLiteral("EN_US"));
    EXPECT_EQ(item(first, "text"), QStringLiteral("こんにちは"));
    EXPECT_EQ(shownFan(), QStringLiteral("こんにちは"));
    EXPECT_EQ(shownYi(), QStringLiteral("Hello"));

    // The user picks 中文 in the window: the screenshot target changes and
    // the same text is translated again, its language detected.
    peer.enqueue(translation("你好"));
    // Row 0 is 中文. The rig's window factory sends the choice back through manager->translateText.
    pickLanguage(0);
    ASSERT_TRUE(waitForTranslateReplies(2));

    EXPECT_EQ(QXLanguageManager::sharedInstance().screenshotsTag(), 0u);
    ASSERT_EQ(peer.requests().size(), 3);
    QUrlQuery again = query(peer.requests().at(2));
    // The retranslation is expected to ask for detection rather than reuse the screenshot source.
    EXPECT_EQ(item(again, "from"), QStringLiteral("auto"));
    EXPECT_EQ(item(again, "to"), QStringLiteral("ZH_CN"));
    EXPECT_EQ(item(again, "text"), QStringLiteral("こんにちは"));
    EXPECT_EQ(shownYi(), QStringLiteral("你好"));
}

TEST_F(TranslateManagerTest, ARecognitionReplyOfAReplacedFlowIsDropped)
{
    HttpPeerAnswer slowOcr = HttpPeerAnswer::json(R"({"data":{"words":[{"text":"from the snip"}]}})");
    // Holding the OCR reply for 300 ms lets the selection flow start and replace the snip's flow
    // before the words arrive.
    slowOcr.delayMs = 300;
    peer.enqueue(slowOcr);
    peer.enqueue(translation("selected translation"));

    snip(false);
    ASSERT_TRUE(peer.waitForRequests(1));
    translateSelection(QStringLiteral("selected"));
    ASSERT_TRUE(waitForRecognizeReplies(1));
    ASSERT_TRUE(waitForTranslateReplies(1));
    // One more pass of events lets the late recognition reply be handled before the checks.
    QCoreApplication::processEvents();

    EXPECT_EQ(translateCalls.size(), 1) << "the snip's text is not translated";
    EXPECT_EQ(shownFan(), QStringLiteral("selected"));
    EXPECT_EQ(shownYi(), QStringLiteral("selected translation"));
}

TEST_F(TranslateManagerTest, SnipTranslateRunsTheRegisteredSnipOnly)
{
    manager->snipTranslate(); // nothing registered: nothing happens
    int snips = 0;
    // The starter captures the counter by reference, so the count shows one run per call once a
    // starter is registered.
    manager->setSnipStarter([&snips] { ++snips; });
    manager->snipTranslate();
    EXPECT_EQ(snips, 1);
}

// The native chat window against a loopback chat server: reply parts grow the
// newest block, the finishing callback frees the send button and fixes the
// block's height, failures end the request too, Return and retry rules, and
// the copy button.
#include "ai/QXAIContentView.h"
#include "ai/QXAIWindowController.h"
#include "cloud/QXCloudURLs.h"
#include "cloud/QXHttpRequestManager.h"
#include "common/TestFolders.h"
#include "mmkit/UserDefaults.h"
#include "peers/HttpPeer.h"
#include "platform/fake/FakePasteboard.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXTextField.h"
#include "ui/QXTextView.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The window's state recorded right after one callback from the chat request was handled.
struct Seen {
    QString answer;
    bool requesting;
    bool sendEnabled;
};

// The window over the real chat request, aimed at the peer.
struct ChatRig {
    // chat is declared last, so it is destroyed first, while the peer and manager it uses still
    // exist.
    TestFolders folders;
    HttpPeer peer;
    QXHttpRequestManager manager;
    FakePasteboard pasteboard;
    QStringList tips;
    int closed = 0;
    std::vector<Seen> seen;
    std::unique_ptr<QXAIWindowController> chat;

    ChatRig()
    {
        // The chat URL setting is pointed at the loopback peer before the controller is built and
        // before any request reads it.
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kChatURLKey), peer.baseUrl() + "/api/chat");
        QXAIWindowController::Collaborators c;
        // Records the window's state right after each callback was acted on.
        c.chat = [this](const QList<QXAIContentModelPtr> &turns, QXAIContentModelPtr current, QXNetCallback cb) {
            // The window's own callback cb runs first and the snapshot is taken afterwards. So
            // each Seen entry shows the state the window reached from that callback.
            manager.chatGPT(turns, std::move(current), [this, cb](bool ok, const QVariant &result) {
                cb(ok, result);
                seen.push_back({chat->lastAIContentView()->answerTextView()->string(), chat->isRequesting(),
                                chat->sendBtn()->isEnabled()});
            });
        };
        c.pasteboard = &pasteboard;
        // Each tip is recorded as "text|image", so one string comparison checks both parts.
        c.showTip = [this](const QString &text, const QString &image) { tips << text + "|" + image; };
        c.windowClosed = [this] { ++closed; };
        chat = std::make_unique<QXAIWindowController>(std::move(c));
        chat->window()->resize(800, 600);
        chat->window()->show();
    }

    bool waitUntilFree()
    {
        // Waits up to 5000 ms. It returns false if the window is still requesting by then.
        return QTest::qWaitFor([this] { return !chat->isRequesting(); }, 5000);
    }

    void shot(const QString &name)
    {
        // The screenshots go under the build directory that QUELLIX_BINARY_DIR names at compile
        // time.
        const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/ai");
        QDir().mkpath(dir);
        chat->window()->grab().save(dir + "/" + name + ".png");
    }
};

HttpPeerAnswer replyParts(const QList<QByteArray> &texts)
{
    QByteArray body;
    for (const QByteArray &t : texts)
        body += R"({"data":{"text":")" + t + R"("}})" + "=====end=====";
    HttpPeerAnswer answer = HttpPeerAnswer::json(body);
    // The stream content type replaces the one that HttpPeerAnswer::json sets.
    answer.contentType = "text/event-stream";
    return answer;
}

TEST(AIChatWindow, ATurnShowsItsDrawnIconsAndButtons)
{
    QXAIContentView block;
    block.showQuestion(QStringLiteral("问题"), QStringLiteral("回答"));
    QStringList iconsShown;
    // Only labels that show a pixmap are counted. Their widths are in device-independent units, so
    // the screen density does not change the expected 20.
    for (QLabel *label : block.findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            iconsShown << QString::number(label->pixmap().deviceIndependentSize().width());
    EXPECT_EQ(iconsShown, (QStringList{"20", "20"})) << "the user and chat icons";
    for (QXButton *b : {block.fuzhiBtn(), block.retryBtn()})
        EXPECT_FALSE(b->image().isNull());
    for (const char *name : {"user_icon", "chat_icon", "btn_copy_normal", "btn_refresh_normal"})
        EXPECT_EQ(ImageMM::imageNamed(name).deviceIndependentSize(), QSizeF(20, 20)) << name;
}

TEST(AIChatWindow, PartsShowTheNewestThenTheFinishFreesSendAndCommitsTheHeight)
{
    ChatRig rig;
    rig.peer.enqueue(replyParts({"春", "春眠不觉晓", "春眠不觉晓，处处闻啼鸟。"}));
    rig.chat->questionTextField()->setText(QStringLiteral("背一首诗"));
    rig.chat->sendBtnClicked();

    // Accepted: the block is up with the waiting text, the field is empty
    // and sending is off until the answer is whole.
    ASSERT_EQ(rig.chat->aiContentModelArr().size(), 1);
    EXPECT_TRUE(rig.chat->isRequesting());
    EXPECT_FALSE(rig.chat->sendBtn()->isEnabled());
    EXPECT_TRUE(rig.chat->questionTextField()->text().isEmpty());
    EXPECT_EQ(rig.chat->lastAIContentView()->answerTextView()->string(), QXAIWindowController::kGenerating);
    // The content height stays 0 until an answer finishes and its block's height is committed.
    EXPECT_EQ(rig.chat->contentHeight(), 0);

    ASSERT_TRUE(rig.waitUntilFree());
    // Three parts plus the finishing callback give four snapshots. Only the last one shows the
    // request ended and send enabled again.
    ASSERT_EQ(rig.seen.size(), 4u);
    const QStringList shown{rig.seen[0].answer, rig.seen[1].answer, rig.seen[2].answer};
    EXPECT_EQ(shown, (QStringList{"春", "春眠不觉晓", "春眠不觉晓，处处闻啼鸟。"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(rig.seen[i].requesting) << i;
        EXPECT_FALSE(rig.seen[i].sendEnabled) << i;
    }
    EXPECT_FALSE(rig.seen[3].requesting);
    EXPECT_TRUE(rig.seen[3].sendEnabled);

    QXAIContentView *block = rig.chat->lastAIContentView();
    const double qH = block->questionTextView()->textH();
    const double aH = block->answerTextView()->textH();
    // A block's height is its two text heights plus 100. For example, qH 20 and aH 40 give 160,
    // with an answer area of 60.
    EXPECT_EQ(block->viewHeight(), qH + aH + 100);
    EXPECT_EQ(block->answerViewHeight(), aH + 20);
    EXPECT_EQ(rig.chat->contentHeight(), block->viewHeight());
    EXPECT_EQ(block->geometry().left(), 20);
    // The block spans the content width minus 20 on each side. right() is inclusive, hence + 1.
    EXPECT_EQ(block->geometry().right() + 1, rig.chat->scrollContentView()->width() - 20);
    rig.shot(QStringLiteral("chat_answered"));

    // The next turn starts under the first.
    rig.peer.enqueue(replyParts({"好"}));
    rig.chat->requestChatGPT(QStringLiteral("再来"));
    // The new block starts at the first block's committed height.
    EXPECT_EQ(rig.chat->lastAIContentView()->y(), int(block->viewHeight()));
    ASSERT_TRUE(rig.waitUntilFree());
    EXPECT_EQ(rig.chat->contentHeight(), block->viewHeight() + rig.chat->lastAIContentView()->viewHeight());
}

TEST(AIChatWindow, AFailedRequestEndsTheRequestShowsWhyAndKeepsItsHeight)
{
    ChatRig rig;
    // An HTTP 500 produces a single callback and no parts.
    rig.peer.enqueue(HttpPeerAnswer::json(R"({"data":{"text":"x"}})", 500));
    rig.chat->requestChatGPT(QStringLiteral("q"));
    ASSERT_TRUE(rig.waitUntilFree());
    ASSERT_EQ(rig.seen.size(), 1u);
    EXPECT_TRUE(rig.chat->sendBtn()->isEnabled());
    const QString shown = rig.chat->lastAIContentView()->answerTextView()->string();
    // The answer text must begin with the failure prefix.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("请求失败"))) << shown;
    // A failed turn still commits its block's height into the content height.
    EXPECT_EQ(rig.chat->contentHeight(), rig.chat->lastAIContentView()->viewHeight());
    rig.shot(QStringLiteral("chat_failed"));

    // Sending works again afterwards.
    rig.peer.enqueue(replyParts({"ok"}));
    rig.chat->requestChatGPT(QStringLiteral("again"));
    ASSERT_TRUE(rig.waitUntilFree());
    EXPECT_EQ(rig.chat->lastAIContentView()->answerTextView()->string(), "ok");
}

TEST(AIChatWindow, EmptyQuestionsAndQuestionsDuringARequestAreRefused)
{
    ChatRig rig;
    // The default answer serves every request, so each send in this test gets a reply.
    rig.peer.setDefaultAnswer(replyParts({"a"}));
    // With the field empty, sending adds no turn.
    rig.chat->sendBtnClicked();
    EXPECT_TRUE(rig.chat->aiContentModelArr().isEmpty());

    rig.chat->requestChatGPT(QStringLiteral("one"));
    // While it runs: a second question, Return and retry are all refused,
    // and Return never reaches the field.
    rig.chat->requestChatGPT(QStringLiteral("two"));
    rig.chat->questionTextField()->setText(QStringLiteral("three"));
    // Return pressed during a request is refused, so the field keeps "three" and no turn is added.
    QTest::keyClick(rig.chat->questionTextField(), Qt::Key_Return);
    rig.chat->lastAIContentView()->retryBtnClicked();
    // Only the first question became a turn.
    EXPECT_EQ(rig.chat->aiContentModelArr().size(), 1);
    EXPECT_EQ(rig.chat->questionTextField()->text(), "three");
    ASSERT_TRUE(rig.waitUntilFree());

    // Free again: Return sends what the field holds.
    QTest::keyClick(rig.chat->questionTextField(), Qt::Key_Return);
    ASSERT_EQ(rig.chat->aiContentModelArr().size(), 2);
    EXPECT_EQ(rig.chat->aiContentModelArr().last()->question(), "three");
    ASSERT_TRUE(rig.waitUntilFree());

    // Retry appends a new turn with the block's question at the end.
    QXAIContentView *first = rig.chat->lastAIContentView();
    // Retry appends a new turn and block rather than repeating the request in the old one.
    first->retryBtnClicked();
    ASSERT_EQ(rig.chat->aiContentModelArr().size(), 3);
    EXPECT_EQ(rig.chat->aiContentModelArr().last()->question(), "three");
    EXPECT_NE(rig.chat->lastAIContentView(), first);
    ASSERT_TRUE(rig.waitUntilFree());
}

TEST(AIChatWindow, CopyPutsTheAnswerOnThePasteboardAndClosingKeepsTheConversation)
{
    ChatRig rig;
    rig.peer.enqueue(replyParts({"answer text"}));
    rig.chat->requestChatGPT(QStringLiteral("q"));
    ASSERT_TRUE(rig.waitUntilFree());
    rig.chat->lastAIContentView()->fuzhiBtnClicked();
    EXPECT_EQ(rig.pasteboard.string(), "answer text");
    EXPECT_EQ(rig.tips, QStringList{"已复制|success_icon"});

    // Closing the window reports through windowClosed once, and the conversation's models remain.
    rig.chat->window()->close();
    EXPECT_EQ(rig.closed, 1);
    EXPECT_EQ(rig.chat->aiContentModelArr().size(), 1);
}

} // namespace

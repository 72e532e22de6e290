// The translation window on its own: where it stands and how tall it grows,
// the language pop-up for each flow, the recognition-only state, the copy
// buttons and the dismiss.
#include "TranslateTestRig.h"

#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/fake/FakeAudioMedia.h"
#include "ui/NSAnimateImageView.h"
#include "ui/QXButton.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXShowTipContentView.h"
#include "ui/QXShowTipWindow.h"
#include "ui/WindowMM.h"
#include "voice/TKTTSManager.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Records what the window sends out: the names of the posted index notifications and the texts it
// asks to retranslate.
struct TranslateWindowTest : ::testing::Test, TranslateRig {
    QStringList posted;
    QStringList retranslated;

    TranslateWindowTest()
    {
        // Observed with this fixture as owner. The destructor removes them because the handlers
        // capture this.
        for (const char *name : {"kUpdateSnipTranslateIndexNotification", "kUpdateHyperTranslateIndexNotification"})
            notifications.addObserver(this, QString::fromLatin1(name),
                                      [this](const Notification &n) { posted << n.name; });
        // Replaces the rig's factory, which would send the text to the manager. Because this
        // happens before any window is made, each window in these tests reports to retranslated
        // instead.
        installWindowFactory([this](const QString &text) { retranslated << text; });
    }
    ~TranslateWindowTest() override { notifications.removeObserver(this); }

    // The facade makes the window on the first show and reuses it afterwards, so the returned
    // reference stays valid across later shows in the same test.
    QXTranslateWindow &shown(const QString &fan, const QString &yi)
    {
        tool.showTranslateWindowFanText(fan, yi);
        return *window;
    }
    QXPopUpButton &languageBtn() { return *window->popContentView()->languageBtn(); }

    static QString lines(int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << QStringLiteral("Line %1 of a long text").arg(i + 1);
        return out.join(QLatin1Char('\n'));
    }
};

// Returns the row one past the last, unlike QRect::bottom(), which is why frames are compared as
// bottom() + 1.
int screenBottom()
{
    const QRect s = WindowMM::mainScreenFrame();
    return s.y() + s.height();
}

} // namespace

// The card is 320 wide, with its right edge 20 pixels inside the screen's and its bottom 100 above
// the screen's. Its height is the two panes plus 50.
TEST_F(TranslateWindowTest, StandsAtTheLowerRightOfTheMainScreenAndGrowsUpwards)
{
    const QRect screen = WindowMM::mainScreenFrame();
    QXTranslateWindow &w = shown(QStringLiteral("Hello"), QStringLiteral("你好"));
    const double content = w.popContentView()->viewHeight();
    const QRect frame = w.geometry();
    EXPECT_EQ(frame.width(), 320);
    EXPECT_EQ(frame.right() + 1, screen.x() + screen.width() - 20);
    EXPECT_EQ(frame.bottom() + 1, screenBottom() - 100);
    EXPECT_EQ(frame.height(), int(content));
    EXPECT_EQ(content,
              w.popContentView()->fanWordView()->viewHeight() + w.popContentView()->yiWordView()->viewHeight() + 50);

    // Four lines grow the source pane, and the frame grows upward while keeping its bottom.
    w.setFanText(lines(4));
    EXPECT_GT(w.geometry().height(), frame.height());
    EXPECT_EQ(w.geometry().bottom(), frame.bottom()) << "the bottom edge stays";
}

TEST_F(TranslateWindowTest, HeightIsNeverUnder100AndTallTextsScrollWithin550)
{
    struct Case {
        double content;
        int height;
    };
    // Content heights under 100 are raised to 100, and others are kept up to 550: 0 and 60 give
    // 100, and 230 gives 230.
    for (const Case &c : {Case{0, 100}, Case{60, 100}, Case{100, 100}, Case{230, 230}, Case{550, 550}})
        EXPECT_EQ(QXTranslateWindow::frameForContentHeight(c.content).height(), c.height) << c.content;

    // Thirty lines per pane hit the 250 cap on each, and 250 + 250 + 50 = 550, the tallest frame.
    QXTranslateWindow &w = shown(lines(30), lines(30));
    EXPECT_EQ(w.popContentView()->fanWordView()->viewHeight(), 250);
    EXPECT_EQ(w.popContentView()->yiWordView()->viewHeight(), 250);
    EXPECT_EQ(w.geometry().height(), 550);
}

TEST_F(TranslateWindowTest, ShowingFillsTheFlowsLanguagesWithoutRunningTheChoice)
{
    info().setIsScreenshotsTranslate(false);
    // Target tag 3 is 日语 in the rig's four rows.
    QXLanguageManager::sharedInstance().setWordInputTag(3);
    shown(QStringLiteral("a"), QString(""));
    EXPECT_EQ(languageBtn().itemsArr(), (QStringList{"中文", "英语", "繁體中文", "日语"}));
    EXPECT_EQ(languageBtn().selectIndex(), 3);
    EXPECT_EQ(languageBtn().stringValue(), QStringLiteral("日语"));

    info().setIsScreenshotsTranslate(true);
    tool.setIsScreenshotsOCR(false);
    // For a translating snip the button follows the screenshot target instead, and tag 1 is 英语.
    QXLanguageManager::sharedInstance().setScreenshotsTag(1);
    shown(QStringLiteral("b"), QString(""));
    EXPECT_EQ(languageBtn().selectIndex(), 1);
    EXPECT_EQ(languageBtn().stringValue(), QStringLiteral("英语"));

    // Filling the button on show must not act as a user choice, so no notification is posted and
    // nothing is retranslated.
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(retranslated.isEmpty());
}

TEST_F(TranslateWindowTest, AUserChoiceStoresTheFlowsTargetAnnouncesItAndTranslatesAgain)
{
    struct Case {
        bool screenshot;
        const char *notification;
    };
    for (const Case &c :
         {Case{false, "kUpdateHyperTranslateIndexNotification"}, Case{true, "kUpdateSnipTranslateIndexNotification"}}) {
        // The recorders and both tags are reset on each pass, so the second case sees only its own
        // effects.
        posted.clear();
        retranslated.clear();
        QXLanguageManager &languages = QXLanguageManager::sharedInstance();
        languages.setWordInputTag(1);
        languages.setScreenshotsTag(1);
        info().setIsScreenshotsTranslate(c.screenshot);
        tool.setIsScreenshotsOCR(false);
        shown(QStringLiteral("source text"), QStringLiteral("translation"));

        // Row 2 is picked as the user would pick it. Its tag 2 must land only in the current
        // flow's target.
        languageBtn().allMenuItem().at(2)->trigger();

        EXPECT_EQ(posted, QStringList{QString::fromLatin1(c.notification)});
        EXPECT_EQ(retranslated, QStringList{QStringLiteral("source text")});
        EXPECT_EQ(c.screenshot ? languages.screenshotsTag() : languages.wordInputTag(), 2u);
        EXPECT_EQ(c.screenshot ? languages.wordInputTag() : languages.screenshotsTag(), 1u) << "the other flow's";
    }
}

TEST_F(TranslateWindowTest, RecognitionOnlyShowsTheSourceAloneUntilTheNextFlow)
{
    info().setIsScreenshotsTranslate(true);
    tool.setIsScreenshotsOCR(true);
    QXTranslateWindow &w = shown(QStringLiteral("recognised"), QString(""));
    QXTranslateContentView &content = *w.popContentView();
    // In recognition only, the button names the result, is disabled and hides its image, and the
    // card holds only the source pane plus 50.
    EXPECT_EQ(languageBtn().stringValue(), QStringLiteral("识别结果"));
    EXPECT_FALSE(languageBtn().isEnabled());
    EXPECT_TRUE(languageBtn().hiddenImageView());
    EXPECT_EQ(content.viewHeight(), content.fanWordView()->viewHeight() + 50);
    EXPECT_EQ(w.geometry().height(), int(content.viewHeight()));

    // A selected-text flow after it, the snip's last tool still "recognise".
    info().setIsScreenshotsTranslate(false);
    // The OCR flag stays on and only the screenshot flag changes, yet the button must come back to
    // the target list.
    QXLanguageManager::sharedInstance().setWordInputTag(0);
    shown(QStringLiteral("selected"), QStringLiteral("选中"));
    EXPECT_EQ(languageBtn().stringValue(), QStringLiteral("中文"));
    EXPECT_TRUE(languageBtn().isEnabled());
    EXPECT_FALSE(languageBtn().hiddenImageView());
    // The result pane counts again in the height.
    EXPECT_EQ(content.viewHeight(), content.fanWordView()->viewHeight() + content.yiWordView()->viewHeight() + 50);

    // Recognition only again, then a selected-text flow whose stored target
    // lies outside the list: no language to name, and no recognition title.
    info().setIsScreenshotsTranslate(true);
    shown(QStringLiteral("recognised again"), QString(""));
    ASSERT_EQ(languageBtn().stringValue(), QStringLiteral("识别结果"));
    info().setIsScreenshotsTranslate(false);
    // Tag 9 lies past the four rows.
    QXLanguageManager::sharedInstance().setWordInputTag(9);
    shown(QStringLiteral("selected again"), QString(""));
    EXPECT_EQ(languageBtn().stringValue(), QStringLiteral(""));
    EXPECT_TRUE(languageBtn().isEnabled());
}

TEST_F(TranslateWindowTest, ANewSourceEmptiesTheResultAndAnEmptyTranslationChangesNothing)
{
    QXTranslateWindow &w = shown(QStringLiteral("one"), QStringLiteral("eins"));
    const QRect before = w.geometry();
    // An empty translation is ignored, so the old text and the frame stay.
    w.setYiText(QString(""));
    EXPECT_EQ(w.popContentView()->yiWordView()->stringValue(), QStringLiteral("eins"));
    EXPECT_EQ(w.geometry(), before);

    shown(QStringLiteral("one"), QString(""));
    EXPECT_EQ(w.popContentView()->yiWordView()->stringValue(), QStringLiteral("eins")) << "same source: kept";

    // A different source clears the result pane until its translation arrives.
    shown(QStringLiteral("two"), QString(""));
    EXPECT_EQ(w.popContentView()->yiWordView()->stringValue(), QStringLiteral(""));
}

TEST_F(TranslateWindowTest, CopyPutsThePanesTextOnTheClipboardAndTellsOnlyWhenWritten)
{
    QXTranslateWindow &w = shown(QStringLiteral("source"), QStringLiteral("the translation"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Seeded so that the copy is seen to overwrite it.
    clipboard->setText(QStringLiteral("before"));

    QXTranslateView *result = w.popContentView()->yiWordView();
    EXPECT_TRUE(result->fuzhiBtn()->isVisibleTo(result));
    QTest::mouseClick(result->fuzhiBtn(), Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), QStringLiteral("the translation"));
    ASSERT_TRUE(tool.hasTipWindow());
    EXPECT_EQ(tool.tipWindow().tipContentView()->message(), QStringLiteral("复制成功"));

    // Clearing the message lets the next check tell whether a new tip was set.
    tool.tipWindow().tipContentView()->setMessage(QString());
    // Dismissing empties both panes, so the next copy works on an empty result.
    w.dismissWindow();
    QTest::mouseClick(result->fuzhiBtn(), Qt::LeftButton);
    EXPECT_TRUE(clipboard->text().isEmpty()) << "an empty pane empties the clipboard";
    EXPECT_TRUE(tool.tipWindow().tipContentView()->message().isEmpty()) << "and shows no tip";
}

TEST_F(TranslateWindowTest, NeitherPaneShowsAReadAloudControl)
{
    QXTranslateWindow &w = shown(QStringLiteral("a"), QStringLiteral("b"));
    for (QXTranslateView *pane : {w.popContentView()->fanWordView(), w.popContentView()->yiWordView()}) {
        // isVisibleTo the pane judges the control itself, whatever the window's own visibility.
        EXPECT_FALSE(pane->playBtn()->isVisibleTo(pane));
        EXPECT_FALSE(pane->playImageView()->isVisibleTo(pane));
    }
    EXPECT_FALSE(w.popContentView()->fanWordView()->isYiView());
    // isYiView is expected true only for the result pane.
    EXPECT_TRUE(w.popContentView()->yiWordView()->isYiView());
}

TEST_F(TranslateWindowTest, TheHiddenReadAloudSpeaksThePaneAndPlaysOnlineSpeech)
{
    QXTranslateWindow &w = shown(QStringLiteral("source"), QStringLiteral("the translation"));
    QXTranslateView *result = w.popContentView()->yiWordView();
    // The fake media records each action as a string, which take() returns and clears.
    FakeAudioMedia media;
    NotificationCenter center;
    VirtualScheduler clock;
    TKTTSManager speech([&] { return media.createSpeechSynthesizer(); }, center, clock);
    // Speech output and media source are swapped in on the result pane only.
    result->setSpeechOutput(&speech);
    result->setMediaSource([&] { return &media; });

    // The button, hidden as it is, is wired to the read-aloud.
    result->playBtn()->click();
    // The recorded action is "speak" followed by the pane's text.
    EXPECT_EQ(media.take(), QStringList{"speak the translation"});
    EXPECT_EQ(speech.speakString(), QStringLiteral("the translation"));
    EXPECT_FALSE(result->playBtn()->isVisibleTo(result)) << "the button itself stays hidden";

    // Before any text has been played there is no player, and a link alone starts none.
    result->playAudioWithURL(QStringLiteral("http://127.0.0.1:9/a.mp3"));
    EXPECT_EQ(result->player(), nullptr);
    EXPECT_TRUE(media.take().isEmpty()) << "no player yet: nothing plays";

    UserDefaults::standard().setValue("QX_OnlineSpeechURL_Key", "http://127.0.0.1:9/");
    // With an online speech base set, a text creates the player. The played entry reads "play
    // <url>", so section(' ', 1) gets the link.
    result->playAudioWithText(QStringLiteral("short"), QStringLiteral("en"));
    StreamPlayer *first = result->player();
    ASSERT_NE(first, nullptr);
    const QStringList played = media.take();
    ASSERT_EQ(played.size(), 1);
    const QUrl url(played[0].section(' ', 1));
    EXPECT_EQ(url.path(), "/translate_tts") << "a short text in the chunked form too";
    EXPECT_EQ(QUrlQuery(url).queryItemValue("q"), "short");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("tl"), "en");

    // A link and then an empty one reuse the first player. Each pauses the stream first, and the
    // empty link only pauses.
    result->playAudioWithURL(QStringLiteral("http://127.0.0.1:9/b.mp3"));
    result->playAudioWithURL(QString());
    EXPECT_EQ(result->player(), first) << "the link replaces what the same player plays";
    EXPECT_EQ(media.take(),
              (QStringList{"stream pause", "play http://127.0.0.1:9/b.mp3", "stream pause"}));
    result->playAudioWithText(QStringLiteral("again"), QStringLiteral("en"));
    EXPECT_EQ(media.take().first(), "stream pause") << "the old player is paused before a new one";
}

TEST_F(TranslateWindowTest, TheCloseButtonHidesAndEmptiesTheCard)
{
    QXTranslateWindow &w = shown(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(w.isVisible());
    // The window's content bounds are expected to cover the centre of its frame.
    EXPECT_TRUE(w.contentBounds().contains(w.geometry().center()));
    // Closing hides the card and empties both panes, as the dismiss in the copy test does.
    QTest::mouseClick(w.closeBtn(), Qt::LeftButton);
    EXPECT_FALSE(w.isShow());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.popContentView()->fanWordView()->stringValue(), QStringLiteral(""));
    EXPECT_EQ(w.popContentView()->yiWordView()->stringValue(), QStringLiteral(""));
}

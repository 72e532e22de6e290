/*
 * Checks the speech popup through the fixture's virtual scheduler and fake session. It covers
 * where the popup sits on screen, how tall it grows for a given text, and where the translation
 * card and wave strip lie. It also covers when a translation is accepted, kept or cleared, how the
 * kind icon hands over to the listening loop, and that showing the popup never takes focus. The
 * close-column cases render the live text off-screen and map each inked pixel into popup
 * coordinates. They then check that no pixel reaches the close button's column, and save a picture
 * of every case under the build tree.
 */
#include "UiTestSupport.h"

#include "common/RowName.h"
#include "ui/NSAnimateImageView.h"
#include "ui/QXButton.h"
#include "ui/QXPopContentView.h"
#include "ui/QXPopupWindow.h"
#include "ui/QXTextView.h"
#include "ui/QXWordView.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Repeats one word with a trailing space, so 2 gives two words and 0 gives an empty string; the
// word count is what drives the card to one line, several lines, or past its height cap.
QString longText(int words)
{
    QString text;
    for (int i = 0; i < words; ++i)
        text += QStringLiteral("recognised ");
    return text;
}

// Each test gets a fresh popup bound to the fixture's virtual scheduler, so timed work such as
// icon frames runs only when a test advances that scheduler.
struct PopupWindowTest : FloatingWindowTest {
    std::unique_ptr<QXPopupWindow> popup = std::make_unique<QXPopupWindow>(&scheduler);

    QXPopContentView &content() { return *popup->popContentView(); }

    // Marks the session as started and shows the text with press type 37. The translation tests
    // below expect showYiText to be accepted only in this state.
    void translating(const QString &text)
    {
        session.started = true;
        popup->showSpeechView(text, 37);
    }
};

struct PopupGeometryCase {
    const char *name;
    // Count of repeated words in the live text; 0 means the text is empty.
    int fanWords;
    int yiWords;        // -1: no translation shown
    int expectedHeight; // 0: follows the live card
};

class PopupGeometry : public PopupWindowTest, public ::testing::WithParamInterface<PopupGeometryCase> {};

struct CloseColumnCase {
    const char *name;
    const char *text;
    Qt::LayoutDirection direction; // the application's, as its UI language sets it
};

class PopupCloseColumn : public PopupWindowTest, public ::testing::WithParamInterface<CloseColumnCase> {};

// Puts the application's reading direction back when the test ends.
struct ScopedLayoutDirection {
    // Member initialisers run before the constructor body, so this holds the direction in effect
    // before the guard changes it, and the destructor restores exactly that.
    Qt::LayoutDirection before = QGuiApplication::layoutDirection();
    explicit ScopedLayoutDirection(Qt::LayoutDirection direction) { QGuiApplication::setLayoutDirection(direction); }
    ~ScopedLayoutDirection() { QGuiApplication::setLayoutDirection(before); }
};

// The pixels where the live text leaves ink, in the popup's coordinates, as
// the card shows it: drawn by the text's own view, less what its text area
// scrolls out of sight.
QList<QPoint> liveTextInk(QXPopupWindow &popup)
{
    QXWordView *card = popup.popContentView()->fanWordView();
    QXTextView *text = card->textView();
    // The image starts fully transparent, so any pixel with non-zero alpha below is one the text
    // view actually drew.
    QImage image(text->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Renders the whole text view, including any part its scroll area has moved out of sight,
    // which is why the viewport rectangle is used below to drop that part.
    text->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QWidget *viewport = card->scrollView()->viewport();
    // The viewport's area in popup coordinates: only ink inside it is what the card shows on
    // screen.
    const QRect shown(viewport->mapTo(&popup, QPoint(0, 0)), viewport->size());
    QList<QPoint> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Each pixel is mapped up through the widget tree into popup coordinates, so the test
            // can compare it directly with the close button's geometry.
            const QPoint at = text->mapTo(&popup, QPoint(x, y));
            if (qAlpha(image.pixel(x, y)) > 0 && shown.contains(at))
                ink << at;
        }
    }
    return ink;
}

// The popup over a plain desktop, under <build>/screenshots/popup/.
void savePopup(QXPopupWindow &popup, const QString &name)
{
    // The string literal is joined at compile time with the build-directory macro.
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/popup");
    // mkpath creates any missing parents and also succeeds when the directory already exists, so
    // each run overwrites the previous pictures.
    QDir().mkpath(dir);
    const QImage shot = popup.grab().toImage();
    // Adds a 24-pixel margin on every side, so a 320×140 popup gives a 368×188 picture.
    QImage desktop(shot.size() + QSize(48, 48), QImage::Format_ARGB32);
    desktop.fill(QColor(58, 66, 80));
    // The temporary painter finishes when the statement ends, before save reads the image.
    QPainter(&desktop).drawImage(24, 24, shot);
    EXPECT_TRUE(desktop.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
}

} // namespace

TEST_P(PopupCloseColumn, LiveTextLeavesTheCloseButtonsColumnFree)
{
    const CloseColumnCase c = GetParam();
    // Set before the popup is built, so the popup is made and laid out under the case's reading
    // direction.
    const ScopedLayoutDirection direction(c.direction);
    // Declared after the direction guard, so this local popup is destroyed before the old
    // direction is restored.
    QXPopupWindow shown(&scheduler);
    // As a session goes: the prompt first, then the recognised text.
    shown.showSpeechView(QStringLiteral("请说话..."), 33);
    shown.showSpeechView(QString::fromUtf8(c.text), 33);
    const QRect button = shown.closeBtn()->geometry();
    const QList<QPoint> ink = liveTextInk(shown);
    savePopup(shown, QStringLiteral("close-column-") + QString::fromLatin1(c.name));

    // Without any ink, the column check below would pass for nothing.
    ASSERT_FALSE(ink.isEmpty()) << c.name;
    // The first line runs beside the button, so its column is really tried.
    EXPECT_TRUE(std::any_of(ink.begin(), ink.end(), [&](QPoint p) { return p.y() <= button.bottom(); })) << c.name;
    // Counts the offending pixels and keeps the first one for the failure message; inColumn++ == 0
    // is true only on the first hit.
    int inColumn = 0;
    QPoint first;
    for (const QPoint p : ink) {
        // Only the left edge is tested, so ink at or right of the button's left side counts on
        // every row, including rows below the button.
        if (p.x() >= button.left()) {
            if (inColumn++ == 0)
                first = p;
        }
    }
    EXPECT_EQ(inColumn, 0) << c.name << ": ink in the close button's column (x >= " << button.left() << "), first at "
                           << first.x() << "," << first.y();
    shown.dismissSpeechView();
}

// The cases cover Chinese with no spaces, English, right-to-left Arabic at two lengths, Thai with
// no spaces, Russian, one token with nothing to break at, and a long Chinese text named as
// scrolled, which is where the viewport clipping in liveTextInk matters.
INSTANTIATE_TEST_SUITE_P(
    Scripts, PopupCloseColumn,
    ::testing::Values(
        CloseColumnCase{"chinese",
                        "今天下午三点在会议室讨论新产品的发布计划，请大家准时参加，并提前准备好各自负责的材料。",
                        Qt::LeftToRight},
        CloseColumnCase{"english",
                        "Please send the quarterly report to everyone on the marketing team before Friday afternoon "
                        "so that we can review it together.",
                        Qt::LeftToRight},
        CloseColumnCase{"arabic",
                        "يرجى إرسال التقرير الفصلي إلى جميع أعضاء فريق التسويق قبل ظهر يوم الجمعة حتى نتمكن من "
                        "مراجعته معا.",
                        Qt::RightToLeft},
        CloseColumnCase{"arabic-one-line", "مرحبا بكم", Qt::RightToLeft},
        CloseColumnCase{"thai", "กรุณาส่งรายงานประจำไตรมาสให้ทุกคนในทีมการตลาดก่อนบ่ายวันศุกร์เพื่อให้เราตรวจสอบร่วมกันได้",
                        Qt::LeftToRight},
        CloseColumnCase{"russian",
                        "Пожалуйста, отправьте квартальный отчёт всем сотрудникам отдела маркетинга до пятницы.",
                        Qt::LeftToRight},
        CloseColumnCase{"one-long-word",
                        "https://example.invalid/recognised/speech/without/any/space/to/break/it/at/all/anywhere",
                        Qt::LeftToRight},
        CloseColumnCase{"chinese-scrolled",
                        "今天下午三点在会议室讨论新产品的发布计划，请大家准时参加。我们还要回顾上个季度的销售数据，"
                        "分析市场变化，确定下一阶段的重点工作。会议结束后请各部门负责人留下，讨论预算分配的问题。"
                        "另外，下周一上午十点有一个客户来访，需要安排人员接待并准备好产品演示所需的全部设备。"
                        "请行政部门提前预订会议室，并通知前台做好登记工作。",
                        Qt::LeftToRight}),
    [](const auto &row) { return rowName(row.index, row.param.name); });

TEST_P(PopupGeometry, SitsAtTheBottomRightAndGrowsUpwards)
{
    const PopupGeometryCase c = GetParam();
    translating(c.fanWords == 0 ? QStringLiteral("") : longText(c.fanWords));
    // A yiWords of -1 skips the translation entirely; any value of 0 or more shows that many words
    // as the translation.
    if (c.yiWords >= 0)
        popup->showYiText(longText(c.yiWords));
    const QRect screen = WindowMM::mainScreenFrame();
    const QRect frame = popup->geometry();
    // A case height of 0 means the height is computed from the live card: its view height plus 40,
    // but never less than 140. A card reporting 60 gives 140; one reporting 130 gives 170.
    const int expected =
        c.expectedHeight > 0 ? c.expectedHeight : qMax(140, int(content().fanWordView()->viewHeight()) + 40);
    EXPECT_EQ(frame.height(), expected) << c.name;
    EXPECT_EQ(frame.width(), 320) << c.name;
    // The popup is 320 wide, and its left edge is 340 in from the screen's right, so it stands 20
    // pixels clear of that edge.
    EXPECT_EQ(frame.x(), screen.x() + screen.width() - 340) << c.name;
    // The bottom edge is fixed 100 above screenBottom(), so any extra height makes the popup grow
    // upwards.
    EXPECT_EQ(frame.y() + frame.height(), screenBottom() - 100) << c.name;
    EXPECT_EQ(content().geometry(), QRect(0, 0, 320, frame.height())) << c.name;
    // The 80-pixel icon is centred across the width ((320 − 80) / 2 = 120) and sits on the popup's
    // bottom edge.
    EXPECT_EQ(content().typeImageView()->geometry(), QRect(120, frame.height() - 80, 80, 80)) << c.name;
    EXPECT_EQ(popup->closeBtn()->geometry(), QRect(290, 0, 30, 30)) << c.name;
    // The card is inset 2 pixels on each side: 2 + 316 + 2 = 320.
    EXPECT_EQ(content().fanWordView()->geometry().topLeft(), QPoint(2, 2)) << c.name;
    EXPECT_EQ(content().fanWordView()->width(), 316) << c.name;
}

// The rows with fixed heights pin the limits: 140 as the minimum, 290 for capped live text, and
// 555 when both cards reach their caps.
INSTANTIATE_TEST_SUITE_P(Texts, PopupGeometry,
                         ::testing::Values(PopupGeometryCase{"empty", 0, -1, 140},
                                           PopupGeometryCase{"one line", 2, -1, 0},
                                           PopupGeometryCase{"six lines", 40, -1, 0},
                                           PopupGeometryCase{"capped", 400, -1, 290},
                                           PopupGeometryCase{"capped with capped translation", 400, 400, 555}),
                         [](const auto &row) { return rowName(row.index, row.param.name); });

// The wave strip overlaps the card's bottom by 10 and is 35 tall. The translation card starts 12
// above the strip's bottom, which puts it 13 below the live card (35 − 10 − 12 = 13). With a
// translation, the height is both view heights plus 55, never less than 140.
TEST_F(PopupWindowTest, TranslationCardSitsUnderTheWaveStrip)
{
    translating(QStringLiteral("你好"));
    popup->showYiText(QStringLiteral("Hello"));
    const QRect fan = content().fanWordView()->geometry();
    const QRect wave = content().waveView()->geometry();
    const QRect yi = content().yiWordView()->geometry();
    EXPECT_TRUE(content().yiWordView()->isVisible());
    EXPECT_TRUE(content().waveView()->isVisible());
    EXPECT_EQ(wave.top(), fan.bottom() + 1 - 10);
    EXPECT_EQ(wave.height(), 35);
    EXPECT_EQ(yi.top(), wave.bottom() + 1 - 12);
    EXPECT_EQ(yi.top(), fan.bottom() + 1 + 13);
    EXPECT_EQ(popup->height(),
              qMax(140, int(content().fanWordView()->viewHeight() + content().yiWordView()->viewHeight() + 55)));
}

// Only press type 37 together with a started session lets showYiText store text. Type 33 with a
// started session is ignored, and so is type 37 after the session ends.
TEST_F(PopupWindowTest, TranslationOnlyDuringARunningTranslationSession)
{
    session.started = true;
    popup->showSpeechView(QStringLiteral("typing"), 33);
    popup->showYiText(QStringLiteral("ignored"));
    EXPECT_TRUE(content().yiText().isEmpty());
    // isVisibleTo asks whether the card would show relative to the popup, whatever the popup
    // window itself is doing.
    EXPECT_FALSE(content().yiWordView()->isVisibleTo(popup.get()));

    popup->showSpeechView(QStringLiteral("translating"), 37);
    session.started = false;
    popup->showYiText(QStringLiteral("ended"));
    EXPECT_TRUE(content().yiText().isEmpty());

    session.started = true;
    popup->showYiText(QStringLiteral("shown"));
    EXPECT_EQ(content().yiText(), QStringLiteral("shown"));
}

// A repeated show within one session keeps the translation. A dismissal clears the live text,
// resets the press type to 0 and reports that 0 to the session. A fresh show afterwards starts
// with no translation and no wave strip, so the height falls back to the one-card formula.
TEST_F(PopupWindowTest, ShowingAgainKeepsTheTranslationAndOnlyAFreshShowClears)
{
    translating(QStringLiteral("first"));
    popup->showYiText(QStringLiteral("erste"));
    popup->showSpeechView(QStringLiteral("first words"), 37);
    EXPECT_EQ(content().yiText(), QStringLiteral("erste"));
    EXPECT_EQ(content().fanText(), QStringLiteral("first words"));

    popup->dismissSpeechView();
    EXPECT_FALSE(popup->isShow());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(content().fanText().isEmpty());
    EXPECT_EQ(content().pressType(), 0);
    EXPECT_EQ(session.lastPressTypes, (QList<qint64>{0}));

    translating(QStringLiteral("second"));
    EXPECT_TRUE(content().yiText().isEmpty());
    EXPECT_FALSE(content().waveView()->isVisibleTo(popup.get()));
    EXPECT_EQ(popup->height(), qMax(140, int(content().fanWordView()->viewHeight()) + 40));
}

// Press type 35 loads 13 kind frames, and the index reads 1 at 100 ms. At 500 ms the 39-frame
// listening loop replaces them, starting from frame 0.
TEST_F(PopupWindowTest, IconPlaysTheKindThenTheListeningLoop)
{
    NSAnimateImageView *icon = content().typeImageView();
    popup->showSpeechView(QStringLiteral("请说话..."), 35);
    EXPECT_EQ(icon->images().size(), 13);
    scheduler.advance(100);
    EXPECT_EQ(icon->currentFrameIndex(), 1);
    scheduler.advance(400);
    EXPECT_EQ(icon->images().size(), 39);
    EXPECT_EQ(icon->currentFrameIndex(), 0);

    // The same kind again keeps the loop running.
    scheduler.advance(33 * 5);
    // After 5 steps of 33 ms the loop is on frame 5, and a show with the same kind leaves both the
    // frames and the index untouched.
    popup->showSpeechView(QStringLiteral("more"), 35);
    EXPECT_EQ(icon->images().size(), 39);
    EXPECT_EQ(icon->currentFrameIndex(), 5);

    // A plain message: no kind frames for half a second, then the loop.
    popup->showSpeechView(QStringLiteral("连接服务器失败,请检查网络"), 0);
    // Type 0 removes every frame, so no picture is current (index −1) until the 500 ms switch
    // brings in the loop.
    EXPECT_TRUE(icon->images().isEmpty());
    EXPECT_EQ(icon->currentFrameIndex(), -1);
    scheduler.advance(500);
    EXPECT_EQ(icon->images().size(), 39);
}

// A popup that has never been shown loads no frames and runs no timer. After a dismissal the
// pending switch to the loop is dropped from the scheduler, and the next show plays the loop at
// once.
TEST_F(PopupWindowTest, AHiddenPopupNeitherAnimatesNorLoadsPictures)
{
    NSAnimateImageView *icon = content().typeImageView();
    EXPECT_TRUE(icon->images().isEmpty()) << "made hidden: nothing loaded yet";
    scheduler.advance(1000);
    EXPECT_TRUE(icon->images().isEmpty());
    EXPECT_FALSE(icon->isAdvancing());

    popup->showSpeechView(QStringLiteral("请说话..."), 35);
    EXPECT_EQ(icon->images().size(), 13);
    EXPECT_TRUE(icon->isAdvancing());

    popup->dismissSpeechView();
    scheduler.advance(2000); // past the switch to the listening loop
    EXPECT_FALSE(icon->isAdvancing());
    EXPECT_TRUE(icon->images().isEmpty()) << "the loop waits for the next show";
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing left to wake the application";

    // Shown again with the type the dismissal left: the loop it owes plays.
    popup->showSpeechView(QStringLiteral("连接服务器失败,请检查网络"), 0);
    EXPECT_EQ(icon->images().size(), 39);
    EXPECT_TRUE(icon->isAdvancing());
}

// With key action 18, each of the three product codes suppresses the popup, while key action 17
// with code 41 lets it show. The expected results of isAiChatDevice are that " 209" (leading
// space) counts as a match and "410" does not.
TEST_F(PopupWindowTest, AiChatDevicesShowNothing)
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    info.setKeyAction(18);
    for (const char *code : {"41", "209", "285abc"}) {
        info.setProductCode(QString::fromLatin1(code));
        popup->showSpeechView(QStringLiteral("text"), 33);
        EXPECT_FALSE(popup->isShow()) << code;
        EXPECT_FALSE(popup->isVisible()) << code;
    }
    info.setProductCode(QStringLiteral("41"));
    info.setKeyAction(17);
    popup->showSpeechView(QStringLiteral("text"), 33);
    EXPECT_TRUE(popup->isShow());
    EXPECT_FALSE(QXPopupWindow::isAiChatDevice(QStringLiteral("410"), 18));
    EXPECT_TRUE(QXPopupWindow::isAiChatDevice(QStringLiteral(" 209"), 18));
}

// A click at the centre of the 30×30 close button cancels the session exactly once and hides the
// popup. The next show starts with no translation left over.
TEST_F(PopupWindowTest, CloseButtonCancelsTheSessionAndHides)
{
    translating(QStringLiteral("words"));
    popup->showYiText(QStringLiteral("Wörter"));
    QTest::mouseClick(popup->closeBtn(), Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(session.cancels, 1);
    EXPECT_FALSE(popup->isShow());
    EXPECT_FALSE(popup->isVisible());
    popup->showSpeechView(QStringLiteral("next"), 33);
    EXPECT_EQ(content().fanText(), QStringLiteral("next"));
    EXPECT_TRUE(content().yiText().isEmpty());
}

TEST_F(PopupWindowTest, NeverTakesFocusFromTheWindowTheUserIsIn)
{
    QWidget editor;
    editor.resize(200, 100);
    editor.show();
    editor.activateWindow();
    // Makes sure the editor really is the active window first; otherwise the checks below would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));

    popup->showSpeechView(QStringLiteral("请说话..."), 33);
    // Runs the queued main-thread work, so any activation the show might cause has happened before
    // the checks.
    drainMainQueue();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(popup->isActiveWindow());
    EXPECT_EQ(QApplication::activeWindow(), &editor);

    QTest::mouseClick(popup->closeBtn(), Qt::LeftButton, {}, QPoint(15, 15));
    drainMainQueue();
    EXPECT_EQ(QApplication::activeWindow(), &editor);
}

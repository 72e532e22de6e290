/*
 * Drives LaserPenSettingViewController against a real QXLaserPenManager built by the same
 * PointerRig. QTest clicks and key presses go to the page's buttons, sliders and text field, and
 * each test checks the widgets, the manager, the stored defaults and, where drawing matters, the
 * page's own pixels. load() builds the manager from whatever the store holds at that moment, so a
 * test that seeds stored settings must do so before calling it. Posted work is run before every
 * check of layout or pixels, and shot() saves each page picture under the build's screenshot
 * folder. The static picture-resizing helpers are tested on their own at the end.
 */
#include "PointerTestRig.h"
#include "common/PostedWork.h"

#include "common/RowName.h"
#include "foundation/ROZLocalizedString.h"
#include "common/TestFolders.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "pointer/LaserPenSettingViewController.h"
#include "pointer/QXPointerOverlay.h"
#include "pointer/QXPreviewLayerView.h"
#include "ui/QXButton.h"
#include "ui/QXSliderCell.h"
#include "ui/QXUiNotifications.h"

#include <QColorDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {

struct Tip {
    QString text, image;
};

class LaserPenSettingPageTest : public ::testing::Test {
  protected:
    LaserPenSettingPageTest()
    {
        // The shared user data and the UI language are reset before anything reads them, so no
        // test sees another's leftovers.
        QXUserInfoData::resetSharedInstanceForTesting();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
        rig.device.info->setChipPlan(2);
    }
    ~LaserPenSettingPageTest() override
    {
        // The page goes first, before the shared user data it read is reset again.
        page.reset();
        QXUserInfoData::resetSharedInstanceForTesting();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    }

    // Makes the manager (from what the store holds now) and loads the page.
    LaserPenSettingViewController &load()
    {
        // The manager is built before the page, and the frames from its construction are drained
        // so tests see only their own.
        rig.make();
        rig.takeFrames();
        LaserPenSettingViewController::Collaborators c;
        c.manager = rig.manager.get();
        // Tips shown by the page are collected in tips rather than put on screen.
        c.showTip = [this](const QString &text, const QString &image) { tips.push_back({text, image}); };
        page = std::make_unique<LaserPenSettingViewController>(c);
        page->resize(900, 620);
        page->view();
        page->show();
        // Layout and first drawing are queued, so the posted work must run before any check on
        // geometry or pixels.
        EXPECT_TRUE(runPostedWork());
        return *page;
    }
    QXLaserPenManager &m() { return *rig.manager; }
    static QXUserInfoData &user() { return QXUserInfoData::sharedInstance(); }

    void click(QXButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    void shot(const QString &name)
    {
        // Queued work runs first so the picture shows the settled layout; the saved path is
        // printed for finding the file.
        ASSERT_TRUE(runPostedWork());
        const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/pointer");
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/") + name + QStringLiteral(".png");
        ASSERT_TRUE(page->grab().save(path));
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    }
    // The page drawn, in its own pixels.
    QImage picture() { return page->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Centre of the preview in page coordinates; integer division drops half a pixel for odd
    // sizes.
    QPoint previewCentre() const
    {
        return {LaserPenSettingViewController::kPreviewX + LaserPenSettingViewController::kPreviewW / 2,
                LaserPenSettingViewController::kPreviewY + LaserPenSettingViewController::kPreviewH / 2};
    }

    // folders is declared first, so it is destroyed last and outlives the rig and the page.
    TestFolders folders;
    PointerRig rig;
    std::unique_ptr<LaserPenSettingViewController> page;
    std::vector<Tip> tips;
};

TEST_F(LaserPenSettingPageTest, FirstLaunchShowsThePictureAloneWithEveryModeOn)
{
    LaserPenSettingViewController &p = load();
    // previewIndex -1 means no radio is chosen, so the bottom bar and the centre shape stay
    // hidden.
    EXPECT_EQ(m().previewIndex(), -1);
    EXPECT_FALSE(p.previewBottomView()->isVisible());
    EXPECT_FALSE(p.centerView()->isVisible());
    for (QXButton *radio : p.functionBtnArr())
        EXPECT_FALSE(LaserPenSettingViewController::showsOn(radio));
    // Every mode switch starts on, and each one's radio, found at the same index, is enabled.
    for (QXButton *toggle : p.switchBtnArr()) {
        EXPECT_TRUE(LaserPenSettingViewController::showsOn(toggle));
        EXPECT_TRUE(p.functionBtnArr()[p.switchBtnArr().indexOf(toggle)]->isEnabled());
    }
    EXPECT_FALSE(LaserPenSettingViewController::showsOn(p.countDownSwitchBtn()));
    EXPECT_TRUE(LaserPenSettingViewController::showsOn(p.countDownBtnArr()[0]));
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(LaserPenSettingViewController::showsOn(p.countDownBtnArr()[i]));
    EXPECT_TRUE(LaserPenSettingViewController::showsOn(p.voicefunctionBtnArr()[0]));
    // The picture is shown as it is: no mask over its middle.
    EXPECT_EQ(p.previewView()->backgroundColor().alpha(), 0);
    shot(QStringLiteral("first-launch"));
}

struct PreviewRow {
    const char *name;
    // Index of the mode radio; its stored previewIndex is radio + 1.
    int radio;
    int barHeight;
    bool opacityRow, colourRow;
    int sliderMin, sliderMax, sliderValue;
    QSizeF shape; // centerView's size; empty for the spotlight
};

class LaserPenPreviewRows : public LaserPenSettingPageTest, public ::testing::WithParamInterface<PreviewRow> {};

TEST_P(LaserPenPreviewRows, RadioShowsItsRowAtAThirdOfTheRealSize)
{
    const PreviewRow row = GetParam();
    LaserPenSettingViewController &p = load();
    click(p.functionBtnArr()[row.radio]);
    // Clicking radio i makes previewIndex i + 1, both in the manager and in the store.
    EXPECT_EQ(m().previewIndex(), row.radio + 1);
    EXPECT_EQ(rig.defaults.integerForKey("previewIndexKey"), row.radio + 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(LaserPenSettingViewController::showsOn(p.functionBtnArr()[i]), i == row.radio);
    ASSERT_TRUE(p.previewBottomView()->isVisible());
    // The bar is anchored to the preview's bottom edge: y = kPreviewH - barHeight, full width 340.
    EXPECT_EQ(p.previewBottomView()->geometry(),
              QRect(0, LaserPenSettingViewController::kPreviewH - row.barHeight, 340, row.barHeight));
    EXPECT_EQ(p.brightnessView()->isVisible(), row.opacityRow);
    EXPECT_EQ(p.colorView()->isVisible(), row.colourRow);
    EXPECT_TRUE(p.zoomView()->isVisible());
    EXPECT_EQ(p.zoomSlider()->minimum(), row.sliderMin);
    EXPECT_EQ(p.zoomSlider()->maximum(), row.sliderMax);
    EXPECT_EQ(p.zoomSlider()->value(), row.sliderValue);
    // Only the magnifier's bar is 40 high, holding a single row, which must sit at half the bar's
    // height.
    if (row.barHeight == 40)
        EXPECT_EQ(QRectF(p.zoomView()->geometry()).center().y(), 20) << "a single row is centred in the bar";
    if (row.shape.isEmpty()) {
        EXPECT_FALSE(p.centerView()->isVisible());
    } else {
        ASSERT_TRUE(p.centerView()->isVisible());
        // The light spot and the magnifier are drawn at a third of their stored widths (20 shows
        // as 7, 300 as 100); the pen's line height is its width as it stands.
        EXPECT_EQ(p.centerView()->geometry().size(), row.shape.toSize());
        // Half a pixel of slack allows for shapes like 7 x 7 that whole-pixel geometry cannot
        // centre exactly.
        const QPointF off = QRectF(p.centerView()->geometry()).center() - QRectF(p.previewView()->rect()).center();
        EXPECT_LE(qAbs(off.x()), 0.5);
        EXPECT_LE(qAbs(off.y()), 0.5);
    }
    shot(QStringLiteral("preview-") + QString::fromLatin1(row.name));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LaserPenPreviewRows,
    ::testing::Values(PreviewRow{"spotlight", 0, 60, true, false, 200, 600, 300, {}},
                      PreviewRow{"lightspot", 1, 60, false, true, 20, 100, 20, {7, 7}},
                      PreviewRow{"magnifier", 2, 40, false, false, 200, 600, 300, {100, 100}},
                      PreviewRow{"pen", 3, 60, false, true, 1, 40, 10, {100, 10}}),
    [](const auto &row) { return rowName(row.index, QString::fromLatin1(row.param.name)); });

TEST_F(LaserPenSettingPageTest, MagnifierDrawsAGreyCircleOfAHundred)
{
    LaserPenSettingViewController &p = load();
    click(p.functionBtnArr()[2]);
    // The magnifier's outline is a 1-pixel grey (81, 81, 81) circle 100 across.
    EXPECT_EQ(p.centerView()->borderColor(), QColor(81, 81, 81));
    EXPECT_EQ(p.centerView()->borderWidth(), 1);
    const QImage image = picture();
    const QPoint c = previewCentre();
    // The ring at 50 from the centre is grey; the middle is the picture.
    const QColor ring = image.pixelColor(c + QPoint(0, -50));
    // Summed channel differences under 150 allow for antialiasing on the ring, 50 pixels above the
    // centre.
    EXPECT_LT(qAbs(ring.red() - 81) + qAbs(ring.green() - 81) + qAbs(ring.blue() - 81), 150);
    p.centerView()->hide();
    // Hiding the shape leaves the centre pixel unchanged, so the circle's inside is see-through.
    EXPECT_EQ(picture().pixelColor(c), image.pixelColor(c));
    p.centerView()->show();
    shot(QStringLiteral("magnifier"));
}

TEST_F(LaserPenSettingPageTest, OpacityDimsThePictureAroundAClearDisc)
{
    LaserPenSettingViewController &p = load();
    click(p.functionBtnArr()[0]);
    const QImage before = picture();
    // Slider 25 means alpha 0.25, held in the manager and stored as a float.
    p.brightnessSlider()->setValue(25);
    EXPECT_DOUBLE_EQ(m().highlightedMaskAlpha(), 0.25);
    EXPECT_FLOAT_EQ(float(rig.defaults.doubleForKey("highlightedMaskAlphaKey")), 0.25f);
    EXPECT_EQ(p.previewView()->backgroundColor().alphaF(), QColor::fromRgbF(0, 0, 0, 0.25f).alphaF());
    EXPECT_EQ(p.previewView()->hole().size(), QSizeF(100, 100));

    // The bar is hidden so it covers none of the sampled pixels; dropLayer then gives an undimmed
    // reference picture.
    p.previewBottomView()->hide();
    const QImage dimmed = picture();
    p.previewView()->dropLayer();
    const QImage clear = picture();
    p.previewBottomView()->show();
    const QPoint c = previewCentre();
    // Inside the disc the picture is untouched; outside it is darkened by a quarter.
    EXPECT_EQ(dimmed.pixelColor(c), clear.pixelColor(c));
    // This point is about 139 from the centre, well outside the 50-radius disc.
    const QPoint outside = c + QPoint(-120, -70);
    // An alpha-0.25 black mask leaves 0.75 of each channel, within 3 for rounding.
    EXPECT_NEAR(dimmed.pixelColor(outside).red(), clear.pixelColor(outside).red() * 0.75, 3);
    EXPECT_NEAR(dimmed.pixelColor(outside).blue(), clear.pixelColor(outside).blue() * 0.75, 3);
    // showPreview rebuilds the dropped layer; outside the disc it differs from the picture taken
    // at the starting opacity.
    p.showPreview();
    EXPECT_NE(before.pixelColor(outside), picture().pixelColor(outside)) << "redrawn at the new opacity";
    shot(QStringLiteral("opacity-025"));
}

TEST_F(LaserPenSettingPageTest, SizeSliderWritesTheShownRowsSize)
{
    LaserPenSettingViewController &p = load();
    click(p.functionBtnArr()[3]);
    // The size slider writes to the row on show: with the pen shown it sets drawWidth, and the
    // line height follows.
    p.zoomSlider()->setValue(30);
    EXPECT_DOUBLE_EQ(m().drawWidth(), 30);
    EXPECT_EQ(p.centerView()->geometry().size(), QSize(100, 30));
    click(p.functionBtnArr()[1]);
    // With the light spot shown, the same slider sets its width; 90 appears as a 30 x 30 disc, and
    // the pen's width stays 30.
    p.zoomSlider()->setValue(90);
    EXPECT_DOUBLE_EQ(m().digitalLightSpotCircleW(), 90);
    EXPECT_DOUBLE_EQ(m().drawWidth(), 30);
    EXPECT_EQ(p.centerView()->geometry().size(), QSize(30, 30));
}

TEST_F(LaserPenSettingPageTest, ColourPanelColoursTheShownRow)
{
    LaserPenSettingViewController &p = load();
    click(p.functionBtnArr()[1]);
    click(p.colorBtnView());
    ASSERT_TRUE(p.colorPanel());
    EXPECT_TRUE(p.colorPanel()->isVisible());
    // The panel is not modal, so it stays open while the rows change below it.
    EXPECT_FALSE(p.colorPanel()->isModal());
    // A new current colour applies at once to the row on show, the button swatch and the preview
    // shape.
    p.colorPanel()->setCurrentColor(QColor(0, 200, 0));
    EXPECT_EQ(m().digitalLightSpotColor(), QColor(0, 200, 0));
    EXPECT_EQ(p.colorBtnView()->backgroundColor(), QColor(0, 200, 0));
    EXPECT_EQ(p.centerView()->backgroundColor(), QColor(0, 200, 0));
    EXPECT_EQ(m().drawColor(), QColor(Qt::red));
    click(p.functionBtnArr()[3]);
    // After switching to the pen row, the same open panel colours the pen and leaves the light
    // spot's colour alone.
    p.colorPanel()->setCurrentColor(QColor(0, 0, 255));
    EXPECT_EQ(m().drawColor(), QColor(0, 0, 255));
    EXPECT_EQ(m().digitalLightSpotColor(), QColor(0, 200, 0));
}

TEST_F(LaserPenSettingPageTest, SwitchingAModeOffDisablesItsRadioAndLeavesThePreview)
{
    LaserPenSettingViewController &p = load();
    click(p.functionBtnArr()[1]);
    QXButton *toggle = p.switchBtnArr()[1];
    click(toggle);
    EXPECT_FALSE(LaserPenSettingViewController::showsOn(toggle));
    EXPECT_FALSE(m().laserPenDigitalLightSpotSwitch());
    EXPECT_FALSE(rig.defaults.boolForKey("laserPenDigitalLightSpotSwitchKey"));
    QXButton *radio = p.functionBtnArr()[1];
    // Switching a mode off disables its radio and unchecks it, yet the preview already shown stays
    // as it was.
    EXPECT_FALSE(radio->isEnabled());
    EXPECT_FALSE(radio->isChecked());
    // The preview and its row stay as they were.
    EXPECT_EQ(m().previewIndex(), 2);
    EXPECT_TRUE(p.previewBottomView()->isVisible());
    EXPECT_TRUE(p.centerView()->isVisible());
    click(radio);
    EXPECT_EQ(m().previewIndex(), 2) << "a disabled radio takes no click";

    click(toggle);
    EXPECT_TRUE(LaserPenSettingViewController::showsOn(toggle));
    EXPECT_TRUE(m().laserPenDigitalLightSpotSwitch());
    EXPECT_TRUE(radio->isEnabled());
    shot(QStringLiteral("switch-off-on"));
}

TEST_F(LaserPenSettingPageTest, StoredSettingsAreShownWhenThePageLoads)
{
    // Stored values are seeded before load(), since the manager reads the store only when it is
    // built.
    rig.defaults.setValue("laserPenZoomInSwitchKey", false);
    rig.defaults.setValue("previewIndexKey", 4);
    rig.defaults.setValue("warningTimeIndexKey", 3);
    rig.defaults.setValue("warningTimeKey", 7);
    rig.defaults.setValue("highlightedMaskAlphaKey", 0.4);
    user().setLaserPenVoiceFunctionIndex(2);
    LaserPenSettingViewController &p = load();
    EXPECT_FALSE(LaserPenSettingViewController::showsOn(p.switchBtnArr()[2]));
    EXPECT_FALSE(p.functionBtnArr()[2]->isEnabled());
    EXPECT_TRUE(LaserPenSettingViewController::showsOn(p.functionBtnArr()[3]));
    // previewIndex 4 selects the pen row, so the slider shows the pen width of 10.
    EXPECT_EQ(p.zoomSlider()->value(), 10);
    // The stored alpha of 0.4 appears on the slider as 40.
    EXPECT_EQ(p.brightnessSlider()->value(), 40);
    EXPECT_TRUE(LaserPenSettingViewController::showsOn(p.countDownBtnArr()[3]));
    EXPECT_EQ(p.otherCountDownTextField()->text(), QStringLiteral("7"));
    EXPECT_TRUE(LaserPenSettingViewController::showsOn(p.voicefunctionBtnArr()[2]));
    EXPECT_FALSE(LaserPenSettingViewController::showsOn(p.voicefunctionBtnArr()[0]));
}

TEST_F(LaserPenSettingPageTest, LengthRadiosAndTheCustomField)
{
    LaserPenSettingViewController &p = load();
    click(p.countDownBtnArr()[2]);
    EXPECT_EQ(m().warningTimeIndex(), 2);
    EXPECT_TRUE(LaserPenSettingViewController::showsOn(p.countDownBtnArr()[2]));
    EXPECT_FALSE(LaserPenSettingViewController::showsOn(p.countDownBtnArr()[0]));
    click(p.countDownBtnArr()[3]);
    EXPECT_EQ(m().warningTimeIndex(), 3);
    EXPECT_EQ(rig.defaults.integerForKey("warningTimeIndexKey"), 3);

    QLineEdit *field = p.otherCountDownTextField();
    field->setFocus();
    // Letters are filtered as typed, and each accepted edit writes the warning time at once.
    QTest::keyClicks(field, QStringLiteral("4x5y"));
    EXPECT_EQ(field->text(), QStringLiteral("45")) << "letters are refused";
    EXPECT_EQ(m().warningTime(), 45);
    EXPECT_EQ(rig.defaults.integerForKey("warningTimeKey"), 45);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_TRUE(field->text().isEmpty());
    // Clearing the field stores 0 rather than keeping the last number.
    EXPECT_EQ(m().warningTime(), 0) << "an empty field stores 0";
    QTest::keyClicks(field, QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(m().warningTime(), 12);
    // With UI language 0 the placeholder is the untranslated source text.
    EXPECT_EQ(field->placeholderText(), QStringLiteral("自定义倒计时长"));
}

TEST_F(LaserPenSettingPageTest, VoiceRadiosAndTheVoiceKeyDoubleClick)
{
    LaserPenSettingViewController &p = load();
    // The voice radios write to the shared user data, not to the manager.
    click(p.voicefunctionBtnArr()[3]);
    EXPECT_EQ(user().laserPenVoiceFunctionIndex(), 3);
    EXPECT_TRUE(LaserPenSettingViewController::showsOn(p.voicefunctionBtnArr()[3]));
    EXPECT_FALSE(LaserPenSettingViewController::showsOn(p.voicefunctionBtnArr()[0]));

    struct Step {
        int index;
        const char *tip, *image;
    };
    const Step steps[] = {{0, "切换到麦克风模式", "laserPen_icon-6"},
                          {1, "切换到打字模式", "laserPen_icon-6"},
                          {2, "切换到翻译模式", "laserPen_icon-7"},
                          {3, "切换到搜索模式", "laserPen_icon-8"}};
    // Each double-click notification moves the voice mode one on, wrapping from 3 back to 0, and
    // shows that mode's tip.
    for (const Step &step : steps) {
        NotificationCenter::defaultCenter().post(
            QString::fromLatin1(LaserPenSettingViewController::kLaserPenVoiceKeyDoubleClickedNSNotification));
        EXPECT_EQ(user().laserPenVoiceFunctionIndex(), step.index);
        EXPECT_TRUE(LaserPenSettingViewController::showsOn(p.voicefunctionBtnArr()[step.index]));
        ASSERT_FALSE(tips.empty());
        EXPECT_EQ(tips.back().text, QString::fromUtf8(step.tip));
        EXPECT_EQ(tips.back().image, QString::fromLatin1(step.image));
    }
    // Four notifications give exactly four tips, one each.
    EXPECT_EQ(tips.size(), 4u);
}

TEST_F(LaserPenSettingPageTest, CountdownSwitchStoresTheEndBlockAndOffStopsTheCount)
{
    LaserPenSettingViewController &p = load();
    // Off with nothing on screen: nothing changes.
    click(p.countDownSwitchBtn());
    EXPECT_TRUE(LaserPenSettingViewController::showsOn(p.countDownSwitchBtn()));
    EXPECT_TRUE(m().laserPenCountdownSwitch());
    // Switching on stores the end block but starts no count, opens no overlay and writes no
    // frames.
    EXPECT_TRUE(m().hasCountDownBlock());
    EXPECT_FALSE(m().isCounting());
    EXPECT_FALSE(m().fullWindow());
    EXPECT_TRUE(rig.takeFrames().isEmpty()) << "switching on sends nothing";

    // A count that ends turns the switch off through the block.
    m().setWarningTimeIndex(3);
    m().setWarningTime(1);
    m().startWarningTimer();
    // 60 000 ms of scheduler time is enough for a count of 1 to end; the block then turns the
    // switch off, and the page shows it off.
    rig.device.scheduler.advance(60 * 1000);
    EXPECT_FALSE(m().isCounting());
    EXPECT_FALSE(m().laserPenCountdownSwitch());
    EXPECT_FALSE(LaserPenSettingViewController::showsOn(p.countDownSwitchBtn()));

    // Switched on again and a count running: off stops it.
    click(p.countDownSwitchBtn());
    m().startWarningTimer();
    rig.takeFrames();
    ASSERT_TRUE(m().isCounting());
    // Switching off during a count stops it; the overlay stays built but hidden, and a further 10
    // s writes no frames.
    click(p.countDownSwitchBtn());
    EXPECT_FALSE(m().laserPenCountdownSwitch());
    EXPECT_FALSE(m().isCounting());
    ASSERT_TRUE(m().fullWindow());
    EXPECT_FALSE(m().fullWindow()->isVisible());
    rig.device.scheduler.advance(10 * 1000);
    EXPECT_TRUE(rig.takeFrames().isEmpty());
}

// Texts follow the UI language (how they fit is checked with every other
// surface, in all 17 languages, by the application's language check).
TEST_F(LaserPenSettingPageTest, TextsFollowTheUiLanguage)
{
    LaserPenSettingViewController &p = load();
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    // The page relabels itself when it gets kUpdateTitleNotification, and the new texts show only
    // after posted work runs.
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    ASSERT_TRUE(runPostedWork());
    // The label is found by its object name, so exactly one must carry it.
    const auto labels = p.findChildren<QLabel *>(QStringLiteral("countDownLabel"));
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->text(), QStringLiteral("Countdown and warning"));
    EXPECT_EQ(p.otherCountDownTextField()->placeholderText(), rozAppLocalizedString(ROZ_NOOP("自定义倒计时长")));
    // In language 2 the placeholder is the translation, not the source text.
    EXPECT_NE(p.otherCountDownTextField()->placeholderText(), QStringLiteral("自定义倒计时长"));
}

} // namespace

TEST(LaserPenPictureHelpers, ResizeRedrawsTheWholePictureAndResize1ShowsTheScaledUpCentre)
{
    // A 100 x 60 picture, its centre 20 x 20 in four coloured quarters.
    QImage source(100, 60, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::white);
    {
        QPainter p(&source);
        p.fillRect(40, 20, 10, 10, Qt::red);
        p.fillRect(50, 20, 10, 10, Qt::green);
        p.fillRect(40, 30, 10, 10, Qt::yellow);
        p.fillRect(50, 30, 10, 10, Qt::blue);
    }
    // resizeImage scales the whole picture: halving 100 x 60 moves the red quarter from (40..49,
    // 20..29) to (20..24, 10..14) and the blue one to (25..29, 15..19).
    const QImage small = LaserPenSettingViewController::resizeImage(source, QSize(50, 30));
    EXPECT_EQ(small.size(), QSize(50, 30));
    EXPECT_EQ(small.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(small.pixelColor(22, 12), QColor(Qt::red));
    EXPECT_EQ(small.pixelColor(27, 17), QColor(Qt::blue));

    const QImage zoomed = LaserPenSettingViewController::resizeImage1(source, QSize(20, 20));
    EXPECT_EQ(zoomed.size(), QSize(20, 20));
    // The centre scaled up five times across and three times down stands on
    // the lower edge: the 20 x 20 corner seen is the lower-left quarter's.
    for (const QPoint at : {QPoint(1, 1), QPoint(18, 18), QPoint(10, 2)})
        EXPECT_EQ(zoomed.pixelColor(at), QColor(Qt::yellow)) << at.x() << "," << at.y();

    // An empty source or a zero-sized target gives a null image instead of a scaled one.
    EXPECT_TRUE(LaserPenSettingViewController::resizeImage(QImage(), QSize(5, 5)).isNull());
    EXPECT_TRUE(LaserPenSettingViewController::resizeImage1(source, QSize(0, 5)).isNull());
}

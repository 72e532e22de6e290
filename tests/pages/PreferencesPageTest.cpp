// The preferences page against the replayed chip-plan-2 mouse: what it draws
// comes from the device's replies, what it sends is what the device reads.
#include "common/LayoutFit.h"
#include "common/RowName.h"
#include "device/DeviceTestRig.h"
#include "device/QXDeviceStateNotifications.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/NotificationCenter.h"
#include "pages/preferences/PreferencesViewController.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopContentView.h"
#include "ui/QXSliderCell.h"
#include "ui/QXUiNotifications.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// The chip-plan-2 session up to the lighting and hand replies, then the
// device taking mode 2 when it is asked for it.
QByteArray lightingSession()
{
    // The transcript is read from the source tree, and everything from the marker line on is cut
    // off. This ends the replay after the lighting and hand replies, so the appended lines are the
    // only script left.
    QFile f(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/chip-plan-2-mouse-3151-22ab.hid"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    text.truncate(text.indexOf("# The user holds the voice key"));
    EXPECT_FALSE(text.isEmpty());
    // The appended request is the exact write the mode test looks for ("0da54d0584024c" without
    // spaces), followed by the reply the replay gives to it.
    return text + "0 > @ctl 0d a5 4d 05 84 02 4c\n"
                  "8 < @ctl 0d 5a 4d 83 00 02 4c\n"
                  "0 =\n";
}

struct PreferencesPageTest : ::testing::Test {
    // dispatcher is built from rig in the initialiser list, which works because rig is declared
    // before it and so is constructed first.
    PreferencesPageTest() : dispatcher(rig.dispatcherCollaborators())
    {
        // The virtual scheduler is installed and pending delays are cleared before anything is
        // built. From then on, every debounce and replay step runs only when a test advances
        // rig.scheduler.
        Scheduler::setMain(&rig.scheduler);
        MKRDelayInvocation::resetForTesting();
        // Index 0 gives the titles the tests compare against, such as "关闭" in the OffCase table.
        // The manager is shared, so each test starts from it.
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
        // The dispatcher must be the report handler before the monitor starts, or the replayed
        // replies would reach nothing.
        rig.hid->setInboundReportHandler(&dispatcher);
        EXPECT_TRUE(rig.useTranscript(lightingSession())) << rig.parseError.toStdString();
        rig.hid->startMonitor();
        // 2500 virtual milliseconds play the transcript up to the cut. The lighting and hand
        // replies are then in before the page exists, and its first draw reads them.
        rig.scheduler.advance(2500);
        PreferencesViewController::Collaborators c;
        c.info = rig.info.get();
        c.notifications = &rig.center;
        c.commands = rig.facade.get();
        page = std::make_unique<PreferencesViewController>(c);
        page->resize(700, 570);
        page->view();
    }
    ~PreferencesPageTest() override
    {
        // Teardown runs in the reverse order of setup. The handler is cleared because dispatcher,
        // declared after rig, is destroyed before it, so the device must not keep a pointer to it.
        page.reset();
        MKRDelayInvocation::resetForTesting();
        rig.hid->setInboundReportHandler(nullptr);
        Scheduler::setMain(nullptr);
    }

    QStringList written() const { return rig.sentHex(); }
    // Writes are padded with zeros to the report length.
    int countWritten(const QString &hex) const
    {
        int n = 0;
        for (const QString &w : written())
            n += w.startsWith(hex) && w.mid(hex.size()).count('0') == w.size() - hex.size() ? 1 : 0;
        return n;
    }
    QString selectedMode() const
    {
        // Returns the title of the first mode button drawn with the selected radio picture, or an
        // empty string when none is.
        for (QXButton *b : page->modeBtnArr())
            if (PreferencesViewController::radioImageName(b) == "6_radio_sel")
                return b->title();
        return {};
    }

    DeviceRig rig;
    QXInboundReportDispatcher dispatcher;
    std::unique_ptr<PreferencesViewController> page;
};

TEST_F(PreferencesPageTest, TheFirstDrawIsWhatTheDeviceReported)
{
    EXPECT_EQ(selectedMode(), "常亮");
    EXPECT_EQ(page->currentImageViewLeft(), 192);
    EXPECT_EQ(page->sliderBrightness()->value(), 3);
    EXPECT_EQ(page->brightnessValueLabel()->text(), "3");
    EXPECT_EQ(page->sliderSpeed()->value(), 2);
    // In the reported steady mode the speed slider is disabled and its knob grey. The mode test
    // shows both changing once an animated mode is reported.
    EXPECT_FALSE(page->sliderSpeed()->isEnabled());
    EXPECT_EQ(page->sliderSpeed()->sliderKnobColor(), QColor(112, 112, 112));
    EXPECT_TRUE(page->sliderBrightness()->isEnabled());
    // Model 56 has no marquee; the many-colour swatch needs an animated mode.
    EXPECT_TRUE(page->marqueeBtn()->isHidden());
    EXPECT_TRUE(page->colorfulImageView()->isHidden());
    EXPECT_EQ(PreferencesViewController::radioImageName(page->rightBehaviorBtn()), "6_radio_sel");
    EXPECT_EQ(PreferencesViewController::radioImageName(page->leftBehaviorBtn()), "6_radio_nor");
    EXPECT_EQ(page->rightBehaviorBtn()->title(), "右手");
}

TEST_F(PreferencesPageTest, AModeClickIsSentAndDrawnOnlyFromTheReply)
{
    // The click is sent, but the selection does not move yet, because the page waits for the
    // device's reply.
    page->changeLightingEffectsMode(page->modeBtnArr().at(2));
    EXPECT_EQ(selectedMode(), "常亮");
    // Half a second of virtual time lets the write go out and the appended reply play back.
    rig.scheduler.advance(500);
    EXPECT_EQ(countWritten("0da54d0584024c"), 1);
    EXPECT_EQ(selectedMode(), "呼吸");
    EXPECT_TRUE(page->sliderSpeed()->isEnabled());
    EXPECT_EQ(page->sliderSpeed()->sliderKnobColor(), QColor(190, 195, 68));
    EXPECT_FALSE(page->colorfulImageView()->isHidden());
    // The replay has used every line, the two appended ones included, so the device was asked for
    // nothing more.
    EXPECT_TRUE(rig.replay->isFinished());
}

TEST_F(PreferencesPageTest, TheReportedColourSendsNothingAndAnotherIsSentAtOnce)
{
    const int before = written().size();
    // Picking the swatch the device already reported sends nothing, even after 200 ms.
    page->configLightingEffectsColor(page->colorBtnArr().at(4)); // swatch 5, the reported one
    rig.scheduler.advance(200);
    EXPECT_EQ(written().size(), before);
    page->configLightingEffectsColor(page->colorBtnArr().at(1));
    // 60 ms is enough here because, unlike a slider, a colour pick is not held back by a quiet
    // time.
    rig.scheduler.advance(60);
    EXPECT_EQ(countWritten("0da54d058a024c"), 1);
    EXPECT_EQ(page->currentImageViewLeft(), 192); // moves on the device's reply only
}

TEST_F(PreferencesPageTest, ASliderIsSentHalfASecondAfterItStopsAndADragSendsOnce)
{
    // The value label follows at once, but the write waits. The byte after "86" carries the value
    // in hex, 40 being 0x28.
    page->sliderBrightness()->setValue(40);
    EXPECT_EQ(page->brightnessValueLabel()->text(), "40");
    // At 450 ms nothing has gone out; by 600 ms, past the half-second quiet time, exactly one
    // write has.
    rig.scheduler.advance(450);
    EXPECT_EQ(countWritten("0da54d0586284c"), 0);
    rig.scheduler.advance(150);
    EXPECT_EQ(countWritten("0da54d0586284c"), 1);

    // A drag: every step within 0.5 s of the last; only its end is sent.
    for (int v = 41; v <= 60; ++v) {
        page->sliderBrightness()->setValue(v);
        rig.scheduler.advance(100);
    }
    rig.scheduler.advance(600);
    int brightnessWrites = 0;
    for (const QString &hex : written())
        brightnessWrites += hex.startsWith("0da54d0586") ? 1 : 0;
    // Two brightness writes in all: 40 from the first part and 60 from the drag.
    EXPECT_EQ(brightnessWrites, 2);
    EXPECT_EQ(countWritten("0da54d05863c4c"), 1);
    // The reported value sends nothing.
    page->sliderBrightness()->setValue(3);
    rig.scheduler.advance(600);
    EXPECT_FALSE(written().last().startsWith("0da54d058603"));
}

TEST_F(PreferencesPageTest, HandClicksAreAlwaysSent)
{
    // Left then right: the second click returns to the reported right hand and is still written,
    // unlike a reported colour or brightness.
    page->changeUseBehavior(page->leftBehaviorBtn());
    page->changeUseBehavior(page->rightBehaviorBtn());
    rig.scheduler.advance(200);
    EXPECT_EQ(countWritten("0da54d058c014c"), 1);
    EXPECT_EQ(countWritten("0da54d058c004c"), 1);
}

} // namespace

// The lighting mode "关闭" means off; the popup's close button has a key of
// its own, which reads "close".
struct OffCase {
    // Holds a language index, the expected title of mode button 0, and the expected accessible
    // name of the popup's close button.
    int language;
    const char *off;
    const char *close;
};

// Reuses the page fixture, so each row starts from the replayed device at language 0.
class PreferencesOffMode : public PreferencesPageTest, public ::testing::WithParamInterface<OffCase> {};

TEST_P(PreferencesOffMode, TheOffModeReadsOffAndThePopupsCloseButtonReadsClose)
{
    const OffCase &c = GetParam();
    // configTitle redraws the titles in the new language, and the popup is made after the switch
    // so it picks up that language too.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(c.language));
    page->configTitle();
    EXPECT_EQ(page->modeBtnArr().at(0)->title(), QString::fromUtf8(c.off));
    QXPopContentView popup;
    EXPECT_EQ(popup.closeBtn()->accessibleName(), QString::fromUtf8(c.close));
    // The manager is shared across tests, so it is put back to index 0.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
}

INSTANTIATE_TEST_SUITE_P(Languages, PreferencesOffMode,
                         ::testing::Values(OffCase{2, "Off", "Close"}, OffCase{7, "Aus", "Schließen"},
                                           OffCase{5, "Выкл.", "Закрыть"}, OffCase{0, "关闭", "关闭弹窗"}),
                         [](const auto &row) {
                             // Rows are named from their index and that language's code.
                             return rowName(row.index, QXLanguageManager::uiLanguageCodes().at(row.param.language));
                         });

// Read from right to left, the page turns as one: the sliders start at the
// right where their low and dim labels stand, the swatches run from the right
// with the marker over the reported one, and each radio's picture comes
// first.
TEST_F(PreferencesPageTest, RightToLeftTheSlidersAndTheirEndLabelsAgree)
{
    // The page is shown and settled before any geometry is read; if settling fails, the test
    // stops.
    page->show();
    page->setLayoutDirection(Qt::RightToLeft);
    ASSERT_TRUE(LayoutFit::settle(page.get()));
    for (auto [slider, low, high] :
         {std::tuple{page->sliderSpeed(), page->speedLowLabel(), page->speedHeightLabel()},
          std::tuple{page->sliderBrightness(), page->brightnessLowLabel(), page->brightnessHeightLabel()}}) {
        // For each slider, the knob at its minimum lies right of the knob at its maximum, and the
        // low label lies right of the high one.
        EXPECT_GT(slider->knobRectForValue(slider->minimum()).x(), slider->knobRectForValue(slider->maximum()).x());
        EXPECT_GT(low->mapTo(page.get(), QPoint(0, 0)).x(), high->mapTo(page.get(), QPoint(0, 0)).x());
        EXPECT_EQ(LayoutFit::sliderEndProblems(slider, low, high, page.get()), QStringList());
    }
    const QList<QXButton *> &swatches = page->colorBtnArr();
    EXPECT_GT(swatches.first()->x(), swatches.last()->x());
    // The marker sits exactly over swatch index 4, and its left offset keeps the value of the
    // first draw.
    EXPECT_EQ(page->currentImageView()->geometry(), swatches.at(4)->geometry()) << "reported colour 5";
    EXPECT_EQ(page->currentImageViewLeft(), 192);
    QXButton *steady = page->modeBtnArr().at(1);
    // Mode button 1's picture lies wholly right of its title.
    EXPECT_GT(steady->imageRect().left(), steady->titleRect().right());
    EXPECT_EQ(LayoutFit::mirrorProblems(page.get()), QStringList());

    // Back in left to right, the swatches run the other way and the marker stays on swatch 5.
    page->setLayoutDirection(Qt::LeftToRight);
    ASSERT_TRUE(LayoutFit::settle(page.get()));
    EXPECT_LT(swatches.first()->x(), swatches.last()->x());
    EXPECT_EQ(page->currentImageView()->geometry(), swatches.at(4)->geometry());
}

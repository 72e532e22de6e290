// Renders the voice popup and the tip window into PNG files under
// <build>/screenshots/ui/ so that a person can look at them.

#include "UiTestSupport.h"

#include "ui/NSAnimateImageView.h"
#include "ui/QXPopupWindow.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXShowTipWindow.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <iostream>

#include <gtest/gtest.h>

namespace {

constexpr int kMargin = 24;

QString screenshotPath(const QString &name)
{
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/ui");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// The window as it looks on a plain desktop, with a margin around it.
QImage onDesktop(QWidget &window)
{
    const QImage shot = window.grab().toImage();
    QImage desktop(shot.width() + 2 * kMargin, shot.height() + 2 * kMargin, QImage::Format_ARGB32);
    desktop.fill(QColor(58, 66, 80));
    QPainter painter(&desktop);
    painter.drawImage(kMargin, kMargin, shot);
    return desktop;
}

int countPixels(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
}

struct ScreenshotTest : FloatingWindowTest {
    std::unique_ptr<QXPopupWindowTool> tool = std::make_unique<QXPopupWindowTool>(&scheduler);

    void save(QWidget &window, const QString &name)
    {
        const QImage image = onDesktop(window);
        const QString path = screenshotPath(name);
        ASSERT_TRUE(image.save(path)) << path.toStdString();
        const QImage back(path);
        EXPECT_EQ(back.size(), image.size());
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    }
};

} // namespace

TEST_F(ScreenshotTest, VoicePopupWhileTyping)
{
    tool->showSpeechView(QStringLiteral("请说话..."), 33);
    scheduler.advance(120); // partway through the typing sign
    QXPopupWindow &popup = tool->popupWindow();
    const QImage shot = popup.grab().toImage();
    EXPECT_GT(countPixels(shot, Qt::white), 2000) << "the live-text card";
    EXPECT_GT(countPixels(shot, QColor(0, 175, 204)), 500) << "the session sign";
    save(popup, QStringLiteral("voice-popup-typing.png"));
}

TEST_F(ScreenshotTest, VoicePopupWithTranslation)
{
    session.started = true;
    tool->showSpeechView(QStringLiteral("今天下午三点在会议室讨论新产品的发布计划，请大家准时参加。"), 37);
    tool->showYiText(QStringLiteral("We will discuss the launch plan for the new product in the meeting room at "
                                    "three this afternoon; please be on time."));
    scheduler.advance(800); // the listening loop
    QXPopupWindow &popup = tool->popupWindow();
    EXPECT_GT(popup.height(), 140);
    save(popup, QStringLiteral("voice-popup-translation.png"));
}

TEST_F(ScreenshotTest, TipWindows)
{
    tool->showTipMessage(QStringLiteral("复制成功"), QStringLiteral("success_icon"));
    QXShowTipWindow &tip = tool->tipWindow();
    EXPECT_GT(countPixels(tip.grab().toImage(), QColor(0, 175, 204)), 150 * 100) << "the teal card";
    save(tip, QStringLiteral("tip-success.png"));
    tool->showTipMessage(QStringLiteral("设备未连接"), QStringLiteral("info_icon"));
    save(tip, QStringLiteral("tip-info.png"));
    tool->showTipMessage(QStringLiteral("Firmware update failed, please try again"), QStringLiteral("error_icon"));
    save(tip, QStringLiteral("tip-error-long-text.png"));
}

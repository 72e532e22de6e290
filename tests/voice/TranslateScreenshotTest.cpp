// Renders the translation window into PNG files under
// <build>/screenshots/voice/ so that a person can look at them: a selected
// text with its translation and a recognition-only snip, in Chinese, English
// and Russian (the longest language names).
#include "TranslateTestRig.h"

#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <iostream>

#include <gtest/gtest.h>

namespace {

constexpr int kMargin = 24;

struct Language {
    quint64 uiIndex;
    const char *tag;
    const char *nameKey;
};

struct TranslateScreenshotTest : ::testing::Test, TranslateRig {
    ~TranslateScreenshotTest() override { QXLanguageManager::sharedInstance().setUiLanguageIndex(0); }

    void useLanguage(const Language &l)
    {
        QXLanguageManager &languages = QXLanguageManager::sharedInstance();
        languages.setUiLanguageIndex(l.uiIndex);
        const QString key = QString::fromLatin1(l.nameKey);
        auto named = [&key](const char *code, const char *zh, const char *en, const char *ru) {
            QVariantMap row = TranslateRig::row(code, zh);
            row.insert(QStringLiteral("nameEn"), QString::fromUtf8(en));
            row.insert(QStringLiteral("nameRu_ru"), QString::fromUtf8(ru));
            return row;
        };
        languages.setToLanguageArr({named("ZH_CN", "中文", "Chinese", "Китайский"),
                                    named("EN_US", "英语", "English", "Английский"),
                                    named("JA_JP", "日语", "Japanese", "Японский")});
    }

    void save(QWidget &window, const QString &name)
    {
        const QImage shot = window.grab().toImage();
        QImage desktop(shot.width() + 2 * kMargin, shot.height() + 2 * kMargin, QImage::Format_ARGB32);
        desktop.fill(QColor(58, 66, 80));
        QPainter painter(&desktop);
        painter.drawImage(kMargin, kMargin, shot);
        painter.end();
        const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/voice");
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name;
        ASSERT_TRUE(desktop.save(path)) << path.toStdString();
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    }

    // The pop-up's title is drawn whole, not elided.
    void expectWholeTitle()
    {
        QXPopUpButton *button = window->popContentView()->languageBtn();
        QXLabel *title = button->titleLabel();
        const int needed = QFontMetrics(title->font()).horizontalAdvance(button->stringValue());
        EXPECT_LE(needed, title->width()) << button->stringValue().toStdString();
    }
};

const Language kLanguages[] = {{0, "zh", "name"}, {2, "en", "nameEn"}, {5, "ru", "nameRu_ru"}};

} // namespace

TEST_F(TranslateScreenshotTest, SelectedTextWithItsTranslation)
{
    for (const Language &l : kLanguages) {
        useLanguage(l);
        info().setIsScreenshotsTranslate(false);
        QXLanguageManager::sharedInstance().setWordInputTag(1);
        tool.showTranslateWindowFanText(QStringLiteral("快速的棕色狐狸跳过了那只懒狗。"),
                                        QStringLiteral("The quick brown fox jumps over the lazy dog."));
        ASSERT_NE(window, nullptr);
        expectWholeTitle();
        const QImage shot = window->grab().toImage();
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, 20), QColor(0, 175, 204)) << "the header bar";
        save(*window, QStringLiteral("translation-%1.png").arg(QString::fromLatin1(l.tag)));
        tool.dismissTranslateWindow();
    }
}

TEST_F(TranslateScreenshotTest, RecognitionOnly)
{
    for (const Language &l : kLanguages) {
        useLanguage(l);
        info().setIsScreenshotsTranslate(true);
        tool.setIsScreenshotsOCR(true);
        tool.showTranslateWindowFanText(QStringLiteral("第一行识别文字\nSecond recognised line"), QString(""));
        ASSERT_NE(window, nullptr);
        expectWholeTitle();
        save(*window, QStringLiteral("recognition-only-%1.png").arg(QString::fromLatin1(l.tag)));
        tool.dismissTranslateWindow();
    }
}

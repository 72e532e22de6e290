// Renders the translation window into PNG files under
// <build>/screenshots/voice/ so that a person can look at them: a selected
// text with its translation and a recognition-only snip, in Chinese, English
// and Russian (the longest language names).
#include "TranslateTestRig.h"

#include "common/LayoutFit.h"
#include "common/RowName.h"

#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <iostream>

#include <gtest/gtest.h>

namespace {

// Backdrop added on each side of the grab, so a 320 by 200 grab becomes a 368 by 248 picture.
constexpr int kMargin = 24;

struct Language {
    // Index handed to setUiLanguageIndex. The tag goes into the file name.
    quint64 uiIndex;
    const char *tag;
    const char *nameKey;
};

struct TranslateScreenshotTest : ::testing::Test, TranslateRig {
    // The language manager is shared, so the UI index is put back to 0, which is where the rig
    // starts it.
    ~TranslateScreenshotTest() override { QXLanguageManager::sharedInstance().setUiLanguageIndex(0); }

    void useLanguage(const Language &l)
    {
        QXLanguageManager &languages = QXLanguageManager::sharedInstance();
        languages.setUiLanguageIndex(l.uiIndex);
        const QString key = QString::fromLatin1(l.nameKey);
        // Each row carries a name under three keys, the Chinese one under "name" as
        // TranslateRig::row sets it.
        auto named = [&key](const char *code, const char *zh, const char *en, const char *ru) {
            QVariantMap row = TranslateRig::row(code, zh);
            row.insert(QStringLiteral("nameEn"), QString::fromUtf8(en));
            row.insert(QStringLiteral("nameRu_ru"), QString::fromUtf8(ru));
            return row;
        };
        // Three target rows replace the rig's four, so 繁體中文 is absent and tag 1 is the English
        // row.
        languages.setToLanguageArr({named("ZH_CN", "中文", "Chinese", "Китайский"),
                                    named("EN_US", "英语", "English", "Английский"),
                                    named("JA_JP", "日语", "Japanese", "Японский")});
    }

    void save(QWidget &window, const QString &name)
    {
        const QImage shot = window.grab().toImage();
        // Width and height each grow by twice the margin, one margin on each side.
        QImage desktop(shot.width() + 2 * kMargin, shot.height() + 2 * kMargin, QImage::Format_ARGB32);
        desktop.fill(QColor(58, 66, 80));
        QPainter painter(&desktop);
        painter.drawImage(kMargin, kMargin, shot);
        painter.end();
        // The macro and the literal join into one string at compile time. mkpath also succeeds
        // when the folder already exists.
        const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/voice");
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name;
        // A failed save ends only this helper, and the path is printed with the failure.
        ASSERT_TRUE(desktop.save(path)) << path.toStdString();
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    }
};

// UI indices 0, 2 and 5, named zh, en and ru in the file names.
const Language kLanguages[] = {{0, "zh", "name"}, {2, "en", "nameEn"}, {5, "ru", "nameRu_ru"}};

} // namespace

TEST_F(TranslateScreenshotTest, SelectedTextWithItsTranslation)
{
    for (const Language &l : kLanguages) {
        useLanguage(l);
        info().setIsScreenshotsTranslate(false);
        // Selected-text flow with target tag 1, which is English in the three rows.
        QXLanguageManager::sharedInstance().setWordInputTag(1);
        tool.showTranslateWindowFanText(QStringLiteral("快速的棕色狐狸跳过了那只懒狗。"),
                                        QStringLiteral("The quick brown fox jumps over the lazy dog."));
        ASSERT_NE(window, nullptr);
        const QImage shot = window->grab().toImage();
        // Sampled at mid width, 20 pixels down, inside the header bar.
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, 20), QColor(0, 175, 204)) << "the header bar";
        save(*window, QStringLiteral("translation-%1.png").arg(QString::fromLatin1(l.tag)));
        // Dismissing before the next language lets the next show start from a hidden card.
        tool.dismissTranslateWindow();
    }
}

TEST_F(TranslateScreenshotTest, RecognitionOnly)
{
    for (const Language &l : kLanguages) {
        useLanguage(l);
        info().setIsScreenshotsTranslate(true);
        tool.setIsScreenshotsOCR(true);
        // No translation is given, so the recognition-only card shows the source alone.
        tool.showTranslateWindowFanText(QStringLiteral("第一行识别文字\nSecond recognised line"), QString(""));
        ASSERT_NE(window, nullptr);
        save(*window, QStringLiteral("recognition-only-%1.png").arg(QString::fromLatin1(l.tag)));
        tool.dismissTranslateWindow();
    }
}

namespace {

// The parameter is the UI language index.
struct TranslationCardLanguages : TranslateScreenshotTest, ::testing::WithParamInterface<int> {};

} // namespace

// The card in each of the 17 UI languages: nothing cut, nothing on top of
// anything else, no Chinese key left in a language written without Chinese
// characters (the selected text and the language names are the user's and
// the lists' own), and a picture of it under <build>/screenshots/languages/.
TEST_P(TranslationCardLanguages, TheCardFitsItsTexts)
{
    const int language = GetParam();
    // The tag is left empty because this picture is named after the language code instead.
    useLanguage({quint64(language), "", "nameEn"});
    QXLanguageManager::sharedInstance().shouldRefreshData();
    info().setIsScreenshotsTranslate(false);
    QXLanguageManager::sharedInstance().setWordInputTag(1);
    const QString selected = QStringLiteral("快速的棕色狐狸跳过了那只懒狗。");
    tool.showTranslateWindowFanText(selected, QStringLiteral("The quick brown fox jumps over the lazy dog."));
    ASSERT_NE(window, nullptr);
    const QString code = QXLanguageManager::uiLanguageCodes().at(language);
    LayoutFit::Options options;
    // Chinese characters are expected in ZH_CN, ZH_TW and JA_JP, so untranslated Chinese counts as
    // a fault only in the other languages.
    options.untranslatedChineseIsAFault = code != QLatin1String("ZH_CN") && code != QLatin1String("ZH_TW") &&
                                          code != QLatin1String("JA_JP");
    const QStringList ownNames{QStringLiteral("中文"), QStringLiteral("英语"), QStringLiteral("日语")};
    // Texts equal to the selected sentence or to one of the three list names are exempt from the
    // checks.
    options.isUserData = [&](const QWidget *w) {
        const QString text = LayoutFit::shownText(w);
        return text == selected || ownNames.contains(text);
    };
    // ADD_FAILURE does not stop the test, so every fault of one language is reported and the
    // picture is still saved.
    for (const QString &fault : LayoutFit::problems(window, options))
        ADD_FAILURE() << code.toStdString() << ": " << fault.toStdString();
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/languages");
    QDir().mkpath(dir);
    // The code is lowered for the file name: EN_US gives translation-card-en_us.png.
    const QString path = dir + QStringLiteral("/translation-card-%1.png").arg(code.toLower());
    ASSERT_TRUE(window->grab().toImage().save(path)) << path.toStdString();
    std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    tool.dismissTranslateWindow();
}

// Range(0, 17) yields 0 to 16, and each instance is named through rowName from its index and
// language code.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationCardLanguages, ::testing::Range(0, 17), [](const auto &row) {
    return rowName(row.index, QXLanguageManager::uiLanguageCodes().at(row.param));
});

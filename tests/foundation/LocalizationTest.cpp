/*
 * Checks how UI text keyed by Simplified Chinese source strings is chosen. rozAppLocalizedString
 * follows the index set on the shared QXLanguageManager, ROZLocalization::lookup takes the index
 * directly and reports through an out flag whether a table held the key, and rozLocalizedString
 * follows the system's preferred languages instead. Two scope guards change process-wide state for
 * one block and put it back when they are destroyed, so they restore in reverse order of
 * construction. Parameterised suites cover all 17 tables and the mapping from language tags to
 * table names, and a last test drives the toolkit's own translations through useToolkitLanguage.
 */
#include "foundation/QXLanguageManager.h"
#include "foundation/ROZLocalizedString.h"
#include "platform/Service.h"
#include "platform/fake/FakeSystemInfo.h"

#include "common/RowName.h"
#include "common/TestFolders.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Sets the shared language manager's UI index for one test and puts it back.
class UiLanguage {
  public:
    // The current index is read before it is changed, so nested or back-to-back guards unwind
    // correctly, each restoring what its own construction found.
    explicit UiLanguage(quint64 index) : m_old(QXLanguageManager::sharedInstance().uiLanguageIndex())
    {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(index);
    }
    ~UiLanguage() { QXLanguageManager::sharedInstance().setUiLanguageIndex(m_old); }

  private:
    // The index that was in force before this guard; the destructor writes it back.
    quint64 m_old;
};

// Installs a fake SystemInfo with the given preferred languages.
class PreferredLanguages {
  public:
    explicit PreferredLanguages(QStringList languages)
    {
        // Whatever SystemInfo was installed is remembered, or null when there was none, so the
        // destructor can reinstall exactly that.
        m_previous = Service<SystemInfo>::isInstalled() ? &Service<SystemInfo>::get() : nullptr;
        m_fake.languages = std::move(languages);
        // The service keeps a pointer to m_fake, so every lookup made while the guard is in scope
        // reads the fake's languages.
        Service<SystemInfo>::install(&m_fake);
    }
    ~PreferredLanguages() { Service<SystemInfo>::install(m_previous); }

  private:
    // Its languages list answers the preferred-language queries while this guard lives.
    FakeSystemInfo m_fake;
    SystemInfo *m_previous;
};

} // namespace

TEST(Localization, TheUiLanguageChosenInTheAppPicksTheTable)
{
    TestFolders folders;
    PreferredLanguages system({QStringLiteral("de-DE")}); // never consulted for indices 0 to 16
    {
        // Each block's guard restores the index at its closing brace, so the second block starts
        // from the original index and not from 2.
        UiLanguage english(2);
        // Index 2 is the English table, as the parameterised rows confirm, so the key gives its
        // English text and the unit key 秒 gives the short symbol s.
        EXPECT_EQ(rozAppLocalizedString(QStringLiteral("自动检测")), QStringLiteral("Auto Detect"));
        EXPECT_EQ(rozAppLocalizedString(QStringLiteral("秒")), QStringLiteral("s"));
    }
    {
        UiLanguage simplified(0);
        EXPECT_EQ(rozAppLocalizedString(QStringLiteral("自动检测")), QStringLiteral("自动检测"));
        bool found = false;
        // lookup ignores the manager and uses the index it is given; found starts false, so the
        // EXPECT_TRUE below proves that lookup set it.
        EXPECT_EQ(ROZLocalization::lookup(QStringLiteral("自动检测"), 0, &found), QStringLiteral("自动检测"));
        EXPECT_TRUE(found) << "the zh-Hans table holds the key, mapped to itself";
    }
}

// One row: a table index and the UTF-8 text expected for the key 自动检测 under that table.
struct TableCase {
    int index;
    const char *expected;
};

class LocalizationByLanguage : public ::testing::TestWithParam<TableCase> {};

TEST_P(LocalizationByLanguage, AutoDetectInEachLanguage)
{
    TestFolders folders;
    // The row holds an int but the manager takes quint64, hence the cast.
    UiLanguage language(quint64(GetParam().index));
    EXPECT_EQ(rozAppLocalizedString(QStringLiteral("自动检测")), QString::fromUtf8(GetParam().expected));
}

// Rows are named from the row number and the table name at that index, so a failure names its
// language; QStringList::value gives an empty string instead of asserting if an index has no name.
INSTANTIATE_TEST_SUITE_P(
    AllSeventeen, LocalizationByLanguage,
    ::testing::Values(TableCase{0, "自动检测"}, TableCase{1, "自動偵測"}, TableCase{2, "Auto Detect"},
                      TableCase{3, "自動検出"}, TableCase{4, "Tự động phát hiện"}, TableCase{5, "Автоопределение"},
                      TableCase{6, "اكتشاف تلقائي"}, TableCase{7, "Automatisch erkennen"},
                      TableCase{8, "Detección automática"}, TableCase{9, "Détection automatique"},
                      TableCase{10, "Deteksi otomatis"}, TableCase{11, "Rilevamento automatico"},
                      TableCase{12, "자동 감지"}, TableCase{13, "Otomatik algıla"}, TableCase{14, "ตรวจจับอัตโนมัติ"},
                      TableCase{15, "Awtomatikong pagtukoy"}, TableCase{16, "Kesan automatik"}),
    [](const auto &row) { return rowName(row.index, ROZLocalization::tableNames().value(row.param.index)); });

TEST(Localization, AKeyAbsentFromEveryTableComesBackUnchanged)
{
    TestFolders folders;
    const QString key = QStringLiteral("没有这个键");
    // Indices 17 to 20 lie past the 17 tables; lookup still returns the key and clears found for
    // them, exactly as for a real table that lacks the key.
    for (int index = 0; index <= 20; ++index) {
        // Starting from true means the EXPECT_FALSE below only passes if lookup actively clears
        // the flag.
        bool found = true;
        EXPECT_EQ(ROZLocalization::lookup(key, index, &found), key);
        EXPECT_FALSE(found);
        // The guard sets the same index for the app-level path and restores it at the end of each
        // iteration.
        const UiLanguage language{quint64(index)};
        EXPECT_EQ(rozAppLocalizedString(key), key);
    }
    // An empty key needs no table and comes back as itself.
    EXPECT_EQ(rozAppLocalizedString(QString()), QString());
}

TEST(Localization, AnIndexOf17OrMoreUsesTheDefaultTable)
{
    TestFolders folders;
    {
        PreferredLanguages system({QStringLiteral("ja-JP"), QStringLiteral("en-US")});
        // Index 17 is one past the last table, so the system's preferred languages decide: the
        // first tag, ja-JP, selects the Japanese table, which is index 3.
        UiLanguage outOfRange(17);
        EXPECT_EQ(rozAppLocalizedString(QStringLiteral("自动检测")), QStringLiteral("自動検出"));
    }
    {
        PreferredLanguages system({QStringLiteral("sv-SE")}); // no table: the keys' own language
        // Any out-of-range index, 40 here, behaves like 17; with a preferred language that has no
        // table, the key itself is returned.
        UiLanguage outOfRange(40);
        EXPECT_EQ(rozAppLocalizedString(QStringLiteral("自动检测")), QStringLiteral("自动检测"));
    }
}

TEST(Localization, SystemDrivenLookupKeepsEnglishAndChineseElseUsesEnglish)
{
    TestFolders folders;
    // Set to Japanese only to show that the system-driven lookup does not read the UI index.
    UiLanguage japanese(3); // ignored by rozLocalizedString
    {
        PreferredLanguages system({QStringLiteral("zh-Hant-TW")});
        // A Traditional Chinese system language keeps Chinese and picks the zh_Hant table.
        EXPECT_EQ(rozLocalizedString(QStringLiteral("自动检测")), QStringLiteral("自動偵測"));
    }
    {
        PreferredLanguages system({QStringLiteral("de-DE")});
        // German has a table (index 7), yet this lookup answers in English, because only English
        // and Chinese system languages are kept.
        EXPECT_EQ(rozLocalizedString(QStringLiteral("自动检测")), QStringLiteral("Auto Detect"));
    }
    {
        PreferredLanguages system({QStringLiteral("en-GB")});
        EXPECT_EQ(rozLocalizedString(QStringLiteral("小时")), QStringLiteral("h"));
    }
}

// Maps a language tag to the expected table name; an empty name means no table should match.
struct TagCase {
    const char *tag;
    const char *table; // "" for none
};

class LanguageTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(LanguageTags, MapToTheirTable)
{
    // A negative index means no table; it becomes an empty name so that it can be compared with
    // the row's empty string.
    const int index = ROZLocalization::tableIndexForLanguageTag(QString::fromLatin1(GetParam().tag));
    const QString table = index < 0 ? QString() : ROZLocalization::tableNames().at(index);
    EXPECT_EQ(table, QString::fromLatin1(GetParam().table));
}

// Both hyphen and underscore separators are accepted (zh_HK), a bare language code is enough, and
// the alternative codes in and tl map to the id and fil tables.
INSTANTIATE_TEST_SUITE_P(Tags, LanguageTags,
                         ::testing::Values(TagCase{"zh-Hans-CN", "zh_Hans"}, TagCase{"zh-CN", "zh_Hans"},
                                           TagCase{"zh", "zh_Hans"}, TagCase{"zh-Hant-HK", "zh_Hant"},
                                           TagCase{"zh-TW", "zh_Hant"}, TagCase{"zh_HK", "zh_Hant"},
                                           TagCase{"en-US", "en"}, TagCase{"ja", "ja"}, TagCase{"in-ID", "id"},
                                           TagCase{"tl-PH", "fil"}, TagCase{"fil", "fil"}, TagCase{"ms-MY", "ms"},
                                           TagCase{"ar-EG", "ar"}, TagCase{"sv-SE", ""}, TagCase{"", ""}),
                         [](const auto &row) { return rowName(row.index, row.param.tag); });

TEST(Localization, TheTagsAndTableNamesOfThe17LanguagesLineUp)
{
    // ASSERT ends the test if either count is off, so the at() calls below never run past the end.
    ASSERT_EQ(ROZLocalization::folderNames().size(), 17);
    ASSERT_EQ(ROZLocalization::tableNames().size(), 17);
    // Folder names separate their parts with a hyphen, while the table names for the same language
    // use an underscore.
    EXPECT_EQ(ROZLocalization::folderNames().at(1), QStringLiteral("zh-Hant"));
    EXPECT_EQ(ROZLocalization::folderNames().at(16), QStringLiteral("ms"));
    EXPECT_EQ(ROZLocalization::tableNames().at(1), QStringLiteral("zh_Hant"));
    // The list of table folders must include foundation.
    EXPECT_TRUE(ROZLocalization::tableFolders().contains(QStringLiteral("foundation")));
}

// The toolkit's own texts follow the UI language where the system has its
// catalogue for it, and stay in English where it has none or for no index.
TEST(Localization, TheToolkitsOwnTextsFollowTheUiLanguage)
{
    // The lambdas call translate afresh each time, so they see whatever translator the latest
    // useToolkitLanguage call installed.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    struct Case {
        int index;
        const char *lookIn;
        const char *cancel;
    };
    // Index 15 has no catalogue and 17 is out of range; both give the untranslated source text.
    const Case cases[] = {{5, "Перейти к:", "Отмена"},
                          {7, "Suchen in:", "Abbrechen"},
                          {0, "查找范围：", "取消"},
                          {15, "Look in:", "Cancel"}, // no catalogue for it
                          {17, "Look in:", "Cancel"}};
    // The cases run back to back with no reset in between, so each call must replace the catalogue
    // that the previous call loaded.
    for (const Case &c : cases) {
        ROZLocalization::useToolkitLanguage(c.index);
        EXPECT_EQ(lookIn(), QString::fromUtf8(c.lookIn)) << c.index;
        EXPECT_EQ(cancel(), QString::fromUtf8(c.cancel)) << c.index;
    }
    // -1 selects no language; the source English comes back, and later tests see untranslated
    // toolkit texts.
    ROZLocalization::useToolkitLanguage(-1);
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
}


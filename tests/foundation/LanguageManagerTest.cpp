/*
 * Tests QXLanguageManager, which turns stored indices and tags into language codes and
 * display-name lists, against a per-test UserDefaults store from TestFolders. Some indices are
 * read from the store when a manager is built, while the UI index waits for setAsrLanguageType.
 * Setters write only when the value changes, yet still write when the in-memory value differs from
 * the store. Server-supplied arrays replace the built-in rows and persist, and an empty array
 * removes the key. Tests that use the shared instance save and restore its UI index, because name
 * lists are cached until shouldRefreshData.
 */
#include "foundation/QXLanguageManager.h"
#include "mmkit/UserDefaults.h"

#include "common/RowName.h"
#include "common/TestFolders.h"

#include <gtest/gtest.h>

namespace {

// One language row in the shape the lists use: a code and a display name under fixed keys.
QVariantMap row(const QString &code, const QString &name)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("name"), name}};
}

QVariantList threeRows()
{
    // Three rows, fewer than the six built-in ones, so an index such as 5 falls out of range.
    return {row("FR_FR", "法语"), row("DE_DE", "德语"), row("JA_JP", "日语")};
}

} // namespace

TEST(LanguageManager, WithNothingStoredTheReadersGiveTheBuiltInCodes)
{
    TestFolders folders;
    QXLanguageManager m;
    EXPECT_EQ(m.readAudioLanguageCode(), "ZH_CN");
    // Type 1 loads the stored indices. With nothing stored, the target index is 3, whose built-in
    // row reads "ZH_SC".
    m.setAsrLanguageType(1); // start-up
    EXPECT_EQ(m.toLanguageIndex(), 3u);
    EXPECT_EQ(m.readToLanguageCode(), "ZH_SC");
    EXPECT_EQ(m.readToScreenshotsTranslateFromLanguageCode(), "ZH_CN"); // before any device configuration
    EXPECT_EQ(m.readToScreenshotsTranslateLanguageCode(), "KO_KR");     // screenshotsTag defaults to 1
    EXPECT_EQ(m.readUILanguageCode(), "ZH_CN");
    EXPECT_EQ(m.audioLanguageArr().size(), 6);
    EXPECT_FALSE(folders.defaults().contains("audioLanguageArrKey")) << "the built-in rows are held, not written";
}

TEST(LanguageManager, SetAsrLanguageTypeZeroLeavesTheTranslationTargetAtRowZero)
{
    TestFolders folders;
    QXLanguageManager m;
    // With type 0 the target index stays 0, and row 0 of the built-in list is "ZH_CN".
    m.setAsrLanguageType(0);
    EXPECT_EQ(m.toLanguageIndex(), 0u);
    EXPECT_EQ(m.readToLanguageCode(), "ZH_CN");
}

struct CodeCase {
    quint64 fromWordInputTag;
    const char *from;
    quint64 wordInputTag;
    const char *to;
};

class HyperTranslateCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(HyperTranslateCodes, ReadTheRowsOfTheTranslationList)
{
    TestFolders folders;
    QXLanguageManager m;
    m.setFromWordInputTag(GetParam().fromWordInputTag);
    m.setWordInputTag(GetParam().wordInputTag);
    // Worked example: from tag 2 reads row 1 ("KO_KR") and to tag 5 reads row 5 ("EN_US"). From
    // tag 7 and to tag 6 fall past the six rows and give "ZH_CN".
    EXPECT_EQ(m.readFromHyperTranslateLanguageCode(), GetParam().from);
    EXPECT_EQ(m.readToHyperTranslateLanguageCode(), GetParam().to);
}

// From: 0 is "auto", n is row n-1; to: row n; out of range is "ZH_CN".
INSTANTIATE_TEST_SUITE_P(Tags, HyperTranslateCodes,
                         ::testing::Values(CodeCase{0, "auto", 0, "ZH_CN"}, CodeCase{1, "ZH_CN", 1, "KO_KR"},
                                           CodeCase{2, "KO_KR", 5, "EN_US"}, CodeCase{6, "EN_US", 6, "ZH_CN"},
                                           CodeCase{7, "ZH_CN", 100, "ZH_CN"}),
                         [](const auto &row) { return rowName(row.index, row.param.from); });

TEST(LanguageManager, ScreenshotSourceListComesOnlyFromTheServer)
{
    TestFolders folders;
    QXLanguageManager m;
    // Before any server list, tag 1 gets the "ZH_CN" fallback. Once a list is set, tag 1 reads row
    // 1 of that list, "DE_DE", not row 0 as the hyper-translate source tags do.
    m.setScreenshotsFromTag(1);
    EXPECT_EQ(m.readToScreenshotsTranslateFromLanguageCode(), "ZH_CN");
    m.setScreenshotsTranslateFromLanguageArray(threeRows());
    EXPECT_EQ(m.readToScreenshotsTranslateFromLanguageCode(), "DE_DE");
    EXPECT_EQ(m.readScreenshotsFromNameList(), (QStringList{"法语", "德语", "日语"}));
    // The word-translation source names are expected to equal the screenshot source names.
    EXPECT_EQ(m.readToLanguageFromNameList(), m.readScreenshotsFromNameList());
}

TEST(LanguageManager, UiIndex16PicksTheMalayNameAndRowsWithOnlyANameShowItEverywhere)
{
    TestFolders folders;
    QXLanguageManager m;
    // The name shown depends on the UI index: 16 picks nameMay_may and 2 picks nameEn. A row with
    // only a name shows that name at every index, and a row with no name gives an empty string.
    QVariantMap full = row("MS_MY", "马来语");
    full.insert("nameMay_may", "Bahasa Melayu");
    full.insert("nameEn", "Malay");
    const QVariantMap bare = row("XX_XX", "某语");
    const QVariantMap nameless{{"code", "YY_YY"}};
    m.setToLanguageArr({full, bare, nameless});
    m.setUiLanguageIndex(16);
    EXPECT_EQ(m.readToLanguageNameList(), (QStringList{"Bahasa Melayu", "某语", ""}));
    m.setUiLanguageIndex(2);
    EXPECT_EQ(m.readToLanguageNameList(), (QStringList{"Malay", "某语", ""}));
    m.setUiLanguageIndex(40); // beyond the table: the last name key
    EXPECT_EQ(m.readWordInputNameList(), (QStringList{"Bahasa Melayu", "某语", ""}));
    // Indices 0 through 16 cover every UI language, and the name-only row shows the same name in
    // each.
    for (quint64 i = 0; i < 17; ++i) {
        m.setUiLanguageIndex(i);
        EXPECT_EQ(m.readScreenshotsNameList().at(1), "某语") << i;
    }
}

TEST(LanguageManager, AServerListShorterThanTheSpeechIndexResetsItToZeroInMemory)
{
    TestFolders folders;
    QXLanguageManager m;
    // Index 5 is the last of the six built-in speech rows, "EN_US".
    m.setAudioLanguageIndex(5);
    EXPECT_EQ(m.readAudioLanguageCode(), "EN_US");
    // The new list has three rows, so index 5 is out of range and the getter falls back to row 0,
    // "FR_FR", in memory only.
    m.setAudioLanguageArr(threeRows());
    EXPECT_EQ(m.audioLanguageIndex(), 0u);
    EXPECT_EQ(folders.defaults().integerForKey("audioLanguageIndexKey"), 5) << "the reset is not written";
    EXPECT_EQ(m.readAudioLanguageCode(), "FR_FR");
    EXPECT_EQ(m.readAudioLanguageNameList(), (QStringList{"法语", "德语", "日语"}));
}

TEST(LanguageManager, SettingAResetIndexToItsHeldValueWritesIt)
{
    // The getter resets the speech index to 0 in memory when a new list is
    // too short for it; choosing row 0 must still be written, or the stale 5
    // would come back on the next start.
    TestFolders folders;
    {
        QXLanguageManager m;
        m.setAudioLanguageIndex(5);
        m.setAudioLanguageArr(threeRows());
        ASSERT_EQ(m.audioLanguageIndex(), 0u);
        m.setAudioLanguageIndex(0);
        EXPECT_EQ(folders.defaults().integerForKey("audioLanguageIndexKey"), 0);
    }
    // A restarted store and a fresh manager show only what reached the store, so a missed write
    // would bring back the old index.
    folders.restartDefaults();
    QXLanguageManager restarted;
    restarted.setAsrLanguageType(1);
    EXPECT_EQ(restarted.audioLanguageIndex(), 0u);
    EXPECT_EQ(restarted.readAudioLanguageCode(), "FR_FR");
}

TEST(LanguageManager, AnIndexNotYetLoadedIsWrittenWhenSetToZero)
{
    // Before setAsrLanguageType runs the UI index is held as 0 while the store
    // may hold another value; setting 0 must still reach the store.
    TestFolders folders;
    folders.defaults().setValue("uiLanguageIndexKey", 3);
    QXLanguageManager m;
    EXPECT_EQ(m.uiLanguageIndex(), 0u);
    m.setUiLanguageIndex(0);
    EXPECT_EQ(folders.defaults().integerForKey("uiLanguageIndexKey"), 0);
}

TEST(LanguageManager, SettingTheStoredValueAgainWritesNothing)
{
    TestFolders folders;
    QXLanguageManager m;
    m.setSearchEngineTag(2);
    // writeCount counts store writes: setting the same value adds none, and a changed value adds
    // exactly one.
    const int writes = folders.defaults().writeCount();
    m.setSearchEngineTag(2);
    EXPECT_EQ(folders.defaults().writeCount(), writes);
    m.setSearchEngineTag(1);
    EXPECT_EQ(folders.defaults().writeCount(), writes + 1);
    EXPECT_EQ(folders.defaults().integerForKey("QX_Search_Engine_Key"), 1);
}

TEST(LanguageManager, EveryIndexSetterWritesItsKey)
{
    TestFolders folders;
    QXLanguageManager m;
    m.setUiLanguageIndex(4);
    m.setAudioLanguageIndex(2);
    m.setToLanguageIndex(1);
    m.setFromWordInputTag(3);
    m.setWordInputTag(4);
    m.setScreenshotsFromTag(5);
    m.setScreenshotsTag(6);
    m.setSearchEngineTag(2);
    m.setCopyCmdIndex(7);
    // Restarting the store checks that each setter wrote under its own key, not merely changed
    // memory.
    UserDefaults &d = folders.restartDefaults();
    EXPECT_EQ(d.integerForKey("uiLanguageIndexKey"), 4);
    EXPECT_EQ(d.integerForKey("audioLanguageIndexKey"), 2);
    EXPECT_EQ(d.integerForKey("toLanguageIndexKey"), 1);
    EXPECT_EQ(d.integerForKey("QX_From_Word_Input_Key"), 3);
    EXPECT_EQ(d.integerForKey("QX_Word_Input_Key"), 4);
    EXPECT_EQ(d.integerForKey("QX_ScreenshotsFromTag_Key"), 5);
    EXPECT_EQ(d.integerForKey("QX_ScreenshotsTag_Key"), 6);
    EXPECT_EQ(d.integerForKey("QX_Search_Engine_Key"), 2);
    EXPECT_EQ(d.integerForKey("copyCmdIndexKey"), 7);
    QXLanguageManager again;
    EXPECT_EQ(again.fromWordInputTag(), 3u);
    EXPECT_EQ(again.screenshotsTag(), 6u);
    EXPECT_EQ(again.copyCmdIndex(), 7u);
    EXPECT_EQ(again.uiLanguageIndex(), 0u) << "the UI index is loaded by setAsrLanguageType";
    again.setAsrLanguageType(1);
    EXPECT_EQ(again.uiLanguageIndex(), 4u);
    EXPECT_EQ(again.toLanguageIndex(), 1u);
    EXPECT_EQ(again.asrLanguageType(), 1);
}

TEST(LanguageManager, ListsSurviveARestartAndAnEmptyListRemovesTheKey)
{
    TestFolders folders;
    {
        QXLanguageManager m;
        // Scoped so the manager is gone before the store restarts, leaving only the stored array
        // to carry the rows.
        m.setToLanguageArr(threeRows());
    }
    folders.restartDefaults();
    {
        QXLanguageManager m;
        EXPECT_EQ(m.toLanguageArr(), threeRows());
        m.setToLanguageArr({});
        EXPECT_FALSE(folders.defaults().contains("toLanguageArrKey"));
        // With the key removed, the getter falls back to the six built-in rows.
        EXPECT_EQ(m.toLanguageArr().size(), 6);
    }
}

TEST(LanguageManager, StoredUiIndexOf20ReadsZhCnAndIsRewrittenAsZero)
{
    TestFolders folders;
    // 20 is past the 17 UI languages (0 to 16). The index still reads 20 until readUILanguageCode
    // runs; that call answers "ZH_CN", resets the index to 0 and writes the 0 to the store.
    folders.defaults().setValue("uiLanguageIndexKey", 20);
    QXLanguageManager m;
    m.setAsrLanguageType(1);
    EXPECT_EQ(m.uiLanguageIndex(), 20u);
    EXPECT_EQ(m.readUILanguageCode(), "ZH_CN");
    EXPECT_EQ(m.uiLanguageIndex(), 0u);
    EXPECT_EQ(folders.restartDefaults().integerForKey("uiLanguageIndexKey"), 0);
}

struct UiCodeCase {
    quint64 index;
    const char *code;
};

class UiCodes : public ::testing::TestWithParam<UiCodeCase> {};

TEST_P(UiCodes, ReadUILanguageCode)
{
    TestFolders folders;
    QXLanguageManager m;
    m.setUiLanguageIndex(GetParam().index);
    // Index 17 is past the table and falls back to "ZH_CN".
    EXPECT_EQ(m.readUILanguageCode(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Indices, UiCodes,
                         ::testing::Values(UiCodeCase{0, "ZH_CN"}, UiCodeCase{1, "ZH_TW"}, UiCodeCase{2, "EN_US"},
                                           UiCodeCase{3, "JA_JP"}, UiCodeCase{6, "AR_EG"}, UiCodeCase{15, "FIL_PH"},
                                           UiCodeCase{16, "MAY_MAY"}, UiCodeCase{17, "ZH_CN"}),
                         [](const auto &row) { return rowName(row.index, row.param.code); });

TEST(LanguageManager, NameListsAreBuiltInTheUiLanguageOfTheirFirstUseUntilRefreshed)
{
    TestFolders folders;
    // The shared instance outlives the test, so its UI index is saved here and restored at the end
    // along with a refresh.
    QXLanguageManager &shared = QXLanguageManager::sharedInstance();
    const quint64 old = shared.uiLanguageIndex();
    shared.setUiLanguageIndex(2);
    // shouldRefreshData drops the cached name lists, so the next readers rebuild them in the
    // current UI language.
    shared.shouldRefreshData();
    const QStringList english = shared.readUiLanguageNameList();
    ASSERT_EQ(english.size(), 17);
    EXPECT_EQ(english.at(0), "Simplified Chinese");
    EXPECT_EQ(english.at(3), "Japanese");
    EXPECT_EQ(shared.readSearchEngineNameList(), (QStringList{"Baidu", "Google", "Yahoo"}));

    shared.setUiLanguageIndex(3);
    EXPECT_EQ(shared.readUiLanguageNameList(), english) << "kept until shouldRefreshData";
    EXPECT_EQ(shared.readFromWordInputNameList().at(0), "自動検出") << "built on every call";
    shared.shouldRefreshData();
    EXPECT_EQ(shared.readUiLanguageNameList().at(3), "日本語");
    EXPECT_EQ(shared.readSearchEngineNameList().at(2), "Yahoo!");

    shared.setUiLanguageIndex(0);
    shared.shouldRefreshData();
    // For UI index 0 the list is the source names themselves.
    EXPECT_EQ(shared.readUiLanguageNameList(), QXLanguageManager::uiLanguageNameSources());
    EXPECT_EQ(shared.readFromWordInputNameList(),
              (QStringList{"自动检测", "中文简体", "韩语", "中文繁体", "四川话", "粤语", "英语（美国）"}));
    shared.setUiLanguageIndex(old);
    shared.shouldRefreshData();
}

struct ConvertCase {
    const char *code;
    const char *translator;
};

class TranslatorCodes : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(TranslatorCodes, Convert)
{
    // Codes without a translator equivalent, such as "JA_JP" and the empty code, convert to an
    // empty string.
    EXPECT_EQ(QXLanguageManager::convertTranslateCodeWithFromLanguageCode(GetParam().code), GetParam().translator);
}

INSTANTIATE_TEST_SUITE_P(Codes, TranslatorCodes,
                         ::testing::Values(ConvertCase{"ZH_CN", "zh-Hans"}, ConvertCase{"ZH_SC", "zh-Hans"},
                                           ConvertCase{"KO_KR", "ko"}, ConvertCase{"ZH_TW", "zh-Hant"},
                                           ConvertCase{"ZH_GD", "yue"}, ConvertCase{"EN_US", "en"},
                                           ConvertCase{"JA_JP", ""}, ConvertCase{"", ""}),
                         [](const auto &row) { return rowName(row.index, row.param.code); });

TEST(LanguageManager, TranslatorIndexAndSameLanguage)
{
    TestFolders folders;
    QXLanguageManager m;
    // The translator code list has 64 entries with no duplicates, so indexOf finds a single
    // position for each code.
    ASSERT_EQ(QXLanguageManager::microsoftLanguageArray().size(), 64);
    QStringList codes = QXLanguageManager::microsoftLanguageArray();
    EXPECT_EQ(codes.removeDuplicates(), 0);
    EXPECT_EQ(m.convertTranslateIndexWithFromLanguageCode("EN_US"),
              quint64(QXLanguageManager::microsoftLanguageArray().indexOf("en")));
    m.setToLanguageIndex(4);
    // "JA_JP" converts to an empty code, so the index falls back to the current target index, 4.
    EXPECT_EQ(m.convertTranslateIndexWithFromLanguageCode("JA_JP"), 4u);
    EXPECT_TRUE(QXLanguageManager::isSameLanguageFromLanguageCode("ZH_SC", "zh-Hans"));
    EXPECT_FALSE(QXLanguageManager::isSameLanguageFromLanguageCode("ZH_TW", "zh-Hans"));
}

struct TranslatorNameCase {
    quint64 uiIndex;
    const char *code;
    const char *name;
};

class TranslatorLanguageNames : public ::testing::TestWithParam<TranslatorNameCase> {};

TEST_P(TranslatorLanguageNames, FollowTheTranslatorCodesInTheUiLanguage)
{
    TestFolders folders;
    QXLanguageManager &shared = QXLanguageManager::sharedInstance();
    const quint64 old = shared.uiLanguageIndex();
    shared.setUiLanguageIndex(GetParam().uiIndex);
    // The result depends on the shared instance's UI index, which is why the index is set there
    // and put back right after the read.
    const QStringList names = QXLanguageManager::getMy_ToLanguageArray();
    shared.setUiLanguageIndex(old);
    ASSERT_EQ(names.size(), QXLanguageManager::microsoftLanguageArray().size());
    // The names line up with the translator codes by position, so the code's index picks its name.
    const qsizetype at = QXLanguageManager::microsoftLanguageArray().indexOf(QLatin1String(GetParam().code));
    ASSERT_GE(at, 0);
    EXPECT_EQ(names.at(at), QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TranslatorLanguageNames,
    ::testing::Values(TranslatorNameCase{0, "af", "南非荷兰语"}, TranslatorNameCase{0, "zh-Hant", "繁体中文"},
                      TranslatorNameCase{0, "tr", "土耳其语"},
                      TranslatorNameCase{1, "sr-Cyrl", "塞爾維亞語（西里爾文）"},
                      TranslatorNameCase{2, "af", "Afrikaans"}, TranslatorNameCase{2, "yue", "Cantonese (Traditional)"},
                      TranslatorNameCase{2, "sr-Latn", "Serbian (Latin)"},
                      TranslatorNameCase{2, "zh-Hans", "Simplified Chinese"}, TranslatorNameCase{2, "tlh", "Klingon"},
                      TranslatorNameCase{3, "de", "ドイツ語"}, TranslatorNameCase{5, "pl", "Польский"},
                      TranslatorNameCase{7, "nl", "Niederländisch"}, TranslatorNameCase{12, "fi", "핀란드어"},
                      TranslatorNameCase{16, "pt", "Bahasa Portugis"}),
    [](const auto &row) { return rowName(row.index, row.param.code); });

TEST(LanguageManager, EveryTranslatorLanguageHasItsOwnNameInEveryUiLanguage)
{
    TestFolders folders;
    QXLanguageManager &shared = QXLanguageManager::sharedInstance();
    const quint64 old = shared.uiLanguageIndex();
    // Loops over all 17 UI languages, requiring 64 names in each: none blank, none left as the
    // source text outside index 0, and none shared by two languages.
    for (quint64 ui = 0; ui < 17; ++ui) {
        shared.setUiLanguageIndex(ui);
        QStringList names = QXLanguageManager::getMy_ToLanguageArray();
        ASSERT_EQ(names.size(), 64);
        for (qsizetype i = 0; i < names.size(); ++i) {
            EXPECT_FALSE(names.at(i).trimmed().isEmpty()) << "UI " << ui << ", entry " << i;
            // Only the simplified-Chinese table shows the source itself.
            if (ui >= 1)
                EXPECT_NE(names.at(i), QXLanguageManager::translatorLanguageNameSources().at(i))
                    << "UI " << ui << ": " << qPrintable(names.at(i)) << " is not translated";
        }
        EXPECT_EQ(names.removeDuplicates(), 0) << "UI " << ui << ": two languages share a name";
    }
    shared.setUiLanguageIndex(old);
}

#include "platform/linux/LinuxSystemInfo.h"
#include "platform/LanguageTag.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

TEST(LanguageTag, ChineseTagsGetTheScriptOfTheirRegion)
{
    const struct {
        const char *tag, *scripted;
    } cases[] = {
        {"zh-TW", "zh-Hant-TW"},
        {"zh-HK", "zh-Hant-HK"},
        {"zh-MO", "zh-Hant-MO"},
        {"zh_TW", "zh-Hant-TW"},
        {"zh-CN", "zh-Hans-CN"},
        {"zh-SG", "zh-Hans-SG"},
        {"zh", "zh-Hans"},
        {"zh-Hant-TW", "zh-Hant-TW"},
        {"zh-Hans-CN", "zh-Hans-CN"},
        {"zh-Hant", "zh-Hant"},
        {"zh-Hans-HK", "zh-Hans-HK"},
        {"en-GB", "en-GB"},
        {"en-Latn-GB", "en-Latn-GB"},
        {"ja-JP", "ja-JP"},
        {"zu-ZA", "zu-ZA"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(languageTagWithScript(c.tag), QString(c.scripted)) << c.tag;
}

TEST(LanguageTag, AListKeepsItsOrderWithoutTheDuplicatesTheScriptMakes)
{
    // What Qt gives for the locales zh_TW.UTF-8 and zh_CN.UTF-8.
    EXPECT_EQ(languageTagsWithScript({"zh-TW", "zh-Hant-TW"}), QStringList{"zh-Hant-TW"});
    EXPECT_EQ(languageTagsWithScript({"zh-CN", "zh-Hans-CN", "zh"}), (QStringList{"zh-Hans-CN", "zh-Hans"}));
    EXPECT_EQ(languageTagsWithScript({"en-US", "zh-HK", "en"}), (QStringList{"en-US", "zh-Hant-HK", "en"}));
}

namespace {

// Runs in a fresh process (the death test re-runs the binary), so the system
// locale is read from the environment set below.
[[noreturn]] void printFirstPreferredLanguage()
{
    const QStringList languages = LinuxSystemInfo().preferredLanguages();
    std::fprintf(stderr, "first=%s;\n", qPrintable(languages.value(0)));
    std::_Exit(0);
}

} // namespace

TEST(LinuxSystemInfo, TheLocalesChineseRegionBecomesTheScript)
{
    const char *vars[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"};
    std::vector<std::pair<QByteArray, bool>> saved;
    for (const char *var : vars)
        saved.emplace_back(qgetenv(var), qEnvironmentVariableIsSet(var));
    for (const char *var : vars)
        qunsetenv(var);
    const struct {
        const char *lang, *first;
    } cases[] = {{"zh_TW.UTF-8", "zh-Hant-TW"}, {"zh_HK.UTF-8", "zh-Hant-HK"}, {"zh_CN.UTF-8", "zh-Hans-CN"}};
    for (const auto &c : cases) {
        qputenv("LANG", c.lang);
        EXPECT_EXIT(printFirstPreferredLanguage(), ::testing::ExitedWithCode(0), std::string("first=") + c.first + ";")
            << c.lang;
    }
    for (size_t i = 0; i < std::size(vars); ++i) {
        if (saved[i].second)
            qputenv(vars[i], saved[i].first);
        else
            qunsetenv(vars[i]);
    }
}

/*
 * Tests the language-tag helpers and the facts LinuxSystemInfo reads from the system. The tag
 * tests call the helpers directly. The locale test sets LANG and reads the result in a child
 * process per case. The hardware-address test builds a tree of fake network interfaces in a
 * temporary folder and points LinuxSystemInfo at it.
 */
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/LanguageTag.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Chinese tags for TW, HK and MO gain Hant, while CN, SG and bare zh gain Hans. An underscore
// becomes a hyphen. A tag that already has a script is kept, even zh-Hans-HK. Other languages and
// the empty tag pass through unchanged.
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
    // zh-CN and zh-Hans-CN both become zh-Hans-CN, which is kept once at its first place, and zh
    // becomes zh-Hans.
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
    // _Exit ends the child at once with code 0 and skips exit handlers, so the death test sees
    // that code and the line already written to stderr.
    std::_Exit(0);
}

} // namespace

TEST(LinuxSystemInfo, TheLocaleGivesThePreferredLanguages)
{
    // All four are cleared, not only LANG, so that a value inherited in one of the others cannot
    // take precedence over the LANG each case sets.
    const char *vars[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"};
    std::vector<std::pair<QByteArray, bool>> saved;
    for (const char *var : vars)
        saved.emplace_back(qgetenv(var), qEnvironmentVariableIsSet(var));
    for (const char *var : vars)
        qunsetenv(var);
    const struct {
        const char *lang, *first;
    } cases[] = {{"zh_TW.UTF-8", "zh-Hant-TW"}, {"zh_HK.UTF-8", "zh-Hant-HK"}, {"zh_CN.UTF-8", "zh-Hans-CN"},
                 // Locales that name no language are no preference: English.
                 {"C.UTF-8", "en"}, {"POSIX", "en"}, {"C", "en"}, {"", "en"}, {"de_DE.UTF-8", "de-DE"}};
    for (const auto &c : cases) {
        qputenv("LANG", c.lang);
        // The expected text is matched against the child's stderr. The closing semicolon keeps
        // "first=en" from also matching a longer tag such as "first=en-US".
        EXPECT_EXIT(printFirstPreferredLanguage(), ::testing::ExitedWithCode(0), std::string("first=") + c.first + ";")
            << c.lang;
    }
    // Puts each variable back as it was: set to its saved value, or unset if it was not set
    // before.
    for (size_t i = 0; i < std::size(vars); ++i) {
        if (saved[i].second)
            qputenv(vars[i], saved[i].first);
        else
            qunsetenv(vars[i]);
    }
}

namespace {

struct Interface {
    const char *name;
    const char *address; // nullptr: no address file
    bool device;         // backed by a card: has a "device" link
    // Written to the interface's type file. Only the case that expects nothing to be chosen uses a
    // value other than 1.
    const char *type = "1";
};

} // namespace

// Interfaces with a device link win, and the first by name among them; a card whose address is all
// zeros or missing is passed over. Without a usable card, the first other interface by name is
// chosen. An interface whose type is not 1 is skipped. The result is lowercase hex without colons.
TEST(LinuxSystemInfo, TheHardwareAddressComesFromACardBeforeVirtualInterfaces)
{
    const struct {
        const char *what;
        std::vector<Interface> interfaces;
        const char *name, *hex;
    } cases[] = {
        {"one card", {{"lo", "00:00:00:00:00:00", false}, {"eth0", "A1:B2:C3:D4:E5:F6", true}}, "eth0", "a1b2c3d4e5f6"},
        {"bridges sort first",
         {{"br-5f2c", "02:42:aa:00:00:01", false},
          {"docker0", "02:42:aa:00:00:02", false},
          {"enp3s0", "3c:7c:3f:00:00:03", true}},
         "enp3s0",
         "3c7c3f000003"},
        {"two cards: the first by name",
         {{"wlp2s0", "3c:7c:3f:00:00:05", true}, {"enp0s31f6", "3c:7c:3f:00:00:04", true}},
         "enp0s31f6",
         "3c7c3f000004"},
        {"no card: the first virtual one by name",
         {{"veth9", "6a:00:00:00:00:09", false}, {"docker0", "02:42:aa:00:00:02", false}},
         "docker0",
         "0242aa000002"},
        {"a card without a usable address",
         {{"eth0", "00:00:00:00:00:00", true}, {"eth1", nullptr, true}, {"tap0", "6a:00:00:00:00:0a", false}},
         "tap0",
         "6a000000000a"},
        {"loopback under another name", {{"lo0", "12:34:56:78:9a:bc", false, "772"}}, "", ""},
        {"nothing", {}, "", ""},
    };
    for (const auto &c : cases) {
        QTemporaryDir root;
        // Target of every device link. Each link is relative to class/net/<name>, three levels
        // below the root.
        ASSERT_TRUE(QDir().mkpath(root.filePath("devices/card")));
        const QString net = root.filePath("class/net");
        for (const Interface &i : c.interfaces) {
            const QString folder = net + QLatin1Char('/') + QLatin1String(i.name);
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile type(folder + "/type");
            ASSERT_TRUE(type.open(QIODevice::WriteOnly));
            type.write(QByteArray(i.type) + "\n");
            if (i.address) {
                QFile address(folder + "/address");
                ASSERT_TRUE(address.open(QIODevice::WriteOnly));
                address.write(QByteArray(i.address) + "\n");
            }
            if (i.device)
                ASSERT_TRUE(QFile::link("../../../devices/card", folder + "/device"));
        }
        // The info object reads interfaces only from the given folder.
        const LinuxSystemInfo info(net);
        EXPECT_EQ(info.primaryInterfaceName(), QString(c.name)) << c.what;
        EXPECT_EQ(info.primaryHardwareAddressHex(), QString(c.hex)) << c.what;
    }
}

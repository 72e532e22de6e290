/*
 * Tests the autostart login items against a folder inside a temporary directory. Switching on
 * writes a desktop entry named after the identifier, switching off deletes it, and isEnabled reads
 * the file back, honouring keys that switch an entry off. Further tests cover which identifiers
 * are refused and how the program path is quoted and escaped into the Exec line.
 */
#include "platform/linux/LinuxLoginItems.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString readAll(const QString &path)
{
    QFile f(path);
    // Returns an empty string when the file cannot be opened, so a missing entry reads as empty
    // text.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void writeEntry(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // QFile's WriteOnly truncates, so each call replaces the whole file. A failed open returns
    // from this helper only.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

class LinuxLoginItemsTest : public ::testing::Test {
protected:
    // Declared in this order because folder is built from dir.path() and items from folder, and
    // members initialize in declaration order.
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/config/autostart"); // not there yet
    LinuxLoginItems items{folder};
};

} // namespace

TEST_F(LinuxLoginItemsTest, SwitchingOnWritesAnAutostartEntryAndOffRemovesIt)
{
    EXPECT_FALSE(items.isEnabled(QStringLiteral("quellix")));

    // The folder does not exist yet, so success here means setEnabled created it.
    ASSERT_TRUE(items.setEnabled(QStringLiteral("quellix"), QStringLiteral("/opt/quellix/bin/quellix"), true));
    const QString path = folder + QStringLiteral("/quellix.desktop");
    EXPECT_EQ(items.entryPath(QStringLiteral("quellix")), path);
    const QString entry = readAll(path);
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nType=Application\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/opt/quellix/bin/quellix\"\n")));
    // Masks the user, group and other permission flags and expects read-write for the user and
    // read-only for group and others.
    EXPECT_EQ(QFile::permissions(path) & 0x0777, QFileDevice::Permissions(0x0644));
    EXPECT_TRUE(items.isEnabled(QStringLiteral("quellix")));

    // Switching off needs no program path.
    ASSERT_TRUE(items.setEnabled(QStringLiteral("quellix"), QString(), false));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(items.isEnabled(QStringLiteral("quellix")));
    // Off when already off is no failure.
    EXPECT_TRUE(items.setEnabled(QStringLiteral("quellix"), QString(), false));
}

TEST_F(LinuxLoginItemsTest, EntriesSwitchedOffInsideTheFileReadAsOff)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = items.entryPath(QStringLiteral("quellix"));
    // Hidden=true or X-GNOME-Autostart-enabled=false switch an entry off. The opposite values, or
    // no such key, leave it on.
    const std::vector<std::pair<QByteArray, bool>> cases{
        {"[Desktop Entry]\nExec=q\n", true},
        {"[Desktop Entry]\nExec=q\nHidden=true\n", false},
        {"[Desktop Entry]\nExec=q\nHidden=false\n", true},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=true\n", true},
        // Keys of another group do not count; a file without the group is no entry.
        {"[Desktop Entry]\nExec=q\n[Desktop Action x]\nHidden=true\n", true},
        {"Exec=q\n", false},
    };
    for (const auto &[text, on] : cases) {
        writeEntry(path, text);
        EXPECT_EQ(items.isEnabled(QStringLiteral("quellix")), on) << text.constData();
    }
}

TEST_F(LinuxLoginItemsTest, IdentifiersThatWouldLeaveTheFolderAreRefused)
{
    // Refused identifiers: empty, containing a slash or "..", starting with a dot, or holding a
    // space. For none of them may a file be written.
    for (const QString &id : {QString(), QStringLiteral("../evil"), QStringLiteral("a/b"), QStringLiteral(".hidden"),
                              QStringLiteral("sp ace")}) {
        EXPECT_FALSE(items.setEnabled(id, QStringLiteral("/bin/true"), true)) << id.toStdString();
        EXPECT_FALSE(items.isEnabled(id)) << id.toStdString();
    }
    // "../evil" would otherwise land as config/evil.desktop, next to the autostart folder.
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/config/evil.desktop")));
    // Switching on with an empty program path fails.
    EXPECT_FALSE(items.setEnabled(QStringLiteral("quellix"), QString(), true)) << "no program to start";
}

TEST(LinuxLoginItems, ExecValueQuotesThePathByTheDesktopEntryRules)
{
    // Each value is wrapped in double quotes. Inside, backslash escapes ", $, ` and \, and % is
    // doubled. Spaces and non-ASCII characters stay as they are. For example, /a"b$c`d\e becomes
    // "/a\"b\$c\`d\\e".
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("/usr/bin/quellix"), QStringLiteral("\"/usr/bin/quellix\"")},
        {QStringLiteral("/home/u/My Apps/q"), QStringLiteral("\"/home/u/My Apps/q\"")},
        {QStringLiteral("/a\"b$c`d\\e"), QStringLiteral("\"/a\\\"b\\$c\\`d\\\\e\"")},
        {QStringLiteral("/100%/q"), QStringLiteral("\"/100%%/q\"")},
        {QStringLiteral("/应用/q"), QStringLiteral("\"/应用/q\"")},
    };
    for (const auto &[program, exec] : cases)
        EXPECT_EQ(LinuxLoginItems::execValue(program), exec) << program.toStdString();
}

TEST_F(LinuxLoginItemsTest, BackslashesInTheExecLineAreEscapedOnceMoreInTheFile)
{
    // The program path holds a single backslash, between a and b.
    ASSERT_TRUE(items.setEnabled(QStringLiteral("quellix"), QStringLiteral("/a\\b"), true));
    // Exec value "/a\\b" (quoted-argument escape) written as a string value: "/a\\\\b".
    EXPECT_TRUE(readAll(items.entryPath(QStringLiteral("quellix"))).contains(QStringLiteral("Exec=\"/a\\\\\\\\b\"\n")));
}

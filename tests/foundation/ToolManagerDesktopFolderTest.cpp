/*
 * Checks how QXToolManager creates a named folder on the desktop, probes the desktop for write
 * access by writing a file, and asks for access through a folder panel. The Desktop fixture points
 * XDG_CONFIG_HOME at a temporary folder and writes a user-dirs file there, so QStandardPaths
 * reports a desktop the test owns. pointDesktopAt can later repoint it at a missing folder or at
 * /proc. A FakeFolderChooser is installed as the panel; it records each panel shown and returns a
 * preset answer. Each case runs with UI language index 0, and the environment variable and the
 * language are restored afterwards.
 */
#include "common/TestFolders.h"
#include "foundation/QXError.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "platform/Service.h"
#include "platform/fake/FakeFolderChooser.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a QXError in failure messages as its domain, code and description instead of
// raw bytes.
void PrintTo(const QXError &error, std::ostream *os)
{
    *os << "{" << error.domain.toStdString() << ", " << error.code << ", " << error.localizedDescription.toStdString()
        << "}";
}

namespace {

// A desktop folder of the test's own: the user-dirs file of a private
// configuration folder names it, as the desktop's own settings would.
struct Desktop : ::testing::Test {
    TestFolders folders;
    QTemporaryDir home;
    FakeFolderChooser chooser;
    // Saved in SetUp so TearDown can restore or unset the variable and put back the language for
    // later tests.
    QByteArray savedConfigHome;
    bool hadConfigHome = false;
    quint64 savedUiLanguage = 0;

    QString desktop() const { return home.path() + QStringLiteral("/Desktop"); }
    // Truncates and rewrites the user-dirs file, so each call replaces the earlier desktop path;
    // the ASSERT in each case relies on QStandardPaths picking up the new path at once.
    void pointDesktopAt(const QString &path)
    {
        QDir().mkpath(home.path() + QStringLiteral("/config"));
        QFile dirs(home.path() + QStringLiteral("/config/user-dirs.dirs"));
        // A failed ASSERT here returns only from this helper, so the calling test goes on, though
        // gtest still marks it failed.
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dirs.write("# the test's desktop\nXDG_DESKTOP_DIR=\"" + path.toUtf8() + "\"\n");
    }
    QStringList desktopEntries() const
    {
        // Hidden entries are listed too, so a leftover probe file or any stray entry shows up in
        // the before-and-after comparisons.
        return QDir(desktop()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    void SetUp() override
    {
        hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
        pointDesktopAt(desktop());
        QDir().mkpath(desktop());
        Service<FolderChooser>::install(&chooser);
        savedUiLanguage = QXLanguageManager::sharedInstance().uiLanguageIndex();
        // Index 0 selects the error and panel texts that the table rows expect.
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    }
    void TearDown() override
    {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(savedUiLanguage);
        Service<FolderChooser>::install(nullptr);
        if (hadConfigHome)
            qputenv("XDG_CONFIG_HOME", savedConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
};

// What a case puts on the desktop before the call.
enum class Setup { Nothing, FolderOfThatName, FileOfThatName, NoDesktopFolder, UnwritableDesktop };

// One row of the creation table: the name to create, what the desktop holds beforehand, the
// panel's answer, and the expected result, error code, error text and whether a panel appeared.
struct CreateCase {
    const char *title;
    const char *name;
    Setup setup;
    const char *chosen; // the panel's answer; "" cancels, "desktop" picks the desktop
    bool ok;
    int code;
    const char *description;
    bool panelShown;
};

struct CreateFolder : Desktop, ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateFolder, OnTheDesktop)
{
    const CreateCase &c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    QString folder = desktop();
    switch (c.setup) {
    case Setup::Nothing:
        break;
    case Setup::FolderOfThatName:
        ASSERT_TRUE(QDir(desktop()).mkdir(name));
        break;
    case Setup::FileOfThatName: {
        QFile file(desktop() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        break;
    }
    case Setup::NoDesktopFolder:
        // The desktop now names a folder under the temporary home that is never created.
        folder = home.path() + QStringLiteral("/Schreibtisch");
        pointDesktopAt(folder);
        break;
    case Setup::UnwritableDesktop:
        // Nobody, not even root, can make entries in /proc.
        folder = QStringLiteral("/proc");
        pointDesktopAt(folder);
        break;
    }
    // Confirms the environment took effect, so a failure below concerns the tool manager and not
    // where the desktop is.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), folder);
    // Maps the "desktop" marker to this case's folder, e.g. /proc for the unwritable rows; any
    // other answer, including "" for cancel, goes to the chooser as it stands.
    chooser.answer = QString::fromUtf8(c.chosen) == QLatin1String("desktop") ? folder : QString::fromUtf8(c.chosen);
    const QStringList before = desktopEntries();

    // Prefilled with domain "untouched" and code -1; a success must leave exactly this value,
    // which proves the call wrote no error.
    QXError error{QStringLiteral("untouched"), -1, QString()};
    EXPECT_EQ(QXToolManager::sharedInstance().createFolderOnDesktopWithName(name, &error), c.ok);
    if (c.ok) {
        EXPECT_EQ(error.domain, QStringLiteral("untouched")) << "no error on success";
        EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + name).isDir());
    } else {
        EXPECT_EQ(error, (QXError{QStringLiteral("NSCocoaErrorDomain"), c.code, QString::fromUtf8(c.description)}));
        if (c.setup != Setup::FolderOfThatName && c.setup != Setup::FileOfThatName)
            EXPECT_EQ(desktopEntries(), before) << "nothing made on a failure";
    }
    // Only the unwritable rows expect a panel, exactly one, opened at the desktop folder; every
    // other case must finish without asking.
    if (c.panelShown)
        EXPECT_EQ(chooser.shown,
                  (QList<FakeFolderChooser::Panel>{{"需要桌面访问权限", "请选择桌面目录以授予访问权限", folder}}));
    else
        EXPECT_TRUE(chooser.shown.isEmpty());
    // The write probe leaves nothing behind.
    for (const QString &entry : desktopEntries())
        EXPECT_FALSE(entry.startsWith(QLatin1String("test_permission_"))) << qPrintable(entry);
}

// Name checks fail without a panel: empty and whitespace-only names share one text, while a slash,
// "." or ".." share another. An existing folder of that name succeeds at once, but an existing
// file fails with code 516. UnwritableDesktopPicked shows that picking /proc in the panel still
// fails with 513, because the desktop stays unwritable.
INSTANTIATE_TEST_SUITE_P(
    Table, CreateFolder,
    ::testing::Values(
        CreateCase{"NewFolder", "Reports", Setup::Nothing, "", true, 0, "", false},
        CreateCase{"ChineseName", "会议记录 2024", Setup::Nothing, "", true, 0, "", false},
        CreateCase{"ExistingFolderSucceedsAtOnce", "Reports", Setup::FolderOfThatName, "", true, 0, "", false},
        CreateCase{"EmptyName", "", Setup::Nothing, "", false, 514, "文件夹名称不能为空", false},
        CreateCase{"BlankName", " \t", Setup::Nothing, "", false, 514, "文件夹名称不能为空", false},
        CreateCase{"NameWithASlash", "../outside", Setup::Nothing, "", false, 514, "文件夹名称无效", false},
        CreateCase{"DotDot", "..", Setup::Nothing, "", false, 514, "文件夹名称无效", false},
        CreateCase{"Dot", ".", Setup::Nothing, "", false, 514, "文件夹名称无效", false},
        CreateCase{"NoDesktopFolder", "Reports", Setup::NoDesktopFolder, "", false, 4, "无法获取桌面目录", false},
        CreateCase{"FileOfThatName", "notes.txt", Setup::FileOfThatName, "", false, 516, "存在同名文件，无法创建文件夹",
                   false},
        CreateCase{"UnwritablePanelCancelled", "Reports", Setup::UnwritableDesktop, "", false, 513,
                   "没有访问桌面的权限，请在系统设置中授权", true},
        CreateCase{"UnwritableDesktopPicked", "Reports", Setup::UnwritableDesktop, "desktop", false, 513,
                   "没有访问桌面的权限，请在系统设置中授权", true}),
    [](const auto &info) { return std::string(info.param.title); });

TEST_F(Desktop, TheErrorTextsFollowTheUiLanguage)
{
    // Index 2 switches both error texts and panel texts to English; the second call uses the
    // overload without an error pointer and is checked only through the panel it shows.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    QFile file(desktop() + QStringLiteral("/notes"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QXError error;
    EXPECT_FALSE(QXToolManager::sharedInstance().createFolderOnDesktopWithName(QStringLiteral("notes"), &error));
    EXPECT_EQ(error.code, 516);
    EXPECT_EQ(error.localizedDescription,
              QStringLiteral("A file with this name already exists, so the folder cannot be created"));

    pointDesktopAt(QStringLiteral("/proc"));
    EXPECT_FALSE(QXToolManager::sharedInstance().createFolderOnDesktopWithName(QStringLiteral("notes")));
    ASSERT_EQ(chooser.shown.size(), 1);
    EXPECT_EQ(chooser.shown[0].title, QStringLiteral("Desktop access required"));
    EXPECT_EQ(chooser.shown[0].message, QStringLiteral("Choose the desktop folder to grant access"));
}

TEST_F(Desktop, AFolderTheFileSystemRefusesReportsTheFailure)
{
    // Longer than a file name may be (255 bytes).
    const QString name(300, QLatin1Char('a'));
    QXError error;
    // The desktop is writable, so the probe passes and no panel appears; the failure comes from
    // creating the folder itself, with code 512 and no entry left behind.
    EXPECT_FALSE(QXToolManager::sharedInstance().createFolderOnDesktopWithName(name, &error));
    EXPECT_EQ(error, (QXError{QStringLiteral("NSCocoaErrorDomain"), 512, QStringLiteral("创建文件夹失败")}));
    EXPECT_TRUE(desktopEntries().isEmpty());
    EXPECT_TRUE(chooser.shown.isEmpty());
}

struct AccessCase {
    const char *title;
    const char *folder; // "desktop", a path, or "" for none
    bool granted;
};

struct DesktopAccess : Desktop, ::testing::WithParamInterface<AccessCase> {};

TEST_P(DesktopAccess, IsProbedByWritingAFile)
{
    const QString given = QString::fromUtf8(GetParam().folder);
    const QString folder = given == QLatin1String("desktop") ? desktop() : given;
    // hasDesktopAccessPermission is static and probes whatever path it is given; a missing folder
    // and an empty path answer false just as /proc does.
    EXPECT_EQ(QXToolManager::hasDesktopAccessPermission(folder), GetParam().granted);
    EXPECT_TRUE(desktopEntries().isEmpty()) << "the probe file is removed";
}

INSTANTIATE_TEST_SUITE_P(Table, DesktopAccess,
                         ::testing::Values(AccessCase{"WritableFolder", "desktop", true},
                                           AccessCase{"Proc", "/proc", false},
                                           AccessCase{"MissingFolder", "/nonexistent/desktop", false},
                                           AccessCase{"NoFolder", "", false}),
                         [](const auto &info) { return std::string(info.param.title); });

TEST_F(Desktop, RequestingAccessGrantsOnlyWhenAFolderIsPickedAndTheDesktopIsWritable)
{
    chooser.answer = desktop();
    EXPECT_TRUE(QXToolManager::requestDesktopAccessPermission());
    chooser.answer.clear();
    EXPECT_FALSE(QXToolManager::requestDesktopAccessPermission()) << "cancelled";
    pointDesktopAt(QStringLiteral("/proc"));
    chooser.answer = QStringLiteral("/proc");
    EXPECT_FALSE(QXToolManager::requestDesktopAccessPermission()) << "picking grants nothing by itself";
    // Each of the first three calls showed a panel: a pick on a writable desktop grants access, a
    // cancel refuses it, and a pick of /proc still refuses because the write probe fails there.
    EXPECT_EQ(chooser.shown.size(), 3);
    Service<FolderChooser>::install(nullptr);
    pointDesktopAt(desktop());
    // With no chooser installed, the call returns false even though the desktop is writable again.
    EXPECT_FALSE(QXToolManager::requestDesktopAccessPermission()) << "no panel to ask with";
}

} // namespace

// Showing a file in the file manager, against a private message bus on which
// the test registers its own file manager, or none.
#include "common/PostedWork.h"
#include "common/RequireInstalled.h"
#include "platform/PrivateBus.h"
#include "platform/linux/LinuxWorkspace.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QObject>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

// The file manager's one method the application calls.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> shown;

public Q_SLOTS:
    // Exported as a D-Bus method by ExportAllSlots, so the name must match the call. Each call
    // appends the URI list it was asked to show.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        shown << uris;
    }
};

// Takes the links the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

namespace {

class LinuxWorkspaceReveal : public ::testing::Test {
protected:
    void SetUp() override
    {
        QX_REQUIRE_INSTALLED(bus.found(), "dbus-daemon is not installed");
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        // File URLs opened through QDesktopServices go to the catcher instead of the desktop,
        // which lets the test see a folder being opened.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    }
    // Removes the handler so that no handler is left pointing at the catcher once the fixture is
    // destroyed.
    void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    PrivateBus bus;
    UrlCatcher catcher;
};

TEST_F(LinuxWorkspaceReveal, AsksTheFileManagerToShowTheFile)
{
    FakeFileManager manager;
    QDBusConnection service = bus.connect(QStringLiteral("quellix-test-file-manager"));
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    LinuxWorkspace workspace(bus.connect(QStringLiteral("quellix-test-client")));
    // The space in the path reaches the file manager escaped as %20 in a file URI.
    EXPECT_TRUE(workspace.revealFile(QStringLiteral("/data/TransferAudio/talk 1.txt")));
    // The call arrives asynchronously over the bus, so the test waits up to five seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.shown.isEmpty(); }, 5000));
    EXPECT_EQ(manager.shown, QList<QStringList>{{QStringLiteral("file:///data/TransferAudio/talk%201.txt")}});
    watchThatNothingHappens(); // no folder opened besides
    EXPECT_TRUE(catcher.opened.isEmpty());
}

TEST_F(LinuxWorkspaceReveal, WithoutAFileManagerTheFolderOpens)
{
    // No service owns the file manager name on this bus, so revealFile falls back to opening the
    // containing folder.
    LinuxWorkspace workspace(bus.connect(QStringLiteral("quellix-test-client")));
    workspace.revealFile(QStringLiteral("/data/TransferAudio/talk.txt"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.opened.isEmpty(); }, 10000));
    // Only the parent folder is opened, not the file itself.
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/data/TransferAudio"))});
}

} // namespace

#include "LinuxWorkspaceRevealTest.moc"

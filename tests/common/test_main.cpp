#include "common/TestFolders.h"
#include "ui/QXAppLook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Widgets render offscreen unless a test run asks for a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Temporary files go to the build's own folder, which a check after the
    // test run expects to find empty: a test leaves nothing behind. A child
    // process that its parent test gave a scratch folder below it keeps that
    // one, so that the parent can remove whatever the child could not.
    QDir().mkpath(QStringLiteral(QUELLIX_TEST_TMPDIR));
    if (!qgetenv("TMPDIR").startsWith(QUELLIX_TEST_TMPDIR "/"))
        qputenv("TMPDIR", QUELLIX_TEST_TMPDIR);
    // What the process leaves as a by-product rather than as a test's result
    // lives in a folder of the process's own, removed when it ends: the
    // application's data and cache folders outside a test's own
    // (common/TestFolders.h), with the log its code writes; the toolkit's
    // settings (the file dialogs' history); the sound library's cookie; the
    // media framework's plugin registry.
    const QTemporaryDir byProducts;
    TestFolders::setProcessRoot(byProducts.path() + QStringLiteral("/app"));
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, byProducts.path() + QStringLiteral("/settings"));
    qputenv("PULSE_COOKIE", QFile::encodeName(byProducts.path() + QStringLiteral("/pulse-cookie")));
    qputenv("GST_REGISTRY", QFile::encodeName(byProducts.path() + QStringLiteral("/gstreamer-registry.bin")));

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // As in the application, the AI window's web plugin loader shares GL
    // contexts for the web engine when it first loads the plugin.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quellix-tests"));
    // Windows drawn by the tests look as the application draws them.
    QXAppLook::apply();
    return RUN_ALL_TESTS();
}

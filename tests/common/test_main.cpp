#include "ui/QXAppLook.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Widgets render offscreen unless a test run asks for a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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

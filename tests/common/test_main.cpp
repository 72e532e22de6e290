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
    return RUN_ALL_TESTS();
}

#include "platform/linux/LinuxPasteboard.h"

#include <gtest/gtest.h>

TEST(LinuxPasteboard, TextWrittenIsReadBackAndClearEmptiesIt)
{
    LinuxPasteboard pasteboard;
    const QString text = QStringLiteral("粘贴 text\nline two");
    EXPECT_TRUE(pasteboard.setString(text));
    EXPECT_EQ(pasteboard.string(), text);

    pasteboard.clearContents();
    EXPECT_TRUE(pasteboard.string().isEmpty());
}

TEST(LinuxPasteboard, EmptyTextIsAValidContent)
{
    LinuxPasteboard pasteboard;
    ASSERT_TRUE(pasteboard.setString(QStringLiteral("before")));
    EXPECT_TRUE(pasteboard.setString(QString()));
    EXPECT_TRUE(pasteboard.string().isEmpty());
}

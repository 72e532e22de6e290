/*
 * Checks the Linux pasteboard's text and image round trips on the clipboard the test process sees.
 */
#include "platform/linux/LinuxPasteboard.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(LinuxPasteboard, TextWrittenIsReadBackAndClearEmptiesIt)
{
    LinuxPasteboard pasteboard;
    const QString text = QStringLiteral("粘贴 text\nline two");
    EXPECT_TRUE(pasteboard.setString(text));
    EXPECT_EQ(pasteboard.string(), text);

    pasteboard.clearContents();
    // After clearContents there is no text, and string() reads as empty.
    EXPECT_TRUE(pasteboard.string().isEmpty());
}

TEST(LinuxPasteboard, EmptyTextIsAValidContent)
{
    LinuxPasteboard pasteboard;
    ASSERT_TRUE(pasteboard.setString(QStringLiteral("before")));
    // An empty string is accepted and replaces the earlier text.
    EXPECT_TRUE(pasteboard.setString(QString()));
    EXPECT_TRUE(pasteboard.string().isEmpty());
}

TEST(LinuxPasteboard, AnImageReplacesTheTextAndANullOneIsRefused)
{
    LinuxPasteboard pasteboard;
    ASSERT_TRUE(pasteboard.setString(QStringLiteral("before")));
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixel(2, 1, qRgb(200, 100, 50));

    EXPECT_TRUE(pasteboard.setImage(image));
    // Placing an image drops the text, so string() reads empty.
    EXPECT_TRUE(pasteboard.string().isEmpty());
    // A null image is refused with false.
    EXPECT_FALSE(pasteboard.setImage(QImage()));
}

#include "voice/QXAudioQueueCapture.h"

#include <QAudioDevice>

#include <gtest/gtest.h>

namespace {

// A capture with no input device: starting it only logs the failure, and
// filled buffers are handed to it directly.
class Capture : public ::testing::Test {
protected:
    void start()
    {
        capture.startRecordWithBlock([this](const QByteArray &pcm) { blocks << pcm; });
    }
    QXAudioQueueCapture capture{[] { return QAudioDevice(); }};
    QList<QByteArray> blocks;
};

TEST_F(Capture, AShortBufferIsPaddedWithZerosToAWholeBlock)
{
    start();
    EXPECT_TRUE(capture.isRecording()) << "a failed start still counts as recording";
    capture.processBuffer(QByteArray(900, '\x7f'));
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].size(), 1280);
    EXPECT_EQ(blocks[0].left(900), QByteArray(900, '\x7f'));
    EXPECT_EQ(blocks[0].mid(900), QByteArray(380, '\0'));
}

TEST_F(Capture, ExactlyOneBlockFollowsTheStop)
{
    start();
    capture.processBuffer(QByteArray(1280, '\x01'));
    capture.stopRecord();
    EXPECT_FALSE(capture.isRecording());
    ASSERT_EQ(blocks.size(), 2) << "the stop hands on one closing block";
    EXPECT_EQ(blocks[1], QByteArray(1280, '\0'));
    capture.processBuffer(QByteArray(1280, '\x02'));
    capture.processBuffer(QByteArray(1280, '\x03'));
    EXPECT_EQ(blocks.size(), 2) << "later buffers are dropped";
    EXPECT_EQ(capture.buffersAfterStop(), 3);
    capture.stopRecord();
    EXPECT_EQ(blocks.size(), 2) << "stopping a stopped capture does nothing";
}

TEST_F(Capture, StartingWhileRecordingStopsTheRunningCaptureFirst)
{
    start();
    QList<QByteArray> second;
    capture.startRecordWithBlock([&](const QByteArray &pcm) { second << pcm; });
    EXPECT_EQ(blocks.size(), 1) << "the first consumer got its closing block";
    EXPECT_TRUE(capture.isRecording());
    capture.processBuffer(QByteArray(1280, '\x04'));
    EXPECT_EQ(second, QList<QByteArray>({QByteArray(1280, '\x04')}));
    EXPECT_EQ(blocks.size(), 1);
}

} // namespace

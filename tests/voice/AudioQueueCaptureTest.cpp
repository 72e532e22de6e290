#include "voice/QXAudioQueueCapture.h"

#include "common/RequireInstalled.h"
#include "platform/MediaBackend.h"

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
    QXAudioQueueCapture capture{[](QString *failure) {
        *failure = QStringLiteral("no audio input device");
        return std::unique_ptr<AudioInputStream>();
    }};
    QList<QByteArray> blocks;
};

TEST_F(Capture, AnInputThatCannotStartTellsTheFailureHandlerEachTime)
{
    QStringList failures;
    capture.setFailureHandler([&](const QString &reason) { failures << reason; });
    start();
    EXPECT_EQ(failures, QStringList({"no audio input device"}));
    EXPECT_TRUE(capture.isRecording()) << "a failed start still counts as recording";
    capture.stopRecord();
    EXPECT_EQ(blocks.size(), 1) << "the stop still hands on the closing block";
    start();
    EXPECT_EQ(failures.size(), 2);
}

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

// The real capture against a private sound server with a silent input. The
// sound server is chosen process-wide when the multimedia library first
// starts, so the capture runs in a child process of this test binary.
#include "platform/PulseServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {

const char kChildVariable[] = "QX_CAPTURE_CHILD";

TEST(MicrophoneCapture, RecordsWholeBlocksAtSixteenKilohertzFromTheSoundServer)
{
    PulseServer pulse({"module-null-source source_name=mic", "module-null-sink sink_name=out"});
    QX_REQUIRE_INSTALLED(pulse.binaryFound(), "PulseAudio is not installed");
    ASSERT_FALSE(pulse.server().isEmpty()) << "the sound server did not start";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", pulse.server());
    env.insert(kChildVariable, "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=MicrophoneCaptureChild.*"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output;
}

// The child's side of the test above.
TEST(MicrophoneCaptureChild, CapturesFromTheDefaultInput)
{
    if (qEnvironmentVariableIsEmpty(kChildVariable))
        GTEST_SKIP() << "runs as the child of MicrophoneCapture only";
    QXAudioQueueCapture capture;
    QList<QByteArray> blocks;
    bool stoppedWhenDelivered = false;
    capture.startRecordWithBlock([&](const QByteArray &pcm) {
        blocks << pcm;
        stoppedWhenDelivered = !capture.isRecording();
    });
    // The server may hand over what it buffered at once; then 25 blocks a second.
    QTest::qWait(1500);
    const qsizetype settled = blocks.size();
    ASSERT_GT(settled, 0);
    QTest::qWait(2000);
    const qsizetype inTwoSeconds = blocks.size() - settled;
    EXPECT_GE(inTwoSeconds, 30);
    EXPECT_LE(inTwoSeconds, 70);
    capture.stopRecord();
    EXPECT_TRUE(stoppedWhenDelivered) << "the closing block comes after the stop";
    const qsizetype atStop = blocks.size();
    QTest::qWait(300);
    EXPECT_EQ(blocks.size(), atStop) << "nothing follows the closing block";
    for (const QByteArray &block : blocks)
        EXPECT_EQ(block.size(), 1280);
}

} // namespace

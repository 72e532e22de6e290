#include "common/ChildHome.h"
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

// The real capture against a private sound server whose input is a 1 kHz
// tone. The sound server is chosen process-wide when the multimedia library
// first starts, so the capture runs in a child process of this test binary.
#include "common/PostedWork.h"
#include "platform/PulseServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstring>
#include <vector>

namespace {

const char kChildVariable[] = "QX_CAPTURE_CHILD";

TEST(MicrophoneCapture, RecordsWholeBlocksAtSixteenKilohertzFromTheSoundServer)
{
    PulseServer pulse({"module-sine-source source_name=mic frequency=1000", "module-null-sink sink_name=out"});
    QX_REQUIRE_INSTALLED(pulse.binaryFound(), "PulseAudio is not installed");
    ASSERT_FALSE(pulse.server().isEmpty()) << "the sound server did not start";
    const ChildHome home;
    QProcess child;
    QProcessEnvironment env = home.environment();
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

// The child's side of the test above: two seconds of the tone, told apart
// by the samples themselves rather than by the time they took to come. At
// 16 kHz a 1 kHz tone repeats every 16 samples.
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
    // 25 blocks a second: 2 s of sound, and one more second for the first
    // blocks, where the converter starts from silence.
    ASSERT_TRUE(QTest::qWaitFor([&] { return blocks.size() >= 75; }, 30000)) << blocks.size() << " blocks came";
    capture.stopRecord();
    EXPECT_TRUE(stoppedWhenDelivered) << "the closing block comes after the stop";
    const qsizetype atStop = blocks.size();
    watchThatNothingHappens(300);
    EXPECT_EQ(blocks.size(), atStop) << "nothing follows the closing block";
    for (const QByteArray &block : blocks)
        EXPECT_EQ(block.size(), 1280);

    // The upward zero crossings of blocks 25 to 74, and the samples between
    // the first and the last of them.
    std::vector<qint16> samples;
    for (qsizetype i = 25; i < 75 && i < blocks.size(); ++i) {
        const size_t at = samples.size();
        samples.resize(at + size_t(blocks[i].size()) / 2);
        std::memcpy(samples.data() + at, blocks[i].constData(), size_t(blocks[i].size() / 2) * 2);
    }
    int crossings = 0;
    size_t first = 0;
    size_t last = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            if (crossings++ == 0)
                first = i;
            last = i;
        }
    }
    ASSERT_GT(crossings, 1000) << "no tone was recorded";
    const double samplesPerPeriod = double(last - first) / double(crossings - 1);
    EXPECT_NEAR(samplesPerPeriod, 16.0, 0.1);
}

} // namespace

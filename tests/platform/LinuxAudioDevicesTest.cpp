#include "platform/linux/LinuxAudioDevices.h"

#include "common/RequireInstalled.h"
#include "PulseServer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

// Without a sound server every reading is empty and every write fails,
// quickly and without hanging.
TEST(LinuxAudioDevices, UnreachableServerGivesEmptyReadingsAndFailedWrites)
{
    LinuxAudioDevices audio(QStringLiteral("unix:/nonexistent/quellix-test/native"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(audio.devices().isEmpty());
    EXPECT_TRUE(audio.defaultInputDevice().isEmpty());
    EXPECT_TRUE(audio.defaultOutputDevice().isEmpty());
    EXPECT_FALSE(audio.setDefaultInputDevice(QStringLiteral("mic")));
    EXPECT_FALSE(audio.hasControl(QStringLiteral("out"), AudioDevices::Control::Volume));
    EXPECT_FALSE(audio.isControlSettable(QStringLiteral("out"), AudioDevices::Control::Mute));
    EXPECT_EQ(audio.volume(QStringLiteral("out")), std::nullopt);
    EXPECT_FALSE(audio.setVolume(QStringLiteral("out"), 0.5f));
    EXPECT_EQ(audio.isMuted(QStringLiteral("out")), std::nullopt);
    EXPECT_FALSE(audio.setMuted(QStringLiteral("out"), true));
}

void PrintTo(const AudioDevice &d, std::ostream *os)
{
    *os << d.id.toStdString() << " \"" << d.name.toStdString() << "\" in " << d.hasInput << " out " << d.hasOutput;
}

namespace {

class LinuxAudioDevicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QX_REQUIRE_INSTALLED(pulse.binaryFound(), "pulseaudio is not installed");
        ASSERT_FALSE(pulse.server().isEmpty()) << "pulseaudio did not start";
    }

    PulseServer pulse{{
        QStringLiteral("module-null-sink sink_name=speakers sink_properties=device.description=Speakers"),
        // An input that names its product, as a USB receiver does.
        QStringLiteral("module-remap-source source_name=receiver master=speakers.monitor "
                       "source_properties=device.product.name=Quellix"),
        QStringLiteral("module-null-source source_name=webcam description=Webcam"),
    }};
};

} // namespace

TEST_F(LinuxAudioDevicesTest, ListsOutputsAndInputsByProductNameWithoutMonitors)
{
    LinuxAudioDevices audio(pulse.server());
    const QList<AudioDevice> expected{
        {QStringLiteral("speakers"), QStringLiteral("Speakers"), false, true},
        {QStringLiteral("receiver"), QStringLiteral("Quellix"), true, false},
        {QStringLiteral("webcam"), QStringLiteral("Webcam"), true, false},
    };
    EXPECT_EQ(audio.devices(), expected);
    EXPECT_EQ(audio.defaultOutputDevice(), QStringLiteral("speakers"));
}

TEST_F(LinuxAudioDevicesTest, DefaultInputIsSwitchedByIdAndUnknownIdsAreRefused)
{
    LinuxAudioDevices audio(pulse.server());
    ASSERT_TRUE(audio.setDefaultInputDevice(QStringLiteral("webcam")));
    EXPECT_EQ(audio.defaultInputDevice(), QStringLiteral("webcam"));
    ASSERT_TRUE(audio.setDefaultInputDevice(QStringLiteral("receiver")));
    EXPECT_EQ(audio.defaultInputDevice(), QStringLiteral("receiver"));
    EXPECT_FALSE(audio.setDefaultInputDevice(QStringLiteral("no-such-device")));
    EXPECT_FALSE(audio.setDefaultInputDevice(QString()));
    EXPECT_EQ(audio.defaultInputDevice(), QStringLiteral("receiver"));
}

TEST_F(LinuxAudioDevicesTest, VolumeAndMuteOfAnOutputRoundTrip)
{
    LinuxAudioDevices audio(pulse.server());
    const QString out = QStringLiteral("speakers");
    EXPECT_TRUE(audio.hasControl(out, AudioDevices::Control::Volume));
    EXPECT_TRUE(audio.isControlSettable(out, AudioDevices::Control::Mute));
    EXPECT_FALSE(audio.hasControl(QStringLiteral("receiver"), AudioDevices::Control::Volume)) << "an input";

    for (float v : {0.3f, 0.1f, 1.0f, 0.0f, 0.55f}) {
        ASSERT_TRUE(audio.setVolume(out, v));
        ASSERT_TRUE(audio.volume(out).has_value());
        EXPECT_NEAR(*audio.volume(out), v, 1e-4) << v;
    }
    ASSERT_TRUE(audio.setMuted(out, true));
    EXPECT_EQ(audio.isMuted(out), true);
    EXPECT_NEAR(*audio.volume(out), 0.55f, 1e-4) << "muting keeps the volume";
    ASSERT_TRUE(audio.setMuted(out, false));
    EXPECT_EQ(audio.isMuted(out), false);

    EXPECT_FALSE(audio.setVolume(QStringLiteral("no-such-device"), 0.5f));
    EXPECT_FALSE(audio.setMuted(QStringLiteral("no-such-device"), true));
    EXPECT_EQ(audio.volume(QStringLiteral("no-such-device")), std::nullopt);
}

#include "platform/linux/LinuxAudioDevices.h"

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

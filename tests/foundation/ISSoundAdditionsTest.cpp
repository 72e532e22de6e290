/*
 * Tests the ISSoundAdditions volume and mute helpers against a fake audio-device service installed
 * as the AudioDevices service. Each test adds a default output with chosen controls: volume
 * readable or settable, mute present or settable. It then calls the helpers and checks the fake
 * device's stored state and what the helpers read back. Where nothing should happen, it also
 * checks that the fake recorded no calls. A parameterized table covers stepping and setting, one
 * start state per row.
 */
#include "foundation/ISSoundAdditions.h"
#include "platform/Service.h"
#include "platform/fake/FakeAudioDevices.h"

#include <gtest/gtest.h>

namespace {

struct ISSoundAdditionsTest : ::testing::Test {
    FakeAudioDevices audio;
    void SetUp() override { Service<AudioDevices>::install(&audio); }
    void TearDown() override { Service<AudioDevices>::install(nullptr); }
};

// One volume operation on a default output with the given controls: where
// the device starts, what is done, where it ends and what reads back.
struct VolumeCase {
    const char *name;
    FakeAudioDevices::Output start;
    // The sign of step picks the call: a negative step calls decreaseSystemVolumeBy with its
    // magnitude, and zero or above calls increaseSystemVolumeBy.
    float step; // added to the volume read back; NaN: setSystemVolume(set)
    // Used only when step is NaN; the other rows leave it at 0.
    float set;
    float endVolume;
    bool endMuted;
    // What systemVolume() returns afterwards. It can differ from endVolume, because readings near
    // zero round down.
    float readBack;
};

struct VolumeSteps : ISSoundAdditionsTest, ::testing::WithParamInterface<VolumeCase> {};

// Builds an output whose other flags keep the fake's defaults; each variant below turns one
// control off.
FakeAudioDevices::Output at(float volume, bool muted = false)
{
    FakeAudioDevices::Output o;
    o.volume = volume;
    o.muted = muted;
    return o;
}

FakeAudioDevices::Output withoutMute(float volume)
{
    FakeAudioDevices::Output o = at(volume);
    o.hasMute = false;
    return o;
}

FakeAudioDevices::Output fixedMute(float volume)
{
    FakeAudioDevices::Output o = at(volume);
    o.muteSettable = false;
    return o;
}

FakeAudioDevices::Output fixedVolume(float volume)
{
    FakeAudioDevices::Output o = at(volume);
    o.volumeSettable = false;
    return o;
}

// NaN marks the set rows because std::isnan detects it. A NaN step would fail the step >= 0 check
// and fall into the decrease branch, so the isnan test has to come first.
const float kSet = std::numeric_limits<float>::quiet_NaN();

std::string caseName(const ::testing::TestParamInfo<VolumeCase> &info)
{
    return info.param.name;
}

} // namespace

TEST_P(VolumeSteps, VolumeAndMuteEndAsExpected)
{
    const VolumeCase c = GetParam();
    // The reference is the device's live state, so the expectations read what the helpers wrote to
    // it.
    FakeAudioDevices::Output &out = audio.addDefaultOutput(QStringLiteral("speakers"), c.start);
    if (std::isnan(c.step))
        ISSoundAdditions::setSystemVolume(c.set);
    else if (c.step >= 0)
        ISSoundAdditions::increaseSystemVolumeBy(c.step);
    else
        ISSoundAdditions::decreaseSystemVolumeBy(-c.step);
    EXPECT_FLOAT_EQ(out.volume, c.endVolume);
    EXPECT_EQ(out.muted, c.endMuted);
    EXPECT_FLOAT_EQ(ISSoundAdditions::systemVolume(), c.readBack);
}

// Worked rows: UpFromQuietReadsFromZero reads 0.05 back as 0, then adds 0.1 to end at 0.1.
// SetJustAboveTheMuteLine stores 0.006 unmuted, yet reads back 0 because the value is below the
// round-down line. SetNegativeMutes keeps 0.3 and sets the mute.
INSTANTIATE_TEST_SUITE_P(
    Table, VolumeSteps,
    ::testing::Values(
        // Down from 0.1 mutes and keeps the volume, so the tip still says 10.
        VolumeCase{"DownFromATenthMutes", at(0.1f), -0.1f, 0, 0.1f, true, 0.1f},
        // Up from a muted device sets the new volume and clears the mute.
        VolumeCase{"UpFromMutedUnmutes", at(0.1f, true), 0.1f, 0, 0.2f, false, 0.2f},
        VolumeCase{"UpInTheMiddle", at(0.5f), 0.1f, 0, 0.6f, false, 0.6f},
        VolumeCase{"DownInTheMiddle", at(0.5f), -0.1f, 0, 0.4f, false, 0.4f},
        VolumeCase{"UpAtFullStaysFull", at(1.0f), 0.1f, 0, 1.0f, false, 1.0f},
        VolumeCase{"UpFromQuietReadsFromZero", at(0.05f), 0.1f, 0, 0.1f, false, 0.1f},
        VolumeCase{"SetAboveOneIsOne", at(0.3f), kSet, 1.7f, 1.0f, false, 1.0f},
        VolumeCase{"SetNegativeMutes", at(0.3f), kSet, -1.0f, 0.3f, true, 0.3f},
        VolumeCase{"SetJustAboveTheMuteLine", at(0.3f), kSet, 0.006f, 0.006f, false, 0.0f},
        VolumeCase{"NoMuteIgnoresTinyVolumes", withoutMute(0.4f), kSet, 0.001f, 0.4f, false, 0.4f},
        VolumeCase{"FixedMuteIgnoresTinyVolumes", fixedMute(0.4f), kSet, 0.001f, 0.4f, false, 0.4f},
        VolumeCase{"FixedVolumeIgnoresChanges", fixedVolume(0.4f), kSet, 0.8f, 0.4f, false, 0.4f}),
    caseName);

TEST_F(ISSoundAdditionsTest, ReadingsAreClampedAndRoundedDownNearZero)
{
    FakeAudioDevices::Output &out = audio.addDefaultOutput(QStringLiteral("speakers"));
    // Stored values below about 0.099 read as 0 (0.098 gives 0, 0.099 gives 0.099), and values
    // above 1 read as 1.
    const std::vector<std::pair<float, float>> cases{{0.05f, 0.0f}, {0.098f, 0.0f}, {0.099f, 0.099f},
                                                     {0.5f, 0.5f},  {1.0f, 1.0f},   {1.5f, 1.0f}};
    for (const auto &[stored, read] : cases) {
        out.volume = stored;
        EXPECT_FLOAT_EQ(ISSoundAdditions::systemVolume(), read) << stored;
    }
    out.volumeReadable = false;
    // An output whose volume cannot be read reports 0.
    EXPECT_FLOAT_EQ(ISSoundAdditions::systemVolume(), 0.0f);
}

TEST_F(ISSoundAdditionsTest, MuteNeedsASettableSwitch)
{
    FakeAudioDevices::Output &out = audio.addDefaultOutput(QStringLiteral("speakers"));
    ISSoundAdditions::applyMute(true);
    EXPECT_TRUE(out.muted);
    EXPECT_TRUE(ISSoundAdditions::isMuted());
    ISSoundAdditions::applyMute(false);
    EXPECT_FALSE(ISSoundAdditions::isMuted());

    // A switch that cannot be set reads as not muted and is not touched.
    out.muted = true;
    out.muteSettable = false;
    EXPECT_FALSE(ISSoundAdditions::isMuted());
    // Clearing the recorded calls first means the empty check sees only what applyMute(false) did.
    audio.calls.clear();
    ISSoundAdditions::applyMute(false);
    EXPECT_TRUE(audio.calls.isEmpty());
}

TEST_F(ISSoundAdditionsTest, WithoutAnOutputDeviceNothingHappens)
{
    // With no output added, the default device name is empty, and each helper afterwards reads 0
    // or false and makes no call on the fake.
    EXPECT_TRUE(ISSoundAdditions::defaultOutputDevice().isEmpty());
    EXPECT_FLOAT_EQ(ISSoundAdditions::systemVolume(), 0.0f);
    ISSoundAdditions::setSystemVolume(0.5f);
    ISSoundAdditions::increaseSystemVolumeBy(0.1f);
    ISSoundAdditions::applyMute(true);
    EXPECT_FALSE(ISSoundAdditions::isMuted());
    EXPECT_TRUE(audio.calls.isEmpty());
}

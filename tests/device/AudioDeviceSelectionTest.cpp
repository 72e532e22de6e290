#include "device/AudioDeviceSelection.h"
#include "platform/fake/FakeAudioDevices.h"

#include <gtest/gtest.h>

namespace {

using namespace AudioDeviceSelection;

// Field order is id, name, has input, has output.
AudioDevice device(const char *id, const char *name, bool in, bool out)
{
    return {QString::fromUtf8(id), QString::fromUtf8(name), in, out};
}

struct FindCase {
    const char *what;
    QList<AudioDevice> devices;
    QString name;
    int kind;
    // The id the lookup should return, compared with QLatin1String.
    const char *expectedId; // null: none
};

TEST(AudioDeviceSelection, FindByExactNameAndKind)
{
    const QList<FindCase> cases = {
        {"exact name wins over a longer one", {device("a", "Quellix Pro", true, false), device("b", "Quellix", true, false)}, "Quellix", Input, "b"},
        {"first of two equal names", {device("a", "Quellix", true, false), device("b", "Quellix", true, false)}, "Quellix", Input, "a"},
        {"case matters", {device("a", "quellix", true, false)}, "Quellix", Input, nullptr},
        {"output-only device is no input", {device("a", "Quellix", false, true)}, "Quellix", Input, nullptr},
        {"a headset counts as input", {device("a", "Quellix", true, true)}, "Quellix", Input, "a"},
        {"no devices", {}, "Quellix", Input, nullptr},
        {"output kind", {device("a", "Quellix", true, false), device("b", "Quellix", false, true)}, "Quellix", Output, "b"},
        {"devices with output streams", {device("a", "Quellix", true, false), device("b", "Quellix", true, true)}, "Quellix", WithOutputStreams, "b"},
        {"other kinds filter nothing", {device("a", "Quellix", false, false)}, "Quellix", 0, "a"},
        {"non-ASCII names compare exactly", {device("a", "Quellix 麦克风", true, false)}, "Quellix 麦克风", Input, "a"},
    };
    // A name match needs exact, case-sensitive equality and the first match wins. Input accepts
    // any device with input. Output and WithOutputStreams accept devices with output. Kind 0
    // accepts everything.
    for (const FindCase &c : cases) {
        const AudioDevice *found = findAudioDeviceByName(c.devices, c.name, c.kind);
        if (c.expectedId)
            EXPECT_TRUE(found && found->id == QLatin1String(c.expectedId)) << c.what;
        else
            EXPECT_EQ(found, nullptr) << c.what;
    }
}

// Output decides first: any device with output is 2, input only is 1, neither is 0.
TEST(AudioDeviceSelection, DeviceKind)
{
    EXPECT_EQ(audioDeviceKind(device("a", "x", true, true)), 2);
    EXPECT_EQ(audioDeviceKind(device("a", "x", false, true)), 2);
    EXPECT_EQ(audioDeviceKind(device("a", "x", true, false)), 1);
    EXPECT_EQ(audioDeviceKind(device("a", "x", false, false)), 0);
}

// Success and an absent device both return 0, and an absent device triggers no call on the
// platform at all. The test expects rx.1 to be chosen over the current built-in default.
TEST(AudioDeviceSelection, SetsTheDefaultInputOnlyWhenTheDeviceIsThere)
{
    FakeAudioDevices audio;
    audio.list = {device("mic.builtin", "Built-in", true, false), device("rx.1", "Quellix", true, false)};
    audio.defaultInput = "mic.builtin";
    EXPECT_EQ(setDefaultInputDeviceNamed(audio, kBrandDeviceName), 0);
    EXPECT_EQ(audio.defaultInput, "rx.1");

    FakeAudioDevices none;
    none.defaultInput = "mic.builtin";
    EXPECT_EQ(setDefaultInputDeviceNamed(none, kBrandDeviceName), 0);
    EXPECT_TRUE(none.calls.isEmpty());
    EXPECT_EQ(none.defaultInput, "mic.builtin");

    // A refusal from the platform returns 1.
    audio.refuseDefaultInput = true;
    EXPECT_EQ(setDefaultInputDeviceNamed(audio, kBrandDeviceName), 1);
}

} // namespace

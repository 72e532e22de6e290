/*
 * Filters the device list by kind and exact name, then hands the first match's id to the sound
 * server as the default input.
 */
#include "device/AudioDeviceSelection.h"

namespace AudioDeviceSelection {

// Output is checked first, so a device that both plays and captures counts as 2.
int audioDeviceKind(const AudioDevice &device)
{
    if (device.hasOutput)
        return Output;
    if (device.hasInput)
        return Input;
    return 0;
}

const AudioDevice *findAudioDeviceByName(const QList<AudioDevice> &devices, const QString &name, int kind)
{
    for (const AudioDevice &device : devices) {
        // WithOutputStreams keeps only devices with output. A kind value outside the enum, such as
        // 0, filters nothing.
        if (kind == WithOutputStreams && audioDeviceKind(device) != Output)
            continue;
        if (kind == Input && !device.hasInput)
            continue;
        if (kind == Output && !device.hasOutput)
            continue;
        if (device.name == name)
            return &device;
    }
    return nullptr;
}

int setDefaultInputDeviceNamed(AudioDevices &audio, const QString &name)
{
    // A local copy that keeps the found pointer valid until its id is read.
    const QList<AudioDevice> devices = audio.devices();
    const AudioDevice *found = findAudioDeviceByName(devices, name, Input);
    if (!found)
        return 0;
    return audio.setDefaultInputDevice(found->id) ? 0 : 1;
}

} // namespace AudioDeviceSelection

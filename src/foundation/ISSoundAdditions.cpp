/*
 * Wraps the AudioDevices service for the default output device. Every operation first looks up
 * that device and checks that the needed control exists, and for writes that it can be set, before
 * touching it. A missing device or control simply ends the call. Stepping the volume is
 * read-modify-write through systemVolume() and setSystemVolume().
 */
#include "foundation/ISSoundAdditions.h"

#include "platform/AudioDevices.h"
#include "platform/Service.h"

#include <algorithm>
#include <cmath>

namespace {

using Control = AudioDevices::Control;

// Readings under this floor count as silent, so a reading of 0.05 gives 0.0.
constexpr float kLowestAudibleReading = 0.099f;
constexpr float kMuteBelow = 0.005f;

AudioDevices &audio()
{
    return Service<AudioDevices>::get();
}

// The mute switch of device, when it has one that can be set.
bool hasSettableMute(const QString &device)
{
    return audio().hasControl(device, Control::Mute) && audio().isControlSettable(device, Control::Mute);
}

} // namespace

QString ISSoundAdditions::defaultOutputDevice()
{
    return audio().defaultOutputDevice();
}

float ISSoundAdditions::systemVolume()
{
    const QString device = defaultOutputDevice();
    if (device.isEmpty() || !audio().hasControl(device, Control::Volume))
        return 0.0f;
    const std::optional<float> volume = audio().volume(device);
    if (!volume || std::isnan(*volume))
        return 0.0f;
    if (*volume < kLowestAudibleReading)
        return 0.0f;
    return std::min(*volume, 1.0f);
}

void ISSoundAdditions::setSystemVolume(float volume)
{
    const QString device = defaultOutputDevice();
    if (device.isEmpty() || std::isnan(volume))
        return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Stepping down from 0.1 by 0.1 lands at about 0.0 here, so the device is muted rather than
    // set to zero volume.
    if (volume < kMuteBelow) {
        if (hasSettableMute(device))
            audio().setMuted(device, true);
        return;
    }
    if (!audio().hasControl(device, Control::Volume) || !audio().isControlSettable(device, Control::Volume))
        return;
    audio().setVolume(device, volume);
    // Setting a volume always clears the mute, so stepping up from a muted device makes it audible
    // again.
    audio().setMuted(device, false);
}

void ISSoundAdditions::increaseSystemVolumeBy(float step)
{
    // systemVolume() gives 0.0 when the volume cannot be read, so a failed read steps from zero.
    setSystemVolume(systemVolume() + step);
}

void ISSoundAdditions::decreaseSystemVolumeBy(float step)
{
    setSystemVolume(systemVolume() - step);
}

void ISSoundAdditions::applyMute(bool muted)
{
    const QString device = defaultOutputDevice();
    if (device.isEmpty() || !hasSettableMute(device))
        return;
    audio().setMuted(device, muted);
}

bool ISSoundAdditions::isMuted()
{
    const QString device = defaultOutputDevice();
    if (device.isEmpty() || !hasSettableMute(device))
        return false;
    return audio().isMuted(device).value_or(false);
}

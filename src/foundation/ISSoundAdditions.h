#pragma once

#include <QString>

// The output volume and mute switch of the system's default output device,
// for the volume keys of pointer receivers. Volumes run from 0.0 (silent)
// to 1.0 (full). Every failure of the sound server ends the operation
// quietly: readings give 0.0 or "not muted", writes are skipped. Keeps no
// state; main thread.
class ISSoundAdditions {
public:
    // The default output device's id; empty when there is none.
    static QString defaultOutputDevice();

    // The volume, with anything below 0.099 read as 0.0 and anything above
    // 1.0 as 1.0. A muted device still reports the volume it will return to.
    static float systemVolume();
    // Clamps to 0.0 to 1.0. Below 0.005 the device is muted instead and its
    // volume left as it was; otherwise the volume is set and a mute cleared.
    static void setSystemVolume(float volume);
    static void increaseSystemVolumeBy(float step);
    static void decreaseSystemVolumeBy(float step);

    static void applyMute(bool muted);
    // True only when the device has a mute switch that can be set and is on.
    static bool isMuted();
};

#pragma once

#include "platform/AudioDevices.h"

#include <QList>
#include <QString>

// Makes the receiver's own audio device (named by the brand word) the
// system's default input, so voice taken from the system microphone is the
// device's. The search is a pure function over the server's device list.
namespace AudioDeviceSelection {

inline const QString kBrandDeviceName = QStringLiteral("Quellix");

enum Kind { Input = 1, Output = 2, WithOutputStreams = 3 };

// 2 when the device plays, else 1 when it captures, else 0.
int audioDeviceKind(const AudioDevice &device);

// The first device, in list order, whose name is exactly `name` (byte for
// byte, case-sensitive) among those of the kind; null when none.
const AudioDevice *findAudioDeviceByName(const QList<AudioDevice> &devices, const QString &name, int kind);

// Sets the found capture device as the default input. Returns 0 when no
// device matched (the default is left alone) or the set succeeded, 1 when
// the sound server refused it.
int setDefaultInputDeviceNamed(AudioDevices &audio, const QString &name);

} // namespace AudioDeviceSelection

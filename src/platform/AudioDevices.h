#pragma once

#include <QList>
#include <QString>

#include <optional>

// The sound server's devices as the application sees them: which devices exist
// and whether they capture or play, which one is the default input and the
// default output, and the output's volume and mute switch.
//
// Devices are addressed by `id`, the server's own stable name for the device;
// an empty id means "no device". `name` is the product name the device gives
// itself (for a USB receiver, its product string), which is what callers look
// devices up by.
struct AudioDevice {
    QString id;
    QString name;
    bool hasInput = false;
    bool hasOutput = false;

    friend bool operator==(const AudioDevice &, const AudioDevice &) = default;
};

class AudioDevices {
public:
    // The two controls an output device may offer.
    enum class Control { Volume, Mute };

    virtual ~AudioDevices() = default;

    // Every device in the server's order; capture devices that merely mirror
    // an output (monitors) are not listed. Empty when the server is unreachable.
    virtual QList<AudioDevice> devices() = 0;

    virtual QString defaultInputDevice() = 0;
    // Makes the capture device `id` the default input; false when the server
    // refused or does not know the device.
    virtual bool setDefaultInputDevice(const QString &id) = 0;

    virtual QString defaultOutputDevice() = 0;

    virtual bool hasControl(const QString &device, Control control) = 0;
    virtual bool isControlSettable(const QString &device, Control control) = 0;
    // Volume from 0.0 (silent) to 1.0 (the device's nominal full volume);
    // servers that amplify beyond that report values above 1.0.
    virtual std::optional<float> volume(const QString &device) = 0;
    virtual bool setVolume(const QString &device, float volume) = 0;
    virtual std::optional<bool> isMuted(const QString &device) = 0;
    virtual bool setMuted(const QString &device, bool muted) = 0;
};

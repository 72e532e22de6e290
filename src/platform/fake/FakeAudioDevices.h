/*
 * An in-memory AudioDevices whose state is a set of public fields that tests fill in directly: a
 * device list, the default input and output ids, and per-output control flags keyed by device id.
 * The getters read those fields. setDefaultInputDevice, setVolume and setMuted first append a line
 * to calls, so refused requests are logged too. They then change state only when the named device
 * exists and its flags allow the change.
 */
#pragma once

#include "platform/AudioDevices.h"

#include <QMap>
#include <QStringList>

// A sound server in memory. Tests list the devices, give each output its
// controls, and read back what was asked of it.
class FakeAudioDevices : public AudioDevices {
public:
    // Each flag gates certain methods. Reading or setting the volume needs hasVolume, reading also
    // needs volumeReadable, and setting also needs volumeSettable. Reading the mute state needs
    // only hasMute, while setting it also needs muteSettable.
    struct Output {
        bool hasVolume = true;
        bool volumeSettable = true;
        bool hasMute = true;
        bool muteSettable = true;
        bool volumeReadable = true;
        float volume = 0.5f;
        bool muted = false;
    };

    QList<AudioDevice> list;
    QString defaultInput;
    QString defaultOutput;
    QMap<QString, Output> outputs;
    bool refuseDefaultInput = false;

    // What was asked, in order: "setDefaultInput <id>", "setVolume <id> <v>",
    // "setMuted <id> <0|1>".
    QStringList calls;

    // Adds an output device with the given controls and makes it the default.
    Output &addDefaultOutput(const QString &id) { return addDefaultOutput(id, Output()); }
    Output &addDefaultOutput(const QString &id, const Output &output)
    {
        // Adding the same id twice puts it in list twice, but outputs keeps a single entry holding
        // the later controls.
        list.append({id, id, false, true});
        defaultOutput = id;
        // The reference into the map lets a test change the controls after adding the device.
        return outputs[id] = output;
    }

    QList<AudioDevice> devices() override { return list; }
    QString defaultInputDevice() override { return defaultInput; }
    bool setDefaultInputDevice(const QString &id) override
    {
        // The line is logged before the refusal check, so a refused request still shows up in
        // calls.
        calls << QStringLiteral("setDefaultInput ") + id;
        if (refuseDefaultInput)
            return false;
        // The first listed device with this id decides the result. An id that is missing or has no
        // input leaves defaultInput unchanged.
        for (const AudioDevice &d : std::as_const(list)) {
            if (d.id == id && d.hasInput) {
                defaultInput = id;
                return true;
            }
        }
        return false;
    }
    QString defaultOutputDevice() override { return defaultOutput; }

    bool hasControl(const QString &device, Control control) override
    {
        auto it = outputs.constFind(device);
        // An unknown device answers false for either control.
        return it != outputs.constEnd() && (control == Control::Volume ? it->hasVolume : it->hasMute);
    }
    bool isControlSettable(const QString &device, Control control) override
    {
        auto it = outputs.constFind(device);
        return it != outputs.constEnd() && (control == Control::Volume ? it->volumeSettable : it->muteSettable);
    }
    std::optional<float> volume(const QString &device) override
    {
        auto it = outputs.constFind(device);
        // A volume is read only if the device exists and has both hasVolume and volumeReadable
        // set. Otherwise the result is empty rather than a stale value.
        if (it == outputs.constEnd() || !it->hasVolume || !it->volumeReadable)
            return std::nullopt;
        return it->volume;
    }
    bool setVolume(const QString &device, float volume) override
    {
        // QString::arg(double) uses its default general format, so setVolume("spk", 0.25f) logs
        // "setVolume spk 0.25".
        calls << QStringLiteral("setVolume %1 %2").arg(device).arg(double(volume));
        auto it = outputs.find(device);
        if (it == outputs.end() || !it->hasVolume || !it->volumeSettable)
            return false;
        it->volume = volume;
        return true;
    }
    std::optional<bool> isMuted(const QString &device) override
    {
        auto it = outputs.constFind(device);
        // The mute state can be read even when muteSettable is false.
        if (it == outputs.constEnd() || !it->hasMute)
            return std::nullopt;
        return it->muted;
    }
    bool setMuted(const QString &device, bool muted) override
    {
        calls << QStringLiteral("setMuted %1 %2").arg(device).arg(muted ? 1 : 0);
        auto it = outputs.find(device);
        if (it == outputs.end() || !it->hasMute || !it->muteSettable)
            return false;
        it->muted = muted;
        return true;
    }
};

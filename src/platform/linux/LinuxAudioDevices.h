#pragma once

#include "platform/AudioDevices.h"

#include <memory>

// The PulseAudio (or PipeWire-Pulse) server through libpulse. Each call waits
// for the server's answer for at most one second, so a wedged server slows
// the caller down but never hangs it; an unreachable server gives empty
// readings and failed writes. Used from one thread (the main thread).
class LinuxAudioDevices : public AudioDevices {
public:
    // server: a libpulse server string; empty picks the session's own server.
    explicit LinuxAudioDevices(QString server = {});
    ~LinuxAudioDevices() override;

    QList<AudioDevice> devices() override;
    QString defaultInputDevice() override;
    bool setDefaultInputDevice(const QString &id) override;
    QString defaultOutputDevice() override;
    bool hasControl(const QString &device, Control control) override;
    bool isControlSettable(const QString &device, Control control) override;
    std::optional<float> volume(const QString &device) override;
    bool setVolume(const QString &device, float volume) override;
    std::optional<bool> isMuted(const QString &device) override;
    bool setMuted(const QString &device, bool muted) override;

private:
    class Connection;
    Connection *connection();

    QString m_server;
    std::unique_ptr<Connection> m_connection;
};

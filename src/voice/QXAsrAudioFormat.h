#pragma once

#include <QString>

class QXUserInfoData;

// How the audio of a recognition session is coded: the "rate" ("8k", "16k",
// or empty when the frame leaves it out) and "format" ("adpcm" or "pcm")
// values the recognizer's frames carry, and what the offline engine needs to
// know to turn the audio into 16 kHz PCM.
struct QXAsrAudioFormat {
    QString rate;
    QString format;

    // What decides the device stream's format.
    struct Device {
        bool bleConnect = false;
        qint64 chipPlan = 0;
        quint64 deviceType = 0;
        QString firmwareVersion;
        qint64 samplingRate = 0; // 0: 8 kHz, else 16 kHz
        qint64 receiverVid = 0;
        qint64 receiverPid = 0;
    };

    // The device stream's format, by transport, chip plan, device kind,
    // firmware and receiver, each rule overriding the ones before it.
    static QXAsrAudioFormat forDevice(const Device &device);
    // The device state as the settings store and the open receiver hold it.
    static Device deviceFrom(QXUserInfoData &info, qint64 receiverVid, qint64 receiverPid);
    // The computer's own microphone: 16 kHz 16-bit PCM.
    static QXAsrAudioFormat microphone();

    // Samples per second; a stream that names no rate is 16 kHz.
    int sampleRate() const { return rate == QLatin1String("8k") ? 8000 : 16000; }
    bool isAdpcm() const { return format == QLatin1String("adpcm"); }

    friend bool operator==(const QXAsrAudioFormat &, const QXAsrAudioFormat &) = default;
};

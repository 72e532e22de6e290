#pragma once

#include <QString>

class QXUserInfoData;

// How the audio of a recognition session is coded: the "rate" ("8k", "16k",
// or empty when the frame leaves it out) and "format" ("adpcm" or "pcm").
// Two readings of a device stream use it: the label the recognizer's frames
// carry (forDevice), which the service expects as it has always been
// computed, and what the device link really hands over (deliveredByDevice),
// which the offline engine's converter must follow to make 16 kHz PCM.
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
    // The device stream as the link delivers it: raw IMA ADPCM (low 4 bits
    // first, one decoder state for the whole stream) from every BLE device,
    // from the chip-plan-2 frames (which device-type-5 receivers speak
    // whatever their chip plan) and from receiver 248A/64AB, which passes its
    // chip-plan-6 audio on undecoded; decoded 16-bit PCM from chip plans 4, 6
    // and 7. The rate is the label's, the one the recording copy is kept at.
    static QXAsrAudioFormat deliveredByDevice(const Device &device);
    // The device state as the settings store and the open receiver hold it.
    static Device deviceFrom(QXUserInfoData &info, qint64 receiverVid, qint64 receiverPid);
    // The computer's own microphone: 16 kHz 16-bit PCM.
    static QXAsrAudioFormat microphone();

    // Samples per second; a stream that names no rate is 16 kHz.
    int sampleRate() const { return rate == QLatin1String("8k") ? 8000 : 16000; }
    bool isAdpcm() const { return format == QLatin1String("adpcm"); }

    friend bool operator==(const QXAsrAudioFormat &, const QXAsrAudioFormat &) = default;
};

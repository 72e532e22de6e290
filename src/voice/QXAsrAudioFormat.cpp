/*
 * Works out the audio label of a device stream through ordered rules, each able to override those
 * before it. From that label it derives the format the link really delivers. It also gathers the
 * deciding device fields from the settings store and gives the fixed microphone format.
 */
#include "voice/QXAsrAudioFormat.h"

#include "foundation/QXUserInfoData.h"

namespace {

// The number a version text starts with ("11.2" gives 11); 0 without one.
qint64 leadingInteger(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    // A sign is allowed, so "-3.1" gives -3, while "v11" gives 0 because no digits start it.
    if (end < t.size() && (t[end] == QLatin1Char('+') || t[end] == QLatin1Char('-')))
        ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    return t.left(end).toLongLong();
}

} // namespace

QXAsrAudioFormat QXAsrAudioFormat::forDevice(const Device &d)
{
    QXAsrAudioFormat f;
    const QString k8 = QStringLiteral("8k");
    const QString k16 = QStringLiteral("16k");
    // The rate stays empty unless a rule sets it: a USB chip-plan-1 device of type 1 ends with an
    // empty rate and adpcm.
    if (d.bleConnect || d.chipPlan == 3 || d.chipPlan == 4 || d.chipPlan == 6)
        f.rate = k8;
    f.format = QStringLiteral("adpcm");
    if (d.deviceType == 5 || d.deviceType == 2) {
        f.rate = k16;
        f.format = QStringLiteral("pcm");
    }
    // From firmware 11, chip plan 6 follows the sampling rate: "11.2" with samplingRate 0 gives
    // 8k.
    if (d.chipPlan == 6 && leadingInteger(d.firmwareVersion) >= 11)
        f.rate = d.samplingRate != 0 ? k16 : k8;
    if (d.chipPlan == 4 || d.chipPlan == 6)
        f.format = QStringLiteral("pcm");
    if (d.receiverVid == 0x248A && d.receiverPid == 0x64AB) {
        f.rate = k16;
    } else if (d.chipPlan == 7) {
        f.format = QStringLiteral("pcm");
        f.rate = d.samplingRate != 0 ? k16 : k8;
    }
    return f;
}

QXAsrAudioFormat QXAsrAudioFormat::deliveredByDevice(const Device &d)
{
    QXAsrAudioFormat f = forDevice(d);
    const bool plan2Frames = d.chipPlan == 2 || d.deviceType == 5;
    const bool undecodedReceiver = d.chipPlan == 6 && d.receiverVid == 0x248A && d.receiverPid == 0x64AB;
    // Only the format changes; the rate stays the label's. A device-type-5 receiver labelled 16k
    // pcm is delivered as adpcm.
    if (d.bleConnect || plan2Frames || undecodedReceiver)
        f.format = QStringLiteral("adpcm");
    else if (d.chipPlan == 4 || d.chipPlan == 6 || d.chipPlan == 7)
        f.format = QStringLiteral("pcm");
    return f;
}

QXAsrAudioFormat::Device QXAsrAudioFormat::deviceFrom(QXUserInfoData &info, qint64 receiverVid, qint64 receiverPid)
{
    Device d;
    d.bleConnect = info.bleConnect();
    d.chipPlan = info.chipPlan();
    d.deviceType = info.mouseInfoItem().deviceType();
    d.firmwareVersion = info.mouseInfoItem().firmwareVersion();
    d.samplingRate = info.samplingRate();
    d.receiverVid = receiverVid;
    d.receiverPid = receiverPid;
    return d;
}

QXAsrAudioFormat QXAsrAudioFormat::microphone()
{
    return {QStringLiteral("16k"), QStringLiteral("pcm")};
}

/*
 * Stands in for the device link: each command method only calls note(), which appends a text to
 * calls in the notation chosen at construction. setPressType also keeps the raw value in
 * pressTypes, and isStartVoice answers from the public streaming flag. A test drives a feature
 * against this target and then reads calls and pressTypes directly.
 */
#pragma once

#include "device/QXDeviceCommandTarget.h"

#include <QList>
#include <QString>
#include <QStringList>

// A device command target for tests and benchmarks: it sends nothing and
// writes down what it was asked, in one of two notations.
class RecordingDeviceCommandTarget : public QXDeviceCommandTarget {
  public:
    enum class Notation {
        // Every command by its method name, the arguments in decimal after it:
        // "sendSetDpiData 3", "setPressType 33".
        MethodNames,
        // Only the commands the features themselves send, short: "getMouseInfo",
        // "openMic", "closeMic", "dpi 3", "key 01 19" (modifier and usage in
        // hexadecimal). The others are left out.
        Short,
    };

    explicit RecordingDeviceCommandTarget(Notation notation = Notation::MethodNames) : m_notation(notation) {}

    // Public so tests can read and clear the record; nothing in this class removes entries.
    QStringList calls;
    QList<qint64> pressTypes; // every setPressType, in either notation
    bool streaming = false;   // what isStartVoice answers

    // Only five methods pass a non-empty short form: mouse info, open mic, close mic, DPI and the
    // key command. Every other method passes an empty one and so leaves no trace in Short
    // notation.
    void sendGetMouseInfoData() override { note("sendGetMouseInfoData", QStringLiteral("getMouseInfo")); }
    void sendOpenMicData() override { note("sendOpenMicData", QStringLiteral("openMic")); }
    void sendCloseMicData() override { note("sendCloseMicData", QStringLiteral("closeMic")); }
    void sendOpenPopUpWebSiteData() override { note("sendOpenPopUpWebSiteData"); }
    void sendClosePopUpWebSiteData() override { note("sendClosePopUpWebSiteData"); }
    // For step 3 this records "sendSetDpiData 3" in MethodNames notation and "dpi 3" in Short.
    void sendSetDpiData(qint64 step) override { note("sendSetDpiData", QStringLiteral("dpi %1").arg(step), step); }
    void sendKeyCommandDataKeyCode1(qint64 modifier, qint64 usage) override
    {
        // Each value is padded to two lower-case hexadecimal digits, so modifier 1 and usage 25
        // give "key 01 19". MethodNames notation still lists both values in decimal.
        note("sendKeyCommandDataKeyCode1",
             QStringLiteral("key %1 %2").arg(modifier, 2, 16, QLatin1Char('0')).arg(usage, 2, 16, QLatin1Char('0')),
             modifier, usage);
    }
    void sendSetLightingEffectsModeData(qint64 mode) override { note("sendSetLightingEffectsModeData", {}, mode); }
    void sendSetLightingEffectsBrightnessData(qint64 brightness) override
    {
        note("sendSetLightingEffectsBrightnessData", {}, brightness);
    }
    void sendSetLightingEffectsSpeedData(qint64 speed) override { note("sendSetLightingEffectsSpeedData", {}, speed); }
    void sendSetLightingEffectsColorData(qint64 color) override { note("sendSetLightingEffectsColorData", {}, color); }
    void sendSetMouseLeftOrRightHandBehaviorData(qint64 hand) override
    {
        note("sendSetMouseLeftOrRightHandBehaviorData", {}, hand);
    }
    void sendLaserPenModeData(qint64 mode) override { note("sendLaserPenModeData", {}, mode); }
    void sendLaserPenEnterMouseStatusData() override { note("sendLaserPenEnterMouseStatusData"); }
    void sendLaserPenQuitMouseStatusData() override { note("sendLaserPenQuitMouseStatusData"); }
    void sendOpenLedData() override { note("sendOpenLedData"); }
    void sendCloseLedData() override { note("sendCloseLedData"); }
    void sendOpenRGBLogoLEDData() override { note("sendOpenRGBLogoLEDData"); }
    void sendCloseRGBLogoLEDData() override { note("sendCloseRGBLogoLEDData"); }
    void sendSetBurnerInfoPID(qint64 pid, qint64 vid, qint64 icDirection, qint64 mode, qint64 mouseType,
                              qint64 websiteType) override
    {
        note("sendSetBurnerInfoPID", {}, pid, vid, icDirection, mode, mouseType, websiteType);
    }
    void sendLaserPenDpiData(qint64 dpi) override { note("sendLaserPenDpiData", {}, dpi); }
    // The double goes through QString::arg(double) with its default format, so 1.5 seconds is
    // recorded as "sendLaserPenShakeEffectData 1.5".
    void sendLaserPenShakeEffectData(double seconds) override { note("sendLaserPenShakeEffectData", {}, seconds); }
    void sendGetReceiveData() override { note("sendGetReceiveData"); }
    void sendGetLightingEffectsModeData() override { note("sendGetLightingEffectsModeData"); }
    void sendGetLightingEffectsBrightnessData() override { note("sendGetLightingEffectsBrightnessData"); }
    void sendGetLightingEffectsSpeedData() override { note("sendGetLightingEffectsSpeedData"); }
    void sendGetLightingEffectsColorData() override { note("sendGetLightingEffectsColorData"); }
    void sendGetMouseLeftOrRightHandBehavior() override { note("sendGetMouseLeftOrRightHandBehavior"); }
    void sendSearchMouseConnectStatusData() override { note("sendSearchMouseConnectStatusData"); }
    void setPressType(qint64 pressType) override
    {
        // The press type is stored before the notation is checked, so pressTypes fills even in
        // Short notation, where setPressType leaves no call text.
        pressTypes << pressType;
        note("setPressType", {}, pressType);
    }
    bool isStartVoice() const override { return streaming; }

  private:
    // An empty short form: the short notation leaves the command out.
    template <typename... Args> void note(const char *method, const QString &shortForm = {}, Args... args)
    {
        // Short notation records only the short form and never the arguments; an empty short form
        // means nothing at all is recorded.
        if (m_notation == Notation::Short) {
            if (!shortForm.isEmpty())
                calls << shortForm;
            return;
        }
        // The method names are ASCII literals, so reading them as Latin-1 keeps them unchanged.
        QString call = QString::fromLatin1(method);
        ((call += QStringLiteral(" %1").arg(args)), ...);
        // The fold expression appends " %1".arg(value) once per argument, in order; with no
        // arguments the bare name is recorded, such as "sendOpenLedData".
        calls << call;
    }

    // Set at construction; no member changes it afterwards.
    Notation m_notation;
};

/*
 * Declares the device commands that the USB and BLE command managers both implement, and a null
 * target that accepts every command and does nothing. Callers send through a QXDeviceCommandTarget
 * reference and never need to check whether a real target exists. Besides the commands, there are
 * two queries. isStartVoice is a pure virtual that every target must answer. canTypeKeyCommand has
 * a default of true, so a target only overrides it when its receiver cannot type a key chord.
 */
#pragma once

#include <QtGlobal>

// The device commands that exist over USB and over BLE alike. The command
// facade sends each one to the USB command manager or, while a BLE mouse is
// connected, to the BLE command manager, which registers itself at start-up;
// until then the BLE side is QXNullDeviceCommandTarget and sends nothing.
class QXDeviceCommandTarget {
public:
    // The destructor is virtual so that a concrete command manager can be destroyed through a
    // base-class pointer.
    virtual ~QXDeviceCommandTarget() = default;

    virtual void sendGetMouseInfoData() = 0;
    virtual void sendOpenMicData() = 0;
    virtual void sendCloseMicData() = 0;
    virtual void sendOpenPopUpWebSiteData() = 0;
    virtual void sendClosePopUpWebSiteData() = 0;
    virtual void sendSetDpiData(qint64 step) = 0;
    virtual void sendKeyCommandDataKeyCode1(qint64 keyCode1, qint64 keyCode2) = 0;
    virtual void sendSetLightingEffectsModeData(qint64 mode) = 0;
    virtual void sendSetLightingEffectsBrightnessData(qint64 brightness) = 0;
    virtual void sendSetLightingEffectsSpeedData(qint64 speed) = 0;
    virtual void sendSetLightingEffectsColorData(qint64 color) = 0;
    virtual void sendSetMouseLeftOrRightHandBehaviorData(qint64 hand) = 0;
    virtual void sendLaserPenModeData(qint64 mode) = 0;
    virtual void sendLaserPenEnterMouseStatusData() = 0;
    virtual void sendLaserPenQuitMouseStatusData() = 0;
    virtual void sendOpenLedData() = 0;
    virtual void sendCloseLedData() = 0;
    virtual void sendOpenRGBLogoLEDData() = 0;
    virtual void sendCloseRGBLogoLEDData() = 0;
    // All six receiver identifiers travel in one call, so a target sees them together and never
    // receives a partial set.
    virtual void sendSetBurnerInfoPID(qint64 pid, qint64 vid, qint64 icDirection, qint64 mode, qint64 mouseType,
                                      qint64 websiteType) = 0;
    virtual void sendLaserPenDpiData(qint64 dpi) = 0;
    virtual void sendLaserPenShakeEffectData(double seconds) = 0;
    virtual void sendGetReceiveData() = 0;
    virtual void sendGetLightingEffectsModeData() = 0;
    virtual void sendGetLightingEffectsBrightnessData() = 0;
    virtual void sendGetLightingEffectsSpeedData() = 0;
    virtual void sendGetLightingEffectsColorData() = 0;
    virtual void sendGetMouseLeftOrRightHandBehavior() = 0;
    virtual void sendSearchMouseConnectStatusData() = 0;
    // This is a setter, not a device command: it only records the press type on the target.
    virtual void setPressType(qint64 pressType) = 0;
    // This is a query, not a command. Because it is const, it can be asked of a const target.
    virtual bool isStartVoice() const = 0;
    // Whether sendKeyCommandDataKeyCode1 reaches a device that types the
    // chord; a receiver whose dialect has no key-command frame gets an
    // all-zero report instead.
    virtual bool canTypeKeyCommand() const { return true; }
};

// The class is final. Its parameters are left unnamed because no implementation reads them.
class QXNullDeviceCommandTarget final : public QXDeviceCommandTarget {
public:
    void sendGetMouseInfoData() override {}
    void sendOpenMicData() override {}
    void sendCloseMicData() override {}
    void sendOpenPopUpWebSiteData() override {}
    void sendClosePopUpWebSiteData() override {}
    void sendSetDpiData(qint64) override {}
    // Both key codes are dropped. canTypeKeyCommand is not overridden here, so this class still
    // reports true for it.
    void sendKeyCommandDataKeyCode1(qint64, qint64) override {}
    void sendSetLightingEffectsModeData(qint64) override {}
    void sendSetLightingEffectsBrightnessData(qint64) override {}
    void sendSetLightingEffectsSpeedData(qint64) override {}
    void sendSetLightingEffectsColorData(qint64) override {}
    void sendSetMouseLeftOrRightHandBehaviorData(qint64) override {}
    void sendLaserPenModeData(qint64) override {}
    void sendLaserPenEnterMouseStatusData() override {}
    void sendLaserPenQuitMouseStatusData() override {}
    void sendOpenLedData() override {}
    void sendCloseLedData() override {}
    void sendOpenRGBLogoLEDData() override {}
    void sendCloseRGBLogoLEDData() override {}
    void sendSetBurnerInfoPID(qint64, qint64, qint64, qint64, qint64, qint64) override {}
    void sendLaserPenDpiData(qint64) override {}
    void sendLaserPenShakeEffectData(double) override {}
    void sendGetReceiveData() override {}
    void sendGetLightingEffectsModeData() override {}
    void sendGetLightingEffectsBrightnessData() override {}
    void sendGetLightingEffectsSpeedData() override {}
    void sendGetLightingEffectsColorData() override {}
    void sendGetMouseLeftOrRightHandBehavior() override {}
    void sendSearchMouseConnectStatusData() override {}
    void setPressType(qint64) override {}
    // Returns false, so any caller that gates voice work on this query sees no running stream on
    // this target.
    bool isStartVoice() const override { return false; }
};

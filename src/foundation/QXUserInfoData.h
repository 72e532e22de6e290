/*
 * Declares the shared preference-and-state record. Persisted settings are hand-written getter and
 * setter pairs backed by the private fields at the end. Live state is generated by QX_LIVE, which
 * expands to a const getter returning a copy, a setter that assigns with no check, store write or
 * notification, and a private field with its initial value. The macro leaves access at private
 * after each use, so any public member placed after it must reopen public. The macro is undefined
 * at the end so it does not leak into files that include this one.
 */
#pragma once

#include "foundation/QXMouseInfoItem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

// A plain live-state field: getter `name()`, setter `setName()`.
#define QX_LIVE(Type, name, Setter, init)                                                                              \
public:                                                                                                                \
    Type name() const { return m_##name; }                                                                             \
    void Setter(const Type &value) { m_##name = value; }                                                               \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name = init;

// The process-wide record of the user's persisted preferences and of the live
// device and sign-in state. Persisted settings are read once when the record
// is made; from then on the held value is the truth and each change is
// written through to the user-defaults store at once. Live state is never
// persisted.
class QXUserInfoData {
public:
    // Built lazily on the first call, then returned by reference until
    // resetSharedInstanceForTesting destroys it.
    static QXUserInfoData &sharedInstance();
    // Drops the shared instance so the next sharedInstance() reads the store
    // anew, as a restart would (tests only).
    static void resetSharedInstanceForTesting();

    // Reads every persisted key; writes nothing.
    QXUserInfoData();

    // Persisted settings.
    QString appKey();
    void setAppKey(const QString &appKey);
    bool bootUpSwitch() const { return m_bootUpSwitch; }
    void setBootUpSwitch(bool v);
    bool wordInputSwitch() const { return m_wordInputSwitch; }
    void setWordInputSwitch(bool v);
    bool screenshotsTranslateSwitch() const { return m_screenshotsTranslateSwitch; }
    void setScreenshotsTranslateSwitch(bool v);
    bool punctuationSwitch() const { return m_punctuationSwitch; }
    void setPunctuationSwitch(bool v);
    bool compatibleModeSwitch() const { return m_compatibleModeSwitch; }
    void setCompatibleModeSwitch(bool v);
    bool longVoiceModeSwitch() const { return m_longVoiceModeSwitch; }
    void setLongVoiceModeSwitch(bool v);
    bool rgbSwitch() const { return m_rgbSwitch; }
    void setRgbSwitch(bool v);
    qint64 voiceWakeUpIndex() const { return m_voiceWakeUpIndex; }
    void setVoiceWakeUpIndex(qint64 v);
    QString screenshotsPath() const { return m_screenshotsPath; }
    void setScreenshotsPath(const QString &path);
    bool voiceBroadcastSwitch() const { return m_voiceBroadcastSwitch; }
    void setVoiceBroadcastSwitch(bool v);
    bool rememberPasswordSwitch() const { return m_rememberPasswordSwitch; }
    void setRememberPasswordSwitch(bool v);
    QString account() const { return m_account; }
    void setAccount(const QString &account);
    // Held in memory only: the remembered copy lives in the secret store.
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString xunFeiAppId() const { return m_xunFeiAppId; }
    void setXunFeiAppId(const QString &v);
    QString xunFeiAppKey() const { return m_xunFeiAppKey; }
    void setXunFeiAppKey(const QString &v);
    qint64 laserPenVoiceFunctionIndex() const { return m_laserPenVoiceFunctionIndex; }
    void setLaserPenVoiceFunctionIndex(qint64 v);
    qint64 lowPowerNum() const { return m_lowPowerNum; }
    void setLowPowerNum(qint64 v);
    QString IFlytekChip_FirmwareVersion() const { return m_chipFirmwareVersion; }
    void setIFlytekChip_FirmwareVersion(const QString &v);
    QString IFlytekChip_ID() const { return m_chipId; }
    void setIFlytekChip_ID(const QString &v);
    QString IFlytekChip_DeviceID() const { return m_chipDeviceId; }
    void setIFlytekChip_DeviceID(const QString &v);
    QString IFlytekChip_AuthDataStr() const { return m_chipAuthDataStr; }
    void setIFlytekChip_AuthDataStr(const QString &v);
    QString IFlytekChip_token() const { return m_chipToken; }
    void setIFlytekChip_token(const QString &v);
    QString IFlytekChip_tokenExpireAt() const { return m_chipTokenExpireAt; }
    void setIFlytekChip_tokenExpireAt(const QString &v);

    // Live state.
    QXMouseInfoItem &mouseInfoItem();
    // Not const because the first call caches the value derived from the mouse type.
    QString productCode();
    void setProductCode(const QString &code) { m_productCode = code; }
    // Returns the field itself, so callers fill or edit the bytes in place. Nothing here is
    // persisted.
    QByteArray &IFlytekChip_AuthData() { return m_chipAuthData; }

    // Derived values.
    bool isConnect() const { return m_mouseIsConnect || m_bleConnect; }
    bool isIFlyAsr();
    // Not const because it goes through productCode(), which may cache.
    bool isDisableDevice();

    // DPI choices.
    void setMouseDpiArrayWithType(quint64 sensorType);
    // Falls back to a fixed four-entry list while no array is set.
    QStringList getMouseDpiArray() const;
    // Both conversions return their argument unchanged: 3 maps to 3 in either direction.
    static qint64 getIndexWithDpiNum(qint64 n) { return n; }
    static qint64 getDpiNumWithIndex(qint64 n) { return n; }

    // Asked to re-register the receiver's hot keys when the wake-up choice
    // changes; the receiver link installs it.
    void setHotKeyRegistrar(std::function<void()> registrar) { m_hotKeyRegistrar = std::move(registrar); }

    // setMouseDpiArrayWithType reads this to pick a table column, so set it before that call.
    // Values 4, 6 and 7 select their own columns; any other value selects the shared one.
    QX_LIVE(qint64, chipPlan, setChipPlan, 0)
    QX_LIVE(bool, bleConnect, setBleConnect, false)
    QX_LIVE(bool, mouseIsConnect, setMouseIsConnect, false)
    QX_LIVE(bool, usbInsert, setUsbInsert, false)
    QX_LIVE(bool, usbConnect, setUsbConnect, false)
    QX_LIVE(bool, isSupportKeySetting, setIsSupportKeySetting, false)
    QX_LIVE(bool, isNeedMouseInfo, setIsNeedMouseInfo, false)
    QX_LIVE(qint64, productType, setProductType, 0)
    QX_LIVE(qint64, samplingRate, setSamplingRate, 0)
    QX_LIVE(bool, funcSwitch, setFuncSwitch, true)
    QX_LIVE(qint64, reportRate, setReportRate, 0)
    QX_LIVE(quint64, keyAction, setKeyAction, 0)
    QX_LIVE(quint64, IFlytekChip_time, setIFlytekChip_time, 0)
    QX_LIVE(QString, deviceName, setDeviceName, {})
    QX_LIVE(QString, blueDeviceMac, setBlueDeviceMac, {})
    QX_LIVE(QString, sno, setSno, {})
    QX_LIVE(QString, region, setRegion, {})
    QX_LIVE(QString, chatGPTURL, setChatGPTURL, {})
    QX_LIVE(bool, isLaser, setIsLaser, false)
    QX_LIVE(bool, isVoice, setIsVoice, false)
    QX_LIVE(bool, isIFlytekChip, setIsIFlytekChip, false)
    QX_LIVE(bool, isAmbientLightSwitch, setIsAmbientLightSwitch, false)
    QX_LIVE(bool, isKeyboard, setIsKeyboard, false)
    QX_LIVE(bool, isConfigAI, setIsConfigAI, false)
    QX_LIVE(bool, isHideDPI, setIsHideDPI, false)
    QX_LIVE(QString, serviceGPTS, setServiceGPTS, {})
    QX_LIVE(QStringList, reportRateArr, setReportRateArr, {})
    QX_LIVE(QStringList, serviceDpiArr, setServiceDpiArr, {})
    QX_LIVE(QStringList, dpiArray, setDpiArray, {})
    // Key-setting models of the device (the cloud layer's type, held as variants).
    QX_LIVE(QVariantList, mouseSettingArr, setMouseSettingArr, {})
    QX_LIVE(bool, isHaveGPT, setIsHaveGPT, false)
    QX_LIVE(bool, isForceGetRequest, setIsForceGetRequest, false)
    QX_LIVE(bool, isLogin, setIsLogin, false)
    // The signed-in member (the cloud layer's login result model), or invalid.
    QX_LIVE(QVariant, loginResult, setLoginResult, {})
    QX_LIVE(qint64, recordStatus, setRecordStatus, 0)
    QX_LIVE(bool, isNeedUpLoadBurnerInfo, setIsNeedUpLoadBurnerInfo, false)
    QX_LIVE(bool, checkMicSwitch, setCheckMicSwitch, false)
    QX_LIVE(bool, isScreenshotsTranslate, setIsScreenshotsTranslate, false)
    QX_LIVE(bool, semanticSwitch, setSemanticSwitch, false)
    QX_LIVE(bool, VoiceDecode, setVoiceDecode, false)
    QX_LIVE(QString, mouseOTAFilePath, setMouseOTAFilePath, {})
    QX_LIVE(QString, dongleOTAFilePath, setDongleOTAFilePath, {})
    QX_LIVE(QString, lastPasteboardContent, setLastPasteboardContent, {})
    QX_LIVE(QString, pasteboardContent, setPasteboardContent, {})
    QX_LIVE(bool, isManualSendCopy, setIsManualSendCopy, false)

private:
    // setFlag and setNumber skip the store write when the held value already equals the new one.
    void setFlag(bool &field, const QString &key, bool value);
    void setNumber(qint64 &field, const QString &key, qint64 value);
    // Ignores empty values, so the chip fields are never cleared through it.
    void setChipString(QString &field, const QString &key, const QString &value);

    // Separates "no key stored" from "empty key stored". appKey() uses a built-in key only when
    // this is false.
    bool m_appKeySet = false;
    QString m_appKey;
    // These initial values equal the constructor's fallbacks, and the constructor overwrites every
    // persisted field from the store anyway.
    bool m_bootUpSwitch = false;
    bool m_wordInputSwitch = false;
    bool m_screenshotsTranslateSwitch = true;
    bool m_punctuationSwitch = false;
    bool m_compatibleModeSwitch = true;
    // When true, isIFlyAsr() returns false whatever the language.
    bool m_longVoiceModeSwitch = true;
    bool m_rgbSwitch = true;
    qint64 m_voiceWakeUpIndex = 0;
    // Non-null after construction, and it ends in a slash when the default folder is used.
    // setScreenshotsPath can later make it null.
    QString m_screenshotsPath;
    bool m_voiceBroadcastSwitch = false;
    bool m_rememberPasswordSwitch = false;
    QString m_account;
    // Held only in memory: setPassword never writes it, though the constructor reads any old
    // entry.
    QString m_password;
    // Null means the key was removed; the built-in default returns only on the next construction.
    QString m_xunFeiAppId;
    QString m_xunFeiAppKey;
    qint64 m_laserPenVoiceFunctionIndex = 0;
    qint64 m_lowPowerNum = 10;
    // Chip strings start null when their keys are absent, and afterwards they only ever change to
    // non-empty values.
    QString m_chipFirmwareVersion;
    QString m_chipId;
    QString m_chipDeviceId;
    QString m_chipAuthDataStr;
    QString m_chipToken;
    QString m_chipTokenExpireAt;

    // Empty until mouseInfoItem() first runs.
    std::unique_ptr<QXMouseInfoItem> m_mouseInfoItem;
    // Empty means not yet computed; productCode() then derives it.
    QString m_productCode;
    QByteArray m_chipAuthData;
    // Optional; setVoiceWakeUpIndex calls it only when it is set.
    std::function<void()> m_hotKeyRegistrar;
};

#undef QX_LIVE

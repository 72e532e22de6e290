#pragma once

#include <QString>

// What the application knows of the connected device. The persisted fields
// read back from the user-defaults store, so the last device's values are
// what callers see until a new device reports. One record per process, owned
// by QXUserInfoData.
class QXMouseInfoItem {
public:
    QXMouseInfoItem(); // clears the persisted receiver version

    quint16 vid() const;
    void setVid(quint16 vid);
    quint16 pid() const;
    void setPid(quint16 pid);
    quint64 mouseSource() const { return m_mouseSource; }
    void setMouseSource(quint64 source);
    QString sn() const;
    void setSn(const QString &sn); // a null string removes the key
    qint64 dpi() const;
    void setDpi(qint64 dpi);
    qint64 led() const;
    void setLed(qint64 led);
    double power() const;
    void setPower(double power);
    double powerPercent() const;
    void setPowerPercent(double percent);
    quint64 icType() const;
    void setIcType(quint64 type);
    quint64 deviceType() const { return m_deviceType == 0 ? 1 : m_deviceType; }
    void setDeviceType(quint64 type) { m_deviceType = type; }
    // The persisting variant of the device-kind setter; only writes on change.
    void setdeviceType(quint64 type);
    quint64 mouseType() const;
    void setMouseType(quint64 type);
    QString dongleVersion() const;
    void setDongleVersion(const QString &version);
    QString firmwareVersion() const;
    void setFirmwareVersion(const QString &version); // null is stored as ""

    qint64 mic() const { return m_mic; }
    void setMic(qint64 v) { m_mic = v; }
    qint64 lightingEffectsMode() const { return m_lightingEffectsMode; }
    void setLightingEffectsMode(qint64 v) { m_lightingEffectsMode = v; }
    qint64 lightingEffectsBrightness() const { return m_lightingEffectsBrightness; }
    void setLightingEffectsBrightness(qint64 v) { m_lightingEffectsBrightness = v; }
    qint64 lightingEffectsSpeed() const { return m_lightingEffectsSpeed; }
    void setLightingEffectsSpeed(qint64 v) { m_lightingEffectsSpeed = v; }
    qint64 lightingEffectsColor() const { return m_lightingEffectsColor; }
    void setLightingEffectsColor(qint64 v) { m_lightingEffectsColor = v; }
    qint64 mouseLeftOrRightHandBehavior() const { return m_hand; }
    void setMouseLeftOrRightHandBehavior(qint64 v) { m_hand = v; }
    QString macAddress() const { return m_macAddress; }
    void setMacAddress(const QString &v) { m_macAddress = v; }

private:
    quint16 m_vid = 0;
    quint16 m_pid = 0;
    quint64 m_mouseSource = 0;
    QString m_sn;
    qint64 m_dpi = 0;
    qint64 m_led = 0;
    double m_power = 0;
    double m_powerPercent = 0;
    quint64 m_icType = 0;
    quint64 m_deviceType = 0;
    quint64 m_mouseType = 0;
    QString m_dongleVersion;
    QString m_firmwareVersion;
    qint64 m_mic = 0;
    qint64 m_lightingEffectsMode = 0;
    qint64 m_lightingEffectsBrightness = 0;
    qint64 m_lightingEffectsSpeed = 0;
    qint64 m_lightingEffectsColor = 0;
    qint64 m_hand = 0;
    QString m_macAddress;
};

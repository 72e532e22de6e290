/*
 * Mirrors the connected device's properties in the user-defaults store, so values survive restarts
 * and describe the last device seen. Most setters write both a member and the store, but getters
 * differ: vid, pid, led, power, powerPercent, sn and the two version strings read only the store,
 * while dpi, icType and mouseType prefer a non-zero member before the store. icType and mouseType
 * writes are skipped when the value equals the member, and the device kind has a store-writing
 * setter whose value deviceType() never reads back.
 */
#include "foundation/QXMouseInfoItem.h"

#include "mmkit/UserDefaults.h"

namespace {

UserDefaults &store()
{
    return UserDefaults::standard();
}

const QString kVid = QStringLiteral("QX_Quellix_Vid_Key");
const QString kPid = QStringLiteral("QX_Quellix_Pid_Key");
const QString kMouseSource = QStringLiteral("QX_Quellix_MouseSource_Key");
const QString kSn = QStringLiteral("QX_Quellix_Sn_Key");
const QString kDpi = QStringLiteral("QX_Quellix_Dpi_Key");
const QString kLed = QStringLiteral("QX_Quellix_Led_Key");
const QString kPower = QStringLiteral("QX_Quellix_Power_Key");
const QString kPowerPercent = QStringLiteral("QX_Quellix_PowerPercent_Key");
const QString kIcType = QStringLiteral("QX_Quellix_IcType_Key");
const QString kDeviceType = QStringLiteral("QX_Quellix_DeviceType_Key");
const QString kMouseType = QStringLiteral("QX_Quellix_MouseType_Key");
const QString kDongleVersion = QStringLiteral("QX_Quellix_DongleVersion_Key");
const QString kFirmwareVersion = QStringLiteral("QXFirmwareVersionKey");

} // namespace

QXMouseInfoItem::QXMouseInfoItem()
{
    // Runs once per record, so each process starts with an empty receiver version in the store
    // until the device reports one.
    setDongleVersion(QStringLiteral(""));
}

quint16 QXMouseInfoItem::vid() const
{
    // Reads the store, not m_vid, so the value from the previous run is returned until setVid
    // writes a new one; a missing key reads as 0.
    return quint16(store().integerForKey(kVid));
}

void QXMouseInfoItem::setVid(quint16 vid)
{
    m_vid = vid;
    store().setValue(kVid, qint64(vid));
}

quint16 QXMouseInfoItem::pid() const
{
    return quint16(store().integerForKey(kPid));
}

void QXMouseInfoItem::setPid(quint16 pid)
{
    m_pid = pid;
    store().setValue(kPid, qint64(pid));
}

void QXMouseInfoItem::setMouseSource(quint64 source)
{
    m_mouseSource = source;
    store().setValue(kMouseSource, qint64(source));
}

QString QXMouseInfoItem::sn() const
{
    const QString stored = store().stringForKey(kSn);
    // A missing key comes back as a null string and is handed out as an empty one, so callers
    // never see null.
    return stored.isNull() ? QStringLiteral("") : stored;
}

void QXMouseInfoItem::setSn(const QString &sn)
{
    m_sn = sn;
    if (sn.isNull())
        store().remove(kSn);
    else
        store().setValue(kSn, sn);
}

qint64 QXMouseInfoItem::dpi() const
{
    // A dpi of 0 or less set in memory is treated as unset and the stored value is used instead.
    if (m_dpi > 0)
        return m_dpi;
    return store().integerForKey(kDpi);
}

void QXMouseInfoItem::setDpi(qint64 dpi)
{
    m_dpi = dpi;
    store().setValue(kDpi, dpi);
}

qint64 QXMouseInfoItem::led() const
{
    return store().integerForKey(kLed);
}

void QXMouseInfoItem::setLed(qint64 led)
{
    m_led = led;
    store().setValue(kLed, led);
}

double QXMouseInfoItem::power() const
{
    return store().doubleForKey(kPower);
}

void QXMouseInfoItem::setPower(double power)
{
    m_power = power;
    store().setValue(kPower, power);
}

double QXMouseInfoItem::powerPercent() const
{
    return store().doubleForKey(kPowerPercent);
}

void QXMouseInfoItem::setPowerPercent(double percent)
{
    m_powerPercent = percent;
    store().setValue(kPowerPercent, percent);
}

quint64 QXMouseInfoItem::icType() const
{
    // Three levels: a non-zero member, then a non-zero stored value, then 1. Since the member
    // starts at 0, setIcType(0) is skipped by the equality check and writes nothing.
    if (m_icType != 0)
        return m_icType;
    const qint64 stored = store().integerForKey(kIcType);
    return stored != 0 ? quint64(stored) : 1;
}

void QXMouseInfoItem::setIcType(quint64 type)
{
    if (type == m_icType)
        return;
    m_icType = type;
    store().setValue(kIcType, qint64(type));
}

void QXMouseInfoItem::setdeviceType(quint64 type)
{
    // Persists the kind only on change; deviceType() reads the member alone, and setDeviceType
    // changes the member without storing it.
    if (type == m_deviceType)
        return;
    m_deviceType = type;
    store().setValue(kDeviceType, qint64(type));
}

quint64 QXMouseInfoItem::mouseType() const
{
    // A zero member defers to the store, so a type set in the previous run is reported until a
    // non-zero type is set.
    if (m_mouseType != 0)
        return m_mouseType;
    return quint64(store().integerForKey(kMouseType));
}

void QXMouseInfoItem::setMouseType(quint64 type)
{
    if (type == m_mouseType)
        return;
    m_mouseType = type;
    store().setValue(kMouseType, qint64(type));
}

QString QXMouseInfoItem::dongleVersion() const
{
    const QString stored = store().stringForKey(kDongleVersion);
    return stored.isNull() ? QStringLiteral("") : stored;
}

void QXMouseInfoItem::setDongleVersion(const QString &version)
{
    m_dongleVersion = version;
    // A null version is stored as an empty string, so the key always exists after this call.
    store().setValue(kDongleVersion, version.isNull() ? QStringLiteral("") : version);
}

QString QXMouseInfoItem::firmwareVersion() const
{
    const QString stored = store().stringForKey(kFirmwareVersion);
    return stored.isNull() ? QStringLiteral("") : stored;
}

void QXMouseInfoItem::setFirmwareVersion(const QString &version)
{
    m_firmwareVersion = version.isNull() ? QStringLiteral("") : version;
    store().setValue(kFirmwareVersion, m_firmwareVersion);
}

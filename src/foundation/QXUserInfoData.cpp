/*
 * Keeps the process-wide user preference record in step with the UserDefaults store. The shared
 * instance is built on first use. Its constructor reads every persisted key once and uses a
 * fallback when a key is absent. From then on each setter updates the held field and writes the
 * new value through, mostly skipping the write when nothing changed. A few values are computed
 * rather than stored: the app key falls back to a built-in key per mouse source, the product code
 * comes from the mouse info item, and the DPI choices come from a static table keyed by sensor
 * type and chip plan.
 */
#include "foundation/QXUserInfoData.h"

#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "mmkit/UserDefaults.h"

#include <QDir>

#include <map>

namespace {

UserDefaults &store()
{
    return UserDefaults::standard();
}

// A function-local owner rather than a plain static object, so resetSharedInstanceForTesting can
// destroy it and the next sharedInstance call builds a fresh one.
std::unique_ptr<QXUserInfoData> &sharedSlot()
{
    static std::unique_ptr<QXUserInfoData> instance;
    return instance;
}

// The fallback applies only when the key is absent. A stored false is returned as false even where
// the fallback is true.
bool storedBool(const QString &key, bool fallback)
{
    return store().contains(key) ? store().boolForKey(key) : fallback;
}

qint64 storedInt(const QString &key, qint64 fallback)
{
    return store().contains(key) ? store().integerForKey(key) : fallback;
}

QString storedString(const QString &key, const QString &fallback = QString())
{
    return store().contains(key) ? store().stringForKey(key) : fallback;
}

// Appends the unit to each number: {800, 1000} gives "800dpi" and "1000dpi".
QStringList dpiList(std::initializer_list<int> values)
{
    QStringList list;
    for (int v : values)
        list << QString::number(v) + QStringLiteral("dpi");
    return list;
}

} // namespace

// The first call constructs the record, which reads the whole store. After a reset, references
// obtained from earlier calls refer to a destroyed object.
QXUserInfoData &QXUserInfoData::sharedInstance()
{
    auto &slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<QXUserInfoData>();
    return *slot;
}

void QXUserInfoData::resetSharedInstanceForTesting()
{
    sharedSlot().reset();
}

QXUserInfoData::QXUserInfoData()
{
    // Presence is recorded apart from the value, so a stored empty string still counts as set and
    // appKey() returns it instead of a built-in key.
    m_appKeySet = store().contains(QStringLiteral("appKey"));
    m_appKey = store().stringForKey(QStringLiteral("appKey"));
    // A present key that reads back as a null string is held as empty, which keeps appKey() on the
    // stored path.
    if (m_appKeySet && m_appKey.isNull())
        m_appKey = QStringLiteral("");
    m_bootUpSwitch = storedBool(QStringLiteral("bootUpSwitchKey"), false);
    m_wordInputSwitch = storedBool(QStringLiteral("wordInputSwitchKey"), false);
    m_screenshotsTranslateSwitch = storedBool(QStringLiteral("screenshotsTranslateSwitchKey"), true);
    m_punctuationSwitch = storedBool(QStringLiteral("punctuationSwitchKey"), false);
    m_compatibleModeSwitch = storedBool(QStringLiteral("compatibleModeSwitchKey"), true);
    m_longVoiceModeSwitch = storedBool(QStringLiteral("longVoiceModeSwitchKey"), true);
    m_rgbSwitch = storedBool(QStringLiteral("rgbSwitchKey"), true);
    m_voiceWakeUpIndex = storedInt(QStringLiteral("voiceWakeUpIndexKey"), 0);
    m_voiceBroadcastSwitch = storedBool(QStringLiteral("voiceBroadcastSwitchKey"), false);
    m_rememberPasswordSwitch = storedBool(QStringLiteral("rememberPasswordSwitchKey"), false);
    m_account = storedString(QStringLiteral("accountKey"), QStringLiteral(""));
    // A password left in the file by an earlier version; the account folder
    // moves it to the secret store at start and removes the entry.
    m_password = storedString(QStringLiteral("passwordKey"), QStringLiteral(""));
    m_xunFeiAppId = storedString(QStringLiteral("xunFeiAppId"), QStringLiteral("7c2e05b9"));
    m_xunFeiAppKey = storedString(QStringLiteral("xunFeiAppKey"), QStringLiteral("e504c10701820b5e30acfc38c60d5349"));
    m_laserPenVoiceFunctionIndex = storedInt(QStringLiteral("laserPenVoiceFunctionIndexKey"), 0);
    m_lowPowerNum = storedInt(QStringLiteral("lowPowerNumKey"), 10);
    // No fallback here: these fields stay null until a chip value is stored.
    m_chipFirmwareVersion = storedString(QStringLiteral("IFlytekChip_FirmwareVersionKey"));
    m_chipId = storedString(QStringLiteral("IFlytekChip_IDKey"));
    m_chipDeviceId = storedString(QStringLiteral("IFlytekChip_DeviceIDKey"));
    m_chipAuthDataStr = storedString(QStringLiteral("IFlytekChip_AuthDataStrKey"));
    m_chipToken = storedString(QStringLiteral("IFlytekChip_tokenKey"));
    m_chipTokenExpireAt = storedString(QStringLiteral("IFlytekChip_tokenExpireAtKey"));

    m_screenshotsPath = storedString(QStringLiteral("screenshotsPathKey"));
    // Taken only when the key is absent or reads back null. The default folder is created and used
    // with a trailing slash, but it is not written to the store, so it is worked out again on each
    // construction.
    if (m_screenshotsPath.isNull()) {
        const QString folder = QXToolManager::getDocumentsPath() + QStringLiteral("/Screenshots");
        QDir().mkpath(folder);
        m_screenshotsPath = folder + QLatin1Char('/');
    }
}

// Returns the held key whenever one is set, even an empty one. Otherwise it chooses by mouse
// source: sources 1 and 2 each have their own key and every other source shares a third. It also
// creates the mouse info item if none exists yet.
QString QXUserInfoData::appKey()
{
    if (m_appKeySet)
        return m_appKey;
    switch (mouseInfoItem().mouseSource()) {
    case 1:
        return QStringLiteral("c3b8e1f04a9d4e27a6f15b0c8d3e9a62");
    case 2:
        return QStringLiteral("08e6a4c2d91f4b7ea3c5d0f8b27e1a94");
    default:
        return QStringLiteral("5a2f9d7c0e184b6c9d3a7e1f4b08c5d9");
    }
}

void QXUserInfoData::setAppKey(const QString &appKey)
{
    // A null key is held as unset (built-in key for this run) but stored as
    // an empty string, which counts as set after a restart.
    m_appKeySet = !appKey.isNull();
    m_appKey = appKey;
    store().setValue(QStringLiteral("appKey"), appKey.isNull() ? QStringLiteral("") : appKey);
}

// Compares against the held value, not the store, so a value equal to the held one is never
// written even if the store differs.
void QXUserInfoData::setFlag(bool &field, const QString &key, bool value)
{
    if (field == value)
        return;
    field = value;
    store().setValue(key, value);
}

void QXUserInfoData::setNumber(qint64 &field, const QString &key, qint64 value)
{
    if (field == value)
        return;
    field = value;
    store().setValue(key, value);
}

void QXUserInfoData::setBootUpSwitch(bool v) { setFlag(m_bootUpSwitch, QStringLiteral("bootUpSwitchKey"), v); }
void QXUserInfoData::setWordInputSwitch(bool v) { setFlag(m_wordInputSwitch, QStringLiteral("wordInputSwitchKey"), v); }
void QXUserInfoData::setScreenshotsTranslateSwitch(bool v)
{
    setFlag(m_screenshotsTranslateSwitch, QStringLiteral("screenshotsTranslateSwitchKey"), v);
}
void QXUserInfoData::setPunctuationSwitch(bool v) { setFlag(m_punctuationSwitch, QStringLiteral("punctuationSwitchKey"), v); }
void QXUserInfoData::setCompatibleModeSwitch(bool v)
{
    setFlag(m_compatibleModeSwitch, QStringLiteral("compatibleModeSwitchKey"), v);
}
void QXUserInfoData::setLongVoiceModeSwitch(bool v)
{
    setFlag(m_longVoiceModeSwitch, QStringLiteral("longVoiceModeSwitchKey"), v);
}
void QXUserInfoData::setRgbSwitch(bool v) { setFlag(m_rgbSwitch, QStringLiteral("rgbSwitchKey"), v); }
void QXUserInfoData::setVoiceBroadcastSwitch(bool v)
{
    setFlag(m_voiceBroadcastSwitch, QStringLiteral("voiceBroadcastSwitchKey"), v);
}
void QXUserInfoData::setRememberPasswordSwitch(bool v)
{
    setFlag(m_rememberPasswordSwitch, QStringLiteral("rememberPasswordSwitchKey"), v);
}
void QXUserInfoData::setLaserPenVoiceFunctionIndex(qint64 v)
{
    setNumber(m_laserPenVoiceFunctionIndex, QStringLiteral("laserPenVoiceFunctionIndexKey"), v);
}
void QXUserInfoData::setLowPowerNum(qint64 v) { setNumber(m_lowPowerNum, QStringLiteral("lowPowerNumKey"), v); }

// The early return is needed because setNumber does not report whether it changed anything. The
// registrar runs only after an actual change, and only when one is installed.
void QXUserInfoData::setVoiceWakeUpIndex(qint64 v)
{
    if (m_voiceWakeUpIndex == v)
        return;
    setNumber(m_voiceWakeUpIndex, QStringLiteral("voiceWakeUpIndexKey"), v);
    if (m_hotKeyRegistrar)
        m_hotKeyRegistrar();
}

// No equality check, so every call writes. A null path is held as null but stored as an empty
// string.
void QXUserInfoData::setScreenshotsPath(const QString &path)
{
    m_screenshotsPath = path;
    store().setValue(QStringLiteral("screenshotsPathKey"), path.isNull() ? QStringLiteral("") : path);
}

// Null and empty are treated alike: both are held and stored as an empty string. An unchanged
// value writes nothing.
void QXUserInfoData::setAccount(const QString &account)
{
    const QString value = account.isNull() ? QStringLiteral("") : account;
    if (value == m_account)
        return;
    m_account = value;
    store().setValue(QStringLiteral("accountKey"), value);
}

// Never touches the store; only the held value changes.
void QXUserInfoData::setPassword(const QString &password)
{
    const QString value = password.isNull() ? QStringLiteral("") : password;
    if (value == m_password)
        return;
    m_password = value;
}

// QString equality treats null and empty as equal, so nullness is compared as well. A null value
// removes the key, so the next construction falls back to the built-in default rather than an
// empty id.
void QXUserInfoData::setXunFeiAppId(const QString &v)
{
    // Same text counts as the same object here: nothing to write.
    if (v == m_xunFeiAppId && v.isNull() == m_xunFeiAppId.isNull())
        return;
    m_xunFeiAppId = v;
    if (v.isNull())
        store().remove(QStringLiteral("xunFeiAppId"));
    else
        store().setValue(QStringLiteral("xunFeiAppId"), v);
}

void QXUserInfoData::setXunFeiAppKey(const QString &v)
{
    if (v == m_xunFeiAppKey && v.isNull() == m_xunFeiAppKey.isNull())
        return;
    m_xunFeiAppKey = v;
    if (v.isNull())
        store().remove(QStringLiteral("xunFeiAppKey"));
    else
        store().setValue(QStringLiteral("xunFeiAppKey"), v);
}

// Empty and null values are ignored, so these chip fields can be replaced but never cleared
// through the setters.
void QXUserInfoData::setChipString(QString &field, const QString &key, const QString &value)
{
    if (value.isEmpty())
        return;
    field = value;
    store().setValue(key, value);
}

void QXUserInfoData::setIFlytekChip_FirmwareVersion(const QString &v)
{
    setChipString(m_chipFirmwareVersion, QStringLiteral("IFlytekChip_FirmwareVersionKey"), v);
}
void QXUserInfoData::setIFlytekChip_ID(const QString &v) { setChipString(m_chipId, QStringLiteral("IFlytekChip_IDKey"), v); }
void QXUserInfoData::setIFlytekChip_DeviceID(const QString &v)
{
    setChipString(m_chipDeviceId, QStringLiteral("IFlytekChip_DeviceIDKey"), v);
}
void QXUserInfoData::setIFlytekChip_AuthDataStr(const QString &v)
{
    setChipString(m_chipAuthDataStr, QStringLiteral("IFlytekChip_AuthDataStrKey"), v);
}
void QXUserInfoData::setIFlytekChip_token(const QString &v)
{
    setChipString(m_chipToken, QStringLiteral("IFlytekChip_tokenKey"), v);
}
void QXUserInfoData::setIFlytekChip_tokenExpireAt(const QString &v)
{
    setChipString(m_chipTokenExpireAt, QStringLiteral("IFlytekChip_tokenExpireAtKey"), v);
}

QXMouseInfoItem &QXUserInfoData::mouseInfoItem()
{
    if (!m_mouseInfoItem)
        m_mouseInfoItem = std::make_unique<QXMouseInfoItem>();
    return *m_mouseInfoItem;
}

// Computed from the mouse type only while the cache is empty. A later change of mouse type is not
// picked up unless the code is first set to an empty string.
QString QXUserInfoData::productCode()
{
    if (m_productCode.isEmpty())
        m_productCode = QString::number(mouseInfoItem().mouseType());
    return m_productCode;
}

// Long voice mode overrides the language: when it is on, the answer is false. Otherwise "ZH_CN"
// gives true, "EN_US" gives true and "EN_GB" gives false.
bool QXUserInfoData::isIFlyAsr()
{
    if (m_longVoiceModeSwitch)
        return false;
    const QString code = QXLanguageManager::sharedInstance().readAudioLanguageCode();
    return code.startsWith(QLatin1String("ZH")) || code == QLatin1String("EN_US");
}

bool QXUserInfoData::isDisableDevice()
{
    // A code that is not a number parses as 0, which is not in the list.
    const qint64 code = productCode().toLongLong();
    return code == 328 || code == 282 || code == 370 || code == 412;
}

QStringList QXUserInfoData::getMouseDpiArray() const
{
    // The default list is returned but not stored, so m_dpiArray stays empty until something sets
    // it.
    if (!m_dpiArray.isEmpty())
        return m_dpiArray;
    return dpiList({800, 1000, 1200, 1600});
}

// Chip plans 6 and 7 prefer a server-supplied list over the table, whatever the sensor type.
// Otherwise t = 1 with plan 4 gives the four entries from "1000dpi" to "2400dpi", and t = 1 with
// plan 0 gives the five-entry list starting at "1200dpi". t = 3 with plan 4 hits an empty cell and
// keeps the current list; an unknown type such as 10 also keeps it.
void QXUserInfoData::setMouseDpiArrayWithType(quint64 t)
{
    const bool group67 = m_chipPlan == 6 || m_chipPlan == 7;
    if (group67 && !m_serviceDpiArr.isEmpty()) {
        m_dpiArray = m_serviceDpiArr;
        return;
    }
    // Columns: chip plan 4, chip plans 6/7 without a server list, any other.
    struct Row {
        QStringList plan4, plan67, other;
    };
    // Built once by the lambda on the first call; later calls reuse the same map.
    static const std::map<quint64, Row> table = [] {
        std::map<quint64, Row> m;
        const QStringList a = dpiList({1000, 1200, 1600, 2400});
        const QStringList b = dpiList({800, 1000, 1300, 1600});
        const QStringList five = dpiList({1000, 1200, 1600, 2400, 4000});
        m[1] = {a, a, dpiList({1200, 1600, 1800, 2000, 2400})};
        m[2] = {b, b, dpiList({600, 800, 1000, 1300, 1600})};
        m[3] = {{}, {}, dpiList({800, 1200, 1600})};
        m[4] = {b, b, dpiList({600, 800, 1000, 1300, 1600})};
        m[5] = {b, b, b};
        m[6] = {b, b, dpiList({800, 1000, 1200, 1600})};
        m[7] = {{}, {}, dpiList({1200, 2400, 3200})};
        m[8] = {{}, dpiList({1000, 2400, 4000}), five};
        m[9] = {{}, {}, five};
        // These types have only a chip plan 6/7 list, so every other plan keeps the current array.
        for (quint64 k : {15, 16, 17, 18, 19, 24})
            m[k] = {{}, five, {}};
        m[20] = {{}, dpiList({1000, 1200, 1600, 2400, 4000, 4800}), {}};
        m[21] = {{}, dpiList({1000, 1200, 1600, 2400, 4000, 4800, 6000}), {}};
        m[22] = {{}, dpiList({800, 1200, 1600, 2000, 2400}), {}};
        m[25] = {{}, dpiList({1200, 1600, 1800, 2000, 2400, 4000}), {}};
        m[26] = {{}, dpiList({800, 1600, 2400, 4800, 6400, 10000}), {}};
        m[27] = {{}, dpiList({800, 1600, 2400, 3200, 4000, 8000}), {}};
        m[28] = {{}, dpiList({800, 1600, 2400, 3200}), {}};
        m[29] = {{}, dpiList({800, 1200, 1600}), {}};
        m[30] = {{}, dpiList({1000, 1200, 1600, 2400}), {}};
        m[32] = {{}, dpiList({800, 1600, 2400, 3200, 4800, 6400}), {}};
        return m;
    }();
    auto it = table.find(t);
    if (it == table.end())
        return;
    // Plan 4 takes the first column, plans 6 and 7 the second, and any other plan, including the
    // initial 0, the third.
    const QStringList &chosen = m_chipPlan == 4 ? it->second.plan4 : group67 ? it->second.plan67 : it->second.other;
    if (!chosen.isEmpty()) // an empty cell means "unchanged"
        m_dpiArray = chosen;
}

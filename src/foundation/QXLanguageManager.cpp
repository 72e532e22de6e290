/*
 * Keeps the user's language and tool choices as indexes and tags in the user-defaults store, and
 * turns them into language codes and display names. Each index points into a list of rows (maps
 * with "code" and per-UI-language name keys); the recognition and target lists come from memory,
 * then the store, then six built-in rows. The constructor loads the tag fields, but the UI,
 * recognition and target indexes are only loaded by setAsrLanguageType, so that call must come
 * before those indexes are read. Setters write through to the store, and name lists are localized
 * through rozAppLocalizedString.
 */
#include "foundation/QXLanguageManager.h"

#include "foundation/ROZLocalizedString.h"
#include "mmkit/UserDefaults.h"

namespace {

const QString kUiLanguageIndexKey = QStringLiteral("uiLanguageIndexKey");
const QString kAudioLanguageIndexKey = QStringLiteral("audioLanguageIndexKey");
const QString kToLanguageIndexKey = QStringLiteral("toLanguageIndexKey");
const QString kFromWordInputKey = QStringLiteral("QX_From_Word_Input_Key");
const QString kWordInputKey = QStringLiteral("QX_Word_Input_Key");
const QString kScreenshotsFromTagKey = QStringLiteral("QX_ScreenshotsFromTag_Key");
const QString kScreenshotsTagKey = QStringLiteral("QX_ScreenshotsTag_Key");
const QString kSearchEngineKey = QStringLiteral("QX_Search_Engine_Key");
const QString kCopyCmdIndexKey = QStringLiteral("copyCmdIndexKey");
const QString kAudioLanguageArrKey = QStringLiteral("audioLanguageArrKey");
const QString kToLanguageArrKey = QStringLiteral("toLanguageArrKey");

UserDefaults &store()
{
    return UserDefaults::standard();
}

// A key that is present is used even when it holds 0; only a missing key takes the fallback. A
// negative stored integer wraps to a very large index, which the range checks in codeAt and
// readUILanguageCode then treat as out of range.
quint64 storedIndex(const QString &key, quint64 fallback)
{
    return store().contains(key) ? quint64(store().integerForKey(key)) : fallback;
}

// Fills only the Simplified, Taiwan, English and Japanese name keys; rowName falls back to "name"
// for every other UI language.
QVariantMap row(const char *code, const char *name, const char *tw, const char *en, const char *jp)
{
    return {{QStringLiteral("code"), QString::fromUtf8(code)},
            {QStringLiteral("name"), QString::fromUtf8(name)},
            {QStringLiteral("nameTw"), QString::fromUtf8(tw)},
            {QStringLiteral("nameEn"), QString::fromUtf8(en)},
            {QStringLiteral("nameJp"), QString::fromUtf8(jp)}};
}

} // namespace

QXLanguageManager &QXLanguageManager::sharedInstance()
{
    static QXLanguageManager instance;
    return instance;
}

// The UI, recognition and target indexes are not read here; they stay 0 until setAsrLanguageType
// loads them. The screenshot target tag defaults to 1, not 0.
QXLanguageManager::QXLanguageManager()
{
    m_fromWordInputTag = storedIndex(kFromWordInputKey, 0);
    m_wordInputTag = storedIndex(kWordInputKey, 0);
    m_screenshotsFromTag = storedIndex(kScreenshotsFromTagKey, 0);
    m_screenshotsTag = storedIndex(kScreenshotsTagKey, 1);
    m_searchEngineTag = storedIndex(kSearchEngineKey, 0);
    m_copyCmdIndex = storedIndex(kCopyCmdIndexKey, 0);
}

// Shares its order with uiLanguageNameKeys and uiLanguageNameSources: the same index picks a code,
// the row key for names in that language, and the language's own display name.
const QStringList &QXLanguageManager::uiLanguageCodes()
{
    static const QStringList codes{"ZH_CN", "ZH_TW", "EN_US", "JA_JP", "VI_VN", "RU_RU", "AR_EG",  "DE_DE",  "ES_ES",
                                   "FR_FR", "ID_ID", "IT_IT", "KO_KR", "TR_TR", "TH_TH", "FIL_PH", "MAY_MAY"};
    return codes;
}

const QStringList &QXLanguageManager::uiLanguageNameKeys()
{
    static const QStringList keys{"name",      "nameTw",    "nameEn",    "nameJp",     "nameVi_vn",  "nameRu_ru",
                                  "nameAr_sa", "nameDe_de", "nameEs_es", "nameFr_fr",  "nameId_id",  "nameIt_it",
                                  "nameKo_kr", "nameTr_tr", "nameTh_th", "nameFil_ph", "nameMay_may"};
    return keys;
}

// Index 3 of these rows is ZH_SC, which is the default target index that setAsrLanguageType picks
// for a non-zero type.
QVariantList QXLanguageManager::builtInLanguageRows()
{
    return {row("ZH_CN", "中文简体", "中文簡體", "Chinese (Simplified)", "中国語簡体"),
            row("KO_KR", "韩语", "韓語", "Korean", "韓国語"),
            row("ZH_TW", "中文繁体", "中文繁體", "Chinese (Taiwan)", "中国語繁体"),
            row("ZH_SC", "四川话", "四川話", "Sichuan Dialect (Sichuan, China)", "四川方言"),
            row("ZH_GD", "粤语", "粵語", "Cantonese (China)", "広東語"),
            row("EN_US", "英语（美国）", "英語（美國）", "English (United States)", "英語（米国）")};
}

void QXLanguageManager::setAsrLanguageType(qint64 type)
{
    m_asrLanguageType = type;
    // Loaded here, not in the constructor, because the target default depends on the type: type 0
    // gives target index 0 (ZH_CN in the built-in rows) and any other type gives 3 (ZH_SC).
    m_uiLanguageIndex = storedIndex(kUiLanguageIndexKey, 0);
    m_audioLanguageIndex = storedIndex(kAudioLanguageIndexKey, 0);
    m_toLanguageIndex = storedIndex(kToLanguageIndexKey, type != 0 ? 3 : 0);
}

void QXLanguageManager::setIndex(quint64 &field, const QString &key, quint64 value)
{
    field = value;
    // The held field is set first, so even when the store already matches, memory and store agree
    // afterwards; a write followed by synchronize happens only when the stored value is missing,
    // not an integer, or different.
    const QVariant stored = store().value(key);
    if (stored.isValid() && stored.canConvert<qint64>() && quint64(stored.toLongLong()) == value)
        return;
    store().setValue(key, qint64(value));
    store().synchronize();
}

void QXLanguageManager::setUiLanguageIndex(quint64 index)
{
    setIndex(m_uiLanguageIndex, kUiLanguageIndexKey, index);
}

quint64 QXLanguageManager::audioLanguageIndex()
{
    // Only the held value is reset to 0; the stored index keeps its out-of-range value until a
    // setter writes it again. The limit is the current recognition list, so shrinking that list
    // can move the selection back to row 0.
    if (m_audioLanguageIndex >= quint64(audioLanguageArr().size()))
        m_audioLanguageIndex = 0;
    return m_audioLanguageIndex;
}

void QXLanguageManager::setAudioLanguageIndex(quint64 index)
{
    setIndex(m_audioLanguageIndex, kAudioLanguageIndexKey, index);
}

void QXLanguageManager::setToLanguageIndex(quint64 index)
{
    setIndex(m_toLanguageIndex, kToLanguageIndexKey, index);
}

void QXLanguageManager::setFromWordInputTag(quint64 tag)
{
    setIndex(m_fromWordInputTag, kFromWordInputKey, tag);
}

void QXLanguageManager::setWordInputTag(quint64 tag)
{
    setIndex(m_wordInputTag, kWordInputKey, tag);
}

void QXLanguageManager::setScreenshotsFromTag(quint64 tag)
{
    setIndex(m_screenshotsFromTag, kScreenshotsFromTagKey, tag);
}

void QXLanguageManager::setScreenshotsTag(quint64 tag)
{
    setIndex(m_screenshotsTag, kScreenshotsTagKey, tag);
}

void QXLanguageManager::setSearchEngineTag(quint64 tag)
{
    setIndex(m_searchEngineTag, kSearchEngineKey, tag);
}

void QXLanguageManager::setCopyCmdIndex(quint64 index)
{
    setIndex(m_copyCmdIndex, kCopyCmdIndexKey, index);
}

// Order of sources: the held list, then the stored array, then the built-in rows. A non-empty
// stored array is returned without being held, so each call reads the store again; only the
// built-in fallback is held.
QVariantList QXLanguageManager::listFor(QVariantList &held, const QString &key)
{
    if (!held.isEmpty())
        return held;
    const QVariantList stored = store().arrayForKey(key);
    if (!stored.isEmpty())
        return stored;
    held = builtInLanguageRows();
    return held;
}

QVariantList QXLanguageManager::audioLanguageArr()
{
    return listFor(m_audioLanguageArr, kAudioLanguageArrKey);
}

void QXLanguageManager::setAudioLanguageArr(const QVariantList &rows)
{
    m_audioLanguageArr = rows;
    // An empty list removes the key and leaves the held list empty, so the next read falls back to
    // the built-in rows rather than giving an empty list.
    if (rows.isEmpty())
        store().remove(kAudioLanguageArrKey);
    else
        store().setValue(kAudioLanguageArrKey, rows);
}

QVariantList QXLanguageManager::toLanguageArr()
{
    return listFor(m_toLanguageArr, kToLanguageArrKey);
}

void QXLanguageManager::setToLanguageArr(const QVariantList &rows)
{
    m_toLanguageArr = rows;
    if (rows.isEmpty())
        store().remove(kToLanguageArrKey);
    else
        store().setValue(kToLanguageArrKey, rows);
}

// An index past the end gives "ZH_CN"; a row without a "code" entry gives an empty string.
QString QXLanguageManager::codeAt(const QVariantList &rows, quint64 index)
{
    if (index >= quint64(rows.size()))
        return QStringLiteral("ZH_CN");
    return rows.at(qsizetype(index)).toMap().value(QStringLiteral("code")).toString();
}

QString QXLanguageManager::readAudioLanguageCode()
{
    // Reads the held field directly rather than through audioLanguageIndex, so no reset happens
    // here; an out-of-range index still yields "ZH_CN" through codeAt.
    return codeAt(audioLanguageArr(), m_audioLanguageIndex);
}

QString QXLanguageManager::readToLanguageCode()
{
    return codeAt(toLanguageArr(), m_toLanguageIndex);
}

QString QXLanguageManager::readFromHyperTranslateLanguageCode()
{
    // A leading "auto" row shifts every target row by one, so tag 0 means automatic detection and
    // tag n means target row n-1; with the built-in rows tag 2 gives "KO_KR".
    // readFromWordInputNameList builds its names with the same offset.
    QVariantList rows{QVariantMap{{QStringLiteral("code"), QStringLiteral("auto")}}};
    rows.append(toLanguageArr());
    return codeAt(rows, m_fromWordInputTag);
}

QString QXLanguageManager::readToHyperTranslateLanguageCode()
{
    return codeAt(toLanguageArr(), m_wordInputTag);
}

QString QXLanguageManager::readToScreenshotsTranslateFromLanguageCode()
{
    // The screenshot source list has no store or built-in fallback; while it is empty every tag
    // gives "ZH_CN".
    return codeAt(m_screenshotsFrom, m_screenshotsFromTag);
}

QString QXLanguageManager::readToScreenshotsTranslateLanguageCode()
{
    return codeAt(toLanguageArr(), m_screenshotsTag);
}

QString QXLanguageManager::readUILanguageCode()
{
    // Unlike the recognition index, an out-of-range UI index is reset and persisted, so the next
    // start reads 0 as well.
    if (m_uiLanguageIndex >= quint64(uiLanguageCodes().size()))
        setUiLanguageIndex(0);
    return uiLanguageCodes().at(qsizetype(m_uiLanguageIndex));
}

// Maps the five built-in row codes to translator codes; ZH_SC shares "zh-Hans" with ZH_CN, and any
// other code gives an empty string.
QString QXLanguageManager::convertTranslateCodeWithFromLanguageCode(const QString &code)
{
    if (code == QLatin1String("ZH_CN") || code == QLatin1String("ZH_SC"))
        return QStringLiteral("zh-Hans");
    if (code == QLatin1String("KO_KR"))
        return QStringLiteral("ko");
    if (code == QLatin1String("ZH_TW"))
        return QStringLiteral("zh-Hant");
    if (code == QLatin1String("ZH_GD"))
        return QStringLiteral("yue");
    if (code == QLatin1String("EN_US"))
        return QStringLiteral("en");
    return QString();
}

const QStringList &QXLanguageManager::uiLanguageNameSources()
{
    static const QStringList names{
        ROZ_NOOP("简体中文"), ROZ_NOOP("繁体中文"), ROZ_NOOP("英语"), ROZ_NOOP("日语"),     ROZ_NOOP("越南语"),
        ROZ_NOOP("俄罗斯语"), ROZ_NOOP("阿拉伯语"), ROZ_NOOP("德语"), ROZ_NOOP("西班牙语"), ROZ_NOOP("法语"),
        ROZ_NOOP("印尼语"),   ROZ_NOOP("意大利语"), ROZ_NOOP("韩语"), ROZ_NOOP("土耳其语"), ROZ_NOOP("泰语"),
        ROZ_NOOP("菲律宾语"), ROZ_NOOP("马来语")};
    return names;
}

const QStringList &QXLanguageManager::searchEngineNameSources()
{
    static const QStringList names{ROZ_NOOP("百度"), ROZ_NOOP("谷歌"), ROZ_NOOP("雅虎")};
    return names;
}

namespace {

// Looks each source text up again on every call, so the result follows the UI language in effect
// at that moment.
QStringList localized(const QStringList &sources)
{
    QStringList names;
    names.reserve(sources.size());
    for (const QString &source : sources)
        names.append(rozAppLocalizedString(source));
    return names;
}

} // namespace

QStringList QXLanguageManager::readUiLanguageNameList()
{
    // Built once and then held, so a UI language change shows only after shouldRefreshData
    // rebuilds the list.
    if (m_uiLanguageNames.isEmpty())
        m_uiLanguageNames = localized(uiLanguageNameSources());
    return m_uiLanguageNames;
}

QStringList QXLanguageManager::readSearchEngineNameList()
{
    if (m_searchEngineNames.isEmpty())
        m_searchEngineNames = localized(searchEngineNameSources());
    return m_searchEngineNames;
}

void QXLanguageManager::shouldRefreshData()
{
    m_uiLanguageNames = localized(uiLanguageNameSources());
    m_searchEngineNames = localized(searchEngineNameSources());
}

QString QXLanguageManager::rowName(const QVariantMap &row) const
{
    // Indexes past the last name key are clamped to 16, so an index of 20 reads "nameMay_may".
    // With the built-in rows and UI index 4 the key "nameVi_vn" is absent, so the "name" text is
    // used.
    const qsizetype keyIndex = qsizetype(qMin<quint64>(16, m_uiLanguageIndex));
    const QVariant own = row.value(uiLanguageNameKeys().at(keyIndex));
    // A key that is present but holds a null value is skipped like a missing one.
    if (own.isValid() && !own.isNull())
        return own.toString();
    const QVariant fallback = row.value(QStringLiteral("name"));
    if (fallback.isValid() && !fallback.isNull())
        return fallback.toString();
    return QString(QLatin1String(""));
}

QStringList QXLanguageManager::namesOf(const QVariantList &rows) const
{
    QStringList names;
    names.reserve(rows.size());
    for (const QVariant &row : rows)
        names.append(rowName(row.toMap()));
    return names;
}

QStringList QXLanguageManager::readAudioLanguageNameList()
{
    return namesOf(audioLanguageArr());
}

QStringList QXLanguageManager::readToLanguageNameList()
{
    return namesOf(toLanguageArr());
}

QStringList QXLanguageManager::readWordInputNameList()
{
    return readToLanguageNameList();
}

QStringList QXLanguageManager::readScreenshotsNameList()
{
    return readToLanguageNameList();
}

QStringList QXLanguageManager::readFromWordInputNameList()
{
    // The localized "auto" entry is placed first so that list positions match the tags read by
    // readFromHyperTranslateLanguageCode.
    QStringList names{rozAppLocalizedString(QStringLiteral("自动检测"))};
    names.append(readToLanguageNameList());
    return names;
}

QStringList QXLanguageManager::readToLanguageFromNameList()
{
    // Lists the same screenshot source rows as readScreenshotsFromNameList.
    return namesOf(m_screenshotsFrom);
}

QStringList QXLanguageManager::readScreenshotsFromNameList()
{
    return namesOf(m_screenshotsFrom);
}

const QStringList &QXLanguageManager::microsoftLanguageArray()
{
    // The order here is the index space of convertTranslateIndexWithFromLanguageCode and must
    // match translatorLanguageNameSources entry for entry.
    static const QStringList codes{"af", "ar",  "bn", "bs",  "bg", "yue", "ca", "zh-Hans", "zh-Hant", "hr",      "cs",
                                   "da", "nl",  "en", "et",  "fj", "fil", "fi", "fr",      "de",      "el",      "uk",
                                   "ht", "he",  "hi", "mww", "hu", "is",  "id", "ur",      "it",      "ja",      "vi",
                                   "sw", "tlh", "ko", "lv",  "lt", "mg",  "ms", "cy",      "mt",      "yua",     "nb",
                                   "fa", "pl",  "pt", "otq", "uz", "ro",  "ru", "sm",      "sr-Cyrl", "sr-Latn", "sk",
                                   "sl", "es",  "sv", "ty",  "ta", "te",  "th", "to",      "tr"};
    return codes;
}

quint64 QXLanguageManager::convertTranslateIndexWithFromLanguageCode(const QString &code) const
{
    const QString converted = convertTranslateCodeWithFromLanguageCode(code);
    // Traced: "KO_KR" converts to "ko", at position 35; "ZH_CN" and "ZH_SC" both give "zh-Hans",
    // at 7; "JA_JP" converts to an empty string, so the held target index is returned.
    const qsizetype index = converted.isEmpty() ? -1 : microsoftLanguageArray().indexOf(converted);
    return index < 0 ? m_toLanguageIndex : quint64(index);
}

bool QXLanguageManager::isSameLanguageFromLanguageCode(const QString &fromCode, const QString &toCode)
{
    // The second argument must already be a translator code, as ("ZH_SC", "zh-Hans") gives true;
    // an unknown from-code converts to empty and matches only an empty toCode.
    return convertTranslateCodeWithFromLanguageCode(fromCode) == toCode;
}

const QStringList &QXLanguageManager::translatorLanguageNameSources()
{
    // One name per code of microsoftLanguageArray(), in its order.
    static const QStringList names{
        ROZ_NOOP("南非荷兰语"),             // af
        ROZ_NOOP("阿拉伯语"),               // ar
        ROZ_NOOP("孟加拉语"),               // bn
        ROZ_NOOP("波斯尼亚语"),             // bs
        ROZ_NOOP("保加利亚语"),             // bg
        ROZ_NOOP("粤语（繁体）"),           // yue
        ROZ_NOOP("加泰罗尼亚语"),           // ca
        ROZ_NOOP("简体中文"),               // zh-Hans
        ROZ_NOOP("繁体中文"),               // zh-Hant
        ROZ_NOOP("克罗地亚语"),             // hr
        ROZ_NOOP("捷克语"),                 // cs
        ROZ_NOOP("丹麦语"),                 // da
        ROZ_NOOP("荷兰语"),                 // nl
        ROZ_NOOP("英语"),                   // en
        ROZ_NOOP("爱沙尼亚语"),             // et
        ROZ_NOOP("斐济语"),                 // fj
        ROZ_NOOP("菲律宾语"),               // fil
        ROZ_NOOP("芬兰语"),                 // fi
        ROZ_NOOP("法语"),                   // fr
        ROZ_NOOP("德语"),                   // de
        ROZ_NOOP("希腊语"),                 // el
        ROZ_NOOP("乌克兰语"),               // uk
        ROZ_NOOP("海地克里奥尔语"),         // ht
        ROZ_NOOP("希伯来语"),               // he
        ROZ_NOOP("印地语"),                 // hi
        ROZ_NOOP("白苗语"),                 // mww
        ROZ_NOOP("匈牙利语"),               // hu
        ROZ_NOOP("冰岛语"),                 // is
        ROZ_NOOP("印尼语"),                 // id
        ROZ_NOOP("乌尔都语"),               // ur
        ROZ_NOOP("意大利语"),               // it
        ROZ_NOOP("日语"),                   // ja
        ROZ_NOOP("越南语"),                 // vi
        ROZ_NOOP("斯瓦希里语"),             // sw
        ROZ_NOOP("克林贡语"),               // tlh
        ROZ_NOOP("韩语"),                   // ko
        ROZ_NOOP("拉脱维亚语"),             // lv
        ROZ_NOOP("立陶宛语"),               // lt
        ROZ_NOOP("马尔加什语"),             // mg
        ROZ_NOOP("马来语"),                 // ms
        ROZ_NOOP("威尔士语"),               // cy
        ROZ_NOOP("马耳他语"),               // mt
        ROZ_NOOP("尤卡坦玛雅语"),           // yua
        ROZ_NOOP("挪威语"),                 // nb
        ROZ_NOOP("波斯语"),                 // fa
        ROZ_NOOP("波兰语"),                 // pl
        ROZ_NOOP("葡萄牙语"),               // pt
        ROZ_NOOP("克雷塔罗奥托米语"),       // otq
        ROZ_NOOP("乌兹别克语"),             // uz
        ROZ_NOOP("罗马尼亚语"),             // ro
        ROZ_NOOP("俄罗斯语"),               // ru
        ROZ_NOOP("萨摩亚语"),               // sm
        ROZ_NOOP("塞尔维亚语（西里尔文）"), // sr-Cyrl
        ROZ_NOOP("塞尔维亚语（拉丁文）"),   // sr-Latn
        ROZ_NOOP("斯洛伐克语"),             // sk
        ROZ_NOOP("斯洛文尼亚语"),           // sl
        ROZ_NOOP("西班牙语"),               // es
        ROZ_NOOP("瑞典语"),                 // sv
        ROZ_NOOP("塔希提语"),               // ty
        ROZ_NOOP("泰米尔语"),               // ta
        ROZ_NOOP("泰卢固语"),               // te
        ROZ_NOOP("泰语"),                   // th
        ROZ_NOOP("汤加语"),                 // to
        ROZ_NOOP("土耳其语")                // tr
    };
    return names;
}

QStringList QXLanguageManager::getMy_ToLanguageArray()
{
    // Not cached: each call localizes all 64 names anew.
    return localized(translatorLanguageNameSources());
}

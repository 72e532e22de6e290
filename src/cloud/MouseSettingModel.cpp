/*
 * Converts the key layout between JSON, compact JSON text and variant lists, and answers which
 * function a key gesture is bound to. Each key holds press-kind groups (childs), and each group
 * holds function options. Key codes come from a fixed list keyed by text, not from the stored
 * numbers. The settings page's DPI and report-rate groups are built here, and their options are
 * rebuilt from the current user settings. Both update methods do nothing on a record without
 * children, which is why createMouseDPIModel adds one group.
 */
#include "cloud/MouseSettingModel.h"

#include "cloud/QXReplyReader.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"

#include <QJsonDocument>

using Field = QXJsonMapping::TextField<MouseSettingModel>;

std::span<const Field> MouseSettingModel::fields()
{
    static const Field table[] = {
        {"id", &MouseSettingModel::m_idStr},
        {"key", &MouseSettingModel::m_key},
        {"name", &MouseSettingModel::m_name},
        {"edit", &MouseSettingModel::m_edit},
        {"keyName", &MouseSettingModel::m_keyName},
        {"opId", &MouseSettingModel::m_opId},
        {"keyId", &MouseSettingModel::m_keyId},
        {"keyUp", &MouseSettingModel::m_keyUp},
        {"sort", &MouseSettingModel::m_sort},
        {"parentId", &MouseSettingModel::m_parentId},
        {"cmdId", &MouseSettingModel::m_cmdId},
        {"keyDown", &MouseSettingModel::m_keyDown},
        {"productModelId", &MouseSettingModel::m_productModelId},
        {"first", &MouseSettingModel::m_first},
    };
    return table;
}

MouseSettingModelPtr MouseSettingModel::fromJson(const QJsonObject &json)
{
    auto record = std::make_shared<MouseSettingModel>();
    QXJsonMapping::readTexts(json, *record, fields());
    record->m_names = json.value(QStringLiteral("names")).toObject().toVariantMap();
    record->m_childs = QXJsonMapping::readList<KeySettingModel>(json.value(QStringLiteral("childs")));
    // Kept only in the stored field: toJson writes keyType() derived from key, so a stored code
    // that disagrees with key is not written back.
    record->m_storedKeyType = quint64(json.value(QStringLiteral("keyType")).toInteger());
    return record;
}

QJsonObject MouseSettingModel::toJson() const
{
    QJsonObject json;
    QXJsonMapping::writeTexts(json, *this, fields());
    if (!m_names.isEmpty())
        json.insert(QStringLiteral("names"), QJsonObject::fromVariantMap(m_names));
    json.insert(QStringLiteral("childs"), QXJsonMapping::writeList(m_childs));
    json.insert(QStringLiteral("keyType"), qint64(keyType()));
    return json;
}

QList<MouseSettingModelPtr> MouseSettingModel::listFromJsonText(const QByteArray &text)
{
    return QXJsonMapping::readList<MouseSettingModel>(QJsonDocument::fromJson(text).array());
}

QByteArray MouseSettingModel::listToJsonText(const QList<MouseSettingModelPtr> &list)
{
    return QJsonDocument(QXJsonMapping::writeList(list)).toJson(QJsonDocument::Compact);
}

QVariantList MouseSettingModel::toVariantList(const QList<MouseSettingModelPtr> &list)
{
    QVariantList variants;
    for (const MouseSettingModelPtr &key : list)
        variants.append(QVariant::fromValue(key));
    return variants;
}

// Drops any variant that holds another type or a null pointer, so the result has no null entries
// and may be shorter than the input.
QList<MouseSettingModelPtr> MouseSettingModel::fromVariantList(const QVariantList &list)
{
    QList<MouseSettingModelPtr> keys;
    for (const QVariant &variant : list)
        if (variant.metaType() == QMetaType::fromType<MouseSettingModelPtr>() && variant.value<MouseSettingModelPtr>())
            keys.append(variant.value<MouseSettingModelPtr>());
    return keys;
}

KeySettingSubModelPtr MouseSettingModel::assignedFunction(const QList<MouseSettingModelPtr> &keys, quint64 keyType,
                                                          quint64 pressKind)
{
    // Code 0 is what keyTypeForKey gives a key outside its list, such as the settings page's
    // "Auxiliary_set" group, so such records never match.
    if (keyType == 0)
        return nullptr; // keys outside the table are not reachable by any gesture
    // Example: pressKind 4 looks up the press-kind group of code 3; every other value is used
    // unchanged.
    const quint64 kind = pressKind == 4 ? 3 : pressKind;
    for (const MouseSettingModelPtr &key : keys) {
        if (!key || key->keyType() != keyType)
            continue;
        // The search stops at the first group of the right kind in the first key with the right
        // code. Later keys or groups with the same codes are never examined, and if that group has
        // no option marked "1" the result is null.
        for (const KeySettingModelPtr &press : key->childs()) {
            if (!press || press->keyPressType() != kind)
                continue;
            KeySettingSubModelPtr assigned;
            for (const KeySettingSubModelPtr &option : press->childs())
                if (option && option->first() == QLatin1String("1"))
                    assigned = option;
            return assigned;
        }
    }
    return nullptr;
}

quint64 MouseSettingModel::keyType() const
{
    return keyTypeForKey(m_key);
}

quint64 MouseSettingModel::keyTypeForKey(const QString &key)
{
    static const QStringList keys{
        QStringLiteral("dpi_set"),    QStringLiteral("center_key"),    QStringLiteral("voice_key"),
        QStringLiteral("search_key"), QStringLiteral("translate_key"), QStringLiteral("M_key"),
        QStringLiteral("AI_key"),     QStringLiteral("M_key1"),        QStringLiteral("M_key2"),
        QStringLiteral("M_key3"),     QStringLiteral("M_key4")};
    // indexOf gives -1 for a key not in the list, so unknown keys get 0; "dpi_set" gets 1 and
    // "M_key4" gets 11. The list order fixes every code.
    return quint64(keys.indexOf(key) + 1);
}

QString MouseSettingModel::name() const
{
    return QXJsonMapping::displayName(m_names, m_name);
}

MouseSettingModelPtr MouseSettingModel::createMouseAuxiliarySetModel()
{
    auto model = std::make_shared<MouseSettingModel>();
    model->m_name = rozAppLocalizedString(QStringLiteral("辅助设置"));
    model->m_key = QStringLiteral("Auxiliary_set");
    return model;
}

MouseSettingModelPtr MouseSettingModel::createMouseDPIModel()
{
    auto model = std::make_shared<MouseSettingModel>();
    model->m_name = rozAppLocalizedString(QStringLiteral("DPI"));
    model->m_key = QStringLiteral("dpi_set");
    auto press = std::make_shared<KeySettingModel>();
    press->setName(QStringLiteral(""));
    // This single child is the group updateDPIItems rebuilds; without it, that method returns at
    // once.
    model->m_childs.append(press);
    return model;
}

// Replaces the group's whole child list with one option per entry, each taking the entry as its
// name and the same cmd. isCurrent receives the index and the text and decides whether the mark is
// "1" or "0", so several options or none may end up marked. A null group changes nothing, and no
// entries leave the group with no options.
void MouseSettingModel::fillOptions(const KeySettingModelPtr &group, const QStringList &entries, const QString &cmd,
                                    const std::function<bool(qsizetype, const QString &)> &isCurrent)
{
    if (!group)
        return;
    QList<KeySettingSubModelPtr> options;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto option = std::make_shared<KeySettingSubModel>();
        option->setName(entries.at(i));
        option->setCmd(cmd);
        option->setFirst(isCurrent(i, entries.at(i)) ? QStringLiteral("1") : QStringLiteral("0"));
        options.append(option);
    }
    group->setChilds(options);
}

void MouseSettingModel::updateDPIItems()
{
    if (m_childs.isEmpty())
        return;
    QXUserInfoData &settings = QXUserInfoData::sharedInstance();
    // The current DPI is turned into a position in the DPI list, and the option at that index is
    // marked; a value matching no index leaves every option "0".
    const qint64 current = QXUserInfoData::getIndexWithDpiNum(settings.mouseInfoItem().dpi());
    fillOptions(m_childs.first(), settings.getMouseDpiArray(), QStringLiteral("Action_IT"),
                [current](qsizetype index, const QString &) { return index == current; });
}

void MouseSettingModel::updateAuxiliarySetItems()
{
    if (m_childs.isEmpty())
        return;
    KeySettingModelPtr group = m_childs.first();
    // Takes the last child named "ReportRate", else keeps the first child.
    for (const KeySettingModelPtr &child : m_childs)
        if (child && child->name() == QLatin1String("ReportRate"))
            group = child;
    QXUserInfoData &settings = QXUserInfoData::sharedInstance();
    const qint64 current = settings.reportRate();
    // An entry is marked when the integer QXReplyReader::leadingInteger reads from its text equals
    // the current rate, so entries sharing that leading number are all marked.
    fillOptions(group, settings.reportRateArr(), QStringLiteral("Action_ReportRate"),
                [current](qsizetype, const QString &entry) { return QXReplyReader::leadingInteger(entry) == current; });
}

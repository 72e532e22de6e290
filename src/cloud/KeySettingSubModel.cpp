/*
 * Turns one function option of a key's press kind to and from a JSON object. A static table pairs
 * each text key with the member it fills, and both fromJson and toJson run over that table. The
 * localized names map and the numeric operation type are handled by hand around it. The operation
 * type in the JSON is never used for output: toJson writes the code derived from cmd through a
 * fixed list, so it always matches the current cmd.
 */
#include "cloud/KeySettingSubModel.h"

#include <QHash>

using Field = QXJsonMapping::TextField<KeySettingSubModel>;

std::span<const Field> KeySettingSubModel::fields()
{
    // Function-local static, so the table is built once and the span returned below stays valid
    // for the rest of the program.
    static const Field table[] = {
        {"id", &KeySettingSubModel::m_idStr},          {"cmd", &KeySettingSubModel::m_cmd},
        {"name", &KeySettingSubModel::m_name},         {"first", &KeySettingSubModel::m_first},
        {"edit", &KeySettingSubModel::m_edit},         {"attr0", &KeySettingSubModel::m_attr0},
        {"attr1", &KeySettingSubModel::m_attr1},       {"attr2", &KeySettingSubModel::m_attr2},
        {"cmdId", &KeySettingSubModel::m_cmdId},       {"keyId", &KeySettingSubModel::m_keyId},
        {"opId", &KeySettingSubModel::m_opId},         {"keyName", &KeySettingSubModel::m_keyName},
        {"cmdName", &KeySettingSubModel::m_cmdName},   {"opName", &KeySettingSubModel::m_opName},
        {"parentId", &KeySettingSubModel::m_parentId}, {"productModelId", &KeySettingSubModel::m_productModelId},
    };
    return table;
}

std::shared_ptr<KeySettingSubModel> KeySettingSubModel::fromJson(const QJsonObject &json)
{
    auto record = std::make_shared<KeySettingSubModel>();
    QXJsonMapping::readTexts(json, *record, fields());
    record->m_names = json.value(QStringLiteral("names")).toObject().toVariantMap();
    // Goes only into the stored value; operationType() ignores it.
    record->m_storedOperationType = quint64(json.value(QStringLiteral("operationType")).toInteger());
    return record;
}

QJsonObject KeySettingSubModel::toJson() const
{
    QJsonObject json;
    QXJsonMapping::writeTexts(json, *this, fields());
    // An empty map is left out, so reading the output back gives the same empty map as when
    // "names" was absent.
    if (!m_names.isEmpty())
        json.insert(QStringLiteral("names"), QJsonObject::fromVariantMap(m_names));
    json.insert(QStringLiteral("operationType"), qint64(operationType()));
    return json;
}

QString KeySettingSubModel::name() const
{
    return QXJsonMapping::displayName(m_names, m_name);
}

quint64 KeySettingSubModel::operationType() const
{
    return operationTypeForCmd(m_cmd);
}

quint64 KeySettingSubModel::operationTypeForCmd(const QString &cmd)
{
    // Codes are 1-based positions in this list: "Action_IT" gets 1, "Action_VI" 2 and
    // "Action_OW_OFFICIAL" 27, while an unlisted cmd falls to the default 0 below. Inserting or
    // reordering names changes the code of every name after them.
    static const QHash<QString, quint64> codes = [] {
        const char *names[] = {"Action_IT",         "Action_VI",         "Action_VS",
                               "Action_VT",         "Action_SK",         "Action_OW",
                               "Action_OF",         "Action_OFJ",        "Action_ST",
                               "Action_FT",         "GO_HOME",           "DEL_OPT",
                               "Action_ENTER",      "Action_VI_VT",      "Action_VI_VT_CHANGE",
                               "Action_W_TAB",      "Action_DPI",        "Action_GPT",
                               "Action_copy",       "Action_paste",      "Action_forward",
                               "Action_back",       "Action_LockScreen", "Action_GetWord_Trans",
                               "Action_ReportRate", "Action_OM_AI",      "Action_OW_OFFICIAL"};
        QHash<QString, quint64> table;
        quint64 code = 1;
        for (const char *name : names)
            table.insert(QString::fromLatin1(name), code++);
        return table;
    }();
    return codes.value(cmd, 0);
}

#pragma once

#include "cloud/QXJsonMapping.h"

#include <QMetaType>

// One function the user may assign to a press kind of a key: what it does
// (`cmd`), whether it is the assigned one (`first` "1") and the user's values
// for it (`attr0`: a shortcut, web address, path or text to type).
class KeySettingSubModel {
  public:
    static std::shared_ptr<KeySettingSubModel> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // The function code of `cmd` (exact, case-sensitive), 0 when unknown.
    quint64 operationType() const;
    static quint64 operationTypeForCmd(const QString &cmd);
    // Kept for the mapping; the code always follows `cmd`.
    void setOperationType(quint64 value) { m_storedOperationType = value; }

    // `names` for the UI language, else the stored name, else "".
    QString name() const;
    void setName(const QString &name) { m_name = name; }
    QVariantMap names() const { return m_names; }
    void setNames(const QVariantMap &names) { m_names = names; }

    QX_JSON_TEXT(idStr, setIdStr)
    QX_JSON_TEXT(cmd, setCmd)
    QX_JSON_TEXT(first, setFirst) // "1" when assigned
    QX_JSON_TEXT(edit, setEdit)   // "1" when the web address may be edited
    QX_JSON_TEXT(attr0, setAttr0)
    QX_JSON_TEXT(attr1, setAttr1)
    QX_JSON_TEXT(attr2, setAttr2)
    QX_JSON_TEXT(cmdId, setCmdId)
    QX_JSON_TEXT(keyId, setKeyId)
    QX_JSON_TEXT(opId, setOpId)
    QX_JSON_TEXT(keyName, setKeyName)
    QX_JSON_TEXT(cmdName, setCmdName)
    QX_JSON_TEXT(opName, setOpName)
    QX_JSON_TEXT(parentId, setParentId)
    QX_JSON_TEXT(productModelId, setProductModelId)

  private:
    static std::span<const QXJsonMapping::TextField<KeySettingSubModel>> fields();

    QString m_name;
    QVariantMap m_names;
    quint64 m_storedOperationType = 0;
};

using KeySettingSubModelPtr = std::shared_ptr<KeySettingSubModel>;
Q_DECLARE_METATYPE(KeySettingSubModelPtr)

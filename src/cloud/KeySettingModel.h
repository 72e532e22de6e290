#pragma once

#include "cloud/KeySettingSubModel.h"

// One press kind of a key (single, double or long press) with the functions
// selectable for it. The assigned function is the option marked `first` "1";
// the selection fields remember it once found and then follow the user.
class KeySettingModel {
  public:
    static std::shared_ptr<KeySettingModel> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // 1 single ("sk"), 2 double ("dk"), 3 long press ("lk"), 0 otherwise.
    quint64 keyPressType() const;
    static quint64 keyPressTypeForOperation(const QString &operation);
    // Kept for the mapping; the code always follows `operation`.
    void setKeyPressType(quint64 value) { m_storedKeyPressType = value; }

    QString name() const;
    void setName(const QString &name) { m_name = name; }
    QVariantMap names() const { return m_names; }
    void setNames(const QVariantMap &names) { m_names = names; }

    QList<KeySettingSubModelPtr> &childs() { return m_childs; }
    const QList<KeySettingSubModelPtr> &childs() const { return m_childs; }
    void setChilds(const QList<KeySettingSubModelPtr> &childs) { m_childs = childs; }

    // Until a selection is known, each read looks for the option marked "1"
    // (the last one wins); once found, reads return what is stored.
    qint64 selectIndex();
    QString selectKey();
    QString selectValue();
    // The user's choice: marks that option "1" and every other "0".
    void setSelectIndex(qint64 index);
    void setSelectKey(const QString &key) { m_selectKey = key; }
    void setSelectValue(const QString &value) { m_selectValue = value; }

    QX_JSON_TEXT(idStr, setIdStr)
    QX_JSON_TEXT(operation, setOperation)
    QX_JSON_TEXT(edit, setEdit)
    QX_JSON_TEXT(keyName, setKeyName)
    QX_JSON_TEXT(opId, setOpId)
    QX_JSON_TEXT(keyId, setKeyId)
    QX_JSON_TEXT(sort, setSort)
    QX_JSON_TEXT(parentId, setParentId)
    QX_JSON_TEXT(cmdId, setCmdId)
    QX_JSON_TEXT(opName, setOpName)
    QX_JSON_TEXT(productModelId, setProductModelId)
    QX_JSON_TEXT(first, setFirst)

  private:
    static std::span<const QXJsonMapping::TextField<KeySettingModel>> fields();
    void findSelection();

    QString m_name;
    QVariantMap m_names;
    QList<KeySettingSubModelPtr> m_childs;
    QString m_selectKey;
    QString m_selectValue;
    qint64 m_selectIndex = 0;
    quint64 m_storedKeyPressType = 0;
};

using KeySettingModelPtr = std::shared_ptr<KeySettingModel>;
Q_DECLARE_METATYPE(KeySettingModelPtr)

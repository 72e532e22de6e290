#pragma once

#include "cloud/KeySettingModel.h"

#include <QByteArray>
#include <QStringList>
#include <QVariantList>

#include <functional>

class MouseSettingModel;
using MouseSettingModelPtr = std::shared_ptr<MouseSettingModel>;

// One configurable key of the device (or a group of settings), with one
// child per press kind.
class MouseSettingModel {
  public:
    static MouseSettingModelPtr fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // A key layout as kept in the user defaults ("kMouseSettingArrKey"): a JSON
    // array of keys. Text that is not such an array gives an empty list.
    static QList<MouseSettingModelPtr> listFromJsonText(const QByteArray &text);
    static QByteArray listToJsonText(const QList<MouseSettingModelPtr> &list);
    // The same list as the settings store holds it (mouseSettingArr).
    static QVariantList toVariantList(const QList<MouseSettingModelPtr> &list);
    static QList<MouseSettingModelPtr> fromVariantList(const QVariantList &list);

    // The function assigned to a key gesture: the key of `keyType`, its press
    // kind (1 to 3; a long-press end, 4, counts as 3), its option marked "1"
    // (the last so marked, as the settings page shows it). Null when none.
    static KeySettingSubModelPtr assignedFunction(const QList<MouseSettingModelPtr> &keys, quint64 keyType,
                                                  quint64 pressKind);

    // The key code of `key` (exact comparison), 0 when unknown.
    quint64 keyType() const;
    static quint64 keyTypeForKey(const QString &key);
    // Kept for the mapping; the code always follows `key`.
    void setKeyType(quint64 value) { m_storedKeyType = value; }

    QString name() const;
    void setName(const QString &name) { m_name = name; }
    QVariantMap names() const { return m_names; }
    void setNames(const QVariantMap &names) { m_names = names; }

    QList<KeySettingModelPtr> &childs() { return m_childs; }
    const QList<KeySettingModelPtr> &childs() const { return m_childs; }
    void setChilds(const QList<KeySettingModelPtr> &childs) { m_childs = childs; }

    // The settings page's own group of DPI and report-rate choices.
    static MouseSettingModelPtr createMouseAuxiliarySetModel();
    // A DPI group with one unnamed press kind.
    static MouseSettingModelPtr createMouseDPIModel();
    // Fills the DPI group's options from the DPI list, marking the current step.
    void updateDPIItems();
    // Fills the report-rate options from the report-rate list, marking the current rate.
    void updateAuxiliarySetItems();

    QX_JSON_TEXT(idStr, setIdStr)
    QX_JSON_TEXT(key, setKey)
    QX_JSON_TEXT(edit, setEdit)
    QX_JSON_TEXT(keyName, setKeyName)
    QX_JSON_TEXT(opId, setOpId)
    QX_JSON_TEXT(keyId, setKeyId)
    QX_JSON_TEXT(keyUp, setKeyUp)
    QX_JSON_TEXT(sort, setSort)
    QX_JSON_TEXT(parentId, setParentId)
    QX_JSON_TEXT(cmdId, setCmdId)
    QX_JSON_TEXT(keyDown, setKeyDown)
    QX_JSON_TEXT(productModelId, setProductModelId)
    QX_JSON_TEXT(first, setFirst)

  private:
    static std::span<const QXJsonMapping::TextField<MouseSettingModel>> fields();
    static void fillOptions(const KeySettingModelPtr &group, const QStringList &entries, const QString &cmd,
                            const std::function<bool(qsizetype, const QString &)> &isCurrent);

    QString m_name;
    QVariantMap m_names;
    QList<KeySettingModelPtr> m_childs;
    quint64 m_storedKeyType = 0;
};

Q_DECLARE_METATYPE(MouseSettingModelPtr)

#pragma once

#include "cloud/MouseSettingModel.h"

// A device model's key layout as the product configuration delivers it.
// `modelId` goes back to the server as userModelId when a key is saved or the
// keys are reset.
class MouseModelSettingModel {
  public:
    static std::shared_ptr<MouseModelSettingModel> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    QList<MouseSettingModelPtr> &keyInfos() { return m_keyInfos; }
    const QList<MouseSettingModelPtr> &keyInfos() const { return m_keyInfos; }
    void setKeyInfos(const QList<MouseSettingModelPtr> &keyInfos) { m_keyInfos = keyInfos; }

    QX_JSON_TEXT(modelId, setModelId)
    QX_JSON_TEXT(productId, setProductId)
    QX_JSON_TEXT(productModelId, setProductModelId)
    QX_JSON_TEXT(type, setType)
    QX_JSON_TEXT(name, setName)
    QX_JSON_TEXT(memberId, setMemberId)
    QX_JSON_TEXT(sno, setSno)
    QX_JSON_TEXT(first, setFirst)

  private:
    static std::span<const QXJsonMapping::TextField<MouseModelSettingModel>> fields();

    QList<MouseSettingModelPtr> m_keyInfos;
};

using MouseModelSettingModelPtr = std::shared_ptr<MouseModelSettingModel>;
Q_DECLARE_METATYPE(MouseModelSettingModelPtr)

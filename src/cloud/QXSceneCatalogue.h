#pragma once

// Every endpoint of the cloud API and of the outside services, one small scene
// class each. A scene holds no logic beyond building its URL: the values it
// inserts are escaped one by one (QXNetBaseScene::fillTemplate), so a text
// holding '&', '=', '+', '#' or '%' reaches the server unchanged.

#include "cloud/QXNetBaseScene.h"

// A text property: `name()` and `setter()`.
#define QX_SCENE_TEXT(name, setter)                                                                                    \
  public:                                                                                                              \
    QString name() const                                                                                               \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void setter(const QString &value)                                                                                  \
    {                                                                                                                  \
        m_##name = value;                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
  private:                                                                                                             \
    QString m_##name;

#define QX_SCENE_POST                                                                                                  \
  public:                                                                                                              \
    QString httpMethod() const override                                                                                \
    {                                                                                                                  \
        return QStringLiteral("POST");                                                                                 \
    }

#define QX_SCENE_URL                                                                                                   \
  public:                                                                                                              \
    QString requestURL() override;

// Member and shop endpoints answer {"statusCode": 200, "message": …, "data": …}.
class QXAccountScene : public QXNetBaseScene {
  public:
    QString resultCodeParsingField() const override { return QStringLiteral("statusCode"); }
    qint64 resultSuccessCode() const override { return 200; }
    QString resultMessageParsingField() const override { return QStringLiteral("message"); }
};

// Replies of mode 1: a non-zero "rc" fails, otherwise the whole reply.
class QXCodeOnlyScene : public QXNetBaseScene {
  public:
    int resultBackType() const override { return QXResultBackTypeCodeOnly; }
};

// ---- Scenes that the application sends ----

class QXLoginScene : public QXAccountScene {
    QX_SCENE_POST
    QX_SCENE_URL
    QX_SCENE_TEXT(account, setAccount)
    QX_SCENE_TEXT(password, setPassword)
};

class QXRegisterScene : public QXAccountScene {
    QX_SCENE_POST
    QX_SCENE_URL
    QX_SCENE_TEXT(account, setAccount)
    QX_SCENE_TEXT(code, setCode)
    QX_SCENE_TEXT(password, setPassword)
    QX_SCENE_TEXT(type, setType) // "EMAIL" or "PHONE"
};

class QXGetVerifyCodeScene : public QXAccountScene {
    QX_SCENE_POST
    QX_SCENE_URL
    QX_SCENE_TEXT(account, setAccount)
    QX_SCENE_TEXT(accountType, setAccountType) // "EMAIL" or "PHONE"
    QX_SCENE_TEXT(codeType, setCodeType)       // "REGISTER" or "RESET"
    QX_SCENE_TEXT(country, setCountry)
};

class QXModifyPasswordScene : public QXAccountScene {
    QX_SCENE_POST
    QX_SCENE_URL
    QX_SCENE_TEXT(account, setAccount)
    QX_SCENE_TEXT(code, setCode)
    QX_SCENE_TEXT(password, setPassword)
};

class QXUserInfoScene : public QXAccountScene {
    QX_SCENE_URL
    QX_SCENE_TEXT(token, setToken)
};

// Firmware offers; the plan code is always the application's own.
class QXOTAUpdateScene : public QXNetBaseScene {
    QX_SCENE_URL
    QX_SCENE_TEXT(planCode, setPlanCode)
    QX_SCENE_TEXT(productCode, setProductCode)
    QX_SCENE_TEXT(type, setType) // "MOUSE" or "USB"
    QX_SCENE_TEXT(num, setNum)   // the current version
};

// The product configuration with the key layout. Made and sent with the
// device's product code, the UI language and the serial number; the sender
// reads productCode() and sn() back to key its local cache.
class QXGetCustomerKeyScene : public QXNetBaseScene {
  public:
    QXGetCustomerKeyScene();
    QX_SCENE_URL
    QX_SCENE_TEXT(productCode, setProductCode)
    QX_SCENE_TEXT(languageCode, setLanguageCode)
    QX_SCENE_TEXT(sn, setSn)
    QX_SCENE_TEXT(modelId, setModelId)

  private:
    void fillFromDevice();
};

class QXSaveCustomerKeyScene : public QXNetBaseScene {
    QX_SCENE_POST
    QX_SCENE_URL
    QX_SCENE_TEXT(cmdId, setCmdId)
    QX_SCENE_TEXT(keyId, setKeyId)
    QX_SCENE_TEXT(opId, setOpId)
    QX_SCENE_TEXT(userModelId, setUserModelId)
    QX_SCENE_TEXT(attr0, setAttr0)
    QX_SCENE_TEXT(attr1, setAttr1)
    QX_SCENE_TEXT(attr2, setAttr2)
    QX_SCENE_TEXT(sn, setSn) // replaced by the stored serial number when sent
};

class QXResetCustomerKeyScene : public QXNetBaseScene {
    QX_SCENE_POST
    QX_SCENE_URL
    QX_SCENE_TEXT(sn, setSn) // replaced by the stored serial number when sent
    QX_SCENE_TEXT(userModelId, setUserModelId)
};

class QXCommonCmdListScene : public QXCodeOnlyScene {
    QX_SCENE_POST
    QX_SCENE_URL
};

// The device's own voice commands. Its URL names the device, so it goes
// without the common parameters.
class QXCustomInstructionScene : public QXCodeOnlyScene {
    QX_SCENE_URL
  public:
    QXStringMap requestParameters() const override { return {}; }
};

// The sender sets the parameters: the common ones plus "customName",
// "customCmd" and "cmdType".
class QXAddCommandScene : public QXNetBaseScene {
    QX_SCENE_URL
};

// The sender sets the parameters: the common ones plus "customCmd".
class QXDeleteCommandScene : public QXNetBaseScene {
    QX_SCENE_URL
};

class QXTranslateScene : public QXNetBaseScene {
    QX_SCENE_URL
    QX_SCENE_TEXT(fromLanguage, setFromLanguage) // empty means "auto"
    QX_SCENE_TEXT(toLanguage, setToLanguage)
    QX_SCENE_TEXT(text, setText)
};

// The speech keys of the receiver's edition (domestic, international, Asia-Pacific).
class QXGetAppKeyScene : public QXNetBaseScene {
    QX_SCENE_URL
};

// A public JSON page used as a connectivity probe; only success matters.
class QXCheckNetWorkScene : public QXNetBaseScene {
    QX_SCENE_URL
};

// ---- Endpoints the application does not send today ----

class QXProductImageScene : public QXNetBaseScene {
    QX_SCENE_URL
    QX_SCENE_TEXT(productCode, setProductCode)
    QX_SCENE_TEXT(languageCode, setLanguageCode)
};

class QXUploadBurnerInfoScene : public QXNetBaseScene {
    QX_SCENE_URL
    QX_SCENE_TEXT(channel, setChannel)
    QX_SCENE_TEXT(firmwareVersion, setFirmwareVersion)
    QX_SCENE_TEXT(softVersion, setSoftVersion)
};

class QXCanUploadMouseScene : public QXNetBaseScene {
    QX_SCENE_URL
    QX_SCENE_TEXT(channel, setChannel)
};

class QXGoodsListScene : public QXAccountScene {
    QX_SCENE_URL
    QX_SCENE_TEXT(type, setType) // always "MOUSE" when sent
};

class QXQueryOrderStateScene : public QXAccountScene {
    QX_SCENE_URL
    QX_SCENE_TEXT(orderNo, setOrderNo)
};

// The API base itself.
class QXGetCountryCodeScene : public QXAccountScene {};

class QXGetXunFeiKeyScene : public QXNetBaseScene {
    QX_SCENE_URL
};

class QXGetTranslateLangageScene : public QXNetBaseScene {
    QX_SCENE_URL
};

class QXLanguageScene : public QXNetBaseScene {
    QX_SCENE_URL
    QX_SCENE_TEXT(productCode, setProductCode) // carried, not sent
};

class QXAIScene : public QXNetBaseScene {
    QX_SCENE_POST
    QX_SCENE_URL
    QX_SCENE_TEXT(prompt, setPrompt)
  public:
    int timeOutInterval() const override { return 60; }
};

class QXMicrosoftTransNetScene : public QXNetBaseScene {
    QX_SCENE_POST
    QX_SCENE_URL
    QX_SCENE_TEXT(fromLanguageCode, setFromLanguageCode)
    QX_SCENE_TEXT(toLanguageCode, setToLanguageCode) // empty: the chosen translation target
  public:
    QXStringMap requestHeader() const override;
    int resultBackType() const override { return QXResultBackTypeTranslatorArray; }
};

class QXBaiduAccessNetScene : public QXNetBaseScene {
    QX_SCENE_URL
  public:
    QXStringMap requestHeader() const override;
    QString resultCodeParsingField() const override { return QStringLiteral(""); }
    QString resultMessageParsingField() const override { return QStringLiteral(""); }
    QString resultDataOneFloorParsingField() const override { return QStringLiteral("access_token"); }
};

class QXBaiduAsrNetScene : public QXNetBaseScene {
    QX_SCENE_POST
    QX_SCENE_URL
    QX_SCENE_TEXT(myRequestURL, setMyRequestURL) // replaces the default endpoint when not empty
  public:
    QXStringMap requestHeader() const override;
    QString resultCodeParsingField() const override { return QStringLiteral("err_no"); }
    QString resultMessageParsingField() const override { return QStringLiteral("err_msg"); }
    QString resultDataOneFloorParsingField() const override { return QStringLiteral("result"); }
};

class QXiFlyAsrNetScene : public QXNetBaseScene {
    QX_SCENE_POST
    QX_SCENE_URL
  public:
    QString resultCodeParsingField() const override { return QStringLiteral("code"); }
    QString resultMessageParsingField() const override { return QStringLiteral("desc"); }
};

class QXSemanticAnalysisScene : public QXNetBaseScene {
    QX_SCENE_URL
  public:
    int resultBackType() const override { return QXResultBackTypeSemanticArray; }
    QString resultDataOneFloorParsingField() const override { return QStringLiteral("semantic"); }
};

#undef QX_SCENE_TEXT
#undef QX_SCENE_POST
#undef QX_SCENE_URL

/*
 * Builds the URL of each endpoint scene, mostly as the API base plus a path template filled with
 * escaped values through fillTemplate. Several requestURL overrides first refresh the scene's own
 * fields from the shared settings, the device or the language manager, so building a URL can
 * change the scene. One also clears a stored flag. A few scenes go to other base URLs or set their
 * own headers.
 */
#include "cloud/QXSceneCatalogue.h"

#include "cloud/QXCloudURLs.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"

#include <QUrl>

namespace {

QString api(const char *path, const QStringList &values = {})
{
    // Only the values are escaped; the base URL and the path are used as written.
    return QXCloudURLs::apiBaseURL() + QXNetBaseScene::fillTemplate(QString::fromLatin1(path), values);
}

QXUserInfoData &settings()
{
    return QXUserInfoData::sharedInstance();
}

QString uiLanguageCode()
{
    return QXLanguageManager::sharedInstance().readUILanguageCode();
}

// The stored product code, or the device's model number when none is known.
QString storedProductCode()
{
    const QString code = settings().productCode();
    // An empty stored code falls back to the model number, so a device of type 7 sends "7".
    return code.isEmpty() ? QString::number(settings().mouseInfoItem().mouseType()) : code;
}

} // namespace

// ---- Sent ----

QString QXLoginScene::requestURL()
{
    // The serial is read when the URL is built, so it follows the device connected at that moment.
    return api("/login?account=%@&password=%@&serialNo=%@", {m_account, m_password, deviceSerial()});
}

QString QXRegisterScene::requestURL()
{
    return api("/register?account=%@&code=%@&password=%@&type=%@", {m_account, m_code, m_password, m_type});
}

QString QXGetVerifyCodeScene::requestURL()
{
    return api("/getCode?account=%@&accountType=%@&codeType=%@&country=%@",
               {m_account, m_accountType, m_codeType, m_country});
}

QString QXModifyPasswordScene::requestURL()
{
    return api("/resetPwd?account=%@&code=%@&password=%@", {m_account, m_code, m_password});
}

QString QXUserInfoScene::requestURL()
{
    return api("/memberInfo?token=%@", {m_token});
}

QString QXOTAUpdateScene::requestURL()
{
    // The plan code is overwritten on every build, whatever value was set before.
    m_planCode = QStringLiteral("VJOO264");
    return api("/upgrade?planCode=%@&productCode=%@&type=%@&num=%@", {m_planCode, m_productCode, m_type, m_num});
}

QXGetCustomerKeyScene::QXGetCustomerKeyScene()
{
    // Filling in the constructor gives the fields values before any request; requestURL fills them
    // again.
    fillFromDevice();
}

void QXGetCustomerKeyScene::fillFromDevice()
{
    m_productCode = storedProductCode();
    m_languageCode = uiLanguageCode();
    m_sn = deviceSerial();
}

QString QXGetCustomerKeyScene::requestURL()
{
    fillFromDevice();
    // The force flag is one-shot: the first URL built after it is set sends forceUpdate=1 and
    // clears it, so building the URL a second time sends 0.
    const bool force = settings().isForceGetRequest();
    if (force)
        settings().setIsForceGetRequest(false);
    return api("/getModelInfo?productCode=%@&languageCode=%@&sno=%@&id=%@&mac=%@&firmwareVersion=%@&forceUpdate=%@",
               {m_productCode, m_languageCode, m_sn, m_modelId, QXToolManager::macAdress(),
                settings().mouseInfoItem().firmwareVersion(), force ? QStringLiteral("1") : QStringLiteral("0")});
}

QString QXSaveCustomerKeyScene::requestURL()
{
    // The serial field is refreshed from the device before each build, overwriting any earlier
    // value.
    m_sn = deviceSerial();
    return api("/addCustomerKey?cmdId=%@&keyId=%@&opId=%@&sno=%@&userModelId=%@&attr0=%@&attr1=%@&attr2=%@",
               {m_cmdId, m_keyId, m_opId, m_sn, m_userModelId, m_attr0, m_attr1, m_attr2});
}

QString QXResetCustomerKeyScene::requestURL()
{
    m_sn = deviceSerial();
    return api("/resetCustomerKey?sno=%@&userModelId=%@", {m_sn, m_userModelId});
}

QString QXCommonCmdListScene::requestURL()
{
    return api("/commonCmd");
}

QString QXCustomInstructionScene::requestURL()
{
    return api("/deviceCmd?sn=%@", {deviceSerial()});
}

QString QXAddCommandScene::requestURL()
{
    return api("/saveDeviceCmd");
}

QString QXDeleteCommandScene::requestURL()
{
    return api("/deleteDeviceCmd");
}

QString QXTranslateScene::requestURL()
{
    // An empty source language is sent as "auto".
    const QString from = m_fromLanguage.isEmpty() ? QStringLiteral("auto") : m_fromLanguage;
    return api("/translate?appkey=%@&from=%@&to=%@&text=%@", {settings().appKey(), from, m_toLanguage, m_text});
}

QString QXGetAppKeyScene::requestURL()
{
    // The channel name depends on the device's source: 1 and 2 pick their own names, and every
    // other value takes the default.
    switch (settings().mouseInfoItem().mouseSource()) {
    case 1:
        return QXCloudURLs::auxApiBaseURL() + QStringLiteral("/appkeys?channelName=quellix_out");
    case 2:
        return QXCloudURLs::auxApiBaseURL() + QStringLiteral("/appkeys?channelName=quellix_asia");
    default:
        return QXCloudURLs::auxApiBaseURL() + QStringLiteral("/appkeys?channelName=quellix");
    }
}

QString QXCheckNetWorkScene::requestURL()
{
    return QXCloudURLs::networkCheckURL();
}

// ---- Not sent today ----

QString QXProductImageScene::requestURL()
{
    // Unlike storedProductCode, an empty stored code is sent empty here, without the model-number
    // fallback.
    m_productCode = settings().productCode();
    m_languageCode = uiLanguageCode();
    return api("/productImg?productCode=%@&languageCode=%@", {m_productCode, m_languageCode});
}

QString QXUploadBurnerInfoScene::requestURL()
{
    return api("/addHardware?channel=%@&firmwareVersion=%@&softVersion=%@",
               {m_channel, m_firmwareVersion, m_softVersion});
}

QString QXCanUploadMouseScene::requestURL()
{
    return api("/channelUpdate?channel=%@", {m_channel});
}

QString QXGoodsListScene::requestURL()
{
    // The goods type is fixed on every build.
    m_type = QStringLiteral("MOUSE");
    return api("/goods?type=%@", {m_type});
}

QString QXQueryOrderStateScene::requestURL()
{
    return api("/queryOrderStatus?orderNo=%@", {m_orderNo});
}

QString QXGetXunFeiKeyScene::requestURL()
{
    return api("/getXfInfo");
}

QString QXGetTranslateLangageScene::requestURL()
{
    // Devices of source 1 also ask for the "out" region; every other source omits the region.
    if (settings().mouseInfoItem().mouseSource() == 1)
        return api("/transLanguages?appkey=%@&region=out", {settings().appKey()});
    return api("/transLanguages?appkey=%@", {settings().appKey()});
}

QString QXLanguageScene::requestURL()
{
    return QXCloudURLs::auxApiBaseURL() + QStringLiteral("/languages");
}

QString QXAIScene::requestURL()
{
    return api("/chat?prompt=%@", {m_prompt});
}

QString QXMicrosoftTransNetScene::requestURL()
{
    const QString to =
        m_toLanguageCode.isEmpty() ? QXLanguageManager::sharedInstance().readToLanguageCode() : m_toLanguageCode;
    // The pair is appended with "&", so it continues a query already present in the translator
    // URL. An empty target code falls back to the language manager's stored target.
    return QXCloudURLs::translatorURL() + fillTemplate(QStringLiteral("&from=%@&to=%@"), {m_fromLanguageCode, to});
}

QXStringMap QXMicrosoftTransNetScene::requestHeader() const
{
    const QUrl url(QXCloudURLs::translatorURL());
    // QUrl reports -1 when no port is given, so the Host value carries a port only when the URL
    // names one explicitly.
    const QString host = url.port() > 0 ? url.host() + QLatin1Char(':') + QString::number(url.port()) : url.host();
    return {
        {QStringLiteral("Content-Type"), QStringLiteral("application/json")},
        {QStringLiteral("Ocp-Apim-Subscription-Key"), QStringLiteral("5f0c2a9e7b4d41c8a3e6d9b2f1c07a54")},
        {QStringLiteral("X-ClientTraceId"), QStringLiteral("9b1e4c7a2d5f4e80b6a3c9d2e7f10b35")},
        {QStringLiteral("Host"), host},
    };
}

QString QXBaiduAccessNetScene::requestURL()
{
    return QXCloudURLs::oauthTokenURL();
}

QXStringMap QXBaiduAccessNetScene::requestHeader() const
{
    return {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
            {QStringLiteral("Cache-Control"), QStringLiteral("no-store")}};
}

QString QXBaiduAsrNetScene::requestURL()
{
    // A URL the caller set takes precedence over the default speech endpoint.
    return m_myRequestURL.isEmpty() ? QXCloudURLs::shortSpeechURL() : m_myRequestURL;
}

QXStringMap QXBaiduAsrNetScene::requestHeader() const
{
    // The body is sent as raw PCM audio with a rate of 16000 declared in the content type.
    return {{QStringLiteral("Content-Type"), QStringLiteral("audio/pcm;rate=16000")}};
}

QString QXiFlyAsrNetScene::requestURL()
{
    return QXCloudURLs::dictationURL();
}

QString QXSemanticAnalysisScene::requestURL()
{
    return QXCloudURLs::semanticURL();
}

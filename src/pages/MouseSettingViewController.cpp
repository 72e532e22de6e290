#include "pages/MouseSettingViewController.h"

#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXSceneCatalogue.h"
#include "device/QXAIWindowService.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXHidCommandManager.h"
#include "foundation/MMString.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MMDictionary.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "pages/QXPagesNotifications.h"
#include "platform/Service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace {

QXUserInfoData &settings()
{
    return QXUserInfoData::sharedInstance();
}

NotificationCenter &center()
{
    return NotificationCenter::defaultCenter();
}

// The JSON text of a reply's data as it came, whatever its type, so that the
// local copy holds exactly what the cloud sent.
QString jsonTextOf(const QVariant &value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

QStringList splitAtCommas(const QVariantMap &entry)
{
    return MMDictionary::stringValueForKey(entry, QStringLiteral("code"), QString()).split(QLatin1Char(','));
}

} // namespace

MouseSettingViewController::MouseSettingViewController(QWidget *parent)
    : MouseSettingViewController(Collaborators{}, parent)
{
}

MouseSettingViewController::MouseSettingViewController(Collaborators collaborators, QWidget *parent)
    : QXBaseViewController(parent), m_collaborators(std::move(collaborators))
{
    // The entries of the last applied layout, possibly from an earlier run.
    m_mouseSettingArr = MouseSettingModel::listFromJsonText(
        UserDefaults::standard().stringForKey(QLatin1String(kMouseSettingArrKey)).toUtf8());
}

MouseSettingViewController::~MouseSettingViewController()
{
    center().removeObserver(this);
}

QString MouseSettingViewController::modelInfoCacheKey(const QString &productCode, const QString &sn)
{
    return QStringLiteral("%1_%2").arg(productCode, sn);
}

void MouseSettingViewController::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    configData();
    configUI();
    configTitle();
}

void MouseSettingViewController::configData()
{
    m_isScrollTop = true;
    getCustomerKey();
    center().addObserver(this, kUpdateMouseSettingNotification, [this](const Notification &) { updateCustomerKey(); });
    center().addObserver(this, QXDeviceNotifications::HadUSBInfoNotification, [this](const Notification &) {
        m_isScrollTop = true;
        getCustomerKey();
    });
}

void MouseSettingViewController::configUI() {}

void MouseSettingViewController::configTitle() {}

void MouseSettingViewController::showProductImage() {}

void MouseSettingViewController::updateCustomerKey()
{
    m_isScrollTop = false;
    getCustomerKey();
}

void MouseSettingViewController::getCustomerKey()
{
    if (settings().isDisableDevice())
        return;
    QXToolManager::writeLog(QStringLiteral("获取按键设置"));
    auto scene = std::make_shared<QXGetCustomerKeyScene>();
    const QString cacheKey = modelInfoCacheKey(scene->productCode(), scene->sn());
    const QString cached = UserDefaults::standard().stringForKey(cacheKey);
    if (!cached.isEmpty()) {
        handleModelInfoWithInfoData(MMString::dictionaryWithJsonString(cached), *scene);
        return;
    }
    QXHttpRequestManager &requests =
        m_collaborators.requests ? *m_collaborators.requests : QXHttpRequestManager::sharedInstance();
    QPointer<MouseSettingViewController> self(this);
    requests.httpRequestWithScene(scene, [self, scene, cacheKey](bool ok, const QVariant &data) {
        if (!self || !ok)
            return;
        self->handleModelInfoWithInfoData(data, *scene);
        UserDefaults::standard().setValue(cacheKey, jsonTextOf(data));
        UserDefaults::standard().synchronize();
    });
}

void MouseSettingViewController::handleModelInfoWithInfoData(const QVariant &info, const QXGetCustomerKeyScene &scene)
{
    QXToolManager::writeLog(QStringLiteral("handleModelInfoWithInfoData"));
    UserDefaults &defaults = UserDefaults::standard();

    // Which configuration: a non-empty dictionary is remembered; anything
    // that is not a dictionary stands for the remembered one of the same
    // product and device, else for an empty one.
    QVariantMap config;
    if (info.typeId() == QMetaType::QVariantMap) {
        config = info.toMap();
        if (!config.isEmpty()) {
            defaults.setValue(QLatin1String(kLastProductCode), scene.productCode());
            defaults.setValue(QLatin1String(kLastSN), scene.sn());
            defaults.setValue(QLatin1String(kMouseCustomerKey), MMDictionary::jsonStringEncoded(config));
            defaults.synchronize();
        }
    } else if (defaults.stringForKey(QLatin1String(kLastProductCode)) == scene.productCode() &&
               defaults.stringForKey(QLatin1String(kLastSN)) == scene.sn()) {
        config = MMString::dictionaryWithJsonString(defaults.stringForKey(QLatin1String(kMouseCustomerKey))).toMap();
    }

    QXUserInfoData &user = settings();
    user.setAppKey(MMDictionary::stringValueForKey(config, QStringLiteral("appkey"), QString()));
    user.setRegion(MMDictionary::stringValueForKey(config, QStringLiteral("region"), QString()));
    user.setSno(MMDictionary::stringValueForKey(config, QStringLiteral("sno"), QString()));

    m_imagesArr = config.value(QStringLiteral("images")).toList();
    showProductImage();

    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    const QVariant xfocr = config.value(QStringLiteral("xfocr"));
    if (xfocr.typeId() == QMetaType::QVariantMap) {
        const QVariantMap ocr = xfocr.toMap();
        user.setXunFeiAppId(ocr.value(QStringLiteral("appId")).toString());
        user.setXunFeiAppKey(ocr.value(QStringLiteral("appKey")).toString());
        const QVariant list = ocr.value(QStringLiteral("languages"));
        if (list.typeId() == QMetaType::QVariantList) {
            languages.setScreenshotsTranslateFromLanguageArray(list.toList());
            center().post(kUpdateOCRListNotification);
        }
    }
    const QVariant audio = config.value(QStringLiteral("languages"));
    if (audio.typeId() == QMetaType::QVariantList) {
        languages.setAudioLanguageArr(audio.toList());
        center().post(kUpdateInputAudioListNotification);
    }
    const QVariant targets = config.value(QStringLiteral("transLanguages"));
    if (targets.typeId() == QMetaType::QVariantList) {
        languages.setToLanguageArr(targets.toList());
        center().post(kUpdateTranslateListNotification);
    }

    applyFunctions(config.value(QStringLiteral("functions")));
    user.setMouseDpiArrayWithType(user.mouseInfoItem().icType());
    center().post(kUpdateLeftItemNotification);

    m_mouseModelSettingModel = MouseModelSettingModel::fromJson(QJsonObject::fromVariantMap(config));
    m_mouseSettingArr = m_mouseModelSettingModel->keyInfos();
    storeMouseSettingArr();
    configUI();

    const QString chat = MMDictionary::stringValueForKey(config, QStringLiteral("chatChromeUrl"), QString());
    if (!chat.isEmpty() && chat != user.chatGPTURL()) {
        user.setChatGPTURL(chat);
        if (Service<QXAIWindowService>::isInstalled())
            Service<QXAIWindowService>::get().initSubViews();
    }
}

void MouseSettingViewController::applyFunctions(const QVariant &functions)
{
    QXUserInfoData &user = settings();
    user.setReportRateArr({});
    user.setServiceDpiArr({});
    user.setIsLaser(false);
    user.setIsVoice(false);
    user.setIsIFlytekChip(false);
    user.setIsAmbientLightSwitch(false);
    user.setIsKeyboard(false);
    user.setIsConfigAI(false);
    user.setIsHideDPI(false);
    user.setServiceGPTS(QString());

    const QString code = QStringLiteral("code");
    for (const QVariant &item : functions.toList()) {
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap entry = item.toMap();
        const QString name = MMDictionary::stringValueForKey(entry, QStringLiteral("name"), QString());
        const QString text = MMDictionary::stringValueForKey(entry, code, QString());
        if (name == QLatin1String("Laser")) {
            user.setIsLaser(MMDictionary::boolValueForKey(entry, code, false));
        } else if (name == QLatin1String("Voice")) {
            user.setIsVoice(MMDictionary::boolValueForKey(entry, code, false));
        } else if (name == QLatin1String("IFlytekChip")) {
            const bool chip = MMDictionary::boolValueForKey(entry, code, false);
            user.setIsIFlytekChip(chip);
            if (chip) {
                if (m_collaborators.requestChipInfo)
                    m_collaborators.requestChipInfo();
                else
                    QXHidCommandManager::sharedInstance().sendGetXunFeiChipDeviceInfoData();
            }
        } else if (name == QLatin1String("ReportRate")) {
            user.setReportRateArr(splitAtCommas(entry));
        } else if (name == QLatin1String("DPI")) {
            user.setServiceDpiArr(splitAtCommas(entry));
        } else if (name == QLatin1String("AmbientLightSwitch")) {
            user.setIsAmbientLightSwitch(MMDictionary::boolValueForKey(entry, code, false));
        } else if (name == QLatin1String("GPTS")) {
            user.setServiceGPTS(text);
        } else if (name == QLatin1String("IS_PRODUCT_TYPE")) {
            user.setIsKeyboard(text == QLatin1String("keyboard"));
        } else if (name == QLatin1String("ConfigAI")) {
            user.setIsConfigAI(text == QLatin1String("YES"));
        } else if (name == QLatin1String("HideDPI")) {
            user.setIsHideDPI(text == QLatin1String("YES"));
        }
    }
}

void MouseSettingViewController::storeMouseSettingArr()
{
    settings().setMouseSettingArr(MouseSettingModel::toVariantList(m_mouseSettingArr));
    UserDefaults::standard().setValue(QLatin1String(kMouseSettingArrKey),
                                      QString::fromUtf8(MouseSettingModel::listToJsonText(m_mouseSettingArr)));
    UserDefaults::standard().synchronize();
}

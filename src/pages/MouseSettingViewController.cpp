/*
 * Runs the mouse settings page. It fetches the device's customer-key configuration from the cloud,
 * or from a stored copy of an earlier reply, and spreads its parts over the shared user data, the
 * language lists and the stored defaults. It then shows the key rows, an auxiliary DPI and
 * report-rate group, an RGB switch and a product picture. Observers registered in configData drive
 * re-fetches and redraws. viewDidLoad prepares only data and models; the widgets exist after
 * loadLateViews, so methods that touch widgets first check m_contentView or the widget pointers.
 * Collaborators, where set, replace the request manager, the editor, HID commands and firmware
 * checks.
 */
#include "pages/MouseSettingViewController.h"

#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXSceneCatalogue.h"
#include "device/QXAIWindowService.h"
#include "device/HIDDevice.h"
#include "device/QXDeviceLink.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXDeviceStateNotifications.h"
#include "device/QXOTAUpdateManager.h"
#include "device/QXHidCommandManager.h"
#include "foundation/MMString.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MMDictionary.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "foundation/ROZLocalizedString.h"
#include "pages/keys/AddCommandView.h"
#include "pages/QXPagesNotifications.h"
#include "pages/QXPagesResources.h"
#include "pages/keys/KeySettingSubView.h"
#include "pages/keys/KeySettingView.h"
#include "platform/Service.h"
#include "ui/ImageMM.h"
#include "ui/MMMake.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXUiNotifications.h"
#include "ui/QXVerticalScrollArea.h"

#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QJsonDocument>

#include <algorithm>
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
    // A JSON document can only hold an array or an object, so the value is wrapped in a
    // one-element array and the brackets are cut off afterwards: the number 5 becomes [5] and then
    // 5, and the text abc becomes ["abc"] and then "abc".
    const QByteArray wrapped = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

QStringList splitAtCommas(const QVariantMap &entry)
{
    // Splits the code text at commas and keeps empty parts: "125,500,1000" gives three texts. A
    // missing or empty code gives a list holding one empty text, which is not an empty list.
    return MMDictionary::stringValueForKey(entry, QStringLiteral("code"), QString()).split(QLatin1Char(','));
}

} // namespace

// Uses the production services: each empty collaborator falls back to its shared singleton or
// device command further down.
MouseSettingViewController::MouseSettingViewController(QWidget *parent)
    : MouseSettingViewController(Collaborators{}, parent)
{
}

MouseSettingViewController::MouseSettingViewController(Collaborators collaborators, QWidget *parent)
    : QXBaseViewController(parent), m_collaborators(std::move(collaborators))
{
    QXPagesResources::initialize();
    // The auxiliary group lives as long as the page; rebuildAuxiliaryGroup refills its children
    // and adds it to the key list or drops it.
    m_auxiliarySetModel = MouseSettingModel::createMouseAuxiliarySetModel();
    // A function that needs a target opens the command editor over the
    // whole page.
    if (!m_collaborators.rows.openEditor) {
        // The lambda captures this. It is stored in the page's own collaborators and handed to
        // each key view through m_collaborators.rows.
        m_collaborators.rows.openEditor = [this](const KeySettingSubModelPtr &option, qint64 typeIndex,
                                                 std::function<void(bool)> finish) {
            AddCommandView::openKeyTarget(view(), option, typeIndex, std::move(finish));
        };
    }
    // The entries of the last applied layout, possibly from an earlier run.
    m_mouseSettingArr = MouseSettingModel::listFromJsonText(
        UserDefaults::standard().stringForKey(QLatin1String(kMouseSettingArrKey)).toUtf8());
}

MouseSettingViewController::~MouseSettingViewController()
{
    // The observers registered in configData capture this, so they are removed here before the
    // page goes away.
    center().removeObserver(this);
}

QString MouseSettingViewController::modelInfoCacheKey(const QString &productCode, const QString &sn)
{
    // Cache key for a stored reply: product code 100 and serial A7 give 100_A7.
    return QStringLiteral("%1_%2").arg(productCode, sn);
}

void MouseSettingViewController::viewDidLoad()
{
    // Only data and models are prepared here. The widgets come later in loadLateViews, so configUI
    // and configTitle skip the view work while m_contentView is still null.
    QXBaseViewController::viewDidLoad();
    configData();
    configUI();
    configTitle();
}

void MouseSettingViewController::loadLateViews()
{
    // Builds the widgets once, then fills them from the data already gathered, so a reply that
    // arrived earlier shows at once.
    buildViews();
    fillViews();
    fillTitles();
    showProductImage();
}

void MouseSettingViewController::configData()
{
    // The first fill after start scrolls the rows to the top.
    m_isScrollTop = true;
    getCustomerKey();
    // A key update, which is also posted after a reset, re-fetches without scrolling back to the
    // top.
    center().addObserver(this, kUpdateMouseSettingNotification, [this](const Notification &) { updateCustomerKey(); });
    center().addObserver(this, QXDeviceNotifications::HadUSBInfoNotification,
                         [this](const Notification &) { hadUSBInfoNotification(); });
    center().addObserver(this, QXDeviceStateNotifications::kUpdateLightingEffectsNotification,
                         [this](const Notification &) { updateLightingEffects(); });
    // Function, DPI and report-rate changes only rebuild from the data already held; they do not
    // re-fetch.
    for (const QString &name : {QXDeviceStateNotifications::kUpdateFunctionNotification,
                                QXDeviceStateNotifications::kUpdateDPIItemNotification,
                                QXDeviceStateNotifications::kUpdateReportRateItemNotification})
        center().addObserver(this, name, [this](const Notification &) { configUI(); });
}


void MouseSettingViewController::updateCustomerKey()
{
    // Keeps the rows where the user scrolled them.
    m_isScrollTop = false;
    getCustomerKey();
}

void MouseSettingViewController::getCustomerKey()
{
    // A disabled device gets no fetch, and the page keeps what it showed before.
    if (settings().isDisableDevice())
        return;
    QXToolManager::writeLog(QStringLiteral("获取按键设置"));
    auto scene = std::make_shared<QXGetCustomerKeyScene>();
    // A stored reply for this product and serial answers instead of the network. A key reset
    // stores empty text under this key, which sends the next call to the cloud again.
    const QString cacheKey = modelInfoCacheKey(scene->productCode(), scene->sn());
    const QString cached = UserDefaults::standard().stringForKey(cacheKey);
    if (!cached.isEmpty()) {
        handleModelInfoWithInfoData(MMString::dictionaryWithJsonString(cached), *scene);
        return;
    }
    QXHttpRequestManager &requests =
        m_collaborators.requests ? *m_collaborators.requests : QXHttpRequestManager::sharedInstance();
    // The guard makes a reply that arrives after the page is gone do nothing.
    QPointer<MouseSettingViewController> self(this);
    requests.httpRequestWithScene(scene, [self, scene, cacheKey](bool ok, const QVariant &data) {
        if (!self || !ok)
            return;
        // Every successful reply is applied, whatever its type, before the caching check below.
        self->handleModelInfoWithInfoData(data, *scene);
        // Only a configuration is kept: any other reply would stand in for
        // the cloud's answer at every load until a key reset.
        if (data.typeId() != QMetaType::QVariantMap || data.toMap().isEmpty())
            return;
        // The stored text is the reply itself, so the next getCustomerKey hands
        // handleModelInfoWithInfoData the same dictionary the cloud sent.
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
    // The application key is kept across runs: a configuration with nothing
    // in it (an empty reply, none remembered) must not wipe it.
    if (!config.isEmpty())
        user.setAppKey(MMDictionary::stringValueForKey(config, QStringLiteral("appkey"), QString()));
    // Region and serial are overwritten even from an empty configuration, unlike the application
    // key above.
    user.setRegion(MMDictionary::stringValueForKey(config, QStringLiteral("region"), QString()));
    user.setSno(MMDictionary::stringValueForKey(config, QStringLiteral("sno"), QString()));

    // An absent images entry gives an empty list, which makes showProductImage clear the picture.
    m_imagesArr = config.value(QStringLiteral("images")).toList();
    showProductImage();

    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    const QVariant xfocr = config.value(QStringLiteral("xfocr"));
    // The recognition credentials are replaced only when xfocr is a dictionary, and its language
    // list only when it is a list. Each list that is replaced is announced by its own
    // notification.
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
    // An absent or non-list language entry leaves the list from an earlier configuration in place.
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

    // The function flags and lists are reset and reapplied before the DPI array is set for the
    // device's chip type and the left side is told to update.
    applyFunctions(config.value(QStringLiteral("functions")));
    user.setMouseDpiArrayWithType(user.mouseInfoItem().icType());
    center().post(kUpdateLeftItemNotification);

    // The model is built from the whole configuration, an empty one included. Its key infos
    // replace the list wholesale and drop the auxiliary group until configUI adds it back, so the
    // list stored next holds only the model's keys.
    m_mouseModelSettingModel = MouseModelSettingModel::fromJson(QJsonObject::fromVariantMap(config));
    m_mouseSettingArr = m_mouseModelSettingModel->keyInfos();
    storeMouseSettingArr();
    configUI();

    const QString chat = MMDictionary::stringValueForKey(config, QStringLiteral("chatChromeUrl"), QString());
    // An unchanged or empty chat address leaves the AI window alone. A new one is stored, and the
    // window's subviews are rebuilt when that service is installed.
    if (!chat.isEmpty() && chat != user.chatGPTURL()) {
        user.setChatGPTURL(chat);
        if (Service<QXAIWindowService>::isInstalled())
            Service<QXAIWindowService>::get().initSubViews();
    }
}

void MouseSettingViewController::applyFunctions(const QVariant &functions)
{
    QXUserInfoData &user = settings();
    // Every flag and list is cleared first, so a function the new list lacks ends up off. A list
    // holding only {name: DPI, code: "400,800"} leaves report rates empty and sets the server DPI
    // list to 400 and 800.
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
    // A non-list value gives no entries and leaves everything cleared. Items that are not
    // dictionaries and unknown names are skipped, and a name repeated later overwrites the earlier
    // entry's setting.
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
            // A chip that is present is asked for its device info at once, through the
            // collaborator when one is set, otherwise by a HID command.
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
            // Any product type other than keyboard, an absent one included, counts as not a
            // keyboard.
            user.setIsKeyboard(text == QLatin1String("keyboard"));
        } else if (name == QLatin1String("ConfigAI")) {
            // Only the exact text YES turns ConfigAI and HideDPI on; yes or true leave them off.
            user.setIsConfigAI(text == QLatin1String("YES"));
        } else if (name == QLatin1String("HideDPI")) {
            user.setIsHideDPI(text == QLatin1String("YES"));
        }
    }
}

void MouseSettingViewController::storeMouseSettingArr()
{
    // Shares the list with the user data and persists it as JSON text, which the constructor reads
    // back at the next start.
    settings().setMouseSettingArr(MouseSettingModel::toVariantList(m_mouseSettingArr));
    UserDefaults::standard().setValue(QLatin1String(kMouseSettingArrKey),
                                      QString::fromUtf8(MouseSettingModel::listToJsonText(m_mouseSettingArr)));
    UserDefaults::standard().synchronize();
}

namespace {

const QColor kAccent(0, 175, 204);
const QColor kText(38, 12, 12);
// Full side of the square picture; fitImageColumn shrinks it toward imageFloor when the key rows
// need the room.
constexpr int kImageSide = 300;
// The picture shrinks to this before the key column's texts are cut.
constexpr int kMinImageSide = 180;
// The page margins and the column gap are used both in buildViews' layouts and in fitImageColumn's
// arithmetic, so the two must stay in step.
constexpr int kPageLeft = 30;
constexpr int kPageRight = 20;
constexpr int kColumnGap = 30;

QXButton *imageButton(const QString &image, QWidget *parent)
{
    auto *button = new QXButton(parent);
    button->setImage(ImageMM::imageNamed(image));
    button->setFixedSize(30, 30);
    return button;
}

QXButton *textButton(QWidget *parent, bool bordered)
{
    auto *button = new QXButton(parent);
    button->setFont(QXFont::systemFontOfSize(16, QFont::Bold));
    button->setTitleColor(kAccent);
    button->setBackgroundColor(Qt::white);
    button->setHighlightBackGroundColor(kAccent);
    button->setHighlightTitleColor(Qt::white);
    // Only the AI button laid over the picture uses the bordered style.
    if (bordered) {
        button->setBorderColor(kAccent);
        button->setBorderWidth(2);
        button->setCornerRadius(10);
        button->setHighlightBorderColor(Qt::white);
    }
    // This 140 minimum matches the floor fillTitles keeps when it widens buttons for longer
    // titles.
    button->setMinimumSize(140, 30);
    button->setMaximumHeight(30);
    return button;
}

void setSwitch(QXButton *button, bool on)
{
    // Makes the button checkable so a click toggles its checked state, then shows the matching on
    // or off image.
    button->setCheckable(true);
    button->setChecked(on);
    button->setImage(ImageMM::imageNamed(on ? QStringLiteral("2_switch_on_icon") : QStringLiteral("2_switch_off_icon")));
}

} // namespace

void MouseSettingViewController::buildViews()
{
    // Built once: later calls return here, so the widgets and layouts are never duplicated.
    if (m_contentView)
        return;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(kPageLeft, 20, kPageRight, 0);
    page->setSpacing(0);

    auto *bar = new QHBoxLayout;
    bar->setSpacing(0);
    bar->addStretch(1);
    m_rgbLabel = new QXLabel(this);
    m_rgbLabel->setFont(QXFont::systemFontOfSize(16));
    m_rgbLabel->setTextColor(kText);
    m_rgbBtn = new QXButton(this);
    m_rgbBtn->setFixedSize(39, 29);
    // The switch starts from m_rgbOn, which updateLightingEffects may have set before the widgets
    // existed.
    setSwitch(m_rgbBtn, m_rgbOn);
    connect(m_rgbBtn, &QXButton::clicked, this, [this] { rgbBtnClicked(); });
    m_refreshBtn = imageButton(QStringLiteral("1_shuaxin"), this);
    connect(m_refreshBtn, &QXButton::clicked, this, [this] { refreshBtnClicked(); });
    m_permissionBtn = imageButton(QStringLiteral("1_shezhi"), this);
    connect(m_permissionBtn, &QXButton::clicked, this, [this] { permissionBtnClicked(); });
    bar->addWidget(m_rgbLabel, 0, Qt::AlignVCenter);
    bar->addSpacing(5);
    bar->addWidget(m_rgbBtn, 0, Qt::AlignVCenter);
    bar->addSpacing(20);
    bar->addWidget(m_refreshBtn);
    bar->addSpacing(20);
    bar->addWidget(m_permissionBtn);
    page->addLayout(bar);

    auto *body = new QHBoxLayout;
    body->setSpacing(kColumnGap);
    m_scrollView = new QXVerticalScrollArea(this);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setWidgetResizable(true);
    // Once it is set as the scroll area's widget, the scroll area owns it.
    m_contentView = new QWidget;
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_contentView->setStyleSheet(QStringLiteral("#contentView { background: transparent; }"));
    m_scrollView->setWidget(m_contentView);
    m_scrollView->viewport()->setAutoFillBackground(false);
    // A key row's texts that change (a new language, new rows) may need
    // more room from the picture column.
    m_contentView->installEventFilter(this);
    auto *rows = new QVBoxLayout(m_contentView);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(30);
    // The trailing stretch keeps the key views, which fillViews inserts before it, packed at the
    // top.
    rows->addStretch(1);
    body->addWidget(m_scrollView, 1);

    auto *side = new QVBoxLayout;
    side->setSpacing(20);
    side->addSpacing(70);
    m_mouseTypeImageView = new QLabel(this);
    // Starts at the full side; fitImageColumn resizes it later.
    m_mouseTypeImageView->setFixedSize(kImageSide, kImageSide);
    m_mouseTypeImageView->setAlignment(Qt::AlignCenter);
    m_mouseTypeImageView->setScaledContents(false);
    setProductPixmap(ImageMM::imageNamed(QStringLiteral("1_mouse_big")));
    // A layout on the picture label lays the AI button over the picture, centred and 20 px above
    // its bottom edge.
    auto *over = new QVBoxLayout(m_mouseTypeImageView);
    over->setContentsMargins(0, 0, 0, 20);
    over->addStretch(1);
    m_enterAIBtn = textButton(m_mouseTypeImageView, true);
    connect(m_enterAIBtn, &QXButton::clicked, this, [this] { enterAIBtnClicked(); });
    over->addWidget(m_enterAIBtn, 0, Qt::AlignHCenter);
    side->addWidget(m_mouseTypeImageView);
    m_resetKeyFunctionBtn = textButton(this, false);
    connect(m_resetKeyFunctionBtn, &QXButton::clicked, this, [this] { resetKeyFunctionBtnClicked(); });
    side->addWidget(m_resetKeyFunctionBtn, 0, Qt::AlignHCenter);
    side->addStretch(1);
    body->addLayout(side);
    page->addSpacing(10);
    page->addLayout(body, 1);
}

void MouseSettingViewController::configUI()
{
    QXUserInfoData &user = settings();
    // Called with true, so the first time the RGB row is shown the one-time language switch may
    // run.
    updateRgbRow(true);
    rebuildAuxiliaryGroup();
    // Whether a key offers the AI conversation, which the AI button follows.
    bool gpt = false;
    // The loop also covers the auxiliary group, since rebuildAuxiliaryGroup has just added it to
    // the list when it has groups.
    for (const MouseSettingModelPtr &key : std::as_const(m_mouseSettingArr))
        for (const KeySettingModelPtr &pressKind : key->childs())
            gpt = gpt || KeySettingSubView::offersGpt(pressKind);
    // The flag is set before fillViews, which uses it for the AI button's visibility.
    user.setIsHaveGPT(gpt);
    if (m_contentView)
        fillViews();
}

void MouseSettingViewController::fillViews()
{
    QXUserInfoData &user = settings();
    m_rgbLabel->setText(QStringLiteral("RGB"));
    const bool rgbShown = isRgbRowShown();
    m_rgbLabel->setVisible(rgbShown);
    m_rgbBtn->setVisible(rgbShown);

    // The key views, one under the other, each as high as its rows need.
    auto *rows = static_cast<QVBoxLayout *>(m_contentView->layout());
    // Old key views are deleted and rebuilt from the list on each fill, so the rows always follow
    // the current list.
    for (KeySettingView *view : std::as_const(m_keyViews))
        delete view;
    m_keyViews.clear();
    // Blocks are hidden only for product code 260 with funcSwitch off. The code is parsed as a
    // number, so text that is not a number gives 0 and never hides them.
    const bool hideBlocks = user.productCode().toLongLong() == 260 && !user.funcSwitch();
    for (const MouseSettingModelPtr &key : std::as_const(m_mouseSettingArr)) {
        auto *view = new KeySettingView(m_collaborators.rows, m_contentView);
        view->setMouseModelSettingModel(m_mouseModelSettingModel);
        view->setModel(key);
        // A hidden block keeps its place.
        QSizePolicy keep = view->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        view->setSizePolicy(keep);
        view->setVisible(!hideBlocks);
        // count() - 1 is the trailing stretch's position, so each view goes above it and after the
        // previous one.
        rows->insertWidget(rows->count() - 1, view);
        m_keyViews << view;
    }
    // Only a fill after start or after a USB notice scrolls to the top; updateCustomerKey clears
    // the flag.
    if (m_isScrollTop)
        MMMake::scrollToTop(m_scrollView);

    // A disabled device hides the rows and the picture. The AI button also needs a key that offers
    // GPT.
    const bool disabled = user.isDisableDevice();
    m_scrollView->setVisible(!disabled);
    m_mouseTypeImageView->setVisible(!disabled);
    m_enterAIBtn->setVisible(!disabled && user.isHaveGPT());
    // Refits after the visibility changes, since a hidden AI button lowers the picture's floor.
    fitImageColumn();
}

void MouseSettingViewController::rebuildAuxiliaryGroup()
{
    QXUserInfoData &user = settings();
    QList<KeySettingModelPtr> &groups = m_auxiliarySetModel->childs();
    // The two group models are made once and reused, so removeAll can find and drop the copies an
    // earlier call appended.
    if (!m_dpiSettingModel) {
        m_dpiSettingModel = std::make_shared<KeySettingModel>();
        m_dpiSettingModel->setName(QStringLiteral("DPI"));
        m_reportRateSettingModel = std::make_shared<KeySettingModel>();
        m_reportRateSettingModel->setName(QStringLiteral("ReportRate"));
    }
    groups.removeAll(m_dpiSettingModel);
    groups.removeAll(m_reportRateSettingModel);
    MouseSettingModel filler; // the builders fill the groups they are given
    // The DPI group is offered unless the product code is 201 or the configuration hid DPI.
    if (user.productCode() != QLatin1String("201") && !user.isHideDPI()) {
        filler.setChilds({m_dpiSettingModel});
        filler.updateDPIItems();
        groups.append(m_dpiSettingModel);
    }
    std::pair<qint64, qint64> ids{0, 0};
    // Vendor and product ids come from the collaborator when one is set, else from an existing
    // device link, else they stay 0 and 0.
    if (m_collaborators.receiverIds)
        ids = m_collaborators.receiverIds();
    else if (QXDeviceLink *link = QXDeviceLink::existing()) // no link yet: no receiver either
        ids = {link->hidDevice().currentVid(), link->hidDevice().currentPid()};
    const auto [vid, pid] = ids;
    // Report rates show only when the configuration gave some and the receiver is not
    // 0x248A:0x61AB. A ReportRate entry with an empty code still counts, since splitAtCommas gives
    // one empty text.
    if (!user.reportRateArr().isEmpty() && !(vid == 0x248A && pid == 0x61AB)) {
        filler.setChilds({m_reportRateSettingModel});
        filler.updateAuxiliarySetItems();
        groups.append(m_reportRateSettingModel);
    }
    // Removing first keeps the group in the list at most once and always last; an empty group is
    // left out.
    m_mouseSettingArr.removeAll(m_auxiliarySetModel);
    if (!groups.isEmpty())
        m_mouseSettingArr.append(m_auxiliarySetModel);
    // The key-action runner shares the list, the page's own group included.
    user.setMouseSettingArr(MouseSettingModel::toVariantList(m_mouseSettingArr));
}

bool MouseSettingViewController::isRgbRowShown() const
{
    // Shown for product code 41, or when the configuration turns the ambient light switch on.
    return settings().productCode() == QLatin1String("41") || settings().isAmbientLightSwitch();
}

void MouseSettingViewController::updateRgbRow(bool switchLanguage)
{
    const bool shown = isRgbRowShown();
    // Before buildViews these widgets do not exist; fillViews sets their visibility then.
    if (m_rgbBtn) {
        m_rgbLabel->setVisible(shown);
        m_rgbBtn->setVisible(shown);
    }
    if (!shown || !switchLanguage)
        return;
    UserDefaults &defaults = UserDefaults::standard();
    // isSelectedLanguage is set once and never cleared here, so the switch runs at most once while
    // the stored value lasts.
    if (defaults.boolForKey(QStringLiteral("isSelectedLanguage")))
        return;
    defaults.setValue(QStringLiteral("isSelectedLanguage"), true);
    defaults.synchronize();
    switchToEnglish();
}

void MouseSettingViewController::switchToEnglish()
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    // Sets the UI language index to 2, asks the language manager to refresh its data, and posts
    // the title update so the pages retitle.
    languages.setUiLanguageIndex(2);
    languages.shouldRefreshData();
    center().post(kUpdateTitleNotification);
}

void MouseSettingViewController::configTitle()
{
    // The auxiliary group is renamed whether or not the widgets exist; the rest of the work needs
    // them.
    m_auxiliarySetModel->setName(rozAppLocalizedString(QStringLiteral("辅助设置")));
    if (!m_contentView)
        return;
    fillTitles();
    showProductImage();
}

void MouseSettingViewController::fillTitles()
{
    m_rgbLabel->setText(rozAppLocalizedString(QStringLiteral("RGB")));
    m_enterAIBtn->setTitle(rozAppLocalizedString(QStringLiteral("进入AI智能创作")));
    m_resetKeyFunctionBtn->setTitle(rozAppLocalizedString(QStringLiteral("重置按键功能")));
    // At least 140 wide, wider where the language needs it.
    for (QXButton *button : {m_enterAIBtn, m_resetKeyFunctionBtn})
        button->setMinimumWidth(std::max(140, button->fontMetrics().horizontalAdvance(button->title()) + 24));
    // Example: a title 150 px wide needs 174 px, so the minimum becomes 174, while one 100 px wide
    // stays at 140. The refit follows because a wider AI button raises the picture's floor.
    fitImageColumn();
}

void MouseSettingViewController::hadUSBInfoNotification()
{
    // Without rows the page keeps the DPI key in step with the device, as
    // its rows do once built; a layout read again below starts afresh.
    if (!m_contentView) {
        for (const MouseSettingModelPtr &key : std::as_const(m_mouseSettingArr))
            for (const KeySettingModelPtr &pressKind : key->childs())
                KeySettingSubView::selectDeviceDpi(key, pressKind);
    }
    // A device notice always re-fetches and scrolls to the top. It then checks the firmware of the
    // device and its dongle, unless a collaborator replaces that check.
    m_isScrollTop = true;
    getCustomerKey();
    if (m_collaborators.checkFirmware) {
        m_collaborators.checkFirmware();
    } else {
        QXOTAUpdateManager::sharedInstance().checkOTAInfo();
        QXOTAUpdateManager::sharedInstance().checkDongleOTAInfo();
    }
    // Product 114 switches the language at each such notice until isManualSelect_114 is true in
    // the store.
    if (settings().productCode() == QLatin1String("114") &&
        !UserDefaults::standard().boolForKey(QStringLiteral("isManualSelect_114")))
        switchToEnglish();
    // false: only the row's visibility is updated; the one-time language switch is left to
    // configUI.
    updateRgbRow(false);
}

void MouseSettingViewController::updateLightingEffects()
{
    // The state is kept in m_rgbOn so buildViews can show it when the widgets do not exist yet.
    m_rgbOn = settings().rgbSwitch();
    if (m_rgbBtn)
        setSwitch(m_rgbBtn, m_rgbOn);
}

void MouseSettingViewController::rgbBtnClicked()
{
    // The checkable button has already toggled, so isChecked is the new state.
    const bool on = m_rgbBtn->isChecked();
    m_rgbOn = on;
    setSwitch(m_rgbBtn, on);
    settings().setRgbSwitch(on);
    // When set, the collaborator replaces the HID open and close commands.
    if (m_collaborators.setLighting)
        m_collaborators.setLighting(on);
    else if (on)
        QXHidCommandManager::sharedInstance().sendOpenRGBData();
    else
        QXHidCommandManager::sharedInstance().sendCloseRGBData();
}

void MouseSettingViewController::resetKeyFunctionBtnClicked()
{
    auto scene = std::make_shared<QXResetCustomerKeyScene>();
    scene->setSn(settings().mouseInfoItem().sn());
    scene->setUserModelId(m_mouseModelSettingModel ? m_mouseModelSettingModel->modelId() : QString());
    QXHttpRequestManager &requests =
        m_collaborators.requests ? *m_collaborators.requests : QXHttpRequestManager::sharedInstance();
    // The callback captures nothing, so its cache clearing runs even after the page is gone.
    requests.httpRequestWithScene(scene, [](bool ok, const QVariant &) {
        if (!ok)
            return;
        // A fresh scene gives the product code and serial the cache key was made from in
        // getCustomerKey. Storing empty text there makes the next fetch go to the cloud.
        const QXGetCustomerKeyScene current;
        UserDefaults::standard().setValue(modelInfoCacheKey(current.productCode(), current.sn()),
                                          QString(QLatin1String("")));
        UserDefaults::standard().synchronize();
        // The notification reaches updateCustomerKey, which re-fetches without scrolling.
        center().post(kUpdateMouseSettingNotification);
    });
}

void MouseSettingViewController::refreshBtnClicked()
{
    QXAIWindowService *ai = Service<QXAIWindowService>::isInstalled() ? &Service<QXAIWindowService>::get() : nullptr;
    if (ai)
        ai->removeAllWebsiteData();
    // getCustomerKey answers from a stored reply when one exists, so this reaches the cloud only
    // when none is stored or a reset has cleared it.
    getCustomerKey();
    if (ai)
        ai->refresh();
}

void MouseSettingViewController::permissionBtnClicked()
{
    // Without a collaborator the button does nothing.
    if (m_collaborators.openPermissions)
        m_collaborators.openPermissions();
}

void MouseSettingViewController::enterAIBtnClicked()
{
    if (Service<QXAIWindowService>::isInstalled())
        Service<QXAIWindowService>::get().showInWindow();
}

QString MouseSettingViewController::productImagePath() const
{
    QXUserInfoData &user = settings();
    // The picture file is named <product code>_<sno>.png: 100 and A7 give 100_A7.png, resolved by
    // getFilePath.
    return QXToolManager::getFilePath(QStringLiteral("%1_%2").arg(user.productCode(), user.sno()) +
                                      QStringLiteral(".png"));
}

void MouseSettingViewController::setProductPixmap(const QPixmap &pixmap)
{
    // The unscaled pixmap is kept, so each refit scales from the original and not from an earlier
    // shrink.
    m_productPixmap = pixmap;
    fitImageColumn();
}

void MouseSettingViewController::fitImageColumn()
{
    if (!m_mouseTypeImageView)
        return;
    // Before the buttons exist there is nothing to weigh the picture against, so it is shown as it
    // is.
    if (!m_enterAIBtn || !m_resetKeyFunctionBtn) {
        m_mouseTypeImageView->setPixmap(m_productPixmap);
        return;
    }
    // What the widest key row needs, and a scroll bar beside it.
    const int keys = m_contentView->minimumSizeHint().width() + m_scrollView->verticalScrollBar()->sizeHint().width();
    // Example: width 1000 with keys 516 leaves 404, which is clamped to 300. Width 700 leaves 104,
    // which is raised to the floor, 180 when the AI button is hidden.
    const int room = width() - kPageLeft - kPageRight - kColumnGap - keys;
    const int side = std::clamp(room, imageFloor(), kImageSide);
    m_mouseTypeImageView->setFixedSize(side, side);
    // Only a picture wider than the side is scaled down, at the device pixel ratio so it stays
    // sharp on dense screens. Smaller ones are shown unscaled and centred.
    if (m_productPixmap.isNull() || m_productPixmap.deviceIndependentSize().width() <= side)
        m_mouseTypeImageView->setPixmap(m_productPixmap);
    else
        m_mouseTypeImageView->setPixmap(m_productPixmap.scaled(QSize(side, side) * m_productPixmap.devicePixelRatio(),
                                                               Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

int MouseSettingViewController::imageFloor() const
{
    // The AI button lies on the picture; a hidden one asks for nothing.
    const int ai = m_enterAIBtn->isHidden() ? 0 : m_enterAIBtn->minimumWidth();
    // Example: a hidden button gives 180, a button 200 wide gives 200, and one 340 wide is capped
    // at 300.
    return std::min(kImageSide, std::max(kMinImageSide, ai));
}

QSize MouseSettingViewController::minimumSizeHint() const
{
    QSize hint = QXBaseViewController::minimumSizeHint();
    if (!m_mouseTypeImageView || !m_enterAIBtn || !m_resetKeyFunctionBtn || m_mouseTypeImageView->isHidden())
        return hint;
    // The layout counts the picture at the side it has now; the reset
    // button under it may be the wider of the two.
    const int side = m_mouseTypeImageView->width();
    const int button = m_resetKeyFunctionBtn->isHidden() ? 0 : m_resetKeyFunctionBtn->minimumWidth();
    // Example: side 300, a reset button of 140 and a floor of 180 take 120 off the width, as if
    // the picture were at its floor; at side 180 nothing is taken. The height adds back what the
    // picture lost, so shrinking it never lowers the minimum height.
    hint.rwidth() -= std::max(side, button) - std::max(imageFloor(), button);
    hint.rheight() += kImageSide - side;
    return hint;
}

void MouseSettingViewController::resizeEvent(QResizeEvent *event)
{
    QXBaseViewController::resizeEvent(event);
    // A new width changes the room left for the picture.
    fitImageColumn();
}

bool MouseSettingViewController::eventFilter(QObject *watched, QEvent *event)
{
    // A layout request on the rows means their minimum width may have changed.
    if (watched == m_contentView && event->type() == QEvent::LayoutRequest)
        fitImageColumn();
    return QXBaseViewController::eventFilter(watched, event);
}

void MouseSettingViewController::showProductImage()
{
    QXToolManager::writeLog(QStringLiteral("showProductImage"));
    if (!m_mouseTypeImageView)
        return;
    if (m_imagesArr.isEmpty()) {
        ++m_imageRequest; // a load still under way no longer shows
        setProductPixmap(QPixmap());
        return;
    }
    // Only entries keyed by the current UI language code are used, and each takes the img of its
    // first item.
    const QString code = QXLanguageManager::sharedInstance().readUILanguageCode();
    for (const QVariant &item : std::as_const(m_imagesArr)) {
        const QVariantMap entry = item.toMap();
        if (!entry.contains(code))
            continue;
        const QString address =
            entry.value(code).toList().value(0).toMap().value(QStringLiteral("img")).toString();
        QPointer<MouseSettingViewController> self(this);
        // Each load is queued so it runs after this call returns, and the guard drops it if the
        // page is gone by then. Every load bumps m_imageRequest, so with several matching entries
        // only the last one's result shows.
        QMetaObject::invokeMethod(
            this, [self, address] { if (self) self->loadProductImage(address); }, Qt::QueuedConnection);
    }
}

void MouseSettingViewController::getProductImage()
{
    auto scene = std::make_shared<QXProductImageScene>();
    QXHttpRequestManager &requests =
        m_collaborators.requests ? *m_collaborators.requests : QXHttpRequestManager::sharedInstance();
    QPointer<MouseSettingViewController> self(this);
    requests.httpRequestWithScene(scene, [self](bool ok, const QVariant &data) {
        // Only a successful list reply is used. Its first item's img is loaded after making sure
        // the widgets exist.
        if (!self || !ok || data.typeId() != QMetaType::QVariantList)
            return;
        const QString address = data.toList().value(0).toMap().value(QStringLiteral("img")).toString();
        self->ensureViews();
        self->loadProductImage(address);
    });
}

void MouseSettingViewController::loadProductImage(const QString &address)
{
    // The counter marks this load as the newest; finish ignores any result whose number is no
    // longer current.
    const int request = ++m_imageRequest;
    const QPixmap placeholder = ImageMM::imageNamed(QStringLiteral("1_mouse_big"));
    // The placeholder shows while the image loads.
    setProductPixmap(placeholder);
    const auto finish = [this, request](const QImage &image) {
        if (request != m_imageRequest)
            return;
        const QString path = productImagePath();
        QImage shown = image;
        if (shown.isNull())
            shown.load(path); // the copy an earlier load saved
        else
            ImageMM::mm_writeToFileAsPNG(image, path);
        // With neither a download nor a saved copy, the placeholder stays. Otherwise the image is
        // scaled to 600 px and then to 300 px, keeping its aspect both times.
        if (!shown.isNull())
            setProductPixmap(QPixmap::fromImage(shown.scaled(
                kImageSide * 2, kImageSide * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)).scaled(
                    kImageSide, kImageSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        QXToolManager::writeLog(QStringLiteral("loadProductImage---显示产品图片"));
    };
    const QUrl url(address);
    // Only valid http or https addresses are fetched. Anything else goes straight to finish with a
    // null image, which shows the saved copy.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        finish({});
        return;
    }
    // The network manager and its disk cache are made on first use and owned by the page.
    if (!m_images) {
        m_images = new QNetworkAccessManager(this);
        auto *cache = new QNetworkDiskCache(m_images);
        cache->setCacheDirectory(QXToolManager::getFilePath(QStringLiteral("productImages"),
                                                            QXToolManager::Directory::Caches));
        m_images->setCache(cache);
    }
    QNetworkRequest get(url);
    // PreferCache answers from the disk cache when it holds the picture, without going to the
    // network.
    get.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply *reply = m_images->get(get);
    connect(reply, &QNetworkReply::finished, this, [reply, finish] {
        // deleteLater is used because the reply is still delivering its signal. An error leaves
        // the image null, so finish falls back to the saved copy.
        reply->deleteLater();
        QImage image;
        if (reply->error() == QNetworkReply::NoError)
            image.loadFromData(reply->readAll());
        finish(image);
    });
}

/*
 * Runs one row of the key settings: a title for a key's press kind and a drop-down of its options.
 * Choosing an option marks it with first "1" and every other option with "0", saves it to the
 * cloud as a customer-key scene, then acts on it. A DPI or report-rate choice is sent to the
 * device, and an option that needs a target opens the editor, whose finish saves again. Cloud
 * requests, device commands and the editor go through KeyRowServices, falling back to the shared
 * managers where a member is null. A DPI row also follows the device's DPI reports through a
 * notification observer that the destructor removes.
 */
#include "pages/keys/KeySettingSubView.h"

#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXReplyReader.h"
#include "cloud/QXSceneCatalogue.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXHidCommandManager.h"
#include "device/QXMouseCommandManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "pages/MouseSettingViewController.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "voice/QXVoiceCommandItem.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QPointer>

#include <algorithm>

namespace {

// The editor's command type for the functions that need a target; none for
// the others. A web address needs one only where the option lets it be edited.
std::optional<qint64> editorTypeIndex(const KeySettingSubModel &option)
{
    // Codes 5, 7, 8 and 10 always need a target; 6 and 27 need one only when the option's edit
    // flag is "1"; any other code opens no editor.
    switch (option.operationType()) {
    case 5:
        return QXVoiceCommandItem::Shortcuts;
    case 7:
        return QXVoiceCommandItem::File;
    case 8:
        return QXVoiceCommandItem::Folder;
    case 10:
        return QXVoiceCommandItem::Text;
    case 6:
    case 27:
        if (option.edit() == QLatin1String("1"))
            return QXVoiceCommandItem::Website;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The first three are compared with an option's operationType(), the last with the key's
// keyType().
constexpr quint64 kOperationDpi = 1;
constexpr quint64 kOperationReportRate = 25;
constexpr quint64 kOperationGpt = 18;
constexpr quint64 kKeyTypeDpi = 1;

} // namespace

KeySettingSubView::KeySettingSubView(const KeyRowServices &services, QWidget *parent)
    : QXBaseView(parent), m_services(services)
{
    // No margins, so the row's own width is all the room there is; the drop-down's stretch of 1
    // makes it fill whatever the title leaves.
    m_layoutBox = new QHBoxLayout(this);
    m_layoutBox->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QXLabel(this);
    m_titleLabel->setFont(QXFont::systemFontOfSize(16));
    m_titleLabel->setTextColor(QColor(38, 12, 12));
    m_popUpBtn = new QXPopUpButton(this);
    m_popUpBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_layoutBox->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    m_layoutBox->addWidget(m_popUpBtn, 1);
}

KeySettingSubView::~KeySettingSubView()
{
    // The DPI observer's callback holds this raw, so it must be removed before the row goes.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void KeySettingSubView::setKeyModel(const KeySettingModelPtr &pressKind)
{
    m_keyModel = pressKind;
    configTitle();
    configData();
}

void KeySettingSubView::configTitle()
{
    if (!m_keyModel)
        return;
    // configTitle also refills the options, so a language change needs only this call.
    m_titleLabel->setText(m_keyModel->name());
    configData();
}

void KeySettingSubView::configData()
{
    if (!m_keyModel)
        return;
    QStringList items;
    for (const KeySettingSubModelPtr &option : m_keyModel->childs())
        items << option->name();
    // This only ever sets the GPT flag; a key without a GPT option leaves it as it was.
    if (offersGpt(m_keyModel))
        QXUserInfoData::sharedInstance().setIsHaveGPT(true);
    m_popUpBtn->setItemsArr(items);
    // The select block is replaced on every refill; the QPointer keeps a late call from reaching a
    // deleted row.
    m_popUpBtn->setSelectIndex(m_keyModel->selectIndex());
    QPointer<KeySettingSubView> self(this);
    m_popUpBtn->setSelectBlock([self](qint64 index) {
        if (self)
            self->choose(index);
    });

    // The drop-down starts 100 from the row's left edge, 15 after the title;
    // without a title it spans the row. A longer title pushes it right.
    const bool titled = !m_titleLabel->text().isEmpty();
    m_titleLabel->setVisible(titled);
    m_titleLabel->setMinimumWidth(titled ? m_titleWidth : 0);
    m_layoutBox->setSpacing(titled ? 15 : 0);

    // The observer is added at most once, and only if a DPI key's model is already known when the
    // options are filled.
    if (!m_observesDevice && m_mouseModel && m_mouseModel->keyType() == kKeyTypeDpi) {
        m_observesDevice = true;
        NotificationCenter::defaultCenter().addObserver(this, QXDeviceNotifications::HadUSBInfoNotification,
                                                        [this](const Notification &) { updateSelectDPI(); });
    }
}

void KeySettingSubView::setTitleWidth(int width)
{
    // Kept for configData, which applies it only while the title is shown; rows given the same
    // width start their drop-downs at the same x.
    m_titleWidth = width;
    if (!m_titleLabel->text().isEmpty())
        m_titleLabel->setMinimumWidth(width);
}

void KeySettingSubView::choose(qint64 index)
{
    const QList<KeySettingSubModelPtr> &options = m_keyModel->childs();
    // The bounds are checked only here. The loop below also copes with an index out of range: it
    // marks every option "0" and saves nothing.
    if (index >= 0 && index < options.size() && options.at(index)->operationType() == kOperationReportRate &&
        !canSetReportRate()) {
        // Nothing could reach the device, so nothing is saved either; the
        // row goes back to the rate the device reports.
        QXToolManager::writeLog(QStringLiteral("report rate %1: the receiver has no frame for it, not sent")
                                    .arg(options.at(index)->name()));
        showDeviceReportRate();
        return;
    }
    // Every option except the chosen one gets "0"; only the chosen one is marked, selected, saved
    // and acted on.
    for (qint64 i = 0; i < options.size(); ++i) {
        if (i != index) {
            options.at(i)->setFirst(QStringLiteral("0"));
            continue;
        }
        options.at(i)->setFirst(QStringLiteral("1"));
        m_keyModel->setSelectIndex(i);
        const KeySettingSubModelPtr option = options.at(i);
        saveCustomerKeyWithModel(option);
        handleOperationWithModel(option);
    }
}

bool KeySettingSubView::canSetReportRate() const
{
    if (m_services.canSetReportRate)
        return m_services.canSetReportRate();
    return QXHidCommandManager::sharedInstance().canSetReportRate();
}

void KeySettingSubView::showDeviceReportRate()
{
    // The reported rate is matched against the number leading each option's name, as
    // QXReplyReader::leadingInteger reads it; with no match, every option is marked off and the
    // selected index stays as it was.
    const qint64 rate = QXUserInfoData::sharedInstance().reportRate();
    const QList<KeySettingSubModelPtr> &options = m_keyModel->childs();
    for (qint64 i = 0; i < options.size(); ++i) {
        const bool reported = QXReplyReader::leadingInteger(options.at(i)->name()) == rate;
        options.at(i)->setFirst(reported ? QStringLiteral("1") : QStringLiteral("0"));
        if (reported)
            m_keyModel->setSelectIndex(i);
    }
    m_popUpBtn->setSelectIndex(m_keyModel->selectIndex());
}

void KeySettingSubView::saveCustomerKeyWithModel(const KeySettingSubModelPtr &option)
{
    saveOption(m_services, m_layout, option);
}

void KeySettingSubView::saveOption(const KeyRowServices &services, const MouseModelSettingModelPtr &layout,
                                   const KeySettingSubModelPtr &option)
{
    if (option->cmd() == QLatin1String("Action_IT"))
        return; // DPI steps live on the device only
    QXUserInfoData &user = QXUserInfoData::sharedInstance();
    // The scene carries the option's ids and attributes with the device's sn; without a layout,
    // the model id is left blank.
    auto scene = std::make_shared<QXSaveCustomerKeyScene>();
    scene->setCmdId(option->cmdId());
    scene->setKeyId(option->keyId());
    scene->setOpId(option->opId());
    scene->setSn(user.mouseInfoItem().sn());
    scene->setUserModelId(layout ? layout->modelId() : QString());
    scene->setAttr0(option->attr0());
    scene->setAttr1(option->attr1());
    scene->setAttr2(option->attr2());
    QXHttpRequestManager &requests = services.requests ? *services.requests : QXHttpRequestManager::sharedInstance();
    // The reply holds the scene so it can read its sn then; a refused save changes nothing and is
    // neither retried nor shown.
    requests.httpRequestWithScene(scene, [scene](bool ok, const QVariant &) {
        if (!ok)
            return;
        // The saved layout differs from the local copy: the next load asks the cloud.
        UserDefaults::standard().setValue(
            MouseSettingViewController::modelInfoCacheKey(QXUserInfoData::sharedInstance().productCode(), scene->sn()),
            QString(QLatin1String("")));
        UserDefaults::standard().synchronize();
    });
}

void KeySettingSubView::handleOperationWithModel(const KeySettingSubModelPtr &option)
{
    // The drop-down's index, not a value in the option, is sent as the DPI step or report-rate
    // code, so the options' order has to follow the device's codes.
    const qint64 selected = m_popUpBtn->selectIndex();
    switch (option->operationType()) {
    case kOperationDpi:
        if (m_services.setDpi)
            m_services.setDpi(selected);
        else
            QXMouseCommandManager::sharedInstance().sendSetDpiData(selected);
        return;
    case kOperationReportRate:
        if (m_services.setReportRate)
            m_services.setReportRate(selected);
        else
            QXHidCommandManager::sharedInstance().modifyReturnRate(selected);
        return;
    default:
        break;
    }
    const std::optional<qint64> type = editorTypeIndex(*option);
    // Without an editor service, the option stays marked and saved, but no target is asked for.
    if (!type || !m_services.openEditor)
        return;
    // The page rebuilds its rows on every DPI or device-information report,
    // also while the editor is open: the finish keeps what the save needs
    // rather than the row, so the target the user gave is saved all the same.
    m_services.openEditor(option, *type, [services = m_services, layout = m_layout, option](bool saved) {
        if (saved)
            saveOption(services, layout, option);
    });
}

qint64 KeySettingSubView::selectDeviceDpi(const MouseSettingModelPtr &key, const KeySettingModelPtr &pressKind)
{
    // Static and without widgets: it only marks the options and sets the press kind's index. It
    // returns -1 for a missing model, for a key that is not the DPI key, or for a device DPI with
    // no option at that index.
    if (!key || !pressKind || key->keyType() != kKeyTypeDpi)
        return -1;
    // getIndexWithDpiNum turns the device's current DPI into an option index; an index outside the
    // options changes nothing.
    const qint64 index = QXUserInfoData::getIndexWithDpiNum(qint64(QXUserInfoData::sharedInstance().mouseInfoItem().dpi()));
    const QList<KeySettingSubModelPtr> &options = pressKind->childs();
    if (index < 0 || index >= options.size())
        return -1;
    for (qint64 i = 0; i < options.size(); ++i)
        options.at(i)->setFirst(i == index ? QStringLiteral("1") : QStringLiteral("0"));
    pressKind->setSelectIndex(index);
    return index;
}

bool KeySettingSubView::offersGpt(const KeySettingModelPtr &pressKind)
{
    if (!pressKind)
        return false;
    const QList<KeySettingSubModelPtr> &options = pressKind->childs();
    // True when any option has the GPT operation code; an empty list gives false.
    return std::any_of(options.begin(), options.end(),
                       [](const KeySettingSubModelPtr &option) { return option->operationType() == kOperationGpt; });
}

void KeySettingSubView::updateSelectDPI()
{
    const qint64 index = selectDeviceDpi(m_mouseModel, m_keyModel);
    // A failed match leaves the drop-down as it was.
    if (index >= 0)
        m_popUpBtn->setSelectIndex(index);
}

/*
 * Shows the custom voice commands of a command store in a CommandWordTable, with an add button
 * above the table. Each reload reads the store's list and builds one CommandWordCellView per row,
 * with this view as its delegate; rows past the end of the list get a null model. Add and edit go
 * through an injected editor opener. Delete goes through a two-button alert and then a store
 * request, and every success reloads. Callbacks that can outlive the view hold a QPointer and skip
 * their reload once the view is gone.
 */
#include "pages/personal/CommandWordView.h"

#include "cloud/QXNetError.h"
#include "device/QXDeviceNotifications.h"
#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "pages/personal/CommandWordRowView.h"
#include "platform/Alerts.h"
#include "platform/Service.h"
#include "ui/QXButton.h"
#include "ui/QXReadingDirection.h"
#include "voice/QXCommandViewModel.h"

#include <QPointer>

namespace {

const QColor kAccent(12, 165, 192);

} // namespace

CommandWordView::CommandWordView(QXCommandViewModel *commands, QWidget *parent)
    : QXBaseView(parent), m_commands(commands)
{
    // A change of reading direction lays the parts out again and mirrors them.
    QXReadingDirection::followDirection(this, [this] { layoutParts(); });
    // configUI must run first, because configData's reloadData and configTitle's setTitle use the
    // table and the button that it creates.
    configUI();
    configData();
    configTitle();
    // The destructor removes this observer again.
    NotificationCenter::defaultCenter().addObserver(this, QXDeviceNotifications::HadUSBInfoNotification,
                                                    [this](const Notification &) { configData(); });
}

CommandWordView::~CommandWordView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

QXCommandViewModel &CommandWordView::commands() const
{
    // A null store passed at construction falls back to the shared instance on every call.
    return m_commands ? *m_commands : QXCommandViewModel::sharedInstance();
}

void CommandWordView::configUI()
{
    // Once the table exists, later calls build nothing more.
    if (m_tableView)
        return;
    m_addCommandBtn = new QXButton(this);
    QFont font = m_addCommandBtn->font();
    font.setPixelSize(16);
    m_addCommandBtn->setFont(font);
    m_addCommandBtn->setTitleColor(kAccent);
    connect(m_addCommandBtn, &QAbstractButton::clicked, this, &CommandWordView::addCommandBtnClicked);
    // Rows are 52 pixels high.
    m_tableView = new CommandWordTable(52, this);
    layoutParts();
}

void CommandWordView::configData()
{
    // The local list shows at once; the cloud's replaces it when it arrives.
    QPointer<CommandWordView> weak(this);
    // Only the success flag is used; the result value is ignored, and the reload reads the list
    // from the store again.
    commands().requestNetCustomizeCmdList([weak](bool ok, const QVariant &) {
        if (ok && weak)
            weak->reloadData();
    });
    // This reload runs before any reply arrives.
    reloadData();
}

void CommandWordView::configTitle()
{
    // The title is the localized text with a plus sign in front.
    m_addCommandBtn->setTitle(QStringLiteral("+%1").arg(rozAppLocalizedString(QStringLiteral("添加指令"))));
    layoutParts();
}

void CommandWordView::reloadData()
{
    // The copy is captured by reference; this is sound because the table calls the factory only
    // inside its reloadData, while list is still alive.
    const QXVoiceCommandList list = commands().customizeCmdListArray();
    m_tableView->reloadData(list.size(), [this, &list](qint64 row) {
        auto *cell = new CommandWordCellView;
        cell->setDelegate(this);
        cell->setRow(row);
        // Rows past the end of the list, the padding up to ten, get a null model.
        cell->setModel(row < list.size() ? list[row] : nullptr);
        return cell;
    });
}

CommandWordCellView *CommandWordView::cellAt(qint64 row) const
{
    // The cast relies on every cell coming from reloadData, which makes only CommandWordCellViews.
    return static_cast<CommandWordCellView *>(m_tableView->cell(row));
}

void CommandWordView::openEditor(const QXVoiceCommandItemPtr &command)
{
    // Without an opener, add and edit do nothing.
    if (!m_openEditor)
        return;
    QPointer<CommandWordView> weak(this);
    // The editor covers the parent widget when there is one, and this view otherwise; only a save
    // reloads.
    m_openEditor(parentWidget() ? parentWidget() : this, command, [weak](bool saved) {
        if (saved && weak)
            weak->reloadData();
    });
}

void CommandWordView::addCommandBtnClicked()
{
    openEditor(nullptr);
}

void CommandWordView::commandWordCellViewEditBtnClickedWithModel(CommandWordCellView *,
                                                                 const QXVoiceCommandItemPtr &model)
{
    // Padding rows have null models and open nothing.
    if (model)
        openEditor(model);
}

void CommandWordView::commandWordCellViewDeleteBtnClickedWithModel(CommandWordCellView *,
                                                                   const QXVoiceCommandItemPtr &model)
{
    if (!model)
        return;
    // The message puts the command's text in quotation marks after the localized question.
    const QString message = QStringLiteral("%1\u2018%2\u2019\uFF1F")
                                .arg(rozAppLocalizedString(QStringLiteral("确定要删除语音指令")), model->customCmd());
    QPointer<CommandWordView> weak(this);
    Service<Alerts>::get().showTwoButtons(message, rozAppLocalizedString(QStringLiteral("删除后该语音指令将失效！")),
                                          rozAppLocalizedString(QStringLiteral("取消")),
                                          rozAppLocalizedString(QStringLiteral("确定")), [weak, model](int button) {
                                              // Button index 1 is the confirming button; any other
                                              // result does nothing.
                                              if (button == 1 && weak)
                                                  weak->requestDeleteCustomizeCmd(model);
                                          });
}

void CommandWordView::requestDeleteCustomizeCmd(const QXVoiceCommandItemPtr &model)
{
    QPointer<CommandWordView> weak(this);
    commands().requestDeleteCustomizeCmd(model, [weak](bool ok, const QVariant &result) {
        // Only a successful delete reloads, and only while the view is alive; a failure shows the
        // error through the shared tool manager even if the view is gone.
        if (ok) {
            if (weak)
                weak->reloadData();
            return;
        }
        QXToolManager::sharedInstance().showErrorMsg(rozAppLocalizedString(QStringLiteral("删除失败")),
                                                     QXNetError::fromResult(result).domain);
    });
}

void CommandWordView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
}

void CommandWordView::layoutParts()
{
    if (!m_tableView)
        return;
    // The button is at least 16 wide and sits 39 pixels from the right edge, in a band 27 pixels
    // high.
    const int buttonWidth = std::max(16, titleWidth(m_addCommandBtn));
    m_addCommandBtn->setGeometry(width() - 39 - buttonWidth, 0, buttonWidth, 27);
    // The table starts 10 below that band and takes the rest of the height, clamped at zero; in a
    // 300-high view it gets 263.
    m_tableView->setGeometry(0, 27 + 10, width(), std::max(0, height() - 37));
    // Geometry is set in left-to-right terms first, and is then mirrored for the current reading
    // direction.
    QXReadingDirection::mirrorChildren(this);
}

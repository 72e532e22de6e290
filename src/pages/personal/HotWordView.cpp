/*
 * Lists hot words from a hot-word store in a CommandWordTable of HotWordCellViews, each of which
 * passes its delete button to this view. configUI creates the table once and reloads it from the
 * store on every call. configData subscribes to the hot-word update notification, which calls
 * configUI again. A delete goes straight to the command store's delete request and reloads on
 * success.
 */
#include "pages/personal/HotWordView.h"

#include "cloud/QXNetError.h"
#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "pages/personal/CommandWordRowView.h"
#include "voice/QXCommandViewModel.h"
#include "voice/QXHotWordViewModel.h"

#include <QPointer>

HotWordView::HotWordView(QXCommandViewModel *commands, QXHotWordViewModel *hotWords, QWidget *parent)
    : QXBaseView(parent), m_commands(commands), m_hotWords(hotWords)
{
    // configUI runs before configData, so the table exists before any notification can reload it.
    configUI();
    configData();
}

HotWordView::~HotWordView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void HotWordView::configUI()
{
    // Only the first call creates the table; later calls only reload it.
    if (!m_tableView) {
        m_tableView = new CommandWordTable(52, this);
        m_tableView->setGeometry(rect());
    }
    // The list stays alive until the table's reloadData returns, and that is the only place the
    // factory is called.
    const QXVoiceCommandList list =
        (m_hotWords ? *m_hotWords : QXHotWordViewModel::sharedInstance()).hotWordListArray();
    m_tableView->reloadData(list.size(), [this, &list](qint64 row) {
        auto *cell = new HotWordCellView;
        cell->setDelegate(this);
        cell->setModel(row < list.size() ? list[row] : nullptr);
        return cell;
    });
}

void HotWordView::configData()
{
    // The destructor removes this observer again.
    NotificationCenter::defaultCenter().addObserver(this, kUpdateHotWordListNotification,
                                                    [this](const Notification &) { configUI(); });
}

HotWordCellView *HotWordView::cellAt(qint64 row) const
{
    return static_cast<HotWordCellView *>(m_tableView->cell(row));
}

void HotWordView::hotWordCellViewDeleteBtnClickedWithModel(HotWordCellView *, const QXVoiceCommandItemPtr &model)
{
    // Padding rows have null models and delete nothing.
    if (!model)
        return;
    QPointer<HotWordView> weak(this);
    QXCommandViewModel &commands = m_commands ? *m_commands : QXCommandViewModel::sharedInstance();
    // Hot words are removed through the command store's custom-command delete request; there is no
    // confirmation.
    commands.requestDeleteCustomizeCmd(model, [weak](bool ok, const QVariant &result) {
        if (ok) {
            if (weak)
                weak->configUI();
            return;
        }
        QXToolManager::sharedInstance().showErrorMsg(rozAppLocalizedString(QStringLiteral("删除失败")),
                                                     QXNetError::fromResult(result).domain);
    });
}

void HotWordView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    // The table always fills the whole view.
    m_tableView->setGeometry(rect());
}

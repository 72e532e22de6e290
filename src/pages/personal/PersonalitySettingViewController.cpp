/*
 * Builds the personalization page from two tab buttons, an accent line under the chosen tab, the
 * command-word list, and a hot-word container that holds an add panel beside the hot-word list.
 * Each view is created lazily by its accessor, and each accessor first calls ensureViews.
 * configUI, run from loadLateViews, touches every view and selects the command tab. configData
 * runs at load and starts the fetches before any view exists. layoutParts places nothing until the
 * five main views exist, and the collaborators are passed down to the child views it creates.
 */
#include "pages/personal/PersonalitySettingViewController.h"

#include "device/QXDeviceNotifications.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "pages/personal/AddHotWordView.h"
#include "pages/personal/CommandWordRowView.h"
#include "pages/personal/HotWordView.h"
#include "ui/QXButton.h"
#include "ui/QXReadingDirection.h"
#include "voice/QXCommandViewModel.h"

#include <QLabel>

namespace {

const QColor kAccent(12, 165, 192);
const QColor kDark(38, 12, 12);

QXButton *tabButton(QWidget *parent)
{
    // Tab titles use 20-pixel text; configTitle sets the title and typeBtnClicked sets the colour.
    auto *button = new QXButton(parent);
    QFont font = button->font();
    font.setPixelSize(20);
    button->setFont(font);
    return button;
}

} // namespace

PersonalitySettingViewController::PersonalitySettingViewController(QWidget *parent)
    : PersonalitySettingViewController(Collaborators{}, parent)
{
}

PersonalitySettingViewController::PersonalitySettingViewController(Collaborators collaborators, QWidget *parent)
    : QXBaseViewController(parent), m_collaborators(std::move(collaborators))
{
    // A change of reading direction lays the page out again.
    QXReadingDirection::followDirection(this, [this] { layoutParts(); });
    // The page fills its background white from its palette.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

PersonalitySettingViewController::~PersonalitySettingViewController()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

// The fetches run from loading; the tabs and lists are made when the page is
// first shown or one of them is asked for.
void PersonalitySettingViewController::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    configData();
}

void PersonalitySettingViewController::loadLateViews()
{
    // configUI creates the views before configTitle runs, since configTitle returns early while
    // the tab button does not exist.
    configUI();
    configTitle();
}

QXCommandViewModel &PersonalitySettingViewController::commands() const
{
    // A null store in the collaborators falls back to the shared one on every call.
    return m_collaborators.commands ? *m_collaborators.commands : QXCommandViewModel::sharedInstance();
}

void PersonalitySettingViewController::configData()
{
    // The matcher's common commands; the page shows none of them.
    commands().requestNetCommonCmdList();
    // The device's own list, fetched at load and whenever a device tells who
    // it is; once the list view exists it does both itself.
    commands().requestNetCustomizeCmdList({});
    // m_commandWordView is checked when the notification arrives, so the list is requested once
    // per notification, not twice.
    NotificationCenter::defaultCenter().addObserver(this, QXDeviceNotifications::HadUSBInfoNotification,
                                                    [this](const Notification &) {
                                                        if (!m_commandWordView)
                                                            commands().requestNetCustomizeCmdList({});
                                                    });
}

void PersonalitySettingViewController::configUI()
{
    // Both hot-word children are created through hotWordView(), so the container exists before the
    // tab selection hides it.
    addHotWordView();
    hotWordListView();
    typeBtnClicked(commandWordBtn());
    // The hot-word tab button exists but is hidden, so the user can choose only the command tab.
    hotWordBtn()->hide();
}

void PersonalitySettingViewController::configTitle()
{
    // Checking the member directly avoids creating the buttons through their accessors before
    // configUI has run.
    if (!m_commandWordBtn)
        return;
    commandWordBtn()->setTitle(rozAppLocalizedString(QStringLiteral("指令词")));
    hotWordBtn()->setTitle(rozAppLocalizedString(QStringLiteral("热词")));
    layoutParts();
}

void PersonalitySettingViewController::setCommandEditorOpener(CommandEditorOpener opener)
{
    // The opener is kept so that a list view created later receives it too; a list view that
    // already exists gets it now.
    m_collaborators.openCommandEditor = opener;
    if (m_commandWordView)
        m_commandWordView->setCommandEditorOpener(std::move(opener));
}

void PersonalitySettingViewController::typeBtnClicked(QXButton *sender)
{
    // Any sender other than the command button, null included, selects the hot-word tab.
    m_commandTabChosen = sender == commandWordBtn();
    commandWordBtn()->setTitleColor(m_commandTabChosen ? kAccent : kDark);
    hotWordBtn()->setTitleColor(m_commandTabChosen ? kDark : kAccent);
    // The call is made to create the accent line, which layoutParts needs.
    lineImageView();
    // The first selection creates both tab bodies through their accessors.
    commandWordView()->setVisible(m_commandTabChosen);
    hotWordView()->setVisible(!m_commandTabChosen);
    layoutParts();
}

QXButton *PersonalitySettingViewController::commandWordBtn()
{
    ensureViews();
    if (!m_commandWordBtn) {
        m_commandWordBtn = tabButton(this);
        // The lambda reads the member when the button is clicked, and by then the member is set.
        connect(m_commandWordBtn, &QAbstractButton::clicked, this, [this] { typeBtnClicked(m_commandWordBtn); });
    }
    return m_commandWordBtn;
}

QXButton *PersonalitySettingViewController::hotWordBtn()
{
    ensureViews();
    if (!m_hotWordBtn) {
        m_hotWordBtn = tabButton(this);
        connect(m_hotWordBtn, &QAbstractButton::clicked, this, [this] { typeBtnClicked(m_hotWordBtn); });
    }
    return m_hotWordBtn;
}

QLabel *PersonalitySettingViewController::lineImageView()
{
    ensureViews();
    if (!m_lineImageView) {
        m_lineImageView = new QLabel(this);
        // The line is a label coloured by its stylesheet; layoutParts makes it 2 pixels high.
        m_lineImageView->setStyleSheet(QStringLiteral("background: rgb(12, 165, 192); border-radius: 1px;"));
    }
    return m_lineImageView;
}

CommandWordView *PersonalitySettingViewController::commandWordView()
{
    ensureViews();
    if (!m_commandWordView) {
        // The list view gets the same command store and the opener kept so far.
        m_commandWordView = new CommandWordView(m_collaborators.commands, this);
        m_commandWordView->setCommandEditorOpener(m_collaborators.openCommandEditor);
    }
    return m_commandWordView;
}

QWidget *PersonalitySettingViewController::hotWordView()
{
    ensureViews();
    if (!m_hotWordView)
        m_hotWordView = new QWidget(this);
    return m_hotWordView;
}

AddHotWordView *PersonalitySettingViewController::addHotWordView()
{
    ensureViews();
    if (!m_addHotWordView)
        m_addHotWordView = new AddHotWordView(m_collaborators.commands, hotWordView());
    return m_addHotWordView;
}

HotWordView *PersonalitySettingViewController::hotWordListView()
{
    ensureViews();
    if (!m_hotWordListView)
        m_hotWordListView = new HotWordView(m_collaborators.commands, m_collaborators.hotWords, hotWordView());
    return m_hotWordListView;
}

void PersonalitySettingViewController::resizeEvent(QResizeEvent *event)
{
    QXBaseViewController::resizeEvent(event);
    layoutParts();
}

void PersonalitySettingViewController::layoutParts()
{
    // Until all five main views exist there is nothing to place; the add panel and the list are
    // checked separately below.
    if (!m_commandWordBtn || !m_hotWordBtn || !m_lineImageView || !m_commandWordView || !m_hotWordView)
        return;
    m_commandWordBtn->setGeometry(33, 39, titleWidth(m_commandWordBtn), 27);
    // QRect::right() is one less than x + width, hence the + 1. With the command tab at x 33 and
    // 60 wide, its right is 92, so the hot-word tab starts at 133.
    m_hotWordBtn->setGeometry(m_commandWordBtn->geometry().right() + 1 + 40, 39, titleWidth(m_hotWordBtn), 27);
    // The accent line sits 6 below the chosen tab, exactly as wide.
    const QRect chosen = (m_commandTabChosen ? m_commandWordBtn : m_hotWordBtn)->geometry();
    // With a tab at y 39 and 27 high, its bottom is 65, so the line sits at 72.
    m_lineImageView->setGeometry(chosen.x(), chosen.bottom() + 1 + 6, chosen.width(), 2);
    // The content starts just below the 2-pixel line: at 74 with the numbers above.
    const int top = m_lineImageView->geometry().bottom() + 1;
    const QRect content(0, top, width(), std::max(0, height() - top));
    // Both tab bodies share one rectangle; only the visible one shows.
    m_commandWordView->setGeometry(content);
    m_hotWordView->setGeometry(content);
    if (m_addHotWordView && m_hotWordListView) {
        // The hot-word panels start 30 below the content's top and end 50 above its bottom, so a
        // content 500 high gives them 420.
        const int h = std::max(0, content.height() - 30 - 50);
        m_addHotWordView->setGeometry(15, 30, 280, h);
        // The list starts 15 right of the 280-wide add panel and keeps 15 from the right edge; on
        // an 800-wide page it is 475 wide.
        m_hotWordListView->setGeometry(15 + 280 + 15, 30, std::max(0, width() - 310 - 15), h);
        // The container's children are mirrored inside it, and then the page's own children.
        QXReadingDirection::mirrorChildren(m_hotWordView);
    }
    QXReadingDirection::mirrorChildren(this);
}

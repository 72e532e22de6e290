#include "app/QXMainWindow.h"

#include "account/QXAccountNotifications.h"
#include "account/QXMemberSecrets.h"
#include "account/mine/MineViewController.h"
#include "pages/personal/PersonalitySettingViewController.h"
#include "app/QXAppResources.h"
#include "pages/SmartDetectionViewController.h"
#include "foundation/QXUserInfoData.h"
#include "pages/MouseSettingViewController.h"
#include "pages/keys/AddCommandView.h"
#include "pages/smart/SmartSettingViewController.h"
#include "app/AppDelegate.h"
#include "device/QXOTANotifications.h"
#include "mmkit/NotificationCenter.h"
#include "pages/preferences/PreferencesViewController.h"
#include "pages/software/SoftwareManagerViewController.h"
#include "pointer/LaserPenSettingViewController.h"
#include "ui/ImageMM.h"
#include "ui/QXLabel.h"
#include "ui/QXTabItem.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace {

const QColor kSelectedBackground(0, 175, 204);
const QColor kTitleColor(38, 12, 12);

void paintBackground(QWidget *widget, const QColor &color)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

} // namespace

QXMainWindow::QXMainWindow(QXUserInfoData &info, std::function<void()> addStatusItem, QWidget *parent)
    : QWidget(parent), m_info(info), m_addStatusItem(std::move(addStatusItem))
{
    QXAppResources::initialize();
    setWindowTitle(QStringLiteral("Quellix"));
    m_chosenSize = kDefaultSize;
    resize(kDefaultSize);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_leftView = new QWidget(this);
    m_leftView->setObjectName(QStringLiteral("leftView"));
    m_leftView->setFixedWidth(kLeftWidth);
    m_rightView = new QWidget(this);
    m_rightView->setObjectName(QStringLiteral("rightView"));
    layout->addWidget(m_leftView);
    layout->addWidget(m_rightView, 1);
    paintBackground(m_leftView, QColor(246, 247, 248));
    paintBackground(m_rightView, Qt::white);
    auto *stack = new QGridLayout(m_rightView);
    stack->setContentsMargins(0, 0, 0, 0);

    // The logo and the window's icon are decoded when the window is first
    // shown: with a status item the window often stays hidden all session.
    m_logoImageView = new QLabel(m_leftView);
    m_logoImageView->setGeometry(24, 20, kLeftWidth - 48, 40);
    m_leftView->installEventFilter(this);
}

QXMainWindow::~QXMainWindow()
{
    for (const PageEntry &entry : m_entries)
        NotificationCenter::defaultCenter().removeObserver(&entry);
}

std::vector<QXMainWindow::PageEntry> QXMainWindow::pageTable()
{
    MouseSettingViewController::Collaborators device;
    device.openPermissions = [this] {
        if (m_openPermissions)
            m_openPermissions();
    };
    // The screenshot row binds its shortcut to the frame's own snip action.
    SmartSettingViewController::Collaborators smart;
    smart.snipAction = [] {
        if (AppDelegate *delegate = AppDelegate::shared())
            delegate->snipAction();
    };
    smart.snipSwitchChanged = [] {
        if (AppDelegate *delegate = AppDelegate::shared())
            delegate->syncSnipShortcut();
    };
    // Add and edit on the personalization page open the command editor over it.
    PersonalitySettingViewController::Collaborators personal;
    personal.openCommandEditor = [](QWidget *host, const QXVoiceCommandItemPtr &command,
                                    std::function<void(bool saved)> finished) {
        AddCommandView::openVoiceCommand(host, command, std::move(finished));
    };
    // Built at start: the device page loads the device's configuration and
    // follows every device-information arrival; the personalization page
    // fetches the command lists; the smart-detection page runs its checks.
    // Woken: the about row shows its update buttons once a firmware download
    // ends; the Mine page fetches the member's record after any sign-in; the
    // pointer page steps the voice-key function on a double click.
    return {
        {QXLeftMenu::TagMouseSetting, true, {}, [device] { return new MouseSettingViewController(device); }},
        {QXLeftMenu::TagSmartSetting, false, {}, [smart] { return new SmartSettingViewController(smart); }},
        {QXLeftMenu::TagSoftwareManager, false, {QXOTANotifications::kUpdateOTAStatusNotification},
         [] { return new SoftwareManagerViewController; }},
        {QXLeftMenu::TagPersonalitySetting, true, {}, [personal] { return new PersonalitySettingViewController(personal); }},
        {QXLeftMenu::TagMine, false, {kLoginSuccessNotification}, [] { return new MineViewController; }},
        {QXLeftMenu::TagSmartDetection, true, {}, [] { return new SmartDetectionViewController; }},
        {QXLeftMenu::TagPreferences, false, {}, [] { return new PreferencesViewController; }},
        {QXLeftMenu::TagLaserPenSetting, false,
         {QString::fromLatin1(LaserPenSettingViewController::kLaserPenVoiceKeyDoubleClickedNSNotification)},
         [] { return new LaserPenSettingViewController; }},
    };
}

void QXMainWindow::createPages()
{
    if (!m_entries.empty())
        return;
    m_entries = pageTable();
    // The remembered password comes back from the secret store now, before
    // any sign-in sheet asks for it, whether or not the Mine page is built.
    QXMemberSecrets::restoreAtStart();
    NotificationCenter &center = NotificationCenter::defaultCenter();
    for (const PageEntry &entry : m_entries) {
        if (entry.atStart) {
            buildPage(entry.viewTag);
            continue;
        }
        for (const QString &name : entry.wakeOn) {
            center.addObserver(&entry, name,
                               [this, tag = entry.viewTag](const Notification &note) { wakePage(tag, note); });
        }
    }
}

QXBaseViewController *QXMainWindow::buildPage(qint64 viewTag)
{
    if (viewTag < 0 || viewTag >= QXLeftMenu::kPageCount)
        return nullptr;
    QXBaseViewController *&slot = m_pages[size_t(viewTag)];
    if (slot != nullptr)
        return slot;
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [viewTag](const PageEntry &e) { return e.viewTag == viewTag; });
    if (entry == m_entries.end())
        return nullptr;
    NotificationCenter::defaultCenter().removeObserver(&*entry);
    slot = entry->make();
    auto *stack = static_cast<QGridLayout *>(m_rightView->layout());
    // Reading the view loads the page, whether or not it is ever shown.
    stack->addWidget(slot->view(), 0, 0);
    slot->setVisible(viewTag == m_shownTag);
    // A page asks again for its room, shown or hidden, whenever its layout
    // has to be worked out anew.
    slot->installEventFilter(this);
    fitMinimumSizeLater();
    return slot;
}

void QXMainWindow::wakePage(qint64 viewTag, const Notification &note)
{
    QXBaseViewController *built = buildPage(viewTag);
    if (built == nullptr)
        return;
    // The page and its rows observe under their own addresses.
    std::vector<const void *> owners{built};
    for (QObject *child : built->findChildren<QObject *>())
        owners.push_back(child);
    NotificationCenter::defaultCenter().deliverTo(owners, note);
}

QXBaseViewController *QXMainWindow::page(qint64 viewTag)
{
    return buildPage(viewTag);
}

bool QXMainWindow::isPageBuilt(qint64 viewTag) const
{
    return viewTag >= 0 && viewTag < QXLeftMenu::kPageCount && m_pages[size_t(viewTag)] != nullptr;
}

MouseSettingViewController *QXMainWindow::mouseSettingVC()
{
    return static_cast<MouseSettingViewController *>(page(QXLeftMenu::TagMouseSetting));
}

MineViewController *QXMainWindow::mineVC()
{
    return static_cast<MineViewController *>(page(QXLeftMenu::TagMine));
}

qint64 QXMainWindow::visiblePageTag() const
{
    return m_shownTag;
}

void QXMainWindow::configLeftItem()
{
    for (QXTabItem *item : std::as_const(m_btnArr)) {
        item->hide();
        item->deleteLater();
    }
    m_btnArr.clear();

    QXMouseInfoItem &device = m_info.mouseInfoItem();
    const QXLeftMenuLayout layout = QXLeftMenu::layoutFor(device.mouseType(), device.deviceType(), m_info.isLaser());
    m_selectIndex = layout.selectIndex;
    m_btnConfigArr = layout.rows;

    for (const QXLeftMenuRow &row : std::as_const(m_btnConfigArr)) {
        auto *item = new QXTabItem(m_leftView);
        item->setTitleName(row.name);
        item->setImageName(row.icon);
        item->setBackgroundColor(Qt::transparent);
        item->setProperty("viewTag", row.viewTag);
        connect(item, &QAbstractButton::clicked, this, [this, item] { itemClicked(item); });
        m_btnArr.append(item);
        item->show();
        if (m_selectIndex == row.viewTag)
            itemClicked(item);
    }
    fitLeftPaneToTitles();
    layoutLeftPane();
    fitMinimumSizeLater();
}

void QXMainWindow::itemClicked(QXTabItem *sender)
{
    for (QXTabItem *item : std::as_const(m_btnArr)) {
        const qint64 tag = item->property("viewTag").toLongLong();
        QXLeftMenuRow row;
        for (const QXLeftMenuRow &candidate : std::as_const(m_btnConfigArr)) {
            if (candidate.viewTag == tag) {
                row = candidate;
                break;
            }
        }
        if (item == sender) {
            item->setBackgroundColor(kSelectedBackground);
            item->setTitleColor(Qt::white);
            item->setImageName(row.selectIcon);
        } else {
            item->setBackgroundColor(Qt::transparent);
            item->setTitleColor(kTitleColor);
            item->setImageName(row.icon);
        }
    }
    if (sender == nullptr)
        return;
    m_selectIndex = sender->property("viewTag").toLongLong();
    showPage(m_selectIndex);
}

void QXMainWindow::showPage(qint64 viewTag)
{
    if (viewTag < 0 || viewTag >= QXLeftMenu::kPageCount || m_entries.empty())
        return;
    m_shownTag = viewTag;
    // A hidden window builds the page when it is shown.
    if (isVisible())
        buildPage(viewTag);
    for (QXBaseViewController *page : m_pages) {
        if (page)
            page->setVisible(page == m_pages[size_t(viewTag)]);
    }
    if (viewTag == QXLeftMenu::TagMine)
        mineVC()->getUserInfo();
}

void QXMainWindow::manualSelectedItemWithIndex(qint64 position)
{
    if (position >= 0 && position < m_btnArr.size())
        itemClicked(m_btnArr[position]);
}

void QXMainWindow::configTitle()
{
    for (qsizetype p = 0; p < m_btnArr.size() && p < m_btnConfigArr.size(); ++p)
        m_btnArr[p]->setTitleName(m_btnConfigArr[p].name);
    fitLeftPaneToTitles();
    layoutLeftPane();
    fitMinimumSizeLater();
    if (m_addStatusItem)
        m_addStatusItem();
}

QLabel *QXMainWindow::lowElectricImageView()
{
    if (m_lowElectricImageView == nullptr) {
        m_lowElectricImageView = new QLabel(m_leftView);
        m_lowElectricImageView->setObjectName(QStringLiteral("lowElectric"));
        const QPixmap mark = ImageMM::imageNamed(QStringLiteral("lowElectric"));
        m_lowElectricImageView->setPixmap(mark);
        m_lowElectricImageView->setScaledContents(true);
        m_lowElectricImageView->show();
        layoutLeftPane();
    }
    return m_lowElectricImageView;
}

void QXMainWindow::fitLeftPaneToTitles()
{
    if (!isVisible()) {
        m_leftPaneFitPending = true;
        return;
    }
    fitLeftPaneNow();
}

void QXMainWindow::setVisible(bool visible)
{
    if (visible && m_logoImageView->pixmap().isNull()) {
        setWindowIcon(QIcon(ImageMM::imageNamed(QStringLiteral("Icon"))));
        m_logoImageView->setPixmap(ImageMM::imageNamed(QStringLiteral("logo")));
    }
    if (visible && m_leftPaneFitPending) {
        fitLeftPaneNow();
        layoutLeftPane();
    }
    if (visible && m_minimumSizeFitPending)
        fitMinimumSizeNow();
    QWidget::setVisible(visible);
}

void QXMainWindow::fitMinimumSizeLater()
{
    m_minimumSizeFitPending = true;
    // Hidden, the window fits as it is shown: measuring the pages' texts
    // loads the font engines, which a start with the window closed spares.
    if (m_minimumSizeFitQueued || !isVisible())
        return;
    m_minimumSizeFitQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_minimumSizeFitQueued = false;
            if (m_minimumSizeFitPending && isVisible())
                fitMinimumSizeNow();
        },
        Qt::QueuedConnection);
}

void QXMainWindow::fitMinimumSizeNow()
{
    m_minimumSizeFitPending = false;
    // The left pane's rows, with the low-battery mark's room under them.
    constexpr int kMarkRoom = 20 + 31 + 20;
    int across = 0;
    int down = kRowTop + kRowHeight * int(m_btnArr.size()) + kMarkRoom;
    for (const QXBaseViewController *page : m_pages) {
        if (!page)
            continue;
        const QSize need = page->minimumSizeHint().expandedTo(page->minimumSize());
        across = std::max(across, need.width());
        down = std::max(down, need.height());
    }
    const QSize minimum(m_leftView->minimumWidth() + across, down);
    if (minimum == minimumSize())
        return;
    // A window manager may answer with a size of its own; the oldest asks
    // are then forgotten.
    constexpr qsizetype kAsksKept = 8;
    if (m_askedSizes.size() > kAsksKept)
        m_askedSizes.remove(0, m_askedSizes.size() - kAsksKept);
    // A larger minimum grows the window at once.
    if (size().expandedTo(minimum) != size())
        m_askedSizes << size().expandedTo(minimum);
    setMinimumSize(minimum);
    const QSize wanted = m_chosenSize.expandedTo(minimum);
    if (!isMaximized() && !isFullScreen() && size() != wanted) {
        m_askedSizes << wanted;
        resize(wanted);
    }
}

void QXMainWindow::fitLeftPaneNow()
{
    m_leftPaneFitPending = false;
    int width = kLeftWidth;
    for (QXTabItem *item : std::as_const(m_btnArr)) {
        const QXLabel *title = item->titleLabel();
        width = qMax(width, title->x() + title->fontMetrics().horizontalAdvance(title->text()) + kTitleRightMargin);
    }
    m_leftView->setFixedWidth(width);
}

void QXMainWindow::layoutLeftPane()
{
    const int width = m_leftView->width();
    for (qsizetype p = 0; p < m_btnArr.size(); ++p)
        m_btnArr[p]->setGeometry(0, kRowTop + kRowHeight * int(p), width, kRowHeight);
    if (m_lowElectricImageView)
        m_lowElectricImageView->setGeometry(20, m_leftView->height() - 20 - 31, 18, 31);
}

bool QXMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_leftView && event->type() == QEvent::Resize)
        layoutLeftPane();
    if (event->type() == QEvent::LayoutRequest && watched != m_leftView)
        fitMinimumSizeLater();
    return QWidget::eventFilter(watched, event);
}

void QXMainWindow::resizeEvent(QResizeEvent *event)
{
    // A size the window did not ask for is the user's (or the window
    // manager's) choice.
    const qsizetype asked = m_askedSizes.indexOf(event->size());
    if (asked >= 0)
        m_askedSizes.remove(0, asked + 1);
    else
        m_chosenSize = event->size();
    QWidget::resizeEvent(event);
}

void QXMainWindow::showEvent(QShowEvent *event)
{
    // Before the first paint, so the selected page is never seen missing.
    buildPage(m_shownTag);
    QWidget::showEvent(event);
}

void QXMainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
    if (m_closeHandler)
        m_closeHandler();
}

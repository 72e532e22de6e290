#include "app/QXMainWindow.h"

#include "account/mine/MineViewController.h"
#include "pages/personal/PersonalitySettingViewController.h"
#include "app/QXAppResources.h"
#include "pages/SmartDetectionViewController.h"
#include "foundation/QXUserInfoData.h"
#include "pages/MouseSettingViewController.h"
#include "pages/keys/AddCommandView.h"
#include "pages/smart/SmartSettingViewController.h"
#include "app/AppDelegate.h"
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
    setWindowIcon(QIcon(ImageMM::imageNamed(QStringLiteral("Icon"))));
    resize(900, 620);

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

    m_logoImageView = new QLabel(m_leftView);
    m_logoImageView->setPixmap(ImageMM::imageNamed(QStringLiteral("logo")));
    m_logoImageView->setGeometry(24, 20, kLeftWidth - 48, 40);
    m_leftView->installEventFilter(this);
}

QXMainWindow::~QXMainWindow() = default;

void QXMainWindow::createPages()
{
    if (m_pages[0] != nullptr)
        return;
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
    // Add and edit on the personalization page open the command editor over it.
    PersonalitySettingViewController::Collaborators personal;
    personal.openCommandEditor = [](QWidget *host, const QXVoiceCommandItemPtr &command,
                                    std::function<void(bool saved)> finished) {
        AddCommandView::openVoiceCommand(host, command, std::move(finished));
    };
    m_pages = {
        new MouseSettingViewController(device), new SmartSettingViewController(smart), new SoftwareManagerViewController,
        new PersonalitySettingViewController(personal), new MineViewController,         new SmartDetectionViewController,
        new PreferencesViewController,          new LaserPenSettingViewController};
    auto *stack = static_cast<QGridLayout *>(m_rightView->layout());
    for (QXBaseViewController *page : m_pages) {
        // Reading the view loads the page, whether or not it is ever shown.
        stack->addWidget(page->view(), 0, 0);
        page->hide();
    }
}

QXBaseViewController *QXMainWindow::page(qint64 viewTag) const
{
    return viewTag >= 0 && viewTag < QXLeftMenu::kPageCount ? m_pages[size_t(viewTag)] : nullptr;
}

MouseSettingViewController *QXMainWindow::mouseSettingVC() const
{
    return static_cast<MouseSettingViewController *>(m_pages[QXLeftMenu::TagMouseSetting]);
}

MineViewController *QXMainWindow::mineVC() const
{
    return static_cast<MineViewController *>(m_pages[QXLeftMenu::TagMine]);
}

qint64 QXMainWindow::visiblePageTag() const
{
    for (int tag = 0; tag < QXLeftMenu::kPageCount; ++tag) {
        if (m_pages[size_t(tag)] && !m_pages[size_t(tag)]->isHidden())
            return tag;
    }
    return -1;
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
    if (viewTag < 0 || viewTag >= QXLeftMenu::kPageCount || m_pages[0] == nullptr)
        return;
    for (int tag = 0; tag < QXLeftMenu::kPageCount; ++tag)
        m_pages[size_t(tag)]->setVisible(tag == viewTag);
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
    return QWidget::eventFilter(watched, event);
}

void QXMainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
    if (m_closeHandler)
        m_closeHandler();
}

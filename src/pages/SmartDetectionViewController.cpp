#include "pages/SmartDetectionViewController.h"

#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXSceneCatalogue.h"
#include "device/HIDDevice.h"
#include "device/QXDeviceNotifications.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/NotificationCenter.h"
#include "pages/QXPagesResources.h"
#include "pages/rows/QXSwitchRowView.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXReadingDirection.h"

#include <QFontMetrics>
#include <QPointer>

namespace {

const QColor kBarBackground(241, 244, 248);
const QColor kButtonBackground(12, 165, 192);

// Indexed by line number minus one; a line's normal and error pictures share an index.
const char *const kLineImages[3] = {"5_line1_icon", "5_line2_icon", "5_line3_icon"};
const char *const kLineErrorImages[3] = {"5_line1_error_icon", "5_line2_error_icon", "5_line3_error_icon"};

// Sized to the picture's device-independent size, so on a high-density screen the label matches
// the logical size rather than the pixel count.
QLabel *imageView(const QString &name, QWidget *parent)
{
    auto *view = new QLabel(parent);
    view->setPixmap(ImageMM::imageNamed(name));
    view->resize(view->pixmap().deviceIndependentSize().toSize());
    return view;
}

// Every bar button starts at 85 by 31; layoutDiagram later widens it to fit its title.
QXButton *barButton(QWidget *parent)
{
    auto *button = new QXButton(parent);
    button->setFixedSize(85, 31);
    button->setBackgroundColor(kButtonBackground);
    button->setCornerRadius(4);
    button->setTitleColor(Qt::white);
    button->setFont(QXFont::systemFontOfSize(13));
    return button;
}

// A label sized to its text, centred under the view, top gap below it.
void centreUnder(QXLabel *label, const QWidget *view, int gap)
{
    // Example: text advance 40 gives width 44; with the view centred at x 100, x is 100 - 22 + 1 =
    // 79; the label starts one row under the view's bottom edge, plus the gap.
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4;
    label->setGeometry(view->geometry().center().x() - width / 2 + 1, view->geometry().bottom() + 1 + gap, width, 22);
}

} // namespace

// Empty collaborators, so every service falls back to its shared instance.
SmartDetectionViewController::SmartDetectionViewController(QWidget *parent)
    : SmartDetectionViewController(Collaborators{}, parent)
{
}

SmartDetectionViewController::SmartDetectionViewController(Collaborators collaborators, QWidget *parent)
    : QXBaseViewController(parent), m_collaborators(collaborators)
{
    // Runs before configUI, so imageNamed finds the page pictures.
    QXPagesResources::initialize();
    // A diagram of the link from mouse to network, drawn left to right.
    QXReadingDirection::keepLeftToRight(this);
}

SmartDetectionViewController::~SmartDetectionViewController()
{
    // The observers added in configData capture this; removing them keeps notifications from
    // reaching a destroyed page.
    center().removeObserver(this);
}

// showStatusSentence picks one of the two keys by m_abnormal and passes it through
// rozAppLocalizedString.
QString SmartDetectionViewController::normalSentenceKey()
{
    return QStringLiteral("当前设备和环境一切正常,请放心使用,如有问题请联系客服");
}

QString SmartDetectionViewController::abnormalSentenceKey()
{
    return QStringLiteral("当前设备和环境异常,如有问题请联系客服");
}

// Each accessor uses the injected collaborator if there is one, else the shared instance, so any
// one can be replaced on its own.
QXHttpRequestManager &SmartDetectionViewController::requests() const
{
    return m_collaborators.requests ? *m_collaborators.requests : QXHttpRequestManager::sharedInstance();
}

QXUserInfoData &SmartDetectionViewController::info() const
{
    return m_collaborators.info ? *m_collaborators.info : QXUserInfoData::sharedInstance();
}

NotificationCenter &SmartDetectionViewController::center() const
{
    return m_collaborators.notifications ? *m_collaborators.notifications : NotificationCenter::defaultCenter();
}

// The checks run from loading; the diagram is drawn when the page is first
// shown or one of its widgets is asked for.
void SmartDetectionViewController::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    // Starts the device and network checks before any widget exists; their results wait in
    // m_lineError and m_abnormal.
    configData();
}

void SmartDetectionViewController::loadLateViews()
{
    // Widgets first, then the stored line states replayed, e.g. a probe that failed before the
    // page was first shown.
    configUI();
    for (int line = 1; line <= 3; ++line)
        setLine(line, m_lineError[line - 1]);
    // Last, because it sets the texts, and layoutDiagram measures those texts to place everything.
    configTitle();
}

void SmartDetectionViewController::configUI()
{
    // Builds only once; later calls do nothing.
    if (m_topView)
        return;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    m_topView = new QWidget(this);
    m_topView->setAutoFillBackground(true);
    QPalette bar = m_topView->palette();
    bar.setColor(QPalette::Window, kBarBackground);
    m_topView->setPalette(bar);
    m_statusLabel = QXSwitchRowView::makeLabel(m_topView, 16);
    m_detectionBtn = barButton(m_topView);
    connect(m_detectionBtn, &QXButton::clicked, this, [this] { detectionBtnClicked(); });
    m_repairBtn = barButton(m_topView);
    connect(m_repairBtn, &QXButton::clicked, this, [this] { repairBtnClicked(); });

    m_functionLabel1 = QXSwitchRowView::makeLabel(this, 20);
    m_mouseImageView = imageView(QStringLiteral("5_mouse_icon"), this);
    m_mouseLabel = QXSwitchRowView::makeLabel(this, 16);
    m_usbImageView = imageView(QStringLiteral("5_client"), this);
    m_usbLabel = QXSwitchRowView::makeLabel(this, 16);
    for (int i = 0; i < 3; ++i)
        m_lineImageView[i] = imageView(QLatin1String(kLineImages[i]), this);
    m_networkOutImageView = imageView(QStringLiteral("5_network_out_icon"), this);
    m_networkOutLabel = QXSwitchRowView::makeLabel(this, 16);
    m_networkInImageView = imageView(QStringLiteral("5_network_in_icon"), this);
    m_networkInLabel = QXSwitchRowView::makeLabel(this, 16);
    // The diagram's fixed vertical offsets need this height; layoutDiagram sets the minimum width.
    setMinimumHeight(420);
}

void SmartDetectionViewController::configTitle()
{
    // Before configUI has run, every widget pointer is still null.
    if (!m_topView)
        return;
    m_detectionBtn->setTitle(rozAppLocalizedString(QStringLiteral("一键检测")));
    m_repairBtn->setTitle(rozAppLocalizedString(QStringLiteral("重置驱动")));
    m_functionLabel1->setText(rozAppLocalizedString(QStringLiteral("1.")));
    m_mouseLabel->setText(rozAppLocalizedString(QStringLiteral("鼠标")));
    m_usbLabel->setText(rozAppLocalizedString(QStringLiteral("电脑")));
    m_networkOutLabel->setText(rozAppLocalizedString(QStringLiteral("公网")));
    m_networkInLabel->setText(rozAppLocalizedString(QStringLiteral("Quellix")));
    // After a change of language the sentence keeps the form the last run
    // found, rather than claiming all is well.
    showStatusSentence();
    layoutDiagram();
}

void SmartDetectionViewController::configData()
{
    // Three device notifications share one handler, which reads the connection state again.
    for (const QString &name : {QXDeviceNotifications::kUSBInsertNotification,
                                QXDeviceNotifications::kUSBRemoveNotification,
                                QXDeviceNotifications::HadUSBInfoNotification})
        center().addObserver(this, name, [this](const Notification &) { showMouseStatus(); });
    showMouseStatus();
    // The network probes run at load too, not only on a click.
    checkNetWork();
}

void SmartDetectionViewController::showStatusSentence()
{
    if (!m_topView)
        return;
    m_statusLabel->setText(rozAppLocalizedString(m_abnormal ? abnormalSentenceKey() : normalSentenceKey()));
    layoutDiagram();
}

void SmartDetectionViewController::setAbnormal()
{
    // Only detectionRun clears this flag, so a single failure keeps the abnormal sentence until
    // the next run.
    m_abnormal = true;
    showStatusSentence();
}

bool SmartDetectionViewController::lineInError(int line) const
{
    // Lines outside 1 to 3 count as not in error.
    return line >= 1 && line <= 3 && m_lineError[line - 1];
}

void SmartDetectionViewController::setLine(int line, bool error)
{
    m_lineError[line - 1] = error;
    if (!m_topView)
        return;
    m_lineImageView[line - 1]->setPixmap(
        ImageMM::imageNamed(QLatin1String(error ? kLineErrorImages[line - 1] : kLineImages[line - 1])));
}

void SmartDetectionViewController::showMouseStatus()
{
    if (info().isConnect()) {
        setLine(1, false);
        return;
    }
    setAbnormal();
    setLine(1, true);
}

void SmartDetectionViewController::checkNetWork()
{
    // Neither probe carries the common parameters (device ids, MAC address).
    auto internet = std::make_shared<QXCheckNetWorkScene>();
    internet->setMyParameters({});
    auto cloud = std::make_shared<QXGetAppKeyScene>();
    cloud->setMyParameters({});
    // Each reply checks that the page still exists before touching it.
    const QPointer<SmartDetectionViewController> self(this);
    requests().httpRequestWithScene(internet, [self](bool ok, const QVariant &) {
        if (self)
            self->probeReplied(2, ok);
    });
    requests().httpRequestWithScene(cloud, [self](bool ok, const QVariant &) {
        if (self)
            self->probeReplied(3, ok);
    });
}

// A reply colours its own line; a success never restores the sentence.
void SmartDetectionViewController::probeReplied(int line, bool ok)
{
    // A failed reply turns its line red and sets the abnormal sentence.
    setLine(line, !ok);
    if (!ok)
        setAbnormal();
    // Emitted after the line state is stored, so listeners see the new value through lineInError.
    emit probeAnswered(line, ok);
}

void SmartDetectionViewController::detectionRun()
{
    // Cleared first, so the sentence reads normal until a check of this run fails. The mouse check
    // answers at once; the two probes answer later.
    m_abnormal = false;
    showStatusSentence();
    showMouseStatus();
    checkNetWork();
}

void SmartDetectionViewController::detectionBtnClicked()
{
    detectionRun();
}

void SmartDetectionViewController::repairBtnClicked()
{
    (m_collaborators.hid ? *m_collaborators.hid : HIDDevice::sharedInstance()).openHIDDevice();
    // Every click is a burst of its own, so the run follows the re-open at once.
    const QPointer<SmartDetectionViewController> self(this);
    // m_runCount gives each click its own key, passed with a 1.0 interval; the page guard skips
    // the run if the page is gone by then.
    MKRThrottleInvoke(QStringLiteral("SmartDetection.repair.%1").arg(++m_runCount),
                      [self] {
                          if (self)
                              self->detectionRun();
                      },
                      nullptr, 1.0f);
}

void SmartDetectionViewController::layoutDiagram()
{
    if (!m_topView)
        return;
    // The status sentence, then the two buttons at the bar's right end; a
    // sentence too long for the room left goes on a line of its own above
    // them.
    const int pageWidth = width();
    // Each button is as wide as its title plus 16, but never under 85.
    for (QXButton *button : {m_detectionBtn, m_repairBtn})
        button->setFixedWidth(std::max(85, button->sizeHint().width() + 16));
    const int buttonsWidth = m_detectionBtn->width() + 29 + m_repairBtn->width();
    const int statusNeeds = m_statusLabel->fontMetrics().horizontalAdvance(m_statusLabel->text()) + 4;
    // Example: page 800, buttons 85 each (199 with the gap), sentence 300: 36+300+36+199+36 = 607
    // fits, so all stay on one line. With a 400 page, the sentence goes on its own line.
    const bool ownLine = 36 + statusNeeds + 36 + buttonsWidth + 36 > pageWidth;
    // On a line of its own the sentence wraps where even that is too short.
    const bool wraps = ownLine && 36 + statusNeeds + 36 > pageWidth;
    m_statusLabel->setWordWrap(wraps);
    const int statusHeight = wraps ? 44 : 22;
    // Bar height: 58 alone; 98 with a line of its own; 22 more when the sentence wraps.
    const int barHeight = (ownLine ? 58 + 40 : 58) + statusHeight - 22;
    m_topView->setGeometry(0, 20, pageWidth, barHeight);
    const int statusWidth = ownLine ? pageWidth - 2 * 36 : pageWidth - 36 - 36 - buttonsWidth - 36;
    // A one-line sentence may run wider than its room rather than be cut; a wrapping one keeps to
    // the room.
    m_statusLabel->setGeometry(36, (58 - 22) / 2, wraps ? statusWidth : std::max(statusNeeds, statusWidth),
                               statusHeight);
    // On one line, (58-31)/2 = 13 gives top 14; on its own line, 10 plus (40-31)/2 = 4 above the
    // bottom puts the buttons at 98-45 = 53.
    const int buttonsTop = barHeight - (ownLine ? 10 + (40 - 31) / 2 + 31 : (58 - 31) / 2 + 31);
    m_repairBtn->move(pageWidth - 36 - m_repairBtn->width(), buttonsTop);
    m_detectionBtn->move(m_repairBtn->x() - 29 - m_detectionBtn->width(), buttonsTop);

    const int functionWidth = QFontMetrics(m_functionLabel1->font()).horizontalAdvance(m_functionLabel1->text()) + 4;
    // The diagram starts 30 below the bar, so it moves down when the bar grows.
    m_functionLabel1->setGeometry(36, m_topView->geometry().bottom() + 1 + 30, functionWidth, 27);
    m_mouseImageView->move(92, m_functionLabel1->geometry().bottom() + 1 + 46);
    centreUnder(m_mouseLabel, m_mouseImageView, 0);
    const QRect mouse = m_mouseImageView->geometry();
    // The computer sits 82 right of the mouse, vertically centred on it.
    m_usbImageView->move(mouse.right() + 1 + 82, mouse.center().y() - m_usbImageView->height() / 2);
    centreUnder(m_usbLabel, m_usbImageView, 5);
    const QRect computer = m_usbImageView->geometry();
    m_lineImageView[0]->move(computer.left() - 15 - m_lineImageView[0]->width(),
                             computer.center().y() - m_lineImageView[0]->height() / 2);
    m_lineImageView[1]->move(computer.right() + 1 + 26, computer.top() - m_lineImageView[1]->height());
    m_lineImageView[2]->move(computer.right() + 1 + 26, computer.bottom() + 1);
    // Top of the right column, level with the heading plus 5; the service picture goes 76 below
    // it, centred.
    m_networkOutImageView->move(computer.right() + 1 + 88, m_functionLabel1->geometry().top() + 5);
    centreUnder(m_networkOutLabel, m_networkOutImageView, 0);
    const QRect internet = m_networkOutImageView->geometry();
    m_networkInImageView->move(internet.center().x() - m_networkInImageView->width() / 2 + 1,
                               internet.bottom() + 1 + 76);
    centreUnder(m_networkInLabel, m_networkInImageView, 0);
    // The page needs the diagram's width, not a fixed one: the bar above
    // fits itself to whatever width the page gets.
    int diagramRight = 0;
    // The right edge of the diagram's rightmost parts, plus the 36 margin, is the page's minimum
    // width.
    for (const QWidget *part : {static_cast<QWidget *>(m_networkOutImageView), static_cast<QWidget *>(m_networkOutLabel),
                                static_cast<QWidget *>(m_networkInImageView), static_cast<QWidget *>(m_networkInLabel),
                                static_cast<QWidget *>(m_lineImageView[1]), static_cast<QWidget *>(m_lineImageView[2])})
        diagramRight = std::max(diagramRight, part->geometry().right() + 1);
    setMinimumWidth(diagramRight + 36);
}

void SmartDetectionViewController::resizeEvent(QResizeEvent *event)
{
    QXBaseViewController::resizeEvent(event);
    // Every resize places the bar and the diagram again for the new width.
    layoutDiagram();
}

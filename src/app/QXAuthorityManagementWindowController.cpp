/*
 * Builds and keeps the permissions window: a tip line, an instruction picture, three permission
 * rows and a Wayland note. Each row is a selectable background with a title, a description, a
 * detail line and an add button. Nothing is built until window() first runs windowDidLoad, which
 * makes the fixed widgets and calls initSubViews; initSubViews then rebuilds the rows on every
 * kUpdateTitleNotification. The three startMonitor methods read the collaborators' probe, dress
 * each add button, set its detail and clear m_isAllOpenAuthority for a missing permission, and
 * checkPermission resets that flag first. layoutRows measures the texts and stacks the rows,
 * growing the window to fit.
 */
#include "app/QXAuthorityManagementWindowController.h"

#include "app/QXAppResources.h"
#include "app/QXKeyDownTap.h"
#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "platform/Service.h"
#include "platform/Workspace.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXUiNotifications.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kAccent(0, 175, 204);
const QColor kRowColor(240, 240, 240);
const QColor kRowSelectedColor(210, 210, 210);
const QColor kGrey(112, 112, 112);
const QColor kDark(38, 12, 12);

constexpr int kContentWidth = 760;
constexpr int kContentHeight = 440;
// The picture and the rows start under the tip line: a 20 top margin, 18 for the tip's height and
// a 30 gap, so 68.
constexpr int kPictureTop = 20 + 18 + 30;
constexpr int kRowHeight = 70;
// A row's button is 70 high by default and rows start 100 apart, which leaves 30 for the 2-point
// gap and the detail line.
constexpr int kRowPitch = 100;
constexpr int kRowsHeight = 300;
// The description starts under the title: title top 15, title height 16 and a 3 gap give 34.
constexpr int kDescriptionTop = 15 + 16 + 3;
// Under a description that needs more than the row's height.
constexpr int kDescriptionBottom = 6;
constexpr int kAddWidth = 50;
constexpr int kAddHeight = 25;
// Inside an add button whose title needs more than its width.
constexpr int kAddPadding = 6;
// Between the row's texts and its add button.
constexpr int kTextGap = 10;
constexpr int kBottomMargin = 22;

// Text that may take more than one line.
QLabel *wrappedLabel(QWidget *parent, qreal pointSize, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setFont(QXFont::systemFontOfSize(pointSize));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

struct Row {
    const char *title;
    const char *description;
    const char *anchor;
};

// The order is shared. Index 0, 1, 2 is also the buttons' tag, the instruction picture's number
// minus one, and the row that each startMonitor method dresses.
const Row kRows[3] = {
    {ROZ_NOOP("辅助功能"), ROZ_NOOP("需要\"辅助功能\"权限用于语音打字文字输入"), "accessibility"},
    {ROZ_NOOP("输入监控"), ROZ_NOOP("需要\"输入监控\"权限检测鼠标\\键盘等HID设备连接状态"), "input-monitoring"},
    {ROZ_NOOP("屏幕录制"), ROZ_NOOP("需要\"屏幕录制\"权限用于使用截图识别文字和翻译"), "screen-recording"},
};

} // namespace

QXAuthorityManagementWindowController::QXAuthorityManagementWindowController(Collaborators collaborators,
                                                                             QWidget *parent)
    : QWidget(parent, Qt::Window), m_c(std::move(collaborators))
{
    // Registers the resources, so the pictures this window names are available before it looks
    // them up.
    QXAppResources::initialize();
    // Its rows are placed by hand.
    QXReadingDirection::keepLeftToRight(this);
}

QXAuthorityManagementWindowController::~QXAuthorityManagementWindowController()
{
    // The observer added in windowDidLoad captures this, so it is removed here before the object
    // goes.
    NotificationCenter::defaultCenter().removeObserver(this);
}

QWidget *QXAuthorityManagementWindowController::window()
{
    // m_loaded guards the one-time build. initSubViews, layoutRows, dressButton and event() all
    // test it before touching the built widgets.
    if (!m_loaded) {
        m_loaded = true;
        windowDidLoad();
    }
    return this;
}

void QXAuthorityManagementWindowController::windowDidLoad()
{
    // The size is fixed first; layoutRows may later grow the height to fit longer texts.
    setFixedSize(kContentWidth, kContentHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    m_tipLabel = new QXLabel(this);
    m_tipLabel->setFont(QXFont::systemFontOfSize(12));
    m_tipLabel->setTextColor(kGrey);
    m_tipLabel->setAlignment(Qt::AlignHCenter);
    m_tipLabel->setGeometry(0, 20, kContentWidth, 18);
    m_instructionsImageView = new QLabel(this);
    m_instructionsImageView->setScaledContents(true);
    m_instructionsImageView->setGeometry(30, kPictureTop, 300, 260);
    m_permissionsView = new QWidget(this);
    // The rows column sits right of the 300-wide picture with 30 margins: x is 360 and the width
    // is 760-360-30 = 370, with 300 of height to begin with.
    m_permissionsView->setGeometry(30 + 300 + 30, kPictureTop, kContentWidth - 360 - 30, kRowsHeight);
    m_waylandLabel = wrappedLabel(this, 11, kDark);
    // The note sits under the rows and spans the window less 30 on each side: 700 wide at top
    // 68+300+10 = 378. layoutRows moves it when the rows grow.
    m_waylandLabel->setGeometry(30, kPictureTop + 300 + 10, kContentWidth - 60, 40);

    initSubViews();
    // Rebuilding on kUpdateTitleNotification reads every localized text again. The lambda captures
    // this, and the destructor's removeObserver covers that.
    NotificationCenter::defaultCenter().addObserver(this, kUpdateTitleNotification,
                                                    [this](const Notification &) { initSubViews(); });
}

void QXAuthorityManagementWindowController::initSubViews()
{
    // This is also called from the notification; before the first window() there is nothing to
    // rebuild.
    if (!m_loaded)
        return;
    setWindowTitle(rozAppLocalizedString("权限管理"));
    m_tipLabel->setText(
        QStringLiteral("%1 Quellix Pro %2")
            .arg(rozAppLocalizedString("请授权"), rozAppLocalizedString("所需要的权限，以使用设备语音功能")));
    // Taller, about the same middle, where a script's marks need it.
    m_tipLabel->setGeometry(m_tipLabel->grownInSlot(QRect(0, 20, kContentWidth, 18)));
    m_instructionsImageName = QStringLiteral("quanxian1");
    m_instructionsImageView->setPixmap(ImageMM::imageNamed(m_instructionsImageName));

    // Deleting the row widgets also deletes their children, so the parallel lists only need
    // clearing. The m_addBtns entries are overwritten below.
    for (QWidget *row : std::as_const(m_rows))
        delete row;
    m_rows.clear();
    m_btnBgViewArr.clear();
    m_titleLabels.clear();
    m_descriptionLabels.clear();
    m_detailLabels.clear();

    // This is the rows column's width, 370 after windowDidLoad; layoutRows keeps it when it
    // resizes the column.
    const int width = m_permissionsView->width();
    for (int i = 0; i < 3; ++i) {
        // The row, and under it the line that says what this desktop lacks;
        // layoutRows places them.
        auto *row = new QWidget(m_permissionsView);
        m_rows << row;

        auto *background = new QXButton(row);
        background->setCornerRadius(10);
        background->setBackgroundColor(kRowColor);
        background->setProperty("tag", i);
        // itemClicked finds the row by comparing this pointer. The tag is read only from the add
        // button, by selectBtnClicked.
        connect(background, &QAbstractButton::clicked, this, [this, background] { itemClicked(background); });
        m_btnBgViewArr << background;

        auto *title = new QXLabel(row);
        title->setFont(QXFont::systemFontOfSize(12));
        title->setTextColor(kGrey);
        title->setText(rozAppLocalizedString(kRows[i].title));
        m_titleLabels << title;

        QLabel *description = wrappedLabel(row, 10, kDark);
        description->setAttribute(Qt::WA_TransparentForMouseEvents);
        description->setText(QStringLiteral("Quellix Pro%1").arg(rozAppLocalizedString(kRows[i].description)));
        m_descriptionLabels << description;

        QLabel *detail = wrappedLabel(row, 9, kGrey);
        // Room above the first line for the marks a script puts over it.
        detail->setContentsMargins(0, 2, 0, 0);
        m_detailLabels << detail;

        auto *add = new QXButton(row);
        add->setCornerRadius(5);
        add->setFont(QXFont::systemFontOfSize(10));
        add->setTitleColor(Qt::white);
        add->setBackgroundColor(kAccent);
        add->setTitle(rozAppLocalizedString("添加"));
        add->setProperty("tag", i);
        // This is a provisional place in the default 70-high row, at y = (70-25)/2 = 22;
        // layoutRows recomputes both the size and the position.
        add->setGeometry(width - 20 - kAddWidth, (kRowHeight - kAddHeight) / 2, kAddWidth, kAddHeight);
        connect(add, &QAbstractButton::clicked, this, [this, add] { selectBtnClicked(add); });
        m_addBtns[i] = add;

        for (QWidget *w :
             {static_cast<QWidget *>(background), static_cast<QWidget *>(title), static_cast<QWidget *>(description),
              static_cast<QWidget *>(detail), static_cast<QWidget *>(add)})
            w->show();
        row->show();
        // Every rebuild selects the first row, so the picture starts at the first permission.
        if (i == 0)
            itemClicked(background);
    }

    // Outside Wayland the note is empty, and layoutRows then keeps it at its 40-point minimum.
    m_waylandLabel->setText(
        m_c.probe->isWaylandSession()
            ? rozAppLocalizedString("当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话")
            : QString());
    // The checks dress the newly made buttons and detail lines. Here they can clear
    // m_isAllOpenAuthority without resetting it first; only checkPermission resets it.
    startMonitorAuxiliaryFunction();
    startMonitorInputMonitoringPermission();
    startMonitorScreenRecordingPermission();
    layoutRows();
}

void QXAuthorityManagementWindowController::layoutRows()
{
    // Before the first build m_rows is empty, so the checks that call this do nothing here.
    if (!m_loaded || m_rows.size() != 3)
        return;
    // Each row keeps its 70 points and the next one starts 100 below it
    // while the texts fit; a longer translation makes its row or the line
    // under it taller, and what follows moves down.
    const int width = m_permissionsView->width();
    int top = 0;
    for (int i = 0; i < 3; ++i) {
        QXButton *add = m_addBtns[i];
        // The add button widens to its title plus 6 on each side, and is never narrower than 50.
        const int addWidth = qMax(kAddWidth, add->contentSize().width() + 2 * kAddPadding);
        // The text width leaves a 10 left inset, the add button with its 20 right inset, and a 10
        // gap. With the 370 column and a 50 button that is 370-10-50-20-10 = 280.
        const int textWidth = width - 10 - addWidth - 20 - kTextGap;
        // A title whose script needs more height for its marks grows about
        // its middle, and the description starts under it.
        const QRect title = m_titleLabels[i]->grownInSlot(QRect(10, 15, textWidth, 16));
        // With the 16-high title at 15 its bottom is 30, so the description starts at 34. A taller
        // title pushes it down.
        const int descriptionTop = std::max(kDescriptionTop, title.bottom() + 1 + 3);
        QLabel *description = m_descriptionLabels[i];
        // The description fills the rest of the row, 70-34 = 36, or its wrapped height plus 6 when
        // that is more. This keeps rowHeight at 70 or above.
        const int descriptionHeight =
            qMax(kRowHeight - descriptionTop, description->heightForWidth(textWidth) + kDescriptionBottom);
        const int rowHeight = descriptionTop + descriptionHeight;
        QLabel *detail = m_detailLabels[i];
        // The detail line gets at least 100-70-2 = 28, so the next row starts 100 below while the
        // texts fit. An empty detail is not measured.
        const int detailHeight = qMax(kRowPitch - kRowHeight - 2, detail->text().isEmpty()
                                                                      ? 0
                                                                      : detail->heightForWidth(width - 10));

        // Each row widget spans its button, a 2-point gap and its detail line. top accumulates
        // these, so when all the texts fit the rows start at 0, 100 and 200.
        m_rows[i]->setGeometry(0, top, width, rowHeight + 2 + detailHeight);
        m_btnBgViewArr[i]->setGeometry(0, 0, width, rowHeight);
        m_titleLabels[i]->setGeometry(title);
        description->setGeometry(10, descriptionTop, textWidth, descriptionHeight);
        detail->setGeometry(10, rowHeight + 2, width - 10, detailHeight);
        add->setGeometry(width - 20 - addWidth, (rowHeight - kAddHeight) / 2, addWidth, kAddHeight);
        top += rowHeight + 2 + detailHeight;
    }
    // The column keeps at least 300 of height. The window stays at least 760x440 and otherwise
    // grows to the note's bottom plus 22.
    const int rowsHeight = qMax(kRowsHeight, top);
    m_permissionsView->resize(width, rowsHeight);
    const int noteTop = kPictureTop + rowsHeight + 10;
    const int noteWidth = kContentWidth - 60;
    const int noteHeight = qMax(40, m_waylandLabel->text().isEmpty() ? 0 : m_waylandLabel->heightForWidth(noteWidth));
    m_waylandLabel->setGeometry(30, noteTop, noteWidth, noteHeight);
    // With the default sizes the note ends at 378+40 = 418, and 418+22 = 440, exactly the default
    // height.
    setFixedSize(kContentWidth, qMax(kContentHeight, noteTop + noteHeight + kBottomMargin));
}

void QXAuthorityManagementWindowController::checkPermission(bool show)
{
    // All permissions are assumed granted, and each check below clears the flag for a missing one,
    // so the order of the three checks does not matter.
    m_isAllOpenAuthority = true;
    startMonitorAuxiliaryFunction();
    startMonitorInputMonitoringPermission();
    startMonitorScreenRecordingPermission();
    // Undecided input monitoring does not clear the flag, so a computer with no receiver plugged
    // in does not bring the window up.
    if (!m_isAllOpenAuthority && show)
        showWindow();
}

void QXAuthorityManagementWindowController::showWindow()
{
    // Reading the window builds its content first: shown bare, it would be
    // an empty frame.
    QWidget *w = window();
    w->show();
    w->raise();
    w->activateWindow();
}

void QXAuthorityManagementWindowController::dressButton(int row, bool present)
{
    QXButton *button = m_addBtns[row];
    if (!m_loaded || !button)
        return;
    // A present permission shows the named picture with no title and no background; a missing one
    // shows the accent-coloured add button. The title change can change the button's width, so the
    // rows are laid out again.
    if (present) {
        button->setImage(ImageMM::imageNamed(QStringLiteral("xuanzhong")));
        button->setBackgroundColor(Qt::transparent);
        button->setTitle(QString());
    } else {
        button->setImage(QPixmap());
        button->setBackgroundColor(kAccent);
        button->setTitle(rozAppLocalizedString("添加"));
    }
    layoutRows();
}

void QXAuthorityManagementWindowController::setDetail(int row, const QString &text)
{
    QLabel *label = m_detailLabels.value(row);
    // Unchanged text returns early, so the checks repeated on each activation cause no relayout.
    // Before the first build, value() yields nullptr.
    if (!label || label->text() == text)
        return;
    label->setText(text);
    layoutRows();
}

void QXAuthorityManagementWindowController::startMonitorAuxiliaryFunction()
{
    // Accessibility is the only check with a side effect. On the first grant it tries once to
    // create the key-down tap, and it runs spin only when that creation succeeds.
    if (m_c.probe->accessibility() != QXPermissionProbe::State::Granted) {
        m_isAllOpenAuthority = false;
        dressButton(0, false);
        setDetail(0, rozAppLocalizedString("需要X11会话以及XTEST和XInput2扩展"));
        return;
    }
    dressButton(0, true);
    setDetail(0, QString());
    // The flag is set before the attempt, so a failed tap creation is not tried again on later
    // checks.
    if (m_isAllowAuxiliaryFunction)
        return;
    m_isAllowAuxiliaryFunction = true;
    // Either collaborator may be empty: a missing keyDownTap counts as a failure, and a missing
    // spin is simply skipped.
    if (m_c.keyDownTap && m_c.keyDownTap->create(m_c.keyDownCallback)) {
        if (m_c.spin)
            m_c.spin();
        QXToolManager::writeLog(QStringLiteral("Success to create event tap"));
    } else {
        QXToolManager::writeLog(QStringLiteral("Failed to create event tap"));
    }
}

void QXAuthorityManagementWindowController::startMonitorInputMonitoringPermission()
{
    switch (m_c.probe->inputMonitoring()) {
    case QXPermissionProbe::State::Granted:
        dressButton(1, true);
        setDetail(1, QString());
        break;
    case QXPermissionProbe::State::Missing:
        m_isAllOpenAuthority = false;
        dressButton(1, false);
        // The detail names every receiver node that the probe reports as inaccessible, joined by
        // commas inside parentheses.
        setDetail(1,
                  rozAppLocalizedString("无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器") +
                      QStringLiteral(" (%1)").arg(m_c.probe->inaccessibleReceiverNodes().join(QStringLiteral(", "))));
        break;
    case QXPermissionProbe::State::Undecided:
        // Nothing to decide until a receiver is plugged in; not missing.
        setDetail(1, rozAppLocalizedString("未检测到接收器"));
        break;
    }
}

void QXAuthorityManagementWindowController::startMonitorScreenRecordingPermission()
{
    // Screen recording has only two outcomes here. When it is granted, a missing compositor still
    // adds a detail note but does not clear the flag.
    const bool present = m_c.probe->screenRecording() == QXPermissionProbe::State::Granted;
    if (!present)
        m_isAllOpenAuthority = false;
    dressButton(2, present);
    if (!present)
        setDetail(2, rozAppLocalizedString("截图识别需要X11会话"));
    else if (!m_c.probe->isCompositing())
        setDetail(2, rozAppLocalizedString("没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面"));
    else
        setDetail(2, QString());
}

void QXAuthorityManagementWindowController::itemClicked(QXButton *sender)
{
    // The clicked row is found by pointer, not by tag. Its index p picks picture p+1, and every
    // other row goes back to the plain colour.
    for (qsizetype p = 0; p < m_btnBgViewArr.size(); ++p) {
        QXButton *background = m_btnBgViewArr[p];
        if (background == sender) {
            background->setBackgroundColor(kRowSelectedColor);
            m_instructionsImageName = QStringLiteral("quanxian%1").arg(p + 1);
            m_instructionsImageView->setPixmap(ImageMM::imageNamed(m_instructionsImageName));
        } else {
            background->setBackgroundColor(kRowColor);
        }
    }
    m_instructionsImageView->show();
}

void QXAuthorityManagementWindowController::selectBtnClicked(QXButton *sender)
{
    // The tag set in initSubViews is the row index, 0 to 2.
    selectAuthorityWithIndex(sender->property("tag").toLongLong());
}

QUrl QXAuthorityManagementWindowController::instructionsUrl(const QString &localFile, qint64 index)
{
    QUrl url = QUrl::fromLocalFile(localFile);
    // An index outside 0 to 2 leaves the URL without a fragment.
    if (index >= 0 && index < 3)
        url.setFragment(QString::fromLatin1(kRows[index].anchor));
    return url;
}

void QXAuthorityManagementWindowController::selectAuthorityWithIndex(qint64 index)
{
    // A bad index is dropped before anything is exported, and a failed export also ends silently.
    if (index < 0 || index > 2)
        return;
    const QString page = QXAppResources::exportPage(QStringLiteral("permissions.html"));
    if (page.isEmpty())
        return;
    const QUrl url = instructionsUrl(page, index);
    // When an openUrl collaborator is given, it replaces the workspace and dialog path entirely.
    if (m_c.openUrl)
        m_c.openUrl(url);
    else
        openInstructions(url);
}

bool QXAuthorityManagementWindowController::openInstructions(const QUrl &url)
{
    // The dialog is used when no workspace is installed or the workspace cannot open the URL.
    if (Service<Workspace>::isInstalled() && Service<Workspace>::get().openUrl(url))
        return true;
    // No browser: the page in a window of the application.
    auto *dialog = new QDialog(this);
    // The dialog is parented to this window and deleted on close, so repeated openings do not pile
    // up hidden dialogs.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(windowTitle());
    dialog->resize(640, 560);
    auto *layout = new QVBoxLayout(dialog);
    auto *browser = new QTextBrowser(dialog);
    // Links inside the page are not handed to the desktop's handler.
    browser->setOpenExternalLinks(false);
    QFile file(url.toLocalFile());
    // If the file cannot be read, the dialog still shows, empty, and the function returns true
    // either way.
    if (file.open(QIODevice::ReadOnly))
        browser->setHtml(QString::fromUtf8(file.readAll()));
    if (url.hasFragment())
        browser->scrollToAnchor(url.fragment());
    layout->addWidget(browser);
    dialog->show();
    return true;
}

bool QXAuthorityManagementWindowController::event(QEvent *event)
{
    // Each activation runs the checks again without showing the window, so a permission granted
    // elsewhere updates the marks on return. Before the first build this is skipped.
    if (event->type() == QEvent::WindowActivate && m_loaded)
        checkPermission(false);
    return QWidget::event(event);
}

void QXAuthorityManagementWindowController::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window; the controller and its built content are kept for the next
    // showWindow.
    event->ignore();
    hide();
}

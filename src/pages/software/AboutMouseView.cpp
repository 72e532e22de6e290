/*
 * Shows the device's serial number, the software and firmware versions and the product code, and
 * offers two buttons that start or cancel a firmware update of the device or of its receiver. Each
 * dependency comes from Collaborators and falls back to a shared instance when that slot is null
 * or empty. m_isUpdating and m_updateStatus track a single running update. A click starts it, a
 * second click on the same button cancels it, and the success, fail and cancel notifications end
 * it through endUpdate. Progress notifications create the bar on first use and fill it. configData
 * registers every observer, and the destructor removes them.
 */
#include "pages/software/AboutMouseView.h"

#include "device/QXDeviceNotifications.h"
#include "device/QXDeviceStateNotifications.h"
#include "device/QXOTACommandRouter.h"
#include "device/QXOTANotifications.h"
#include "device/QXOTAUpdateManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "ui/CustomProgress.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXTextView.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace {

const QColor kDarkText(38, 12, 12);
const QColor kGreyText(112, 112, 112);
const QColor kTeal(0, 175, 204);
// The top of the instruction text. layoutRow also builds the buttons' top from it.
constexpr int kTextTop = 141;
constexpr int kButtonWidth = 100;
// Button size shared by layoutRow and minimumSizeHint. Both buttons and the progress bar use this
// height.
constexpr int kButtonHeight = 30;

// Every label of the row gets the same left, vertically centred alignment and differs only in
// object name, font size and colour.
QXLabel *makeLabel(QWidget *parent, const char *name, qreal size, const QColor &color)
{
    auto *label = new QXLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(QXFont::systemFontOfSize(size));
    label->setTextColor(color);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

// Empty Collaborators, so every accessor below falls back to its shared instance.
AboutMouseView::AboutMouseView(QWidget *parent) : AboutMouseView(Collaborators{}, parent) {}

// The three labels and the text view are made in the initializer list, ahead of the body's calls
// that fill and place them. The buttons stay null until configUI.
AboutMouseView::AboutMouseView(Collaborators collaborators, QWidget *parent)
    : QXBaseView(parent), m_collaborators(std::move(collaborators)),
      m_titleLabel(makeLabel(this, "aboutTitleLabel", 20, kDarkText)),
      m_versionLabel(makeLabel(this, "versionLabel", 12, kGreyText)),
      m_tipLabel(makeLabel(this, "tipLabel", 20, kDarkText)), m_instructionTextView(new QXTextView(this))
{
    QXReadingDirection::followDirection(this, [this] { layoutRow(); });
    configUI();
    configTitle();
    configData();
}

AboutMouseView::~AboutMouseView()
{
    center().removeObserver(this);
}

QXUserInfoData &AboutMouseView::info() const
{
    // A null pointer in Collaborators selects the shared record. center() and updates() below
    // follow the same rule.
    return m_collaborators.info ? *m_collaborators.info : QXUserInfoData::sharedInstance();
}

NotificationCenter &AboutMouseView::center() const
{
    return m_collaborators.notifications ? *m_collaborators.notifications : NotificationCenter::defaultCenter();
}

QXOTAUpdateManager &AboutMouseView::updates() const
{
    return m_collaborators.updates ? *m_collaborators.updates : QXOTAUpdateManager::sharedInstance();
}

void AboutMouseView::configUI()
{
    // Both buttons get the same style. The lambda captures which button it belongs to, so
    // updateBtnClicked can tell the device button from the receiver button.
    for (QXButton **slot : {&m_updateBtn, &m_updateDongleBtn}) {
        auto *button = new QXButton(this);
        button->setBackgroundColor(kTeal);
        button->setCornerRadius(5);
        button->setTitleColor(Qt::white);
        connect(button, &QAbstractButton::clicked, this, [this, button] { updateBtnClicked(button); });
        *slot = button;
    }
    m_updateBtn->setObjectName(QStringLiteral("updateBtn"));
    m_updateDongleBtn->setObjectName(QStringLiteral("updateDongleBtn"));
    // configTitle, which the constructor runs next, hides both buttons again while no update runs.
    // They reappear through the status and success notifications.
    showUpdateBtnStatus();
}

void AboutMouseView::configData()
{
    NotificationCenter &c = center();
    for (const QString &name :
         {QXDeviceNotifications::HadUSBInfoNotification, QXDeviceStateNotifications::kUpdateFirmwareVersionNotification})
        c.addObserver(this, name, [this](const Notification &) { configTitle(); });
    // A status notification shows both buttons without changing any title or update state.
    c.addObserver(this, QXOTANotifications::kUpdateOTAStatusNotification,
                  [this](const Notification &) { showUpdateBtnStatus(); });
    // The percentage arrives as the notification's object, read as a 64-bit integer.
    c.addObserver(this, QXOTANotifications::kUpdateOTAProgressNotification,
                  [this](const Notification &n) { updateOTAProgressNotification(n.object.toLongLong()); });
    c.addObserver(this, QXOTANotifications::kUpdateOTASuccessNotification,
                  [this](const Notification &) { updateOTASuccessNotification(); });
    c.addObserver(this, QXOTANotifications::kUpdateOTAFailNotification,
                  [this](const Notification &) { updateOTAFailNotification(); });
    c.addObserver(this, QXOTANotifications::kUpdateOTACancelNotification,
                  [this](const Notification &) { updateOTACancelNotification(); });
    // Starts with no update recorded.
    m_updateStatus = None;
    m_isUpdating = false;
}

void AboutMouseView::configTitle()
{
    QXUserInfoData &user = info();
    // An empty applicationVersion in Collaborators means QCoreApplication's version is used.
    const QString version = m_collaborators.applicationVersion.isEmpty() ? QCoreApplication::applicationVersion()
                                                                         : m_collaborators.applicationVersion;
    // For a disabled device, the serial number and firmware fields stay empty while the rest of
    // the line is still shown.
    const bool disabled = user.isDisableDevice();
    const QString sn = disabled ? QString() : user.mouseInfoItem().sn();
    const QString firmware = disabled ? QString() : user.mouseInfoItem().firmwareVersion();
    const QString gap(9, QLatin1Char(' '));
    m_titleLabel->setText(rozAppLocalizedString(QStringLiteral("关于AI鼠标")));
    // %2 appears twice, so the nine-space gap separates all three parts. For example, with serial
    // X, version 1.2, firmware 3.4 and product code P, the text is "SN:X", the gap, the software
    // caption, "V1.2", the gap, the firmware caption, " 3.4(P)".
    m_versionLabel->setText(QStringLiteral("SN:%1%2%3 V%4%2%5 %6(%7)")
                                .arg(sn, gap, rozAppLocalizedString(QStringLiteral("软件版本：")), version,
                                     rozAppLocalizedString(QStringLiteral("固件版本：")), firmware, user.productCode()));
    m_tipLabel->setText(QStringLiteral("%1V%2").arg(rozAppLocalizedString(QStringLiteral("版本说明")), version));
    m_instructionTextView->setString(rozAppLocalizedString(
        QStringLiteral("语音打字，语音翻译，语音搜索，语音控制\n划词翻译，截图识别，截图翻译，按键宏定义")));
    // Adds 234 pixels to the text height. With a text height of 40 the row asks for 274. The
    // software page reads this value once, right after making the row.
    m_viewHeight = m_instructionTextView->textH() + 164 + 10 + 60;

    // While an update runs, its button keeps offering the cancel and both
    // buttons stay up: hiding them would leave the user no way to stop it.
    if (m_isUpdating) {
        // Only the running update's button offers cancel. The other button keeps its idle title.
        QXButton *running = buttonFor(m_updateStatus);
        for (QXButton *button : {m_updateBtn, m_updateDongleBtn})
            button->setTitle(button == running ? rozAppLocalizedString(QStringLiteral("取消升级"))
                                               : rozAppLocalizedString(idleTitle(button == m_updateBtn ? Device : Receiver)));
    } else {
        // Without a running update both buttons get their idle titles and are then hidden.
        m_updateBtn->setTitle(rozAppLocalizedString(idleTitle(Device)));
        m_updateDongleBtn->setTitle(rozAppLocalizedString(idleTitle(Receiver)));
        m_updateBtn->hide();
        m_updateDongleBtn->hide();
    }
    layoutRow();
}

// Returns the untranslated key. ROZ_NOOP only marks it, and every caller passes it through
// rozAppLocalizedString.
QString AboutMouseView::idleTitle(qint64 update)
{
    return update == Receiver ? QStringLiteral(ROZ_NOOP("升级接收器固件")) : QStringLiteral(ROZ_NOOP("升级设备固件"));
}

QXButton *AboutMouseView::buttonFor(qint64 update) const
{
    // None, or any other value, gives null, so callers must check the result.
    return update == Device ? m_updateBtn : update == Receiver ? m_updateDongleBtn : nullptr;
}

void AboutMouseView::showUpdateBtnStatus()
{
    m_updateBtn->show();
    m_updateDongleBtn->show();
}

void AboutMouseView::tip(const QString &key, const QString &image)
{
    const QString text = rozAppLocalizedString(key);
    if (m_collaborators.showTip)
        m_collaborators.showTip(text, image);
    else
        QXPopupWindowTool::sharedInstance().showTipMessage(text, image);
}

void AboutMouseView::updateBtnClicked(QXButton *sender)
{
    // A sender that is neither button maps to None and is ignored.
    const qint64 update = sender == m_updateBtn ? Device : sender == m_updateDongleBtn ? Receiver : None;
    if (update == None)
        return;
    if (m_isUpdating) {
        // Only the running update's button acts: one transfer at a time.
        if (update != m_updateStatus)
            return;
        // Uses the cancel collaborator when one is set, otherwise the router's command for that
        // update kind.
        if (m_collaborators.cancel)
            m_collaborators.cancel(update);
        else if (update == Device)
            QXOTACommandRouter::sharedInstance().sendCancelOTAData();
        else
            QXOTACommandRouter::sharedInstance().sendCancelOTADongleData();
        // The button returns to idle and m_isUpdating is cleared at once. m_updateStatus keeps its
        // value here and is cleared only by endUpdate.
        sender->setTitle(rozAppLocalizedString(idleTitle(update)));
        m_isUpdating = false;
        return;
    }
    // A remote-control receiver's firmware path does not use the downloaded
    // device file, so it skips the check.
    const bool haveFile = update == Device ? (updates().needUpdate() || info().mouseInfoItem().deviceType() == 4)
                                           : updates().needUpdateDongle();
    // With nothing to install, only a tip is shown. The title and the state are left unchanged.
    if (!haveFile) {
        tip(QStringLiteral(ROZ_NOOP("当前是最新版本")), QStringLiteral("info_icon"));
        return;
    }
    // Uses the start collaborator when one is set, otherwise the router's start command for that
    // kind.
    if (m_collaborators.start)
        m_collaborators.start(update);
    else if (update == Device)
        QXOTACommandRouter::sharedInstance().sendStartOTAData();
    else
        QXOTACommandRouter::sharedInstance().sendStartOTADongleData();
    sender->setTitle(rozAppLocalizedString(QStringLiteral("取消升级")));
    // Recorded after the start, so a second click on this button is treated as a cancel.
    m_updateStatus = update;
    m_isUpdating = true;
}

CustomProgress *AboutMouseView::progress()
{
    // Made on first use together with its percentage label. layoutRow runs so both get geometry
    // right away. The scale runs from 0 to 100.
    if (!m_custompro) {
        m_custompro = new CustomProgress(this);
        m_custompro->setObjectName(QStringLiteral("custompro"));
        m_custompro->setMaxValue(100);
        m_custompro->bgimg()->setStyleSheet(QStringLiteral("background-color: white;"));
        m_custompro->leftimg()->setStyleSheet(QStringLiteral("background-color: rgb(0,175,204);"));
        m_progressLabel = makeLabel(this, "progressLabel", 16, kTeal);
        m_progressLabel->show();
        layoutRow();
    }
    return m_custompro;
}

void AboutMouseView::updateOTAProgressNotification(qint64 value)
{
    CustomProgress *bar = progress();
    // A value of 42 sets the bar to 42 and the label to "42%". The bar is shown on every progress
    // notification.
    bar->setPresent(int(value));
    m_progressLabel->setText(QStringLiteral("%1%").arg(value));
    bar->show();
}

void AboutMouseView::clearProgress()
{
    // Goes through progress(), so it creates the bar and label if no progress notification has
    // arrived yet, then resets and hides the bar.
    CustomProgress *bar = progress();
    bar->setPresent(0);
    m_progressLabel->setText(QString());
    bar->hide();
}

void AboutMouseView::endUpdate()
{
    // Clears the running flag and restores the idle title of the recorded button, if there is one,
    // before forgetting which update ran.
    m_isUpdating = false;
    if (QXButton *button = buttonFor(m_updateStatus))
        button->setTitle(rozAppLocalizedString(idleTitle(m_updateStatus)));
    m_updateStatus = None;
}

void AboutMouseView::updateOTASuccessNotification()
{
    clearProgress();
    tip(QStringLiteral(ROZ_NOOP("升级成功")), QStringLiteral("success_icon"));
    m_isUpdating = false;
    // The file to delete is chosen from m_updateStatus before endUpdate resets it to None, so this
    // order matters.
    if (m_updateStatus == Device)
        updates().deleteOTAFile();
    else if (m_updateStatus == Receiver)
        updates().deleteDongleOTAFile();
    endUpdate();
    // Only success shows the buttons again. Fail and cancel leave them as they are.
    showUpdateBtnStatus();
}

void AboutMouseView::updateOTAFailNotification()
{
    clearProgress();
    tip(QStringLiteral(ROZ_NOOP("升级失败")), QStringLiteral("error_icon"));
    endUpdate();
}

void AboutMouseView::updateOTACancelNotification()
{
    clearProgress();
    tip(QStringLiteral(ROZ_NOOP("升级取消")), QStringLiteral("info_icon"));
    endUpdate();
}

void AboutMouseView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutRow();
}

QSize AboutMouseView::minimumSizeHint() const
{
    // With the bar, the width is two buttons, the 20-pixel offset and 60 pixels of bar room: 280.
    // Without it, two buttons and a 10-pixel gap: 210.
    int across = m_custompro ? 2 * kButtonWidth + 20 + 60 : 2 * kButtonWidth + 10;
    for (const QXLabel *line : {m_titleLabel, m_versionLabel, m_tipLabel})
        across = std::max(across, line->minimumSizeHint().width());
    // Keeps the current height and constrains only the width.
    return QSize(across, height());
}

void AboutMouseView::layoutRow()
{
    // The buttons sit 30 pixels below the text view's text. With a text height of 40 the button
    // top is 141 + 40 + 30 = 211. The text view leaves 100 pixels free on the right and never gets
    // a negative width.
    const int w = width();
    const int textH = int(m_instructionTextView->textH());
    m_titleLabel->setGeometry(0, 0, w, 27);
    m_versionLabel->setGeometry(0, 57, w, 17);
    m_tipLabel->setGeometry(0, 104, w, 27);
    m_instructionTextView->setGeometry(0, kTextTop, std::max(0, w - 100), textH + 10);
    const int buttonTop = kTextTop + textH + 10 + 20;
    m_updateBtn->setGeometry(0, buttonTop, kButtonWidth, kButtonHeight);
    m_updateDongleBtn->setGeometry(kButtonWidth + 10, buttonTop, kButtonWidth, kButtonHeight);
    if (m_custompro) {
        // The bar starts at 220 and is w - 280 wide. The label starts 5 pixels after the bar and
        // is 55 wide, so it ends exactly at the right edge w.
        const int left = 2 * kButtonWidth + 20;
        const int barWidth = std::max(0, w - 60 - left);
        m_custompro->setGeometry(left, buttonTop, barWidth, kButtonHeight);
        m_progressLabel->setGeometry(left + barWidth + 5, buttonTop, 55, kButtonHeight);
    }
    // Mirroring runs after all placement, so it works on final geometry.
    QXReadingDirection::mirrorChildren(this);
}

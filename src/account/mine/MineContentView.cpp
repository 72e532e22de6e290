/*
 * Builds the my-device block below the member header. Its labels and two switch buttons are made
 * on demand through the label and switchButton helpers. The constructor follows the reading
 * direction, paints a light ground and then, in order, restores both switches from UserDefaults,
 * sets every text and places the parts, and subscribes to HadUSBInfoNotification; the destructor
 * drops that subscription. A press on a switch redraws it and stores its new state, and each
 * USB-info notice rereads the serial number and places the parts again. layoutControls places the
 * parts top-down from a 42-pixel left margin, mirrors them for right-to-left reading and asks the
 * page to read the size hint again.
 */
#include "account/mine/MineContentView.h"

#include "account/QXAccountResources.h"
#include "account/sheets/QXSheetKit.h"
#include "device/QXDeviceNotifications.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXPlacedParts.h"
#include "ui/QXReadingDirection.h"

#include <QLabel>

#include <algorithm>

// The UserDefaults keys under which the two switch states are kept.
const QString MineContentView::kAutoDelRecordSwitchKey = QStringLiteral("autoDelRecordSwitchKey");
const QString MineContentView::kLedOffSwitchKey = QStringLiteral("ledOffSwitchKey");

namespace {
const QColor kText(38, 12, 12);

// A key that was never stored reads as off.
bool storedSwitch(const QString &key)
{
    UserDefaults &defaults = UserDefaults::standard();
    return defaults.contains(key) && defaults.boolForKey(key);
}
} // namespace

MineContentView::MineContentView(QWidget *parent) : QXBaseView(parent)
{
    // Places the parts again whenever the reading direction changes.
    QXReadingDirection::followDirection(this, [this] { layoutControls(); });
    initAccountResources();
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // With autoFillBackground set, the palette's Window colour fills the block.
    palette.setColor(QPalette::Window, QColor(241, 244, 248));
    setPalette(palette);
    configUI();
    configTitle();
    configData();
}

MineContentView::~MineContentView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

// Font and colour are set only when the label is made; later calls return the same label and
// ignore size and weight.
QXLabel *MineContentView::label(QXLabel *&field, qreal size, QFont::Weight weight)
{
    if (!field) {
        field = new QXLabel(this);
        field->setFont(QXFont::systemFontOfSize(size, weight));
        field->setTextColor(kText);
    }
    return field;
}

QXButton *MineContentView::switchButton(QXButton *&field, void (MineContentView::*action)(QXButton *))
{
    if (!field) {
        field = new QXButton(this);
        // A checkable button toggles its checked state before clicked is emitted, so the handler
        // reads the new state.
        field->setCheckable(true);
        field->setFixedSize(39, 29);
        QXButton *button = field;
        // The member-function pointer lets one helper serve both switches; each press passes its
        // own button to its handler.
        connect(button, &QAbstractButton::clicked, this, [this, button, action] { (this->*action)(button); });
    }
    return field;
}

QXLabel *MineContentView::tipLabel1() { return label(m_tipLabel1, 20); }
QLabel *MineContentView::deviceImageView()
{
    if (!m_deviceImageView) {
        m_deviceImageView = new QLabel(this);
        m_deviceImageView->setFixedSize(24, 33);
        m_deviceImageView->setScaledContents(true);
    }
    return m_deviceImageView;
}
QXLabel *MineContentView::deviceNameLabel() { return label(m_deviceNameLabel, 16); }
QXLabel *MineContentView::tipLabel2() { return label(m_tipLabel2, 16); }
QXButton *MineContentView::autoDelRecordBtn()
{
    return switchButton(m_autoDelRecordBtn, &MineContentView::autoDelRecordBtnClicked);
}
QXLabel *MineContentView::tipLabel3() { return label(m_tipLabel3, 16); }
QXButton *MineContentView::ledBtn() { return switchButton(m_ledBtn, &MineContentView::ledBtnClicked); }
QXLabel *MineContentView::tipLabel4() { return label(m_tipLabel4, 16); }
QXLabel *MineContentView::electricLabel() { return label(m_electricLabel, 16, QFont::Light); }
QXLabel *MineContentView::tipLabel5() { return label(m_tipLabel5, 16); }
QXLabel *MineContentView::firmwareVersionLabel() { return label(m_firmwareVersionLabel, 16, QFont::Light); }
QXLabel *MineContentView::tipLabel6() { return label(m_tipLabel6, 16); }
QXLabel *MineContentView::snLabel() { return label(m_snLabel, 16, QFont::Light); }

void MineContentView::configUI()
{
    autoDelRecordBtn()->setChecked(storedSwitch(kAutoDelRecordSwitchKey));
    // Calling the handler draws the switch picture for the restored state; the store is left as is
    // because the state equals it.
    autoDelRecordBtnClicked(autoDelRecordBtn());
    ledBtn()->setChecked(storedSwitch(kLedOffSwitchKey));
    ledBtnClicked(ledBtn());
}

void MineContentView::applySwitch(QXButton *button, const QString &key)
{
    const bool on = button->isChecked();
    button->setChecked(on);
    button->setImage(ImageMM::imageNamed(on ? QStringLiteral("2_switch_on_icon") : QStringLiteral("2_switch_off_icon")));
    UserDefaults &defaults = UserDefaults::standard();
    // Writes only on a change: with the key absent, off already matches the stored default and
    // only on is written; with it present, a write happens only when the value differs.
    if (!defaults.contains(key) ? on : defaults.boolForKey(key) != on)
        defaults.setValue(key, on);
}

void MineContentView::autoDelRecordBtnClicked(QXButton *sender) { applySwitch(sender, kAutoDelRecordSwitchKey); }

void MineContentView::ledBtnClicked(QXButton *sender) { applySwitch(sender, kLedOffSwitchKey); }

void MineContentView::configTitle()
{
    tipLabel1()->setText(rozAppLocalizedString(QStringLiteral("我的设备")));
    deviceImageView()->setPixmap(ImageMM::imageNamed(QStringLiteral("6_mouse_icon")));
    // The device name, battery and firmware texts are constants; only the serial number is read
    // from the shared user info.
    deviceNameLabel()->setText(QStringLiteral("Quellix-M1"));
    tipLabel2()->setText(rozAppLocalizedString(QStringLiteral("自动删除录音")));
    tipLabel3()->setText(rozAppLocalizedString(QStringLiteral("录音过程中指示灯熄灭")));
    tipLabel4()->setText(rozAppLocalizedString(QStringLiteral("电量:")));
    electricLabel()->setText(QStringLiteral("100%"));
    tipLabel5()->setText(rozAppLocalizedString(QStringLiteral("固件版本:")));
    firmwareVersionLabel()->setText(rozAppLocalizedString(QStringLiteral("版本")) + QStringLiteral("1.0.0"));
    tipLabel6()->setText(rozAppLocalizedString(QStringLiteral("设备序列号:")));
    snLabel()->setText(QXUserInfoData::sharedInstance().mouseInfoItem().sn());
    layoutControls();
}

void MineContentView::configData()
{
    // The observer is tied to this view and removed in the destructor.
    NotificationCenter::defaultCenter().addObserver(this, QXDeviceNotifications::HadUSBInfoNotification,
                                                    [this](const Notification &) { updateDeviceInfo(); });
}

void MineContentView::updateDeviceInfo()
{
    snLabel()->setText(QXUserInfoData::sharedInstance().mouseInfoItem().sn());
    // Placed again because a new serial number changes the label's width.
    layoutControls();
}

QSize MineContentView::minimumSizeHint() const
{
    // As much room again after the parts as before them.
    constexpr int kSide = 42;
    // kSide equals the left margin layoutControls uses.
    return QXPlacedParts::reach(this) + QSize(kSide, 0);
}

void MineContentView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutControls();
}

void MineContentView::layoutControls()
{
    constexpr int left = 42;
    // Fits a label to 22 high and puts it at x, either with its top at centreOrTop or centred on
    // it (11 above).
    auto place = [](QXLabel *label, int x, int centreOrTop, bool byCentre) {
        QXSheetKit::fitLabel(label, 22);
        label->move(x, byCentre ? centreOrTop - 11 : centreOrTop);
    };
    QXSheetKit::fitLabel(tipLabel1(), 27);
    tipLabel1()->move(left, 8);
    // The picture sits 29 below the 27-high title band: 8 + 27 + 29 = 64.
    deviceImageView()->move(left, tipLabel1()->y() + 27 + 29);
    // The name starts 28 after the 24-wide picture, at 94, centred on the picture's middle 64 + 16
    // = 80.
    place(deviceNameLabel(), left + 24 + 28, deviceImageView()->y() + 33 / 2, true);
    // The first switch caption starts 29 below the 33-high picture: 64 + 33 + 29 = 126.
    place(tipLabel2(), left, deviceImageView()->y() + 33 + 29, false);
    // The switch stands 36 after its caption, centred on it: 126 + 11 - 14 = 123.
    autoDelRecordBtn()->move(left + tipLabel2()->width() + 36, tipLabel2()->y() + 11 - 29 / 2);
    place(tipLabel3(), left, tipLabel2()->y() + 22 + 36, false);
    ledBtn()->move(left + tipLabel3()->width() + 36, tipLabel3()->y() + 11 - 29 / 2);
    place(tipLabel4(), left, tipLabel3()->y() + 22 + 36, false);
    // The values line up 160 in, or after the longest caption when a
    // language needs more room.
    int valueLeft = 160;
    // A 150-wide caption gives 42 + 150 + 12 = 204, so every value moves from 160 to 204.
    for (QXLabel *caption : {tipLabel4(), tipLabel5(), tipLabel6()}) {
        QXSheetKit::fitLabel(caption, 22);
        valueLeft = std::max(valueLeft, left + caption->width() + 12);
    }
    // Each value is centred on its caption's middle, 11 below the caption's top.
    place(electricLabel(), valueLeft, tipLabel4()->y() + 11, true);
    place(tipLabel5(), left, tipLabel4()->y() + 22 + 15, false);
    place(firmwareVersionLabel(), valueLeft, tipLabel5()->y() + 11, true);
    place(tipLabel6(), left, tipLabel5()->y() + 22 + 15, false);
    place(snLabel(), valueLeft, tipLabel6()->y() + 11, true);
    // Every place above is worked out left to right; the mirror follows only once all of them are
    // set.
    QXReadingDirection::mirrorChildren(this);
    // What the page around asks for follows the new places.
    updateGeometry();
}

#include "pages/preferences/PreferencesViewController.h"

#include "device/QXDeviceStateNotifications.h"
#include "device/QXMouseCommandManager.h"
#include "foundation/QXMouseInfoItem.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/NotificationCenter.h"
#include "pages/QXPagesResources.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXSliderCell.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor kDarkText(38, 12, 12);
const QColor kGrey(112, 112, 112);
const char *const kModeTitles[] = {ROZ_NOOP("关闭"), ROZ_NOOP("常亮"), ROZ_NOOP("呼吸"), ROZ_NOOP("跑马灯")};
const QColor kSwatchColors[] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},     {255, 255, 0},
                                {0, 255, 255}, {255, 0, 255}, {255, 255, 255}, {255, 255, 255}};
constexpr int kLabelLeft = 34;
constexpr int kLabelHeight = 24;
constexpr int kRowPitch = 64;
constexpr int kSwatchPitch = 48;
constexpr int kSwatchSize = 24;
constexpr int kSliderWidth = 230;
constexpr int kSliderHeight = 30;
constexpr const char *kRadioProperty = "radioImageName";
// One pending send per slider: a drag sends its last value once it stops.
const QString kSpeedDebounceKey = QStringLiteral("PreferencesViewController.speed");
const QString kBrightnessDebounceKey = QStringLiteral("PreferencesViewController.brightness");

QXLabel *makeLabel(QWidget *parent, qreal size, const QColor &color)
{
    auto *label = new QXLabel(parent);
    label->setFont(QXFont::systemFontOfSize(size));
    label->setTextColor(color);
    return label;
}

bool animatedMode(qint64 mode)
{
    return mode == 2 || mode == 3;
}

void fitWidth(QXLabel *label)
{
    label->resize(label->fontMetrics().horizontalAdvance(label->text()) + 4, label->height());
}

} // namespace

PreferencesViewController::PreferencesViewController(QWidget *parent)
    : PreferencesViewController(Collaborators{}, parent)
{
}

PreferencesViewController::PreferencesViewController(Collaborators collaborators, QWidget *parent)
    : QXBaseViewController(parent), m_collaborators(collaborators)
{
    QXPagesResources::initialize();
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

PreferencesViewController::~PreferencesViewController()
{
    center().removeObserver(this);
}

QXUserInfoData &PreferencesViewController::info() const
{
    return m_collaborators.info ? *m_collaborators.info : QXUserInfoData::sharedInstance();
}

NotificationCenter &PreferencesViewController::center() const
{
    return m_collaborators.notifications ? *m_collaborators.notifications : NotificationCenter::defaultCenter();
}

QXMouseCommandManager &PreferencesViewController::commands() const
{
    return m_collaborators.commands ? *m_collaborators.commands : QXMouseCommandManager::sharedInstance();
}

void PreferencesViewController::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    configUI();
    configTitle();
    configData();
}

QXButton *PreferencesViewController::makeRadio(int tag)
{
    auto *button = new QXButton(m_contentView);
    button->setProperty("tag", tag);
    button->setFont(QXFont::systemFontOfSize(14));
    button->setTitleColor(kDarkText);
    button->resize(80, kLabelHeight);
    setRadio(button, false);
    return button;
}

void PreferencesViewController::setRadio(QXButton *button, bool selected)
{
    const QString name = selected ? QStringLiteral("6_radio_sel") : QStringLiteral("6_radio_nor");
    button->setProperty(kRadioProperty, name);
    button->setImage(ImageMM::imageNamed(name));
}

QString PreferencesViewController::radioImageName(const QXButton *button)
{
    return button->property(kRadioProperty).toString();
}

void PreferencesViewController::configUI()
{
    if (m_scrollView)
        return;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 50, 0, 0);
    m_scrollView = new QScrollArea(this);
    m_scrollView->setObjectName(QStringLiteral("preferencesScrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setWidgetResizable(true);
    m_scrollView->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_scrollView);
    m_contentView = new QWidget;

    for (QXLabel **slot : {&m_modeLabel, &m_speedLabel, &m_brightnessLabel, &m_colorLabel, &m_useBehaviorLabel}) {
        *slot = makeLabel(m_contentView, 16, kDarkText);
        (*slot)->resize(100, kLabelHeight);
    }
    for (int tag = 0; tag < 4; ++tag) {
        QXButton *button = makeRadio(tag);
        connect(button, &QAbstractButton::clicked, this, [this, button] { changeLightingEffectsMode(button); });
        m_modeBtnArr << button;
    }

    auto makeSlider = [this](int maximum, QXLabel *&value, QXLabel *&low, QXLabel *&high) {
        auto *slider = new QXSliderCell(Qt::Horizontal, m_contentView);
        slider->setRange(1, maximum);
        slider->resize(kSliderWidth, kSliderHeight);
        // The value label follows at once; the device hears of it later.
        connect(slider, &QSlider::valueChanged, this, [this, slider] { sliderClick(slider); });
        value = makeLabel(m_contentView, 12, kGrey);
        value->resize(40, kSliderHeight);
        low = makeLabel(m_contentView, 12, kDarkText);
        high = makeLabel(m_contentView, 12, kDarkText);
        high->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return slider;
    };
    m_sliderSpeed = makeSlider(5, m_speedValueLabel, m_speedLowLabel, m_speedHeightLabel);
    m_sliderSpeed->setObjectName(QStringLiteral("sliderSpeed"));
    m_sliderBrightness = makeSlider(100, m_brightnessValueLabel, m_brightnessLowLabel, m_brightnessHeightLabel);
    m_sliderBrightness->setObjectName(QStringLiteral("sliderBrightness"));

    m_colorView = new QWidget(m_contentView);
    m_colorView->resize(kSwatchPitch * 7 + kSwatchSize, kSwatchSize);
    for (int tag = 1; tag <= 8; ++tag) {
        auto *swatch = new QXButton(m_colorView);
        swatch->setProperty("tag", tag);
        swatch->setGeometry(kSwatchPitch * (tag - 1), 0, kSwatchSize, kSwatchSize);
        swatch->setBackgroundColor(kSwatchColors[tag - 1]);
        swatch->setCornerRadius(2);
        swatch->setBorderColor(kGrey);
        swatch->setBorderWidth(0.5);
        if (tag == 8)
            swatch->setImage(ImageMM::imageNamed(QStringLiteral("7_colorful_icon")));
        connect(swatch, &QAbstractButton::clicked, this, [this, swatch] { configLightingEffectsColor(swatch); });
        m_colorBtnArr << swatch;
    }
    m_currentImageView = new QLabel(m_colorView);
    m_currentImageView->setObjectName(QStringLiteral("currentImageView"));
    m_currentImageView->setPixmap(ImageMM::imageNamed(QStringLiteral("selected_color")));
    m_currentImageView->setAlignment(Qt::AlignCenter);
    m_currentImageView->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,51); border-radius: 2px;"));
    m_currentImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_currentImageView->setGeometry(0, 0, kSwatchSize, kSwatchSize);

    m_leftBehaviorBtn = makeRadio(0);
    m_rightBehaviorBtn = makeRadio(1);
    for (QXButton *button : {m_leftBehaviorBtn, m_rightBehaviorBtn})
        connect(button, &QAbstractButton::clicked, this, [this, button] { changeUseBehavior(button); });

    m_scrollView->setWidget(m_contentView);
}

void PreferencesViewController::configTitle()
{
    m_modeLabel->setText(rozAppLocalizedString(QStringLiteral("模式选择")));
    m_speedLabel->setText(rozAppLocalizedString(QStringLiteral("速度等级")));
    m_brightnessLabel->setText(rozAppLocalizedString(QStringLiteral("亮度调节")));
    m_colorLabel->setText(rozAppLocalizedString(QStringLiteral("颜色选择")));
    m_useBehaviorLabel->setText(rozAppLocalizedString(QStringLiteral("使用习惯")));
    for (int tag = 0; tag < 4; ++tag)
        m_modeBtnArr[tag]->setTitle(rozAppLocalizedString(QString::fromUtf8(kModeTitles[tag])));
    m_speedLowLabel->setText(rozAppLocalizedString(QStringLiteral("低")));
    m_speedHeightLabel->setText(rozAppLocalizedString(QStringLiteral("高")));
    m_brightnessLowLabel->setText(rozAppLocalizedString(QStringLiteral("暗")));
    m_brightnessHeightLabel->setText(rozAppLocalizedString(QStringLiteral("亮")));
    m_leftBehaviorBtn->setTitle(rozAppLocalizedString(QStringLiteral("左手")));
    m_rightBehaviorBtn->setTitle(rozAppLocalizedString(QStringLiteral("右手")));
    layoutControls();
    updateLightingEffectsNotification();
}

void PreferencesViewController::configData()
{
    for (const QString &name : {QXDeviceStateNotifications::kUpdateLightingEffectsNotification,
                                QXDeviceStateNotifications::kUpdateMouseLeftOrRightHandBehaviorNotification})
        center().addObserver(this, name, [this](const Notification &) { updateLightingEffectsNotification(); });
}

void PreferencesViewController::updateLightingEffectsNotification()
{
    QXMouseInfoItem &device = info().mouseInfoItem();
    const qint64 mode = device.lightingEffectsMode();
    marqueeBtn()->setVisible(device.mouseType() != 56);
    for (int tag = 0; tag < 4; ++tag)
        setRadio(m_modeBtnArr[tag], tag == mode);
    // Drawing the report must not read as the user's move.
    for (auto [slider, value, label] :
         {std::tuple{m_sliderBrightness, device.lightingEffectsBrightness(), m_brightnessValueLabel},
          std::tuple{m_sliderSpeed, device.lightingEffectsSpeed(), m_speedValueLabel}}) {
        const QSignalBlocker quiet(slider);
        slider->setValue(int(value));
        label->setText(QString::number(slider->value()));
    }
    m_currentImageView->move(int(device.lightingEffectsColor()) * kSwatchPitch - kSwatchPitch, 0);
    const bool animated = animatedMode(mode);
    m_sliderSpeed->setEnabled(animated);
    m_sliderSpeed->setSliderProgressColor(animated ? QColor(212, 212, 212) : kGrey);
    m_sliderSpeed->setSliderBackgroundColor(animated ? QColor(0, 175, 204) : kGrey);
    m_sliderSpeed->setSliderKnobColor(animated ? QColor(190, 195, 68) : kGrey);
    colorfulImageView()->setVisible(animated);
    const bool left = device.mouseLeftOrRightHandBehavior() == 1;
    setRadio(m_leftBehaviorBtn, left);
    setRadio(m_rightBehaviorBtn, !left);
}

int PreferencesViewController::currentImageViewLeft() const
{
    return m_currentImageView->x();
}

void PreferencesViewController::changeLightingEffectsMode(QXButton *sender)
{
    commands().sendSetLightingEffectsModeData(sender->property("tag").toLongLong());
}

void PreferencesViewController::configLightingEffectsColor(QXButton *sender)
{
    const qint64 tag = sender->property("tag").toLongLong();
    if (tag != info().mouseInfoItem().lightingEffectsColor())
        commands().sendSetLightingEffectsColorData(tag);
}

void PreferencesViewController::changeUseBehavior(QXButton *sender)
{
    commands().sendSetMouseLeftOrRightHandBehaviorData(sender == m_leftBehaviorBtn ? 1 : 0);
}

void PreferencesViewController::sliderClick(QXSliderCell *sender)
{
    const qint64 v = sender->value();
    QXMouseInfoItem &device = info().mouseInfoItem();
    const bool brightness = sender == m_sliderBrightness;
    if (!brightness && sender != m_sliderSpeed)
        return;
    if (v == (brightness ? device.lightingEffectsBrightness() : device.lightingEffectsSpeed()))
        return;
    QXMouseCommandManager *target = &commands();
    if (brightness)
        MKRDebounceInvoke(
            kBrightnessDebounceKey, [target, v] { target->sendSetLightingEffectsBrightnessData(v); }, {},
            kSliderDelaySeconds);
    else
        MKRDebounceInvoke(
            kSpeedDebounceKey, [target, v] { target->sendSetLightingEffectsSpeedData(v); }, {}, kSliderDelaySeconds);
    (brightness ? m_brightnessValueLabel : m_speedValueLabel)->setText(QString::number(sender->value()));
}

void PreferencesViewController::resizeEvent(QResizeEvent *event)
{
    QXBaseViewController::resizeEvent(event);
    if (m_contentView)
        m_contentView->setMinimumHeight(std::max(0, m_scrollView->height()));
}

void PreferencesViewController::layoutControls()
{
    QXLabel *const labels[] = {m_modeLabel, m_speedLabel, m_brightnessLabel, m_colorLabel};
    int top = 20;
    for (QXLabel *label : labels) {
        fitWidth(label);
        label->move(kLabelLeft, top);
        top += kRowPitch;
    }
    // The colour row's swatches, then the hand row 64 below them.
    const int swatchTop = m_colorLabel->y() + 47;
    m_colorView->move(kLabelLeft, swatchTop);
    fitWidth(m_useBehaviorLabel);
    m_useBehaviorLabel->move(kLabelLeft, swatchTop + kRowPitch);

    auto placeRadios = [](QXLabel *label, const QList<QXButton *> &buttons) {
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->move(label->x() + label->width() + 27 + 100 * i, label->y());
    };
    placeRadios(m_modeLabel, m_modeBtnArr);
    placeRadios(m_useBehaviorLabel, {m_leftBehaviorBtn, m_rightBehaviorBtn});

    const int sliderLeft = m_speedLabel->x() + m_speedLabel->width() + 27;
    auto placeSlider = [sliderLeft](QXLabel *row, QXSliderCell *slider, QXLabel *value, QXLabel *low, QXLabel *high) {
        const int top = row->y() + (kLabelHeight - kSliderHeight) / 2;
        slider->move(sliderLeft, top);
        value->move(sliderLeft + kSliderWidth + 10, top);
        fitWidth(low);
        fitWidth(high);
        low->setGeometry(sliderLeft, top + kSliderHeight, low->width(), 17);
        high->setGeometry(sliderLeft + kSliderWidth - high->width(), top + kSliderHeight, high->width(), 17);
    };
    placeSlider(m_speedLabel, m_sliderSpeed, m_speedValueLabel, m_speedLowLabel, m_speedHeightLabel);
    placeSlider(m_brightnessLabel, m_sliderBrightness, m_brightnessValueLabel, m_brightnessLowLabel,
                m_brightnessHeightLabel);
    m_contentView->setMinimumSize(sliderLeft + kSliderWidth + 60, m_useBehaviorLabel->y() + kLabelHeight + 20);
}

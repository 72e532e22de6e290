/*
 * Presents the mouse's lighting and handedness settings: four mode radios, speed and brightness
 * sliders with value and end labels, a row of eight colour swatches with a marker on the reported
 * one, and left-hand and right-hand radios. Radio and swatch clicks only send a command through
 * the mouse command manager. The radios, swatch marker and slider positions are redrawn from the
 * device record when a lighting or handedness notification arrives. viewDidLoad builds the
 * controls once (configUI), gives them their titles and sizes (configTitle), and then subscribes
 * (configData). Slider moves update their value label at once and reach the device through a send
 * delayed per slider.
 */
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
#include "ui/QXReadingDirection.h"
#include "ui/QXSliderCell.h"
#include "ui/QXVerticalScrollArea.h"

#include <QLabel>
#include <QScrollArea>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kDarkText(38, 12, 12);
const QColor kGrey(112, 112, 112);
// Indexed by mode radio tag; configTitle passes each one through rozAppLocalizedString.
const char *const kModeTitles[] = {ROZ_NOOP("关闭"), ROZ_NOOP("常亮"), ROZ_NOOP("呼吸"), ROZ_NOOP("跑马灯")};
// Swatch tag n uses entry n - 1; the eighth swatch also shows an image.
const QColor kSwatchColors[] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},     {255, 255, 0},
                                {0, 255, 255}, {255, 0, 255}, {255, 255, 255}, {255, 255, 255}};
constexpr int kLabelLeft = 34;
constexpr int kLabelHeight = 24;
// The distance from one row title's top to the next.
constexpr int kRowPitch = 64;
// Swatch n starts 48 x (n - 1) from the row's start, so the eighth ends at 7 x 48 + 24 = 360, the
// colour row's width.
constexpr int kSwatchPitch = 48;
constexpr int kSwatchSize = 24;
constexpr int kSliderWidth = 230;
constexpr int kSliderHeight = 30;
// A label is drawn 3 lower in a row as high as a slider than in its own.
constexpr int kEndLabelHeight = 17;
// Radios are at least this wide, and this far apart.
constexpr int kRadioWidth = 80;
constexpr int kRadioGap = 20;
// From the end of the widest row title to the row's controls.
constexpr int kTitleGap = 27;
// A dynamic property that holds the image name a radio currently shows, so radioImageName can
// report its state.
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
    // Only these two modes enable the speed slider and show colorfulImageView.
    return mode == 2 || mode == 3;
}

} // namespace

PreferencesViewController::PreferencesViewController(QWidget *parent)
    : PreferencesViewController(Collaborators{}, parent)
{
}

PreferencesViewController::PreferencesViewController(Collaborators collaborators, QWidget *parent)
    : QXBaseViewController(parent), m_collaborators(collaborators)
{
    // Only the swatch row needs to be placed again on a direction change, and only once configUI
    // has created it.
    QXReadingDirection::followDirection(this, [this] {
        if (m_colorView)
            placeSwatches();
    });
    // The resources must be ready before the radio, swatch and marker images are looked up.
    QXPagesResources::initialize();
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

PreferencesViewController::~PreferencesViewController()
{
    // Observers are removed from the same centre they were added to, the injected one or the
    // default.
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
    // configUI must run first, because configTitle writes into its labels and configData's
    // observers redraw its controls.
    configUI();
    configTitle();
    configData();
}

QXButton *PreferencesViewController::makeRadio(int tag)
{
    auto *button = new QXButton(m_contentView);
    // The tag property tells the mode radios apart (0 to 3); the hand radios get 0 and 1, but
    // changeUseBehavior compares pointers instead.
    button->setProperty("tag", tag);
    button->setFont(QXFont::systemFontOfSize(14));
    button->setTitleColor(kDarkText);
    button->setFixedHeight(kLabelHeight);
    button->setMinimumWidth(kRadioWidth);
    // Every radio starts unselected; updateLightingEffectsNotification sets the real state.
    setRadio(button, false);
    return button;
}

void PreferencesViewController::setRadio(QXButton *button, bool selected)
{
    const QString name = selected ? QStringLiteral("6_radio_sel") : QStringLiteral("6_radio_nor");
    // The name is stored next to the image, so the shown state can be read back.
    button->setProperty(kRadioProperty, name);
    button->setImage(ImageMM::imageNamed(name));
}

QString PreferencesViewController::radioImageName(const QXButton *button)
{
    return button->property(kRadioProperty).toString();
}

void PreferencesViewController::configUI()
{
    // A second build would add a second layout to this widget, so later calls return.
    if (m_scrollView)
        return;
    auto *layout = new QVBoxLayout(this);
    // The top 50 pixels stay empty above the scroll area.
    layout->setContentsMargins(0, 50, 0, 0);
    m_scrollView = new QXVerticalScrollArea(this);
    m_scrollView->setObjectName(QStringLiteral("preferencesScrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setWidgetResizable(true);
    // The viewport does not fill its background, so the page's white shows through.
    m_scrollView->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_scrollView);
    // The content widget gets its parent when setWidget hands it to the scroll area at the end.
    m_contentView = new QWidget;

    for (QXLabel **slot : {&m_modeLabel, &m_speedLabel, &m_brightnessLabel, &m_colorLabel, &m_useBehaviorLabel}) {
        *slot = makeLabel(m_contentView, 16, kDarkText);
        (*slot)->setFixedHeight(kLabelHeight);
    }
    for (int tag = 0; tag < 4; ++tag) {
        QXButton *button = makeRadio(tag);
        // A mode radio's tag is the mode value sent on click.
        connect(button, &QAbstractButton::clicked, this, [this, button] { changeLightingEffectsMode(button); });
        m_modeBtnArr << button;
    }

    auto makeSlider = [this](int maximum, QXLabel *&value, QXLabel *&low, QXLabel *&high) {
        auto *slider = new QXSliderCell(Qt::Horizontal, m_contentView);
        // Both ranges start at 1: speed runs from 1 to 5, brightness from 1 to 100.
        slider->setRange(1, maximum);
        slider->setFixedSize(kSliderWidth, kSliderHeight);
        // The value label follows at once; the device hears of it later.
        connect(slider, &QSlider::valueChanged, this, [this, slider] { sliderClick(slider); });
        value = makeLabel(m_contentView, 12, kGrey);
        // The value label is as high as the slider, so its text lines up with the slider's centre.
        value->setFixedSize(40, kSliderHeight);
        low = makeLabel(m_contentView, 12, kDarkText);
        high = makeLabel(m_contentView, 12, kDarkText);
        low->setFixedHeight(kEndLabelHeight);
        high->setFixedHeight(kEndLabelHeight);
        // The high-end label is right-aligned so that its text sits under the slider's far end.
        high->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return slider;
    };
    m_sliderSpeed = makeSlider(5, m_speedValueLabel, m_speedLowLabel, m_speedHeightLabel);
    m_sliderSpeed->setObjectName(QStringLiteral("sliderSpeed"));
    m_sliderBrightness = makeSlider(100, m_brightnessValueLabel, m_brightnessLowLabel, m_brightnessHeightLabel);
    m_sliderBrightness->setObjectName(QStringLiteral("sliderBrightness"));

    m_colorView = new QWidget(m_contentView);
    // 360 wide: seven pitches plus one swatch.
    m_colorView->setFixedSize(kSwatchPitch * 7 + kSwatchSize, kSwatchSize);
    for (int tag = 1; tag <= 8; ++tag) {
        auto *swatch = new QXButton(m_colorView);
        swatch->setProperty("tag", tag);
        swatch->setBackgroundColor(kSwatchColors[tag - 1]);
        swatch->setCornerRadius(2);
        swatch->setBorderColor(kGrey);
        swatch->setBorderWidth(0.5);
        if (tag == 8)
            swatch->setImage(ImageMM::imageNamed(QStringLiteral("7_colorful_icon")));
        // Each swatch's tag is the colour value it sends.
        connect(swatch, &QAbstractButton::clicked, this, [this, swatch] { configLightingEffectsColor(swatch); });
        m_colorBtnArr << swatch;
    }
    // The marker is created after the swatches, so it stacks above them; clicks pass through it to
    // the swatch underneath.
    m_currentImageView = new QLabel(m_colorView);
    m_currentImageView->setObjectName(QStringLiteral("currentImageView"));
    m_currentImageView->setPixmap(ImageMM::imageNamed(QStringLiteral("selected_color")));
    m_currentImageView->setAlignment(Qt::AlignCenter);
    m_currentImageView->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,51); border-radius: 2px;"));
    m_currentImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The swatches and marker are placed before the first notification, using the record's current
    // colour.
    placeSwatches();

    m_leftBehaviorBtn = makeRadio(0);
    m_rightBehaviorBtn = makeRadio(1);
    // Hand radios only send a command; their images change when the device reports back.
    for (QXButton *button : {m_leftBehaviorBtn, m_rightBehaviorBtn})
        connect(button, &QAbstractButton::clicked, this, [this, button] { changeUseBehavior(button); });

    // The layout is built first, and setWidget comes last, once the content has all its children.
    buildLayout();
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
    // Titles first, then sizes: layoutControls measures the texts just set.
    layoutControls();
    // Draws the current device state once, before any notification has arrived.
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
    // marqueeBtn() is hidden for mouse type 56; placeModeRadios, run next, counts only radios that
    // are not hidden, so the number of columns can change.
    marqueeBtn()->setVisible(device.mouseType() != 56);
    placeModeRadios();
    // The radio whose tag equals the reported mode is selected; a mode outside 0 to 3 selects
    // none.
    for (int tag = 0; tag < 4; ++tag)
        setRadio(m_modeBtnArr[tag], tag == mode);
    // Drawing the report must not read as the user's move.
    for (auto [slider, value, label] :
         {std::tuple{m_sliderBrightness, device.lightingEffectsBrightness(), m_brightnessValueLabel},
          std::tuple{m_sliderSpeed, device.lightingEffectsSpeed(), m_speedValueLabel}}) {
        // The blocker stops setValue from emitting valueChanged, so sliderClick is not called and
        // nothing is sent.
        const QSignalBlocker quiet(slider);
        slider->setValue(int(value));
        // The label shows the slider's value after setValue has clamped it to the range, so a
        // reported brightness of 0 shows 1.
        label->setText(QString::number(slider->value()));
    }
    // The marker moves to the reported colour.
    placeSwatches();
    const bool animated = animatedMode(mode);
    // Speed applies only to modes 2 and 3; in every other mode the slider is disabled and all
    // three of its colours turn grey.
    m_sliderSpeed->setEnabled(animated);
    m_sliderSpeed->setSliderProgressColor(animated ? QColor(212, 212, 212) : kGrey);
    m_sliderSpeed->setSliderBackgroundColor(animated ? QColor(0, 175, 204) : kGrey);
    m_sliderSpeed->setSliderKnobColor(animated ? QColor(190, 195, 68) : kGrey);
    colorfulImageView()->setVisible(animated);
    // Handedness 1 is left; any other value selects right.
    const bool left = device.mouseLeftOrRightHandBehavior() == 1;
    setRadio(m_leftBehaviorBtn, left);
    setRadio(m_rightBehaviorBtn, !left);
}

int PreferencesViewController::currentImageViewLeft() const
{
    const int x = m_currentImageView->x();
    // Gives the marker's offset from the row's start edge, which is the right edge in a
    // right-to-left reading. In the 360-wide row, a 24-wide marker at x 312 is 24 from the start.
    return m_colorView->isRightToLeft() ? m_colorView->width() - x - m_currentImageView->width() : x;
}

void PreferencesViewController::placeSwatches()
{
    // Swatch n lies 48 x (n - 1) from the row's start, the marker over the
    // reported one; the row starts at the right in a right-to-left reading.
    for (QXButton *swatch : std::as_const(m_colorBtnArr))
        swatch->setGeometry(kSwatchPitch * (swatch->property("tag").toInt() - 1), 0, kSwatchSize, kSwatchSize);
    const int reported = int(info().mouseInfoItem().lightingEffectsColor());
    // Reported colour n puts the marker on swatch n, so colour 3 puts it at x 96.
    m_currentImageView->setGeometry(reported * kSwatchPitch - kSwatchPitch, 0, kSwatchSize, kSwatchSize);
    // The marker and swatches are set in left-to-right terms and then mirrored for the current
    // reading direction.
    QXReadingDirection::mirrorChildren(m_colorView);
}

void PreferencesViewController::changeLightingEffectsMode(QXButton *sender)
{
    // The radios change only when the device reports the new mode.
    commands().sendSetLightingEffectsModeData(sender->property("tag").toLongLong());
}

void PreferencesViewController::configLightingEffectsColor(QXButton *sender)
{
    const qint64 tag = sender->property("tag").toLongLong();
    // Clicking the colour already reported sends nothing.
    if (tag != info().mouseInfoItem().lightingEffectsColor())
        commands().sendSetLightingEffectsColorData(tag);
}

void PreferencesViewController::changeUseBehavior(QXButton *sender)
{
    // Left sends 1 and right 0, the same values updateLightingEffectsNotification reads from the
    // record.
    commands().sendSetMouseLeftOrRightHandBehaviorData(sender == m_leftBehaviorBtn ? 1 : 0);
}

void PreferencesViewController::sliderClick(QXSliderCell *sender)
{
    const qint64 v = sender->value();
    QXMouseInfoItem &device = info().mouseInfoItem();
    const bool brightness = sender == m_sliderBrightness;
    // Any other slider is ignored.
    if (!brightness && sender != m_sliderSpeed)
        return;
    // A value equal to the one the device reported schedules no send.
    if (v == (brightness ? device.lightingEffectsBrightness() : device.lightingEffectsSpeed()))
        return;
    // The delayed send captures the manager and not the page, so it does not touch the page when
    // it runs.
    QXMouseCommandManager *target = &commands();
    // Each slider has its own key, so a new value replaces only that slider's pending send; moves
    // closer together than kSliderDelaySeconds collapse into one send of the last value.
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
    // The width decides whether the mode radios fit on one line.
    placeModeRadios();
}

void PreferencesViewController::buildLayout()
{
    // Rows 64 apart from title top to title top; the swatches 47 under the
    // colour title; a slider's end labels under its ends.
    auto *rows = new QVBoxLayout(m_contentView);
    // kLabelLeft (34) is where every title starts; placeModeRadios subtracts it and the 20-pixel
    // right margin from the width.
    rows->setContentsMargins(kLabelLeft, 20, 20, 20);
    rows->setSpacing(0);
    // A row is a title and then its controls, kTitleGap apart, with the controls taking the rest
    // of the width.
    auto titled = [](QXLabel *title, QLayout *controls, Qt::Alignment titleAlignment) {
        auto *row = new QHBoxLayout;
        row->setSpacing(kTitleGap);
        row->addWidget(title, 0, titleAlignment);
        row->addLayout(controls, 1);
        return row;
    };
    m_modeRadios = new QGridLayout;
    m_modeRadios->setHorizontalSpacing(kRadioGap);
    // Half the horizontal gap between lines when the radios break onto two lines.
    m_modeRadios->setVerticalSpacing(kRadioGap / 2);
    rows->addLayout(titled(m_modeLabel, m_modeRadios, Qt::AlignLeft | Qt::AlignTop));
    // 64 - 24 - 3 = 37: the speed title below is 30 high and centres its text 3 lower than a
    // 24-high label would, so the gap is 3 smaller.
    rows->addSpacing(kRowPitch - kLabelHeight - (kSliderHeight - kLabelHeight) / 2);
    // The slider and its value label share the first line, with the end labels under the slider at
    // its two ends; column 2 takes the spare width, so the block stays at the left.
    auto sliderBlock = [](QXSliderCell *slider, QXLabel *value, QXLabel *low, QXLabel *high) {
        auto *block = new QGridLayout;
        block->setSpacing(0);
        block->setHorizontalSpacing(10);
        block->addWidget(slider, 0, 0);
        block->addWidget(value, 0, 1);
        auto *ends = new QHBoxLayout;
        ends->setSpacing(10);
        ends->addWidget(low);
        ends->addStretch(1);
        ends->addWidget(high);
        block->addLayout(ends, 1, 0);
        block->setColumnStretch(2, 1);
        return block;
    };
    // 47: a 30-high slider plus its 17-high end labels.
    const int sliderRowHeight = kSliderHeight + kEndLabelHeight;
    // A title beside a slider is centred on it.
    for (QXLabel *title : {m_speedLabel, m_brightnessLabel})
        title->setFixedHeight(kSliderHeight);
    rows->addLayout(titled(m_speedLabel,
                           sliderBlock(m_sliderSpeed, m_speedValueLabel, m_speedLowLabel, m_speedHeightLabel),
                           Qt::AlignLeft | Qt::AlignTop));
    // 64 - 47 = 17 pixels between the speed row and the brightness row.
    rows->addSpacing(kRowPitch - sliderRowHeight);
    rows->addLayout(titled(m_brightnessLabel,
                           sliderBlock(m_sliderBrightness, m_brightnessValueLabel, m_brightnessLowLabel,
                                       m_brightnessHeightLabel),
                           Qt::AlignLeft | Qt::AlignTop));
    // 64 + 3 - 47 = 20: the colour title is a plain label with its text at its top, 3 higher than
    // the centred slider title, so 3 is added to keep 64 between the texts.
    rows->addSpacing(kRowPitch + (kSliderHeight - kLabelHeight) / 2 - sliderRowHeight);
    rows->addWidget(m_colorLabel, 0, Qt::AlignLeft);
    // 23 pixels, so the swatches start 47 below the top of the colour title.
    rows->addSpacing(47 - kLabelHeight);
    rows->addWidget(m_colorView, 0, Qt::AlignLeft);
    // 40 pixels below the 24-high swatch row.
    rows->addSpacing(kRowPitch - kSwatchSize);
    auto *hands = new QHBoxLayout;
    hands->setSpacing(kRadioGap);
    hands->addWidget(m_leftBehaviorBtn);
    hands->addWidget(m_rightBehaviorBtn);
    hands->addStretch(1);
    rows->addLayout(titled(m_useBehaviorLabel, hands, Qt::AlignLeft | Qt::AlignTop));
    // The last stretch pushes any spare height below the rows.
    rows->addStretch(1);
}

void PreferencesViewController::layoutControls()
{
    // The titles share one column, as wide as the widest of them.
    int titleWidth = 0;
    for (QXLabel *label : {m_modeLabel, m_speedLabel, m_brightnessLabel, m_useBehaviorLabel})
        titleWidth = std::max(titleWidth, label->naturalSizeHint().width());
    for (QXLabel *label : {m_modeLabel, m_speedLabel, m_brightnessLabel, m_useBehaviorLabel})
        label->setFixedWidth(titleWidth);
    // The colour title stands alone above its swatches, so it takes only its own width.
    m_colorLabel->setFixedWidth(m_colorLabel->naturalSizeHint().width());
    // An end label grows where its script's marks need more height; the
    // two under a slider keep one height, so their texts share a line.
    for (auto [low, high] :
         {std::pair{m_speedLowLabel, m_speedHeightLabel}, std::pair{m_brightnessLowLabel, m_brightnessHeightLabel}}) {
        const QSize lowText = low->naturalSizeHint();
        const QSize highText = high->naturalSizeHint();
        // If both texts need less than 17, both labels stay 17 high; if one needs 20, both become
        // 20.
        const int height = std::max({kEndLabelHeight, lowText.height(), highText.height()});
        low->setFixedSize(lowText.width(), height);
        high->setFixedSize(highText.width(), height);
    }
    // The title column's width has just changed, and with it the room left for the radios.
    placeModeRadios();
}

void PreferencesViewController::placeModeRadios()
{
    // Until buildLayout has created the grid there is nothing to place.
    if (!m_modeRadios)
        return;
    // One line of radios where the page is wide enough, else two.
    int oneLine = 0;
    for (QXButton *button : std::as_const(m_modeBtnArr)) {
        if (!button->isHidden())
            oneLine += std::max(kRadioWidth, button->sizeHint().width()) + kRadioGap;
    }
    // The room is the width minus the margins, the title column and the gap after it: a 700-wide
    // page with a 90-wide title leaves 700 - 34 - 20 - 90 - 27 = 529.
    const int room = width() - kLabelLeft - 20 - m_modeLabel->width() - kTitleGap;
    // Four 80-wide radios need 4 x 100 - 20 = 380, which fits in 529, so the grid gets four
    // columns; otherwise it gets two.
    const int columns = oneLine - kRadioGap <= room ? 4 : 2;
    // If the column count is unchanged, the grid is not rebuilt.
    if (columns == m_modeColumns)
        return;
    m_modeColumns = columns;
    for (QXButton *button : std::as_const(m_modeBtnArr))
        m_modeRadios->removeWidget(button);
    // Radio i goes to row i / columns and column i % columns, so with two columns radio 2 starts
    // the second line.
    for (int i = 0; i < m_modeBtnArr.size(); ++i)
        m_modeRadios->addWidget(m_modeBtnArr[i], i / columns, i % columns);
    // Column 4 stretches, keeping the radios packed at the left.
    m_modeRadios->setColumnStretch(4, 1);
}

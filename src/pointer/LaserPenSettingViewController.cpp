/*
 * Builds and runs a settings page for a presentation pointer: a sample picture whose layers
 * preview the chosen screen effect, four effect rows each with a radio to preview it and a switch
 * to turn it on, and a right column with a countdown switch, countdown lengths and voice-key
 * choices. viewDidLoad runs configUI to create the widgets, configTitle to set translated texts
 * and measure them, and configData to read the stored settings once. Each control handler writes
 * straight into the laser-pen manager or the user data, which are the shared instances unless
 * Collaborators supply others. Handlers that touch the preview then redraw it from the manager's
 * state through showPreview and showMask. layoutParts places the parts on every resize and
 * reading-direction change, and placeRightColumn picks the widest right-column arrangement that
 * fits.
 */
#include "pointer/LaserPenSettingViewController.h"

#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "pointer/QXLaserPenManager.h"
#include "pointer/QXPointerResources.h"
#include "pointer/QXPreviewLayerView.h"
#include "ui/ImageMM.h"
#include "ui/OnlyIntegerValueFormatter.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXSliderCell.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kTextColor(38, 12, 12);
const char *const kSwitchOn = "2_switch_on_icon";
const char *const kSwitchOff = "2_switch_off_icon";
const char *const kRadioSel = "6_radio_sel";
const char *const kRadioNor = "6_radio_nor";
// Dynamic property that records which picture a switch or radio shows. showsOn reads it, so a
// toggle's state lives on the button itself and not in a field.
const char *const kOnProperty = "qxShowsOn";

// Localisation keys, indexed by mode row 0 to 3; a row's radio stands for preview index row + 1.
const char *const kModeTitles[4] = {ROZ_NOOP("突出显示"), ROZ_NOOP("数码光点"), ROZ_NOOP("放大镜"), ROZ_NOOP("画笔")};
// Only the first three countdown radios take these titles; the fourth radio has no title and
// stands beside the custom-length field.
const char *const kLengthTitles[3] = {ROZ_NOOP("15分钟"), ROZ_NOOP("30分钟"), ROZ_NOOP("60分钟")};
const char *const kVoiceTitles[4] = {ROZ_NOOP("麦克风"), ROZ_NOOP("语音打字"), ROZ_NOOP("语音翻译"), ROZ_NOOP("语音搜索")};

struct VoiceTip {
    const char *text;
    const char *image;
};
// The tip shown by modifyVoiceFunciton, indexed by the newly chosen voice function 0 to 3.
const VoiceTip kVoiceTips[4] = {{ROZ_NOOP("切换到麦克风模式"), "laserPen_icon-6"},
                                {ROZ_NOOP("切换到打字模式"), "laserPen_icon-6"},
                                {ROZ_NOOP("切换到翻译模式"), "laserPen_icon-7"},
                                {ROZ_NOOP("切换到搜索模式"), "laserPen_icon-8"}};

// Size slider per preview row (1 to 4): its range.
struct SizeRange {
    int min, max;
};
// Indexed by preview index - 1, in the order zoomInSliderChangeValue stores sizes: highlight
// circle, light-spot circle, zoom circle, pen width. These are the manager's own units, before
// showMask's one-third scale; for example, row 2 allows 20 to 100.
const SizeRange kSizeRanges[4] = {{200, 600}, {20, 100}, {200, 600}, {1, 40}};

// Height of each row in the preview's bottom bar; two rows fill the 60-high bar exactly.
constexpr int kBarRowH = 30;
constexpr int kIcon = 18;
// Vertical step between mode rows: the fourth row starts at 132 and ends at 161, inside the
// 220-high list.
constexpr int kModeRowStep = 44;
// The countdown radios' gap, and the least room kept right of the column.
constexpr int kLengthGap = 120 - 80;
constexpr int kMinRightMargin = 20;
// The mode labels' width where every title is shorter.
constexpr int kModeLabelWidth = 280 - 24 - 25 - 10 - 39;

// Passes the key as UTF-8 to the app's lookup and returns the translated text.
QString localized(const char *key)
{
    return rozAppLocalizedString(QString::fromUtf8(key));
}

QFont labelFont(qreal size = 14)
{
    return QXFont::systemFontOfSize(size);
}

// A label owned by parent, with the page's text colour set through the WindowText palette role.
QLabel *makeLabel(QWidget *parent, qreal size = 14)
{
    auto *label = new QLabel(parent);
    label->setFont(labelFont(size));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kTextColor);
    label->setPalette(palette);
    return label;
}

// The sample picture, with its corners rounded and clipped.
class RoundedPicture : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // Replaces QLabel's own painting entirely and reloads "previewImage" on each paint, stretched
    // to the whole rect. The radius of 12 matches the preview layer's corner radius so the two
    // outlines line up.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 12, 12);
        p.setClipPath(clip);
        p.drawPixmap(rect(), ImageMM::imageNamed(QStringLiteral("previewImage")));
    }
};

} // namespace

// Delegates with empty Collaborators: the shared manager and user data, and the app's tip window.
LaserPenSettingViewController::LaserPenSettingViewController(QWidget *parent)
    : LaserPenSettingViewController(Collaborators{}, parent)
{
}

// No widgets are built here. If the direction callback runs before configUI, layoutParts returns
// early because m_rightColumn is still null.
LaserPenSettingViewController::LaserPenSettingViewController(Collaborators c, QWidget *parent)
    : QXBaseViewController(parent), m_c(std::move(c))
{
    setObjectName(QStringLiteral("LaserPenSettingViewController"));
    // The preview, the list of effects and the column of settings trade
    // sides in a language read from right to left, as the rows inside them
    // do; the preview itself is a picture and stays as drawn.
    QXReadingDirection::followDirection(this, [this] { layoutParts(); });
}

// Removing the observer keeps the notification lambda, which captures this, from running after
// destruction. The colour panel is created without a parent, so it is deleted here; the QPointer
// gives null if the panel is already gone, and deleting null does nothing.
LaserPenSettingViewController::~LaserPenSettingViewController()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    delete m_colorPanel.data();
}

// Resolved on every call: the injected manager when one was given, else the shared instance.
QXLaserPenManager &LaserPenSettingViewController::manager() const
{
    return m_c.manager ? *m_c.manager : QXLaserPenManager::sharedInstance();
}

QXUserInfoData &LaserPenSettingViewController::user() const
{
    return m_c.user ? *m_c.user : QXUserInfoData::sharedInstance();
}

// The order matters: configTitle measures labels that configUI creates, and configData clicks
// radios that must already exist.
void LaserPenSettingViewController::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    configUI();
    configTitle();
    configData();
}

// A null button, or one never given the property, reports off.
bool LaserPenSettingViewController::showsOn(const QXButton *button)
{
    return button && button->property(kOnProperty).toBool();
}

// The property is set before the picture so that showsOn always agrees with what is drawn.
void LaserPenSettingViewController::setSwitchImage(QXButton *button, bool on)
{
    button->setProperty(kOnProperty, on);
    button->setImage(ImageMM::imageNamed(QString::fromLatin1(on ? kSwitchOn : kSwitchOff)));
}

// Keeps the property, the checked state and the picture in step with each other.
void LaserPenSettingViewController::setRadioImage(QXButton *button, bool selected)
{
    button->setProperty(kOnProperty, selected);
    button->setChecked(selected);
    button->setImage(ImageMM::imageNamed(QString::fromLatin1(selected ? kRadioSel : kRadioNor)));
}

// If chosen is in none of the radios, every radio is cleared.
void LaserPenSettingViewController::selectOnly(const QList<QXButton *> &radios, QXButton *chosen)
{
    for (QXButton *radio : radios)
        setRadioImage(radio, radio == chosen);
}

// --- Building -----------------------------------------------------------------

void LaserPenSettingViewController::configUI()
{
    // Resources are initialised before any ImageMM lookup below.
    QXPointerResources::initialize();
    setAutoFillBackground(false);

    // The sample picture with the preview layers over it.
    m_previewImageView = new RoundedPicture(this);
    m_previewImageView->setObjectName(QStringLiteral("previewImageView"));
    // The picture is not mirrored for right-to-left reading.
    QXReadingDirection::keepLeftToRight(m_previewImageView);
    m_previewImageView->setGeometry(kPreviewX, kPreviewY, kPreviewW, kPreviewH);
    // Stacking: previewView covers the picture, centerView sits inside previewView, and the bar, a
    // later-created child of the picture, draws above both.
    m_previewView = new QXPreviewLayerView(m_previewImageView);
    m_previewView->setObjectName(QStringLiteral("previewView"));
    m_previewView->setGeometry(0, 0, kPreviewW, kPreviewH);
    m_previewView->setCornerRadius(12);
    m_centerView = new QXPreviewLayerView(m_previewView);
    m_centerView->setObjectName(QStringLiteral("centerView"));
    // Hidden until showPreview shows a mode that draws with it.
    m_centerView->hide();

    m_previewBottomView = new QWidget(m_previewImageView);
    m_previewBottomView->setObjectName(QStringLiteral("previewBottomView"));
    m_previewBottomView->setAutoFillBackground(true);
    QPalette bar = m_previewBottomView->palette();
    // RGB (51, 51, 51) at view alpha 0.8.
    bar.setColor(QPalette::Window, QColor(51, 51, 51, 204));
    m_previewBottomView->setPalette(bar);
    // The bar starts 60 high; showPreview shrinks it to 40 for the zoom mode.
    m_previewBottomView->setGeometry(0, kPreviewH - 60, kPreviewW, 60);

    // Each row is a 340×30 child of the bar, with an 18-pixel icon at x 15, centred at y (30 - 18)
    // / 2 = 6.
    auto makeRow = [this](const char *icon, const char *name) {
        auto *row = new QWidget(m_previewBottomView);
        row->setObjectName(QString::fromLatin1(name));
        auto *image = new QLabel(row);
        image->setPixmap(ImageMM::imageNamed(QString::fromLatin1(icon)));
        image->setScaledContents(true);
        image->setGeometry(15, (kBarRowH - kIcon) / 2, kIcon, kIcon);
        row->resize(kPreviewW, kBarRowH);
        return row;
    };
    // The control starts after the icon and a 10 gap: x = 15 + 18 + 10 = 43, width = 340 - 43 - 15
    // = 282; for h = 23 it is centred at y 3.
    auto controlRect = [](int h) { return QRect(15 + kIcon + 10, (kBarRowH - h) / 2, kPreviewW - 15 - kIcon - 10 - 15, h); };
    m_brightnessView = makeRow("laserPen_brightness_icon", "brightnessView");
    m_brightnessSlider = new QXSliderCell(Qt::Horizontal, m_brightnessView);
    m_brightnessSlider->setObjectName(QStringLiteral("brightnessSlider"));
    m_brightnessSlider->setRange(0, 100); // opacity 0 to 1 in hundredths
    m_brightnessSlider->setGeometry(controlRect(23));
    // The handler re-reads the slider's value rather than using the signal's argument.
    connect(m_brightnessSlider, &QSlider::valueChanged, this, [this] { alphaSliderChangeValue(); });

    m_zoomView = makeRow("laserPen_zoom_icon", "zoomView");
    m_zoomSlider = new QXSliderCell(Qt::Horizontal, m_zoomView);
    m_zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    m_zoomSlider->setGeometry(controlRect(23));
    // The range is left at its default here; showPreview sets it for each mode.
    connect(m_zoomSlider, &QSlider::valueChanged, this, [this] { zoomInSliderChangeValue(); });

    m_colorView = makeRow("laserPen_color_icon", "colorView");
    m_colorBtnView = new QXButton(m_colorView);
    m_colorBtnView->setObjectName(QStringLiteral("colorBtnView"));
    m_colorBtnView->setCornerRadius(10);
    m_colorBtnView->setGeometry(controlRect(20));
    // Opens the single colour panel for the current mode.
    connect(m_colorBtnView, &QXButton::clicked, this, [this] { showColorPanel(); });

    // The mode list.
    m_functionView = new QWidget(this);
    m_functionView->setObjectName(QStringLiteral("functionView"));
    // Provisional geometry; layoutParts sets the width from the measured label width.
    m_functionView->setGeometry(kPreviewX, kPreviewY + kPreviewH + 20, 280, 220);
    // Row i's radio carries tag i, which radioBtnClicked turns into preview index i + 1; row i's
    // switch maps to manager switch i in doSelectSwitch.
    for (int i = 0; i < 4; ++i) {
        auto *radio = new QXButton(m_functionView);
        radio->setObjectName(QStringLiteral("functionRadio%1").arg(i));
        radio->setCheckable(true);
        radio->setProperty("tag", i);
        setRadioImage(radio, false);
        // The lambda's receiver is this, and it is also disconnected when the radio it captures is
        // destroyed.
        connect(radio, &QXButton::clicked, this, [this, radio] { radioBtnClicked(radio); });
        auto *label = makeLabel(m_functionView);
        auto *toggle = new QXButton(m_functionView);
        toggle->setObjectName(QStringLiteral("modeSwitch%1").arg(i));
        setSwitchImage(toggle, false);
        connect(toggle, &QXButton::clicked, this, [this, toggle] { doSelectSwitch(toggle); });
        // The three lists stay parallel, with index i holding one mode row; layoutParts,
        // configTitle and doSelectSwitch rely on that.
        m_functionBtnArr << radio;
        m_functionLabelArr << label;
        m_switchBtnArr << toggle;
    }

    // The countdown and the voice key, right of the picture.
    m_rightColumn = new QWidget(this);
    m_rightColumn->setObjectName(QStringLiteral("rightColumn"));
    // The spacings below are differences of fixed design offsets, for example 25 - 29 / 2 + 8 = 19
    // with integer division.
    auto *column = new QVBoxLayout(m_rightColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *titleRow = new QHBoxLayout;
    m_countDownLabel = makeLabel(m_rightColumn, 16);
    m_countDownLabel->setObjectName(QStringLiteral("countDownLabel"));
    m_countDownLabel->setWordWrap(true);
    m_countDownSwitchBtn = new QXButton(m_rightColumn);
    m_countDownSwitchBtn->setObjectName(QStringLiteral("countDownSwitchBtn"));
    // Fixed at 39×29, the same size as the mode switches.
    m_countDownSwitchBtn->setFixedSize(39, 29);
    setSwitchImage(m_countDownSwitchBtn, false);
    connect(m_countDownSwitchBtn, &QXButton::clicked, this, [this] { doSelectSwitch(m_countDownSwitchBtn); });
    titleRow->addWidget(m_countDownLabel, 1);
    titleRow->addWidget(m_countDownSwitchBtn, 0, Qt::AlignVCenter);
    column->addLayout(titleRow);
    column->addSpacing(25 - 29 / 2 + 8);

    auto *lengths = new QGridLayout;
    // Kept so that arrangeRightColumn can re-grid the length radios.
    m_lengthsGrid = lengths;
    lengths->setHorizontalSpacing(kLengthGap);
    // A gap of 15 between grid rows.
    lengths->setVerticalSpacing(39 - 24);
    // Tags 0 to 3 are stored as the warning-time index, where 3 means the length typed in the
    // field.
    for (int i = 0; i < 4; ++i) {
        auto *radio = new QXButton(m_rightColumn);
        radio->setObjectName(QStringLiteral("countDownRadio%1").arg(i));
        radio->setCheckable(true);
        radio->setProperty("tag", i);
        radio->setFont(labelFont());
        radio->setTitleColor(kTextColor);
        setRadioImage(radio, false);
        connect(radio, &QXButton::clicked, this, [this, radio] { timeRadioBtnClicked(radio); });
        m_countDownBtnArr << radio;
    }
    for (int i = 0; i < 3; ++i) {
        m_countDownBtnArr[i]->setFixedHeight(24);
        lengths->addWidget(m_countDownBtnArr[i], 0, i, Qt::AlignLeft);
    }
    // The stretch after the last column keeps the radios packed to the left; arrangeRightColumn
    // uses at most three columns.
    lengths->setColumnStretch(3, 1);
    column->addLayout(lengths);
    column->addSpacing(64 - 25 - 24);

    auto *custom = new QHBoxLayout;
    custom->setSpacing(10);
    // The fourth radio is a bare 24×24 image next to the custom-length box.
    QXButton *otherCountDownBtn = m_countDownBtnArr[3];
    otherCountDownBtn->setFixedSize(24, 24);
    custom->addWidget(otherCountDownBtn);
    auto *box = new QWidget(m_rightColumn);
    box->setObjectName(QStringLiteral("otherCountDownBox"));
    // 26 high: a 24-high field plus the box's one-pixel top and bottom margins.
    box->setFixedHeight(26);
    // Provisional limits; configTitle resets them from the width of the placeholder text.
    box->setMinimumWidth(150);
    box->setMaximumWidth(222);
    auto *inBox = new QHBoxLayout(box);
    inBox->setContentsMargins(10, 1, 10, 1);
    // The object-name selector keeps the border off the child line edit.
    box->setStyleSheet(QStringLiteral("#otherCountDownBox{border:0.5px solid rgba(0,0,0,51);border-radius:2px;}"));
    m_otherCountDownTextField = new QLineEdit(box);
    m_otherCountDownTextField->setObjectName(QStringLiteral("otherCountDownTextField"));
    m_otherCountDownTextField->setFrame(false);
    m_otherCountDownTextField->setFont(labelFont());
    m_otherCountDownTextField->setStyleSheet(QStringLiteral("background:transparent;"));
    m_otherCountDownTextField->setFixedHeight(24);
    inBox->addWidget(m_otherCountDownTextField);
    // The validator is owned by the field and restricts typing to integers.
    m_otherCountDownTextField->setValidator(new OnlyIntegerValueFormatter(m_otherCountDownTextField));
    // textEdited fires only on typing, not on setText, so loading the stored time in configData
    // writes nothing back. editingFinished writes the final text once more.
    connect(m_otherCountDownTextField, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    connect(m_otherCountDownTextField, &QLineEdit::editingFinished, this, [this] { controlTextDidEndEditing(); });
    custom->addWidget(box, 1);
    custom->addStretch(0);
    column->addLayout(custom);
    // 190 - 64 - 26 = 100 before the voice-key title.
    column->addSpacing(190 - 64 - 26);

    m_voiceFunctionLabel = makeLabel(m_rightColumn, 16);
    m_voiceFunctionLabel->setObjectName(QStringLiteral("voiceFunctionLabel"));
    m_voiceFunctionLabel->setWordWrap(true);
    column->addWidget(m_voiceFunctionLabel);
    column->addSpacing(20);
    auto *grid = new QGridLayout;
    m_voiceGrid = grid;
    grid->setHorizontalSpacing(20); // past 160 where a label is longer
    grid->setVerticalSpacing(39 - 24);
    // Starts as a 2×2 grid: cell i goes to row i / 2, column i % 2, so cell 2 lands at row 1,
    // column 0.
    for (int i = 0; i < 4; ++i) {
        auto *cell = new QHBoxLayout;
        cell->setSpacing(20);
        auto *radio = new QXButton(m_rightColumn);
        radio->setObjectName(QStringLiteral("voiceRadio%1").arg(i));
        radio->setCheckable(true);
        radio->setProperty("tag", i);
        radio->setFixedSize(24, 24);
        setRadioImage(radio, false);
        connect(radio, &QXButton::clicked, this, [this, radio] { voiceRadioBtnClicked(radio); });
        auto *label = makeLabel(m_rightColumn);
        cell->addWidget(radio);
        cell->addWidget(label);
        cell->addStretch(1);
        grid->addLayout(cell, i / 2, i % 2);
        // The cells are kept so arrangeRightColumn can move them between one and two columns.
        m_voiceCells << cell;
        m_voicefunctionBtnArr << radio;
        m_voiceLabelArr << label;
        // The stored index selects its radio during building and writes the same index back; a
        // stored value outside 0 to 3 leaves every radio clear.
        if (i == user().laserPenVoiceFunctionIndex())
            voiceRadioBtnClicked(radio);
    }
    // Each voice column is at least 140 wide.
    grid->setColumnMinimumWidth(0, 160 - 20);
    grid->setColumnMinimumWidth(1, 160 - 20);
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    column->addStretch(1);
    // Titles are not set yet, so m_modeLabelWidth is 0 and the default label width applies.
    layoutParts();
}

void LaserPenSettingViewController::layoutParts()
{
    // Returns when configUI has not run yet.
    if (!m_rightColumn)
        return;
    // Each part placed for a reading from left to right, then all turned
    // together where the page reads from right to left.
    m_previewImageView->setGeometry(kPreviewX, kPreviewY, kPreviewW, kPreviewH);
    // The label width is at least 182. A widest title of 200 gives 200 and a list 24 + 25 + 200 +
    // 10 + 39 = 298 wide.
    const int labelW = qMax(kModeLabelWidth, m_modeLabelWidth);
    m_functionView->setGeometry(kPreviewX, kPreviewY + kPreviewH + 20, 24 + 25 + labelW + 10 + 39, 220);
    for (int i = 0; i < m_functionBtnArr.size(); ++i) {
        const int y = i * kModeRowStep;
        // The 24-high radio is offset 2 to sit about centred on the 29-high label and switch.
        m_functionBtnArr[i]->setGeometry(0, y + 2, 24, 24);
        m_functionLabelArr[i]->setGeometry(24 + 25, y, labelW, 29);
        m_switchBtnArr[i]->setGeometry(24 + 25 + labelW + 10, y, 39, 29);
    }
    // The mode rows are mirrored within their list first; the column is placed in left-to-right
    // coordinates before the page-level mirror.
    QXReadingDirection::mirrorChildren(m_functionView);
    placeRightColumn();
    QXReadingDirection::mirrorChildren(this);
}

void LaserPenSettingViewController::placeRightColumn()
{
    if (!m_rightColumn)
        return;
    // The column starts 30 right of the picture: 20 + 340 + 30 = 390.
    const int x = kPreviewX + kPreviewW + 30;
    // Where the page is too narrow for the column's texts, the countdown
    // radios close up and the voice-key choices go one under the other.
    const int room = width() - x - kMinRightMargin;
    struct Arrangement {
        int lengthGap, lengthColumns, voiceColumns;
    };
    // The page needs room for the column in its narrowest arrangement.
    const Arrangement narrowest{kLengthGap / 2, 2, 1};
    // The narrowest arrangement is applied first only to measure the page's minimum size.
    arrangeRightColumn(narrowest.lengthGap, narrowest.lengthColumns, narrowest.voiceColumns);
    const QSize column = m_rightColumn->minimumSizeHint();
    // Its wrapped captions take more lines at that width than the hint says.
    const int columnHeight = std::max(column.height(), m_rightColumn->heightForWidth(column.width()));
    // Width: the column start, the column and the 20 margin. Height: the lower of the column's
    // bottom and the mode list's bottom.
    const QSize needed(x + column.width() + kMinRightMargin,
                       std::max(kPreviewY + columnHeight, m_functionView->geometry().bottom() + 1));
    // updateGeometry is called only on a change, so parent layouts re-query minimumSizeHint
    // without a notice on every resize.
    if (needed != m_neededSize) {
        m_neededSize = needed;
        updateGeometry();
    }
    // Tried from widest to narrowest; the first whose minimum width fits the room is kept, and if
    // none fits, the loop ends on the narrowest, which is last. For example, with a room of 300
    // and the full arrangement needing 340, the halved gap is tried next.
    for (const Arrangement &a : {Arrangement{kLengthGap, 3, 2}, Arrangement{kLengthGap / 2, 3, 2},
                                 Arrangement{kLengthGap / 2, 3, 1}, narrowest}) {
        arrangeRightColumn(a.lengthGap, a.lengthColumns, a.voiceColumns);
        if (m_rightColumn->minimumSizeHint().width() <= room)
            break;
    }
    // The countdown switch sits 100 from the page's right edge, or nearer.
    const int w = qMax(m_rightColumn->minimumSizeHint().width(), qMin(room, width() - x - 100));
    // Fills from the picture's top down, at least 300 high.
    m_rightColumn->setGeometry(x, kPreviewY, w, qMax(height() - kPreviewY, 300));
    // Lay out now, so that new texts are measured before anything is drawn.
    m_rightColumn->layout()->activate();
}

// Before the first placement m_neededSize is invalid, so the base class's hint is used.
QSize LaserPenSettingViewController::minimumSizeHint() const
{
    return m_neededSize.isValid() ? m_neededSize : QXBaseViewController::minimumSizeHint();
}

// The spacing is always set; widgets move only when a column count changes, tracked from the
// starting 3 and 2 that match configUI. With two length columns, radio 2 moves to row 1, column 0.
void LaserPenSettingViewController::arrangeRightColumn(int lengthGap, int lengthColumns, int voiceColumns)
{
    m_lengthsGrid->setHorizontalSpacing(lengthGap);
    if (lengthColumns != m_lengthColumns) {
        m_lengthColumns = lengthColumns;
        for (int i = 0; i < 3; ++i)
            m_lengthsGrid->removeWidget(m_countDownBtnArr[i]);
        for (int i = 0; i < 3; ++i)
            m_lengthsGrid->addWidget(m_countDownBtnArr[i], i / lengthColumns, i % lengthColumns, Qt::AlignLeft);
    }
    if (voiceColumns != m_voiceColumns) {
        m_voiceColumns = voiceColumns;
        for (QHBoxLayout *cell : std::as_const(m_voiceCells))
            m_voiceGrid->removeItem(cell);
        for (int i = 0; i < m_voiceCells.size(); ++i)
            m_voiceGrid->addLayout(m_voiceCells[i], i / voiceColumns, i % voiceColumns);
        // With one column, column 1's minimum is cleared so the empty column takes no room.
        m_voiceGrid->setColumnMinimumWidth(1, voiceColumns == 2 ? 160 - 20 : 0);
    }
    // Invalidated so the next minimumSizeHint measures the new arrangement.
    m_rightColumn->layout()->invalidate();
}

void LaserPenSettingViewController::resizeEvent(QResizeEvent *event)
{
    QXBaseViewController::resizeEvent(event);
    layoutParts();
}

void LaserPenSettingViewController::configTitle()
{
    // The mode list is 280 wide, wider where a language's label needs it.
    m_modeLabelWidth = 0;
    // The widest title plus 2 pixels becomes m_modeLabelWidth.
    for (int i = 0; i < m_functionLabelArr.size(); ++i) {
        m_functionLabelArr[i]->setText(localized(kModeTitles[i]));
        m_modeLabelWidth =
            qMax(m_modeLabelWidth,
                 m_functionLabelArr[i]->fontMetrics().horizontalAdvance(m_functionLabelArr[i]->text()) + 2);
    }
    // The null checks skip widgets that configUI has not built.
    if (m_countDownLabel)
        m_countDownLabel->setText(localized(ROZ_NOOP("倒计时和警告")));
    // Only the first three radios carry titles.
    for (int i = 0; i < 3 && i < m_countDownBtnArr.size(); ++i) {
        QXButton *radio = m_countDownBtnArr[i];
        radio->setTitle(localized(kLengthTitles[i]));
        // The image left of the title; at least 80 wide, the radios 120 apart.
        const int needed = 24 + 8 + radio->fontMetrics().horizontalAdvance(radio->title()) + 4;
        // A 50-wide title needs 24 + 8 + 50 + 4 = 86, which is kept; a 40-wide title needs 76 and
        // is raised to 80.
        radio->setFixedWidth(qMax(80, needed));
    }
    if (m_otherCountDownTextField) {
        m_otherCountDownTextField->setPlaceholderText(localized(ROZ_NOOP("自定义倒计时长")));
        // The box is 222 wide, or as wide as its prompt where that is longer;
        // it narrows to the prompt where the page is narrow.
        const int prompt = m_otherCountDownTextField->fontMetrics().horizontalAdvance(
                               m_otherCountDownTextField->placeholderText()) +
                           2 * 10 + 2 * 2 + 4;
        // The field's parent is the bordered box.
        QWidget *box = m_otherCountDownTextField->parentWidget();
        // A 100-wide prompt gives 100 + 20 + 4 + 4 = 128: a minimum of 128 and a maximum of 222.
        box->setMinimumWidth(prompt);
        box->setMaximumWidth(std::max(222, prompt));
    }
    if (m_voiceFunctionLabel)
        m_voiceFunctionLabel->setText(localized(ROZ_NOOP("语音键功能")));
    for (int i = 0; i < m_voiceLabelArr.size(); ++i)
        m_voiceLabelArr[i]->setText(localized(kVoiceTitles[i]));
    // Texts changed widths, so everything is placed again.
    layoutParts();
}

void LaserPenSettingViewController::configData()
{
    // The stored settings are read once; afterwards only the user changes them.
    if (m_dataConfigured)
        return;
    // Set before reading, so later calls return at once.
    m_dataConfigured = true;
    // Each voice-key notification steps to the next voice function.
    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(kLaserPenVoiceKeyDoubleClickedNSNotification),
                                                    [this](const Notification &) { modifyVoiceFunciton(); });
    QXLaserPenManager &m = manager();
    {
        // Blocked so that loading the value does not call alphaSliderChangeValue and write it
        // back; an alpha of 0.35 gives 35.
        const QSignalBlocker quiet(m_brightnessSlider);
        m_brightnessSlider->setValue(qRound(m.highlightedMaskAlpha() * 100));
    }
    // Same order as the switch rows and preview indexes 1 to 4.
    const bool switches[4] = {m.laserPenHighlightedSwitch(), m.laserPenDigitalLightSpotSwitch(), m.laserPenZoomInSwitch(),
                              m.laserPenDrawSwitch()};
    for (int i = 0; i < 4; ++i) {
        setSwitchImage(m_switchBtnArr[i], switches[i]);
        // A mode switched off gets its radio cleared and disabled.
        if (!switches[i]) {
            setRadioImage(m_functionBtnArr[i], false);
            m_functionBtnArr[i]->setEnabled(false);
        }
    }
    setSwitchImage(m_countDownSwitchBtn, m.laserPenCountdownSwitch());
    // An index outside 0 to 3 leaves every countdown radio clear.
    const qint64 timeIndex = m.warningTimeIndex();
    if (timeIndex >= 0 && timeIndex <= 3) {
        // Selecting the radio also writes the same index back to the manager.
        timeRadioBtnClicked(m_countDownBtnArr[int(timeIndex)]);
        if (timeIndex == 3)
            m_otherCountDownTextField->setText(QString::number(m.warningTime()));
    }
    const qint64 previewIndex = m.previewIndex();
    // Indexes 1 to 4 select their radio and write it back, an index below 1 shows the empty
    // preview, and one above 4 changes nothing here.
    if (previewIndex >= 1 && previewIndex <= 4)
        radioBtnClicked(m_functionBtnArr[int(previewIndex) - 1]);
    else if (previewIndex < 1)
        showPreview();
}

// --- Preview ------------------------------------------------------------------

void LaserPenSettingViewController::radioBtnClicked(QXButton *sender)
{
    // Tag i becomes preview index i + 1, and the preview is redrawn from the manager.
    selectOnly(m_functionBtnArr, sender);
    manager().setPreviewIndex(sender->property("tag").toInt() + 1);
    showPreview();
}

void LaserPenSettingViewController::disablePreviewRadio()
{
    // Clears the picture and checked state of every mode radio; enabled states stay as they are.
    for (QXButton *radio : std::as_const(m_functionBtnArr))
        setRadioImage(radio, false);
}

void LaserPenSettingViewController::showPreview()
{
    // The mode comes from the manager, not from any radio.
    QXLaserPenManager &m = manager();
    const qint64 index = m.previewIndex();
    // Any index outside 1 to 4 hides the layers and the bar.
    if (index < 1 || index > 4) {
        m_centerView->hide();
        m_previewView->dropLayer();
        m_previewBottomView->hide();
        disablePreviewRadio();
        return;
    }
    // 60 holds two bar rows.
    int barH = 60;
    // The old layer is dropped before showMask applies the new one.
    m_previewView->dropLayer();
    m_centerView->show();
    m_previewBottomView->show();
    QXButton *radio = m_functionBtnArr[int(index) - 1];
    setRadioImage(radio, true);
    radio->setEnabled(true);

    QList<QWidget *> rows;
    // Mode 1 shows brightness and size, modes 2 and 4 show size and colour, and mode 3 shows size
    // alone in a 40-high bar.
    m_brightnessView->setVisible(index == 1);
    m_colorView->setVisible(index == 2 || index == 4);
    m_zoomView->show();
    if (index == 1)
        rows = {m_brightnessView, m_zoomView};
    else if (index == 3) {
        rows = {m_zoomView};
        barH = 40;
    } else
        rows = {m_zoomView, m_colorView};
    if (index == 2)
        m_colorBtnView->setBackgroundColor(m.digitalLightSpotColor());
    else if (index == 4)
        m_colorBtnView->setBackgroundColor(m.drawColor());

    // In mode 2 the range is 20 to 100 and a size of 55.4 shows as 55.
    const SizeRange range = kSizeRanges[index - 1];
    const double sizes[4] = {m.highlightedCircleW(), m.digitalLightSpotCircleW(), m.zoomInCircleW(), m.drawWidth()};
    {
        // Blocked because setRange may clamp the value and emit, which would write a clamped size
        // back.
        const QSignalBlocker quiet(m_zoomSlider);
        m_zoomSlider->setRange(range.min, range.max);
        m_zoomSlider->setValue(qRound(sizes[index - 1]));
    }
    m_previewBottomView->setGeometry(0, kPreviewH - barH, kPreviewW, barH);
    layOutBarRows(rows);
    // Mode 1 draws with the hole in previewView, not with centerView.
    if (index == 1)
        m_centerView->hide();
    showMask();
}

void LaserPenSettingViewController::layOutBarRows(const QList<QWidget *> &rows)
{
    const int barH = m_previewBottomView->height();
    // Two rows fill the bar; a single row is centred in it.
    int y = rows.size() == 1 ? (barH - kBarRowH) / 2 : 0;
    for (QWidget *row : rows) {
        row->setGeometry(0, y, kPreviewW, kBarRowH);
        y += kBarRowH;
    }
}

void LaserPenSettingViewController::showMask()
{
    QXLaserPenManager &m = manager();
    const qint64 index = m.previewIndex();
    // For a 340×200 preview, c is (170, 100).
    const QPointF c = QRectF(m_previewView->rect()).center();
    // Whole points of the rounded size, centred on c.
    auto centred = [&c](double w, double h) {
        const QSize size(qRound(w), qRound(h));
        return QRect(QPoint(qRound(c.x() - size.width() / 2.0), qRound(c.y() - size.height() / 2.0)), size);
    };
    switch (index) {
    case 1: {
        // The picture dimmed, with a clear disc a third of the real one.
        const double d = m.highlightedCircleW() / 3;
        m_previewView->setCornerRadius(12);
        // The stored alpha is clamped to 0 to 1 before use.
        m_previewView->setBackgroundColor(QColor::fromRgbF(0, 0, 0, float(qBound(0.0, m.highlightedMaskAlpha(), 1.0))));
        m_previewView->setHole(QRectF(c.x() - d / 2, c.y() - d / 2, d, d));
        break;
    }
    case 2: {
        const double d = m.digitalLightSpotCircleW() / 3;
        m_centerView->setGeometry(centred(d, d));
        m_centerView->setBorder(Qt::transparent, 0);
        // A radius of half the side turns the square into a disc.
        m_centerView->setCornerRadius(d / 2);
        m_centerView->setBackgroundColor(m.digitalLightSpotColor());
        break;
    }
    case 3: {
        // The zoom disc is transparent, with only a grey one-pixel ring.
        const double d = m.zoomInCircleW() / 3;
        m_centerView->setGeometry(centred(d, d));
        m_centerView->setBackgroundColor(Qt::transparent);
        m_centerView->setCornerRadius(d / 2);
        m_centerView->setBorder(QColor(81, 81, 81), 1);
        break;
    }
    case 4: {
        // The pen's stroke at its real width, 100 long.
        const double h = m.drawWidth();
        m_centerView->setGeometry(centred(100, h));
        m_centerView->setBorder(Qt::transparent, 0);
        m_centerView->setCornerRadius(h / 2);
        m_centerView->setBackgroundColor(m.drawColor());
        break;
    }
    default:
        break;
    }
}

void LaserPenSettingViewController::hideMask()
{
    // Clears both layers and hides the bar, leaving the radios as they are.
    m_previewView->dropLayer();
    m_centerView->hide();
    m_previewBottomView->hide();
}

QImage LaserPenSettingViewController::resizeImage(const QImage &image, const QSize &size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    // The aspect ratio is ignored, so 200×100 scaled to 50×50 is squashed.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage LaserPenSettingViewController::resizeImage1(const QImage &image, const QSize &size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    // Cleared to transparent so that pixels outside the drawn region stay empty.
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const QSizeF whole = image.size();
    // For a 400×300 source and a 100×100 size, the region is (150, 100, 100, 100).
    const QRectF centre((whole.width() - size.width()) / 2.0, (whole.height() - size.height()) / 2.0, size.width(),
                        size.height());
    QPainter painter(&out);
    // Source mode copies pixels and alpha as they are instead of blending them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The scaled-up picture stands on the new picture's lower edge.
    painter.drawImage(QRectF(QPointF(0, size.height() - whole.height()), whole), image, centre);
    return out;
}

void LaserPenSettingViewController::alphaSliderChangeValue()
{
    // The alpha is stored only in mode 1; in other modes the preview is just redrawn.
    if (manager().previewIndex() == 1)
        manager().setHighlightedMaskAlpha(m_brightnessSlider->value() / 100.0);
    showPreview();
}

void LaserPenSettingViewController::zoomInSliderChangeValue()
{
    QXLaserPenManager &m = manager();
    // The value already lies in the current mode's range set by showPreview.
    const double v = m_zoomSlider->value();
    switch (m.previewIndex()) {
    case 1: m.setHighlightedCircleW(v); break;
    case 2: m.setDigitalLightSpotCircleW(v); break;
    case 3: m.setZoomInCircleW(v); break;
    case 4: m.setDrawWidth(v); break;
    default: break;
    }
    showPreview();
}

void LaserPenSettingViewController::showColorPanel()
{
    // Created once, without a parent, and reused; if it is destroyed elsewhere, the QPointer
    // becomes null and a new panel is made next time.
    if (!m_colorPanel) {
        // One panel, not modal: the colour follows every change made in it.
        m_colorPanel = new QColorDialog;
        m_colorPanel->setObjectName(QStringLiteral("colorPanel"));
        m_colorPanel->setOption(QColorDialog::NoButtons);
        m_colorPanel->setModal(false);
        connect(m_colorPanel, &QColorDialog::currentColorChanged, this, [this](const QColor &c) { changeColor(c); });
    }
    const qint64 index = manager().previewIndex();
    // Blocked so that setting the start colour does not call changeColor and write it back.
    const QSignalBlocker quiet(m_colorPanel.data());
    // Mode 4 starts from the pen colour; every other mode starts from the light-spot colour.
    m_colorPanel->setCurrentColor(index == 4 ? manager().drawColor() : manager().digitalLightSpotColor());
    m_colorPanel->show();
    m_colorPanel->raise();
    m_colorPanel->activateWindow();
}

void LaserPenSettingViewController::changeColor(const QColor &color)
{
    const qint64 index = manager().previewIndex();
    // In modes 1 and 3 no colour is stored; the preview is only redrawn.
    if (index == 2)
        manager().setDigitalLightSpotColor(color);
    else if (index == 4)
        manager().setDrawColor(color);
    showPreview();
}

// --- Switches and radios ----------------------------------------------------------

void LaserPenSettingViewController::doSelectSwitch(QXButton *sender)
{
    // The new state is the opposite of the picture shown.
    const bool on = !showsOn(sender);
    // The picture is turned before the manager is told.
    setSwitchImage(sender, on);
    QXLaserPenManager &m = manager();
    // The countdown switch has its own branch, separate from the mode switches.
    if (sender == m_countDownSwitchBtn) {
        m.setLaserPenCountdownSwitch(on);
        if (on) {
            // The block may run after the page is gone: it always turns the stored switch off, and
            // it turns the picture off only while the QPointer still holds the page.
            QPointer<LaserPenSettingViewController> page(this);
            QXLaserPenManager *mp = &m;
            m.setCountDownBlock([page, mp] {
                mp->setLaserPenCountdownSwitch(false);
                if (page)
                    page->setSwitchImage(page->m_countDownSwitchBtn, false);
            });
        } else {
            // Switching off hides any warning already shown.
            m.hideCountDownWarning();
        }
        return;
    }
    // An unknown sender gives -1 and returns through the default case.
    const int i = int(m_switchBtnArr.indexOf(sender));
    switch (i) {
    case 0: m.setLaserPenHighlightedSwitch(on); break;
    case 1: m.setLaserPenDigitalLightSpotSwitch(on); break;
    case 2: m.setLaserPenZoomInSwitch(on); break;
    case 3: m.setLaserPenDrawSwitch(on); break;
    default: return;
    }
    // The preview stays as it is; only the mode's radio follows the switch.
    QXButton *radio = m_functionBtnArr[i];
    // Off: unselected and disabled, though it keeps its picture.
    if (!on)
        radio->setChecked(false);
    // The radio's enabled state follows the switch.
    radio->setEnabled(on);
}

void LaserPenSettingViewController::timeRadioBtnClicked(QXButton *sender)
{
    selectOnly(m_countDownBtnArr, sender);
    // Index 3 stands for the length typed in the field.
    manager().setWarningTimeIndex(sender->property("tag").toInt());
}

void LaserPenSettingViewController::controlTextDidChange()
{
    // Spaces are trimmed; empty or non-numeric text stores 0.
    manager().setWarningTime(m_otherCountDownTextField->text().trimmed().toLongLong());
}

void LaserPenSettingViewController::controlTextDidEndEditing()
{
    // Writes the final text once more when editing ends.
    controlTextDidChange();
}

void LaserPenSettingViewController::voiceRadioBtnClicked(QXButton *sender)
{
    selectOnly(m_voicefunctionBtnArr, sender);
    // Stored in the user data, not in the manager.
    user().setLaserPenVoiceFunctionIndex(sender->property("tag").toInt());
}

void LaserPenSettingViewController::modifyVoiceFunciton()
{
    // A stored 3 wraps to 0. A stored -2 gives (-2 + 1) % 4 = -1 in C++, which the next line turns
    // into 0.
    const int next = int((user().laserPenVoiceFunctionIndex() + 1) % 4);
    const int index = next < 0 ? 0 : next;
    // The radio is selected and the index stored before the tip is shown.
    voiceRadioBtnClicked(m_voicefunctionBtnArr[index]);
    const QString text = localized(kVoiceTips[index].text);
    const QString image = QString::fromLatin1(kVoiceTips[index].image);
    // The injected callback is used when set; otherwise the popup tool's shared instance shows the
    // tip.
    if (m_c.showTip)
        m_c.showTip(text, image);
    else
        QXPopupWindowTool::sharedInstance().showTipMessage(text, image);
}

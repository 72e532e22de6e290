/*
 * Factories and placement helpers shared by the smart rows, so that every row's labels, switches,
 * pop-ups, arrows and recorder boxes get the same size, font and picture. Factories only create
 * and size a part. The place helpers then position it from the geometry of parts already placed,
 * so a row fits its title before it places anything measured from that title.
 */
#include "pages/smart/SettingRowParts.h"

#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"

#include <algorithm>

namespace SettingRowParts {

namespace {

const QColor kTextColor(38, 12, 12);

QXLabel *makeLabel(QWidget *row, qreal size, int height)
{
    // The label starts 0 wide; fitTitle or placeCaption later sets its width from its size hint.
    auto *label = new QXLabel(row);
    label->setFont(QXFont::systemFontOfSize(size));
    label->setTextColor(kTextColor);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->resize(0, height);
    return label;
}

} // namespace

QXLabel *makeTitle(QWidget *row)
{
    return makeLabel(row, 20, kTitleHeight);
}

QXLabel *makeCaption(QWidget *row)
{
    return makeLabel(row, 16, kCaptionHeight);
}

QXButton *makeSwitch(QWidget *row, bool stored, std::function<void(QXButton *)> action)
{
    auto *button = new QXButton(row);
    button->setCheckable(true);
    button->setImage(ImageMM::imageNamed(QStringLiteral("2_switch_off_icon")));
    button->resize(kSwitchWidth, kSwitchHeight);
    button->setChecked(stored);
    // The row is the connection's context, so the handler is dropped along with the row. The
    // handler holds its own copies of the button pointer and the action.
    QObject::connect(button, &QAbstractButton::clicked, row, [button, action] { action(button); });
    // This first run shows the stored state's picture before any click.
    action(button);
    return button;
}

QXPopUpButton *makePopUp(QWidget *row)
{
    auto *popUp = new QXPopUpButton(row);
    popUp->resize(kPopUpWidth, kPopUpHeight);
    return popUp;
}

QXButton *makeArrow(QWidget *row)
{
    auto *arrow = new QXButton(row);
    arrow->setObjectName(QStringLiteral("changeLanguageArrow"));
    arrow->setImage(ImageMM::imageNamed(QStringLiteral("2_changeLanguage_icon")));
    arrow->resize(kArrowGap, 30);
    return arrow;
}

QWidget *makeRecorderBox(QWidget *row)
{
    auto *box = new QWidget(row);
    box->setObjectName(QStringLiteral("recorderBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#recorderBox { background: transparent; border: 1px solid rgba(0, 0, 0, 51);"
                                      " border-radius: 2px; }"));
    box->resize(kPopUpWidth, kPopUpHeight);
    return box;
}

void fill(QXPopUpButton *popUp, const QStringList &names, quint64 index)
{
    popUp->setItemsArr(QStringList(names));
    popUp->setSelectIndex(qint64(index));
}

bool settle(QXButton *switchBtn)
{
    const bool on = switchBtn->isChecked();
    switchBtn->setChecked(on);
    switchBtn->setImage(
        ImageMM::imageNamed(on ? QStringLiteral("2_switch_on_icon") : QStringLiteral("2_switch_off_icon")));
    return on;
}

void placePair(QXPopUpButton *from, QXPopUpButton *to, QXButton *arrow, int top)
{
    from->move(8, top);
    // right() is the last pixel inside the source, so right() + 1 is the first pixel past it.
    // Example: a source at x 8 that is 222 wide has right 229, so the target goes to 230 + 56 =
    // 286 and the arrow to 230.
    to->move(from->geometry().right() + 1 + kArrowGap, top);
    // The arrow is centred vertically on the target pop-up.
    arrow->move(from->geometry().right() + 1, centredOn(to, arrow->height()));
    // The arrow points from the source to the target, whichever way the row
    // reads.
    const QPixmap image = ImageMM::imageNamed(QStringLiteral("2_changeLanguage_icon"));
    // In a right-to-left row the picture is flipped horizontally.
    arrow->setImage(arrow->isRightToLeft() ? QPixmap::fromImage(image.toImage().mirrored(true, false)) : image);
}

// Example: a 27-high title at y 0 and a 29-high switch give 0 + (27 - 29) / 2 = -1, which is
// clamped to 0.
void placeSwitch(const QXLabel *title, QXButton *switchBtn)
{
    // Centred on the title, but never above the row's top edge.
    switchBtn->move(title->geometry().right() + 1 + kSwitchGap, std::max(0, centredOn(title, switchBtn->height())));
}

int fitTitle(QXLabel *title)
{
    const QSize hint = title->sizeHint();
    // The height never drops below kTitleHeight but grows when the font's hint is taller.
    title->setGeometry(0, 0, hint.width(), std::max(kTitleHeight, hint.height()));
    return hint.width();
}

void placeCaption(QXLabel *caption, int x, int top)
{
    caption->setGeometry(caption->grownInSlot(QRect(x, top, caption->sizeHint().width(), kCaptionHeight)));
}

int centredOn(const QWidget *widget, int height)
{
    // Integer division: an odd difference rounds toward zero.
    return widget->y() + (widget->height() - height) / 2;
}

} // namespace SettingRowParts

#pragma once

#include <QStringList>

#include <functional>

class QWidget;
class QXButton;
class QXLabel;
class QXPopUpButton;

// The parts the smart settings rows share: their title, captions, on/off
// switches and language pop-ups look alike in every row.
namespace SettingRowParts {

constexpr int kTitleHeight = 27;
constexpr int kCaptionHeight = 22;
constexpr int kPopUpWidth = 222;
constexpr int kPopUpHeight = 34;
constexpr int kSwitchWidth = 39;
constexpr int kSwitchHeight = 29;
// The switch starts this far right of the title's right edge.
constexpr int kSwitchGap = 84;
// The arrow between a source and a target pop-up.
constexpr int kArrowGap = 56;

// The row title: system font 20 pt in the rows' text colour.
QXLabel *makeTitle(QWidget *row);
// A caption beside or above a control: system font 16 pt.
QXLabel *makeCaption(QWidget *row);
// An on/off switch, checkable so that a click flips its state before its
// action runs. It starts in the stored state and its action runs once at
// once, which shows the matching picture and stores the same value (nothing
// is written).
QXButton *makeSwitch(QWidget *row, bool stored, std::function<void(QXButton *)> action);
QXPopUpButton *makePopUp(QWidget *row);
// The arrow between the two pop-ups of a language pair; it does nothing.
QXButton *makeArrow(QWidget *row);
// The bordered box a shortcut recorder sits in.
QWidget *makeRecorderBox(QWidget *row);

// Hands the pop-up a fresh copy of the names, then the stored index, without
// running its select block. An index past the list checks nothing and keeps
// the shown title.
void fill(QXPopUpButton *popUp, const QStringList &names, quint64 index);

// The switch's action: takes on := (state == 1), sets the state and the
// picture to match and returns it; the caller stores it.
bool settle(QXButton *switchBtn);

// Places the source pop-up 8 right of the title's left edge at top, the
// target 56 right of it and the arrow spanning the gap between them, drawn
// pointing from the source to the target.
void placePair(QXPopUpButton *from, QXPopUpButton *to, QXButton *arrow, int top);
// Places a switch 84 right of the title's right edge, centred on the title.
void placeSwitch(const QXLabel *title, QXButton *switchBtn);

// The title's width for its text (it grows with it).
int fitTitle(QXLabel *title);
// Places a caption with its left edge at x in the slot of kCaptionHeight
// whose top is top; a caption whose script needs more height for its marks
// grows about the slot's middle.
void placeCaption(QXLabel *caption, int x, int top);
// The y that centres something of the given height on a widget.
int centredOn(const QWidget *widget, int height);

} // namespace SettingRowParts

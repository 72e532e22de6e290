#pragma once

#include <QColor>

class QLabel;
class QWidget;
class QXButton;
class QXLabel;
class QXTextField;

// What the personal-centre panels share: their dark grounds, grey rules,
// caption labels, white fields and small black buttons.
namespace QXPanelKit {

// RGB 112,112,112: captions, rules and borders.
QColor greyColor();
// RGB 0,175,204.
QColor accentColor();

// An opaque ground of the given colour behind the panel's children.
void paintGround(QWidget *view, const QColor &colour);
// A filled rectangle without a picture (underlines and bars).
QLabel *makeRule(QWidget *parent);
// A caption: system font 12, regular, grey.
QXLabel *makeCaptionLabel(QWidget *parent);
// An input line: system font 14, regular, white text, placeholder in
// RGB 204,204,204.
void styleInputField(QXTextField *field);
// A small black button with a white title: system font 12 (or size),
// corners of radius.
QXButton *makeBlackButton(QWidget *parent, qreal fontSize, qreal radius);

// Sizes a label to its whole text and the given height.
void fitLabel(QXLabel *label, int height);
// As wide as the title, and the given height.
void fitButton(QXButton *button, int height);

} // namespace QXPanelKit

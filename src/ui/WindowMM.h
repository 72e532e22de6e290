#pragma once

#include "ui/MMFrame.h"

#include <QRect>

class QScreen;
class QWidget;

// Frame arithmetic for top-level windows, in global screen coordinates
// (growing downwards), and placement measured from a screen's bottom edge.
namespace WindowMM {

MMFrame frame(const QWidget *window);
// Applies at once and redraws a shown window immediately.
void setFrame(QWidget *window, const MMFrame &frame);

// The screen floating windows are placed on: the primary one.
QScreen *mainScreen();
// Geometry of the main screen, or an empty rectangle when there is none.
QRect mainScreenFrame();

// The global rectangle of a frame given with its origin at the bottom left of
// screenFrame and y growing upwards.
QRect rectFromScreenBottom(const QRect &screenFrame, const MMFrame &bottomUp);

} // namespace WindowMM

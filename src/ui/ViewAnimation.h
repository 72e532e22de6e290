#pragma once

#include "ui/MMFrame.h"

#include <QRect>

#include <functional>

class QWidget;
class Scheduler;

// Frame arithmetic and the slide animation for widgets. A widget's frame is
// its geometry in its parent's coordinates, which grow downwards.
namespace ViewAnimation {

MMFrame frame(const QWidget *view);
// Applies at once, without animation.
void setFrame(QWidget *view, const MMFrame &frame);
// Reads the frame, lets edit change it by its edges and applies it.
void edit(QWidget *view, const std::function<void(MMFrame &)> &edit);

QSizeF size(const QWidget *view);
qreal width(const QWidget *view);

constexpr qint64 kMoveAnimationMs = 350;

// Moves and resizes view to location in 0.35 s and calls complete (when
// given) 0.35 s after the call, once, also when a later move interrupts this
// one. Steps run on the scheduler (the main one when none is given).
void moveAnimationWithView(QWidget *view, const QRect &location, std::function<void()> complete = {},
                           Scheduler *scheduler = nullptr);

} // namespace ViewAnimation

#pragma once

class QWidget;

// The pointing hand over clickable widgets, shown only while their window is
// the active one.
namespace QXHoverCursor {

void pointerEntered(QWidget *widget);
void pointerLeft(QWidget *widget);

} // namespace QXHoverCursor

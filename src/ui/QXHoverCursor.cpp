/*
 * Sets and clears the pointing-hand cursor for a widget.
 */
#include "ui/QXHoverCursor.h"

#include <QWidget>

namespace QXHoverCursor {

void pointerEntered(QWidget *widget)
{
    // The hand is only set when the widget's window is active. Leaving always resets the cursor.
    if (widget->window()->isActiveWindow())
        widget->setCursor(Qt::PointingHandCursor);
}

void pointerLeft(QWidget *widget)
{
    widget->unsetCursor();
}

} // namespace QXHoverCursor

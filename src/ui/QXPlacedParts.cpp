/*
 * Measures the room a hand-placed view needs from its shown child widgets: the farthest reach
 * across from the starting edge and the lowest bottom.
 */
#include "ui/QXPlacedParts.h"

#include <QWidget>

#include <algorithm>

namespace QXPlacedParts {

QSize reach(const QWidget *view)
{
    int across = 0;
    int down = 0;
    const bool fromRight = view->isRightToLeft();
    for (const QObject *object : view->children()) {
        const auto *part = qobject_cast<const QWidget *>(object);
        if (!part || part->isWindow() || part->isHidden())
            continue;
        const QRect place = part->geometry();
        // Width 200 with a part from 150 to 179 reaches 180 left-to-right, or 50 read from the
        // right.
        int partAcross = fromRight ? view->width() - place.left() : place.right() + 1;
        // A part spanning the whole width says nothing by its place, so its contents count
        // instead.
        if (place.left() <= 0 && place.right() >= view->width() - 1) {
            const int inside = part->layout() ? part->minimumSizeHint().width() : reach(part).width();
            partAcross = std::max(0, place.left()) + inside;
        }
        across = std::max(across, partAcross);
        down = std::max(down, place.bottom() + 1);
    }
    return QSize(across, down);
}

} // namespace QXPlacedParts

/*
 * Helpers that turn hand-placed child widgets around for right-to-left languages and rerun a
 * view's layout when its direction changes. mirrorChildren skips windows and any child found in
 * the container's layout, searched through nested layouts. followDirection attaches a child object
 * that filters the view's events and calls back on each direction change.
 */
#include "ui/QXReadingDirection.h"

#include <QEvent>
#include <QLayout>
#include <QStyle>
#include <QWidget>

namespace QXReadingDirection {

namespace {

// Depth-first through nested layouts; true when child sits in any of them.
bool holds(const QLayout *layout, const QWidget *child)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == child || (item->layout() && holds(item->layout(), child)))
            return true;
    }
    return false;
}

bool managedByLayout(const QWidget *container, const QWidget *child)
{
    return container->layout() && holds(container->layout(), child);
}

// Watches one view for a change of reading direction; lives as its child.
class DirectionFollower : public QObject {
  public:
    // Parented to the view, so the follower is destroyed with it and needs no other owner.
    DirectionFollower(QWidget *view, std::function<void()> layout) : QObject(view), m_layout(std::move(layout))
    {
        view->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (changesDirection(event))
            m_layout();
        // Returns the base result, so the event still goes on to the view.
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> m_layout;
};

} // namespace

void mirrorChildren(QWidget *container)
{
    if (!container->isRightToLeft())
        return;
    const QRect inside = container->rect();
    const QObjectList children = container->children();
    for (QObject *object : children) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || managedByLayout(container, child))
            continue;
        // visualRect mirrors horizontally within inside: a 20-wide child at x 10 in a 200-wide
        // container moves to x 170.
        child->setGeometry(QStyle::visualRect(Qt::RightToLeft, inside, child->geometry()));
    }
}

bool changesDirection(const QEvent *event)
{
    return event->type() == QEvent::LayoutDirectionChange;
}

void followDirection(QWidget *view, std::function<void()> layout)
{
    // The view owns the follower through its QObject parent, so the pointer need not be kept.
    new DirectionFollower(view, std::move(layout));
}

void keepLeftToRight(QWidget *surface)
{
    surface->setLayoutDirection(Qt::LeftToRight);
}

} // namespace QXReadingDirection

/*
 * Reads and writes widget geometry as MMFrames and animates a widget between rectangles. Each
 * widget keeps one named tween child, so a new move restarts it from the current geometry. The
 * completion of every call is timed separately on the scheduler.
 */
#include "ui/ViewAnimation.h"

#include "mmkit/Scheduler.h"
#include "ui/SchedulerTween.h"

#include <QPointer>
#include <QWidget>

namespace ViewAnimation {

MMFrame frame(const QWidget *view)
{
    return MMFrame(QRectF(view->geometry()), true);
}

void setFrame(QWidget *view, const MMFrame &frame)
{
    view->setGeometry(frame.rect().toRect());
}

void edit(QWidget *view, const std::function<void(MMFrame &)> &edit)
{
    MMFrame f = frame(view);
    edit(f);
    setFrame(view, f);
}

QSizeF size(const QWidget *view)
{
    return frame(view).size();
}

qreal width(const QWidget *view)
{
    return frame(view).width();
}

void moveAnimationWithView(QWidget *view, const QRect &location, std::function<void()> complete, Scheduler *scheduler)
{
    Scheduler &s = scheduler ? *scheduler : Scheduler::main();
    if (view != nullptr) {
        static const char kTweenName[] = "qx-move-animation";
        // Reusing the view's one named tween means start stops the earlier move; a new tween is
        // made only on the first move of a view.
        auto *tween = view->findChild<SchedulerTween *>(QLatin1String(kTweenName), Qt::FindDirectChildrenOnly);
        if (tween == nullptr) {
            tween = new SchedulerTween(view, &s);
            tween->setObjectName(QLatin1String(kTweenName));
        }
        const QRectF from(view->geometry());
        const QRectF to(location);
        QPointer<QWidget> target(view);
        tween->start(kMoveAnimationMs, SchedulerTween::easeInEaseOut(), [target, from, to](qreal t) {
            if (!target)
                return;
            // Each edge is linear in the eased t: from x 0 to x 100 at t 0.5 gives x 50.
            const QRectF r(from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t,
                           from.width() + (to.width() - from.width()) * t,
                           from.height() + (to.height() - from.height()) * t);
            target->setGeometry(r.toRect());
        });
    }
    // Scheduled apart from the tween, so it fires after 350 ms even when the move is replaced or
    // view is null.
    if (complete)
        s.after(kMoveAnimationMs, std::move(complete));
}

} // namespace ViewAnimation

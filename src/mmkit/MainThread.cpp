#include "mmkit/MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace MainThread {

bool isCurrent()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

void post(std::function<void()> fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr)
        return; // no loop to run it: start-up has not happened or the process is ending
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

void runSync(const std::function<void()> &fn)
{
    if (isCurrent()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), fn, Qt::BlockingQueuedConnection);
}

} // namespace MainThread

/*
 * Gives composite views a base: the plain constructor registers an observer that re-runs
 * configTitle on each language change, and the destructor removes any observer registered for the
 * view.
 */
#include "ui/QXBaseView.h"

#include "mmkit/NotificationCenter.h"
#include "ui/QXUiNotifications.h"

QXBaseView::QXBaseView(QWidget *parent) : QWidget(parent)
{
    NotificationCenter::defaultCenter().addObserver(this, kUpdateTitleNotification,
                                                    [this](const Notification &) { configTitle(); });
}

QXBaseView::QXBaseView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
}

QXBaseView::~QXBaseView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

#include "ui/QXBaseViewController.h"

#include "mmkit/NotificationCenter.h"
#include "ui/QXUiNotifications.h"

QXBaseViewController::QXBaseViewController(QWidget *parent) : QWidget(parent) {}

QXBaseViewController::~QXBaseViewController()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

QWidget *QXBaseViewController::view()
{
    if (!m_loaded) {
        m_loaded = true;
        viewDidLoad();
    }
    return this;
}

void QXBaseViewController::viewDidLoad()
{
    NotificationCenter::defaultCenter().addObserver(this, kUpdateTitleNotification,
                                                    [this](const Notification &) { configTitle(); });
}

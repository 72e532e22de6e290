/*
 * Turns a page into a lazily loaded view. The first view() runs viewDidLoad once, which registers
 * configTitle for language changes. Widgets a page defers are made once by ensureViews, either
 * from the first showEvent or earlier from the page's own accessors.
 */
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

void QXBaseViewController::ensureViews()
{
    if (m_lateViewsLoaded)
        return;
    m_lateViewsLoaded = true;
    // The children recorded before loading tell which widgets loadLateViews adds.
    const QObjectList before = children();
    loadLateViews();
    // Widgets made under a page already on screen wait for an explicit show.
    if (!isVisible())
        return;
    // A widget added under a visible parent stays hidden until it is shown. Only new direct
    // children that nobody explicitly showed or hid are shown here.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!before.contains(child) && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
}

void QXBaseViewController::showEvent(QShowEvent *event)
{
    // The late widgets are made before the base show handling, so they appear in the first paint.
    ensureViews();
    QWidget::showEvent(event);
}

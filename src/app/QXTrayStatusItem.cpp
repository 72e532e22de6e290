#include "app/QXTrayStatusItem.h"

#include "app/QXAppResources.h"
#include "ui/ImageMM.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

QXTrayStatusItem::QXTrayStatusItem() = default;

QXTrayStatusItem::~QXTrayStatusItem() = default;

bool QXTrayStatusItem::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QSystemTrayIcon &QXTrayStatusItem::icon()
{
    if (!m_icon) {
        m_icon = std::make_unique<QSystemTrayIcon>();
        connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason != QSystemTrayIcon::Trigger)
                return;
            if (m_menu)
                m_menu->popup(QCursor::pos());
            else if (m_clickHandler)
                m_clickHandler();
        });
    }
    return *m_icon;
}

void QXTrayStatusItem::setImageName(const QString &imageName)
{
    QXAppResources::initialize();
    m_imageName = imageName;
    icon().setIcon(QIcon(ImageMM::imageNamed(imageName)));
    // Shown once it has a picture to show.
    m_icon->show();
}

void QXTrayStatusItem::setToolTip(const QString &toolTip)
{
    icon().setToolTip(toolTip);
}

void QXTrayStatusItem::setMenu(const QList<MenuItem> &items)
{
    icon().setContextMenu(nullptr);
    m_menu.reset();
    if (items.isEmpty())
        return;
    m_menu = std::make_unique<QMenu>();
    for (const MenuItem &item : items) {
        QAction *action = m_menu->addAction(item.title);
        connect(action, &QAction::triggered, this, [action = item.action] {
            if (action)
                action();
        });
    }
    icon().setContextMenu(m_menu.get());
}

void QXTrayStatusItem::setClickHandler(std::function<void()> handler)
{
    icon();
    m_clickHandler = std::move(handler);
}

QRect QXTrayStatusItem::geometry() const
{
    return m_icon ? m_icon->geometry() : QRect();
}

QStringList QXTrayStatusItem::menuTitles() const
{
    QStringList titles;
    if (m_menu) {
        for (const QAction *action : m_menu->actions())
            titles << action->text();
    }
    return titles;
}

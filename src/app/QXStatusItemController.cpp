#include "app/QXStatusItemController.h"

#include "app/QXAppDeviceLink.h"
#include "app/QXAppNeighbours.h"
#include "app/QXGuideViewController.h"
#include "app/QXStatusItem.h"
#include "device/QXTipService.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MainThread.h"
#include "mmkit/Scheduler.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {
const QString kRebuildLog = QStringLiteral("-[AppDelegate addStatusItem]_block_invoke");

// A question already open on the window (the update prompt at start-up may
// come before the window does) stays in front of it; when the window takes
// the keyboard, the question it waits for has it.
void raiseOpenDialogs(QWidget *window, bool activate)
{
    for (QDialog *dialog : window->findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        if (!dialog->isVisible())
            continue;
        dialog->raise();
        if (activate)
            dialog->activateWindow();
    }
}

void centre(QWidget *window)
{
    if (QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
} // namespace

QXStatusItemController::QXStatusItemController(Collaborators collaborators)
    : m_c(std::move(collaborators)),
      m_clickFilter([this] { return m_c.statusItem->geometry(); }, [this] { return m_c.scheduler->nowMs(); })
{
}

QXStatusItemController::~QXStatusItemController()
{
    if (m_quitTimer != 0)
        m_c.scheduler->cancel(m_quitTimer);
}

QXAppNeighbours &QXStatusItemController::neighbours() const
{
    return m_c.neighbours ? *m_c.neighbours : QXAppNeighbours::current();
}

bool QXStatusItemController::statusAreaAvailable() const
{
    return m_c.statusItem->isAvailable();
}

void QXStatusItemController::addStatusItem()
{
    if (MainThread::isCurrent())
        rebuild();
    else
        MainThread::post([this] { rebuild(); });
}

void QXStatusItemController::rebuild()
{
    QXToolManager::writeLog(kRebuildLog);
    QXStatusItem &item = *m_c.statusItem;
    item.setToolTip(QStringLiteral("Quellix"));
    item.setMenu({});
    if (!m_c.info->isConnect()) {
        item.setImageName(QStringLiteral("Icon_Dis"));
        item.setClickHandler([this] {
            if (m_clickFilter.shouldHandleItemClick())
                itemPopoverAction();
        });
        if (QWidget *window = mainWindow(); window && statusAreaAvailable())
            window->hide();
        neighbours().hiddenAIWindow();
        if (m_c.cancelVoiceSession)
            m_c.cancelVoiceSession();
        m_c.device->invalidateBatteryPoll();
        if (m_c.syncSnipShortcut)
            m_c.syncSnipShortcut();
        QXToolManager::writeLog(kRebuildLog + QStringLiteral("---2"));
        return;
    }
    item.setImageName(QStringLiteral("Icon"));
    item.setClickHandler({});
    item.setMenu({{rozAppLocalizedString("打开Quellix"), [this] { openApp(); }},
                  {rozAppLocalizedString("退出Quellix"), [this] { exitApp(); }}});
    if (m_isShow)
        itemPopoverAction();
    if (m_c.syncSnipShortcut)
        m_c.syncSnipShortcut();
    m_c.device->startBatteryPoll();
    m_c.scheduler->after(kFirstOpenDelayMs, [this] {
        if (m_c.isFirstShow && m_c.isFirstShow()) {
            if (m_c.setIsFirstShow)
                m_c.setIsFirstShow(false);
            showMainWindow(false);
        }
    });
    QXToolManager::writeLog(kRebuildLog + QStringLiteral("---1"));
}

void QXStatusItemController::itemPopoverAction()
{
    if (m_isShow) {
        closePopover();
        return;
    }
    m_isShow = true;
    QWidget *window = popover();
    // The texts first: the guide's width follows them.
    guideVC()->configTitle();
    placePopover();
    window->show();
    window->raise();
}

void QXStatusItemController::closePopover()
{
    if (!m_isShow)
        return;
    m_isShow = false;
    if (m_popover)
        m_popover->hide();
}

void QXStatusItemController::leftMouseDownOutside(const QPointF &screenLocation)
{
    if (!m_clickFilter.isClickOutside(screenLocation) || !m_isShow)
        return;
    closePopover();
    m_clickFilter.outsideClickClosed();
}

QWidget *QXStatusItemController::popover()
{
    if (!m_popover) {
        m_popover = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_popover->setObjectName(QStringLiteral("guidePopover"));
        auto *layout = new QVBoxLayout(m_popover.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The popover takes the guide's size, which its texts decide.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        m_guideVC = new QXGuideViewController(*m_c.device, *m_c.scheduler, m_c.terminate);
        layout->addWidget(m_guideVC->view());
        m_popover->adjustSize();
    }
    return m_popover.get();
}

QXGuideViewController *QXStatusItemController::guideVC()
{
    popover();
    return m_guideVC;
}

void QXStatusItemController::placePopover()
{
    // Below the status item when the desktop says where it is, else next to
    // the pointer; always inside the screen it lands on.
    const QRect itemRect = m_c.statusItem->geometry();
    QPoint anchor = m_c.pointer ? m_c.pointer().toPoint() : QCursor::pos();
    if (!itemRect.isEmpty())
        anchor = QPoint(itemRect.center().x(), itemRect.bottom() + 1);
    m_popover->adjustSize();
    const QSize size = m_popover->size();
    QRect frame(QPoint(anchor.x() - size.width() / 2, anchor.y() + 4), size);
    if (QScreen *screen =
            QGuiApplication::screenAt(anchor) ? QGuiApplication::screenAt(anchor) : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        if (frame.bottom() > area.bottom())
            frame.moveBottom(anchor.y() - 4);
        frame.moveLeft(qBound(area.left(), frame.left(), qMax(area.left(), area.right() - size.width())));
        frame.moveTop(qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() - size.height())));
    }
    m_popover->move(frame.topLeft());
}

void QXStatusItemController::openApp()
{
    showMainWindow(true);
}

void QXStatusItemController::showMainWindow(bool activate)
{
    QXToolManager::writeLog(QStringLiteral("-[AppDelegate openApp]"));
    QWidget *window = mainWindow();
    if (!window)
        return;
    centre(window);
    // Without a device the window would be ordered out again at once:
    // showing it only to hide it would flash it and take the keyboard focus
    // from the application the user is in.
    if (!m_c.info->isConnect() && statusAreaAvailable()) {
        window->hide();
        return;
    }
    // Opened by itself (a device connected), the window comes up without
    // taking the keyboard from the application the user is typing in.
    window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    // Qt reads the attribute when it makes the native window only; a window
    // made earlier (hidden, or a question's parent) carries it in this
    // property, which the X11 platform turns into a zero user time that
    // tells the window manager not to give it the focus.
    if (QWindow *handle = window->windowHandle())
        handle->setProperty("_q_showWithoutActivating", !activate);
    window->show();
    // The frame's size is known once the window is shown the first time.
    centre(window);
    window->raise();
    if (activate)
        window->activateWindow();
    raiseOpenDialogs(window, activate);
}

void QXStatusItemController::exitApp()
{
    // A second request (the menu again, a signal at logout) while the first
    // is under way must not send the device its commands twice.
    if (m_quitTimer != 0)
        return;
    m_c.device->sendOpenPopUpWebSiteData();
    if (m_c.info->isLaser())
        m_c.device->sendTelinkLaserPenOffLineData();
    m_quitTimer = m_c.scheduler->after(kQuitDelayMs, [this] {
        m_quitTimer = 0;
        if (m_c.terminate)
            m_c.terminate();
    });
}

bool QXStatusItemController::applicationShouldHandleReopen(bool hasVisibleWindows)
{
    if (!m_c.info->isConnect() && m_c.tips)
        m_c.tips->showTipMessage(rozAppLocalizedString("设备未连接"), QStringLiteral("info_icon"));
    openApp();
    return hasVisibleWindows;
}

#include "ui/QXFloatingWindow.h"

#include <QApplication>
#include <QEvent>

namespace {

// Platforms without a stacking order complain about raise().
bool platformStacksWindows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

QXFloatingWindow::QXFloatingWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
}

void QXFloatingWindow::orderFront()
{
    QWidget *active = QApplication::activeWindow();
    if (active != this)
        m_userWindow = active;
    show();
    if (platformStacksWindows())
        raise();
}

void QXFloatingWindow::orderOut()
{
    hide();
}

bool QXFloatingWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && m_userWindow && m_userWindow->isVisible() && m_userWindow != this)
        m_userWindow->activateWindow();
    return handled;
}

/*
 * Makes frameless, always-on-top tool windows that never take focus. An optional outline callback
 * and ground colour let such a window look shaped. When the desktop composites, the window stays
 * translucent. When it does not, the window is made opaque, filled with the ground colour and
 * masked to the outline. orderFront re-checks compositing before each show, event() re-masks after
 * each resize, and activation the platform forces on the window is handed back to the window that
 * was active before.
 */
#include "ui/QXFloatingWindow.h"

#include "platform/Compositing.h"
#include "platform/Service.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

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
    // Closing only hides the window: it is not deleted, and it never counts as the last window
    // that ends the application.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
}

bool QXFloatingWindow::desktopComposites()
{
    // Only an X11 desktop needs a compositing manager for translucency.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // On xcb, a desktop with no Compositing service installed counts as composited. Otherwise the
    // service's answer is used.
    return !Service<Compositing>::isInstalled() || Service<Compositing>::get().isCompositing();
}

QRegion QXFloatingWindow::regionOf(const QPainterPath &outline)
{
    QRegion region;
    // Curves are flattened into polygons, rounded to integer points and united, so the mask covers
    // the outline's pixels.
    for (const QPolygonF &polygon : outline.toFillPolygons())
        region += QRegion(polygon.toPolygon(), Qt::WindingFill);
    return region;
}

void QXFloatingWindow::setOutline(Outline outline, const QColor &ground)
{
    m_outline = std::move(outline);
    m_ground = ground;
    updateShape();
}

void QXFloatingWindow::orderFront()
{
    QWidget *active = QApplication::activeWindow();
    // The window that had the user's focus is remembered so event() can give activation back to
    // it. The window itself is never recorded.
    if (active != this)
        m_userWindow = active;
    followCompositing();
    show();
    if (platformStacksWindows())
        raise();
}

void QXFloatingWindow::orderOut()
{
    hide();
}

void QXFloatingWindow::followCompositing()
{
    // A window without an outline keeps its translucent setup whatever the desktop does.
    if (!m_outline)
        return;
    const bool seeThrough = desktopComposites();
    if (seeThrough != isSeeThrough()) {
        // Whether a window can be translucent is settled when its native
        // window is made: one made for the other kind goes, and showing the
        // window makes it anew.
        if (testAttribute(Qt::WA_WState_Created)) {
            hide();
            // Only a native window that already exists has to go. One not yet made takes the new
            // attributes when it is first shown.
            destroy();
        }
        setAttribute(Qt::WA_TranslucentBackground, seeThrough);
        setAttribute(Qt::WA_NoSystemBackground, seeThrough);
    }
    updateShape();
}

void QXFloatingWindow::updateShape()
{
    if (!m_outline)
        return;
    // A see-through window gets an empty shape, which clears any mask left from an opaque period.
    const QRegion shape = isSeeThrough() ? QRegion() : regionOf(m_outline());
    if (shape.isEmpty()) {
        // The mask is only set or cleared when it actually changes, so repeated calls after each
        // resize stay cheap.
        if (!mask().isEmpty())
            clearMask();
    } else if (shape != mask()) {
        setMask(shape);
    }
}

bool QXFloatingWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // After the subclass has placed its parts for the new size.
    if (event->type() == QEvent::Resize)
        updateShape();
    // The check against the window itself keeps it from re-activating itself.
    if (event->type() == QEvent::WindowActivate && m_userWindow && m_userWindow->isVisible() && m_userWindow != this)
        m_userWindow->activateWindow();
    return handled;
}

void QXFloatingWindow::paintEvent(QPaintEvent *event)
{
    // Only an opaque window with an outline fills its ground, and only the damaged rectangle is
    // filled.
    if (!m_outline || isSeeThrough())
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), m_ground);
}

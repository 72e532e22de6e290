/*
 * Builds each screen's dimming window for a snip. The constructor chooses a translucent window or
 * an opaque one from whether a screen picture was passed. setSelection cuts the chosen area out
 * with a window mask, and paintEvent fills the rest. desktopIsCompositing is a static check that
 * callers can use first, to decide whether to pass a picture.
 */
#include "voice/QXSnipOverlay.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

// Xlib's macros clash with Qt's names: after every Qt header.
#include <X11/Xlib.h>

QXSnipOverlay::QXSnipOverlay(QScreen *screen, const QPixmap &screenBefore)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus),
      m_screenBefore(screenBefore)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window is translucent only when no picture was given; with a picture it is opaque and
    // paints the picture itself.
    setAttribute(Qt::WA_TranslucentBackground, m_screenBefore.isNull());
    setCursor(Qt::CrossCursor);
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
}

bool QXSnipOverlay::desktopIsCompositing()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Off X11, or with no display, blending is taken as available, so callers choose the
    // translucent window.
    if (!x11 || !x11->display())
        return true;
    Display *display = x11->display();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    // A nonzero owner of the selection _NET_WM_CM_S<default screen number> means a compositing
    // manager runs.
    return XGetSelectionOwner(display, selection) != 0;
}

void QXSnipOverlay::setSelection(const QRect &selection)
{
    m_selection = selection;
    if (selection.isEmpty())
        clearMask();
    else
        setMask(QRegion(rect()).subtracted(QRegion(selection)));
}

void QXSnipOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_screenBefore.isNull()) {
        painter.drawPixmap(rect(), m_screenBefore);
        // The dim colour's alpha is qRound(0.3 * 255) = 77.
        painter.fillRect(rect(), QColor(0, 0, 0, qRound(kDimAlpha * 255)));
        return;
    }
    // Source mode writes the 77-alpha black as it is instead of blending it onto the window's
    // cleared, transparent background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), QColor(0, 0, 0, qRound(kDimAlpha * 255)));
}

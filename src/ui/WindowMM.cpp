/*
 * Converts between widget geometry and MMFrames for top-level windows, and maps bottom-up frames
 * onto a screen's global coordinates.
 */
#include "ui/WindowMM.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace WindowMM {

MMFrame frame(const QWidget *window)
{
    return MMFrame(QRectF(window->geometry()), true);
}

void setFrame(QWidget *window, const MMFrame &frame)
{
    window->setGeometry(frame.rect().toRect());
    if (window->isVisible())
        window->repaint();
}

QScreen *mainScreen()
{
    return QGuiApplication::primaryScreen();
}

QRect mainScreenFrame()
{
    QScreen *screen = mainScreen();
    return screen ? screen->geometry() : QRect();
}

QRect rectFromScreenBottom(const QRect &screenFrame, const MMFrame &bottomUp)
{
    const MMFrame f(bottomUp.rect(), false);
    // The screen's bottom edge in global coordinates is one past its last row.
    const qreal screenBottom = screenFrame.y() + screenFrame.height();
    // On a screen at y 0 and 1080 tall, a frame whose top is 300 above the bottom lands at global
    // y 780; position is floored and size rounded.
    const qreal top = screenBottom - f.top();
    return QRect(int(std::floor(screenFrame.x() + f.x())), int(std::floor(top)), int(std::round(f.width())),
                 int(std::round(f.height())));
}

} // namespace WindowMM

#include "platform/linux/X11QtDisplay.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace X11QtDisplay {

_XDisplay *sharedFor(const QByteArray &name)
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return nullptr;
    if (!name.isEmpty() && name != QByteArray(DisplayString(display)))
        return nullptr;
    return display;
}

} // namespace X11QtDisplay

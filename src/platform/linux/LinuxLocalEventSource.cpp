#include "platform/linux/LinuxLocalEventSource.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

int buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 0;
    case Qt::RightButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    default: {
        // Further buttons count up from 3 in Qt's bit order.
        int n = 3;
        for (quint32 b = Qt::BackButton; b != 0 && b < quint32(button); b <<= 1)
            ++n;
        return n;
    }
    }
}

int pressType(Qt::MouseButton button, bool down)
{
    if (button == Qt::LeftButton)
        return down ? MMEventTypeLeftMouseDown : MMEventTypeLeftMouseUp;
    if (button == Qt::RightButton)
        return down ? MMEventTypeRightMouseDown : MMEventTypeRightMouseUp;
    return down ? MMEventTypeOtherMouseDown : MMEventTypeOtherMouseUp;
}

int moveType(Qt::MouseButtons held)
{
    if (held & Qt::LeftButton)
        return MMEventTypeLeftMouseDragged;
    if (held & Qt::RightButton)
        return MMEventTypeRightMouseDragged;
    if (held != Qt::NoButton)
        return MMEventTypeOtherMouseDragged;
    return MMEventTypeMouseMoved;
}

} // namespace

LinuxLocalEventSource::LinuxLocalEventSource(QObject *parent) : QObject(parent) {}

LinuxLocalEventSource::~LinuxLocalEventSource()
{
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void LinuxLocalEventSource::monitorsChanged()
{
    const bool wanted = monitorCount() > 0;
    QCoreApplication *app = QCoreApplication::instance();
    if (wanted == m_installed || app == nullptr)
        return;
    if (wanted)
        app->installEventFilter(this);
    else
        app->removeEventFilter(this);
    m_installed = wanted;
}

MMEvent LinuxLocalEventSource::translate(QObject *window, const QEvent *event)
{
    MMEvent e;
    e.window = window;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto *m = static_cast<const QMouseEvent *>(event);
        if (event->type() == QEvent::MouseMove) {
            e.type = moveType(m->buttons());
        } else {
            const bool down = event->type() != QEvent::MouseButtonRelease;
            e.type = pressType(m->button(), down);
            e.buttonNumber = buttonNumber(m->button());
            // Qt turns the second press of a double click into its own event.
            e.clickCount = event->type() == QEvent::MouseButtonDblClick ? 2 : 1;
        }
        e.screenLocation = m->globalPosition();
        e.locationInWindow = m->position();
        e.modifierFlags = m->modifiers();
        return e;
    }
    case QEvent::Wheel: {
        const auto *w = static_cast<const QWheelEvent *>(event);
        e.type = MMEventTypeScrollWheel;
        e.screenLocation = w->globalPosition();
        e.locationInWindow = w->position();
        e.modifierFlags = w->modifiers();
        // One notch of a wheel is 120 eighths of a degree.
        e.scrollingDelta = QPointF(w->angleDelta()) / 120.0;
        return e;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *k = static_cast<const QKeyEvent *>(event);
        e.type = event->type() == QEvent::KeyPress ? MMEventTypeKeyDown : MMEventTypeKeyUp;
        e.keyCode = k->key();
        e.modifierFlags = k->modifiers();
        return e;
    }
    default:
        e.type = 0;
        return e;
    }
}

bool LinuxLocalEventSource::eventFilter(QObject *watched, QEvent *event)
{
    // Input reaches a window first and is then passed down to its widgets as
    // new events; looking only at windows sees each input event once.
    if (watched->isWindowType()) {
        const MMEvent e = translate(watched, event);
        if (e.type != 0 && (combinedMask() & MMEventMaskForType(e.type)))
            dispatch(e);
    }
    return false;
}

#pragma once

#include "AppTestSupport.h"

#include "app/QXSelectedTextCapture.h"
#include "mmkit/MMEventMonitor.h"
#include "platform/fake/FakeEventSource.h"

#include <QPointF>
#include <QStringList>

// What the selected-text capture is handed in its tests: other applications'
// mouse events from a fake source, a clipboard in memory, recorders for the
// device and the neighbours, the keystrokes it posts as text, and a pointer
// the test moves.
struct SelectedTextCaptureRig {
    FakeEventSource others;
    FakeClipboardStore clipboard;
    RecordingDeviceLink device;
    RecordingNeighbours neighbours;
    QPointF pointer{100, 100};
    QStringList posted;

    // The collaborators over the recorders; the test adds the windows.
    QXSelectedTextCapture::Collaborators collaborators(QXUserInfoData &info, Scheduler &scheduler)
    {
        QXSelectedTextCapture::Collaborators c;
        c.info = &info;
        c.scheduler = &scheduler;
        c.clipboard = &clipboard;
        c.device = &device;
        c.postKey = [this](quint16 key, bool down, quint64 flags) {
            posted << QStringLiteral("%1 %2 0x%3").arg(key).arg(down).arg(flags, 0, 16);
        };
        c.pointer = [this] { return pointer; };
        c.neighbours = &neighbours;
        return c;
    }

    void send(int type, QPointF at)
    {
        MMEvent e;
        e.type = type;
        e.screenLocation = at;
        e.locationInWindow = at;
        others.deliver(e);
    }
    // Press at `from`, drag, release at `to`; the pointer follows.
    void drag(QPointF from, QPointF to)
    {
        pointer = from;
        send(MMEventTypeLeftMouseDown, from);
        send(MMEventTypeLeftMouseDragged, (from + to) / 2);
        pointer = to;
        send(MMEventTypeLeftMouseUp, to);
    }
};

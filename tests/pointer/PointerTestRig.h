/*
 * Builds a QXLaserPenManager over recorded device traffic, virtual time and fakes for hot keys,
 * cursor, compositing and events. The constructor installs both fake event sources in
 * MMEventMonitor and the destructor destroys the manager before removing them. make() reads `ids`
 * and `pointer` through lambdas at each call, so tests may change them at any time; the take
 * methods drain the recorded frames and tips.
 */
#pragma once

#include "device/DeviceTestRig.h"
#include "mmkit/UserDefaults.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/FakeCompositing.h"
#include "platform/fake/FakeCursorVisibility.h"
#include "platform/fake/FakeEventSource.h"
#include "platform/fake/FakeGlobalHotKeys.h"
#include "pointer/QXLaserPenManager.h"

#include <QPoint>
#include <QStringList>

#include <memory>

// A pointer manager over a recorded receiver link (frames per chip plan),
// virtual time, fake pointer, hot keys and event sources.
struct PointerRig {
    DeviceRig device;
    UserDefaults defaults;
    FakeGlobalHotKeys hotKeys;
    ShortcutBinder binder{&defaults, &hotKeys};
    FakeCursorVisibility cursor;
    FakeCompositing compositing;
    FakeEventSource localEvents;
    FakeEventSource globalEvents;
    HidDeviceIds ids{0x248A, 0x5001};
    // Position the manager is given as the pointer location.
    QPoint pointer{400, 300};
    std::unique_ptr<QXLaserPenManager> manager;

    PointerRig()
    {
        MMEventMonitor::setLocalSource(&localEvents);
        MMEventMonitor::setGlobalSource(&globalEvents);
    }
    ~PointerRig()
    {
        // The manager is destroyed before the event sources are unregistered.
        manager.reset();
        MMEventMonitor::setLocalSource(nullptr);
        MMEventMonitor::setGlobalSource(nullptr);
    }

    QXLaserPenManager &make()
    {
        QXLaserPenManager::Collaborators c;
        c.defaults = &defaults;
        c.scheduler = &device.scheduler;
        c.facade = device.facade.get();
        c.commands = device.commands.get();
        c.receiverIds = [this] { return ids; };
        c.tips = &device.tips;
        c.shortcuts = &binder;
        c.cursor = &cursor;
        c.compositing = &compositing;
        c.pointerLocation = [this] { return pointer; };
        manager = std::make_unique<QXLaserPenManager>(std::move(c));
        return *manager;
    }

    // The frames sent since the last call, as hex with the zero fill cut
    // off ("" is an all-zero report).
    QStringList takeFrames()
    {
        QStringList out;
        for (QByteArray f : std::as_const(device.sink.frames)) {
            // Only trailing zeros are cut: bytes 01 00 02 00 give "010002".
            while (f.endsWith('\0'))
                f.chop(1);
            out << QString::fromLatin1(f.toHex());
        }
        // Clearing makes each call return only the frames sent since the previous one.
        device.sink.frames.clear();
        return out;
    }
    QStringList takeTips()
    {
        QStringList t = device.tips.tips;
        device.tips.tips.clear();
        return t;
    }
};

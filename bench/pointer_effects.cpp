// What the pointer effects cost on a 1920x1080 screen, painted offscreen
// into an image as the window system would ask for them:
//  - the spotlight (hole diameter 300 and 600): pixels repainted and paint
//    time per pointer move; a move repaints only the squares the hole left
//    and entered, never the whole dimmed screen;
//  - the effects ended: pointer moves reach no monitor and paint nothing;
//  - one pen sampling tick (a point added, the new segment repainted) with
//    0 and 200 finished strokes on screen; finished strokes are painted from
//    a picture drawn once, so the tick does not grow with them.
#include "device/QXDeviceCommandTarget.h"
#include "device/QXHidCommandManager.h"
#include "device/QXHidCommandSink.h"
#include "device/QXMouseCommandManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MMEventMonitor.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/HidBackend.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/FakeEventSource.h"
#include "platform/fake/FakeGlobalHotKeys.h"
#include "pointer/QXDrawView.h"
#include "pointer/QXLaserPenManager.h"
#include "pointer/QXPointerOverlay.h"

#include <QApplication>
#include <QImage>
#include <QPointer>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const QRect kScreen(0, 0, 1920, 1080);

// A pointer path across the screen, a step of ~7 px per move.
QPointF pathPoint(qint64 i)
{
    const double t = double(i % 2000) / 2000.0 * 2 * M_PI;
    return {960 + 700 * std::cos(t), 540 + 380 * std::sin(2 * t)};
}

void BM_SpotlightMove(benchmark::State &state)
{
    const double diameter = double(state.range(0));
    QXPointerOverlay overlay(kScreen, QImage());
    overlay.setSpotlight(0.6, diameter);
    QImage target(kScreen.size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    overlay.render(&target); // the first, whole paint
    const qint64 pixelsBefore = overlay.paintedPixels();
    qint64 i = 0;
    for (auto _ : state) {
        const QRegion dirty = overlay.moveEffectTo(pathPoint(i++));
        overlay.render(&target, dirty.boundingRect().topLeft(), dirty, QWidget::RenderFlags());
    }
    state.counters["pixels_per_move"] = benchmark::Counter(double(overlay.paintedPixels() - pixelsBefore) / double(i));
    state.counters["screen_pixels"] = double(kScreen.width()) * kScreen.height();
}
BENCHMARK(BM_SpotlightMove)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

struct DiscardingSink : QXHidCommandSink {
    void hidRequestSendCommand(const QByteArray &, Completion) override {}
};

void BM_MovesWhileHidden(benchmark::State &state)
{
    FakeEventSource local, global;
    MMEventMonitor::setLocalSource(&local);
    MMEventMonitor::setGlobalSource(&global);
    VirtualScheduler scheduler;
    UserDefaults defaults;
    FakeGlobalHotKeys hotKeys;
    ShortcutBinder binder(&defaults, &hotKeys);
    QXUserInfoData info;
    DiscardingSink sink;
    QXNullDeviceCommandTarget ble;
    QXHidCommandManager commands(info, sink, scheduler);
    QXMouseCommandManager facade(info, commands, ble, scheduler);
    QPoint pointer(500, 500);
    QXLaserPenManager::Collaborators c;
    c.defaults = &defaults;
    c.scheduler = &scheduler;
    c.facade = &facade;
    c.commands = &commands;
    c.receiverIds = [] { return HidDeviceIds{0x248A, 0x5001}; };
    c.shortcuts = &binder;
    c.pointerLocation = [&] { return pointer; };
    QXLaserPenManager manager(std::move(c));
    // The spotlight once up and down again.
    manager.showLaserPenEffect();
    scheduler.advance(QXLaserPenManager::kEffectCommandDelayMs);
    QPointer<QXPointerOverlay> overlay = manager.fullWindow();
    manager.dismissEffect();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MMEvent move;
    move.type = MMEventTypeMouseMoved;
    qint64 i = 0;
    for (auto _ : state) {
        pointer = pathPoint(i++).toPoint();
        global.deliver(move);
        local.deliver(move);
    }
    state.counters["monitors"] = double(local.monitorCount() + global.monitorCount());
    state.counters["overlays"] = overlay ? 1 : 0;
    MMEventMonitor::setLocalSource(nullptr);
    MMEventMonitor::setGlobalSource(nullptr);
}
BENCHMARK(BM_MovesWhileHidden);

void BM_PenTick(benchmark::State &state)
{
    const int finished = int(state.range(0));
    VirtualScheduler scheduler;
    QPointF pointer(100, 100);
    QXDrawView view(
        scheduler, [&] { return pointer; }, nullptr);
    view.setGeometry(kScreen);
    // Finished strokes of one second each (100 samples).
    for (int s = 0; s < finished; ++s) {
        pointer = pathPoint(s * 37);
        view.mouseDown();
        for (int k = 0; k < 100; ++k) {
            pointer = pathPoint(s * 37 + k * 3);
            scheduler.advance(QXDrawView::kSampleMs);
        }
        view.mouseUp();
    }
    view.mouseDown();
    QImage target(kScreen.size(), QImage::Format_ARGB32_Premultiplied);
    qint64 i = 0;
    for (auto _ : state) {
        pointer = pathPoint(i++);
        scheduler.advance(QXDrawView::kSampleMs);
        const QRect dirty = view.lastTickRect();
        view.render(&target, dirty.topLeft(), QRegion(dirty));
    }
    state.counters["finished_strokes"] = double(view.drawPathArray().size());
}
BENCHMARK(BM_PenTick)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Fuzz target for what a BLE voice mouse sends: the mouse's command frames
// and voice audio, and the recorder command set's frames.
//
// Input: one flag byte (bit 0: the device reports in the second profile's
// layout; bit 1: key settings on; bit 2: a voice stream is running), then
// values, each a length byte followed by that many bytes (a short tail is
// one value as it stands). Each value reaches both dispatchers.
#include "device/QXBLECommandManager.h"
#include "device/QXBLEManager.h"
#include "device/QXBLEMouseCommandManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/AppPaths.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "platform/fake/FakeBleCentral.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// The app log's folder, removed when the run ends (the world itself is never
// taken down, so nothing writes there afterwards).
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

struct World {
    World()
    {
        AppPaths::setRootOverride(folder().path()); // the app log goes here, not to the user's folders
        Scheduler::setMain(&scheduler);
        QXBLEManager::Collaborators m;
        m.info = &info;
        m.notifications = &center;
        m.scheduler = &scheduler;
        m.makeCentral = radio.factory();
        link = std::make_unique<QXBLEManager>(m);
    }
    VirtualScheduler scheduler;
    NotificationCenter center;
    FakeBleRadio radio{scheduler};
    QXUserInfoData info;
    std::unique_ptr<QXBLEManager> link;
};

World &world()
{
    static World *w = new World; // kept for the whole run
    return *w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    World &w = world();
    const uint8_t flags = data[0];
    w.info.mouseInfoItem().setDeviceType((flags & 1) ? 5 : 1);
    w.info.setIsSupportKeySetting(flags & 2);

    QXBLEMouseCommandManager::Collaborators c;
    c.info = &w.info;
    c.notifications = &w.center;
    c.link = w.link.get();
    c.firmwarePath = [] { return QString(); };
    QXBLEMouseCommandManager mouse(c);
    QXBLECommandManager recorder(QXBLECommandManager::Collaborators{[](const QByteArray &) {}, &w.scheduler});
    if (flags & 4)
        mouse.eventTypeConvertDataToHexStr(QByteArray::fromHex("4d5a004c"));

    const qint64 block = QXBLEMouseCommandManager::blockSize();
    size_t at = 1;
    while (at < size) {
        size_t length = data[at++];
        if (length > size - at)
            length = size - at;
        const QByteArray value(reinterpret_cast<const char *>(data + at), qsizetype(length));
        at += length;

        mouse.eventTypeConvertDataToHexStr(value);
        // Audio never piles up: less than one decode unit waits, less than one block is held.
        if (mouse.audioData().size() >= QXBLEMouseCommandManager::kDecodeUnitBytes ||
            mouse.encodeData().size() >= block)
            __builtin_trap();
        recorder.eventTypeConvertDataToHexStr(value, [](qint64, const QString &, qint64) {});
    }
    w.scheduler.advance(1000);
    return 0;
}

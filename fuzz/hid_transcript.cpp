// The transcript reader over arbitrary text, and a replay of whatever it
// accepts, in virtual time with a bounded clock.
#include "mmkit/Scheduler.h"
#include "platform/HidTranscript.h"
#include "platform/fake/ReplayHidBackend.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    HidTranscript transcript;
    if (!transcript.parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    VirtualScheduler scheduler;
    ReplayHidBackend replay(transcript, scheduler);
    QList<HidDeviceIds> ids;
    for (const HidTranscriptLine &line : transcript.lines()) {
        if (line.kind == HidTranscriptLine::Kind::Arrive)
            ids.append({line.info.vendorId, line.info.productId});
    }
    int reports = 0;
    replay.startWatching(
        ids,
        [&](const HidInterfaceInfo &info) {
            replay.open(info.path, [&](const QByteArray &) { ++reports; });
        },
        [](const HidInterfaceInfo &) {});
    // Write each expected report once, so the script moves on.
    for (const HidTranscriptLine &line : transcript.lines()) {
        scheduler.advance(qMin<qint64>(line.offsetMs, 60000));
        if (line.kind == HidTranscriptLine::Kind::Output)
            replay.write(ReplayHidBackend::pathForInterface(line.interfaceName), line.bytes);
        QByteArray feature;
        replay.getFeatureReport(ReplayHidBackend::pathForInterface(line.interfaceName), 0x0D, 64, feature);
    }
    scheduler.advance(1000);
    return 0;
}

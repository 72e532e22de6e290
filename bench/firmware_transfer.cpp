// Cost of the firmware transfer, whose every data step reads and parses the
// image file again (so a file changed or removed on the way is noticed), and
// of the BLE voice path that runs for every notification while the mouse
// streams.
#include "device/QXFirmwareImage.h"
#include "device/QXOTATransfer.h"
#include "mmkit/AppPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray imageText(int lines)
{
    QByteArray file = "HEADER:12345";
    file.reserve(lines * 4 + 12);
    for (int i = 0; i < lines; ++i)
        file += QByteArray::number(i % 255 + 1, 16) + "\r\n";
    return file;
}

void BM_ParseImage(benchmark::State &state)
{
    const QByteArray file = imageText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QXFirmwareImage::parse(file, QXFirmwareImage::Layout::ByteHeader));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseImage)->Arg(1000)->Arg(60000)->Unit(benchmark::kMicrosecond);

// A whole transfer to a device over USB, every packet acknowledged at once:
// the time the main thread spends on it, without the link's 50 ms spacing.
void BM_WholeUsbTransfer(benchmark::State &state)
{
    QTemporaryDir dir;
    AppPaths::setRootOverride(dir.path());
    const QString path = dir.filePath("image.hex");
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(imageText(int(state.range(0))));
    out.close();
    for (auto _ : state) {
        QXOTATransfer::Hooks hooks;
        hooks.send = [](const QByteArray &) { return true; };
        hooks.imagePath = [path] { return path; };
        QXOTATransfer transfer(QXOTATransfer::Target::UsbDevice, hooks);
        transfer.sendStart();
        transfer.startAccepted();
        while (transfer.phase() == QXOTATransfer::Phase::Sending)
            transfer.packetAccepted();
        benchmark::DoNotOptimize(transfer.otaDataChecksum());
    }
    AppPaths::setRootOverride(QString());
}
BENCHMARK(BM_WholeUsbTransfer)->Arg(5700)->Arg(60000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Receiver input reports over arbitrary bytes: a receiver picked by the first
// byte is opened on a replayed bus, then every following chunk goes through
// the link's report routing, the older receivers' decoder and the voice
// interface path, on every chip plan.
#include "device/HIDDevice.h"
#include "device/QXHidCommandManager.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXReceiverTable.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/AppPaths.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/fake/ReplayHidBackend.h"

#include <QTemporaryDir>

#include <cstdint>

namespace {

struct Sink : QXHidCommandSink {
    HIDDevice *target = nullptr;
    void hidRequestSendCommand(const QByteArray &frame, Completion callback) override
    {
        if (target)
            target->hidRequestSendCommand(frame, std::move(callback));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    static QTemporaryDir folder; // the app log and settings stay out of the user's folders
    AppPaths::setRootOverride(folder.path());
    UserDefaults defaults;
    UserDefaults::setStandard(&defaults);
    {
        const auto receivers = QXReceiverTable::receivers();
        const QXReceiverModel &model = receivers[data[0] % receivers.size()];
        const quint16 pages[] = {model.usagePage, 0xFF0C, 0xFFEF, 0xFF91, 0x0001};
        const quint16 page = pages[data[1] % 5];
        const QByteArray text = QStringLiteral("0 + @ctl vid=%1 pid=%2 page=%3 usage=%4 version=%5\n")
                                    .arg(model.vendorId, 0, 16)
                                    .arg(model.productId, 0, 16)
                                    .arg(page, 0, 16)
                                    .arg(model.usage, 0, 16)
                                    .arg(data[2] << 4, 0, 16)
                                    .toUtf8();
        HidTranscript transcript;
        if (!transcript.parse(text))
            return 0;

        VirtualScheduler scheduler;
        NotificationCenter center;
        QXUserInfoData info;
        Sink sink;
        QXNullDeviceCommandTarget ble;
        QXHidCommandManager commands(info, sink, scheduler);
        QXMouseCommandManager facade(info, commands, ble, scheduler);
        commands.setFacade(&facade);
        facade.setSendVoiceDataBlock([](bool, const QByteArray &) {});
        // The backend outlives the link, whose destructor still closes its nodes.
        ReplayHidBackend replay(transcript, scheduler);
        HIDDevice::Collaborators c{&info, &center, &scheduler, &commands, &facade, nullptr};
        HIDDevice hid(c);
        sink.target = &hid;
        hid.setBackend(&replay);
        hid.startMonitor();
        scheduler.advance(1);

        // Chunks: a length byte, then that many report bytes.
        size_t at = 3;
        int round = 0;
        while (at < size) {
            const size_t length = qMin<size_t>(data[at], size - at - 1);
            const QByteArray report(reinterpret_cast<const char *>(data + at + 1), qsizetype(length));
            at += length + 1;
            info.setChipPlan(round % 8);
            info.setIsSupportKeySetting(round % 3 == 0);
            info.mouseInfoItem().setDeviceType(quint64(round % 6));
            hid.usbhidDidRecvData(report);
            hid.getDeivceInfoWithBuf(report);
            commands.setIsStartVoice(round % 2 == 0);
            commands.handleVoiceData(report);
            if (!report.isEmpty())
                hid.convertPressTypeWithNum(quint8(report[0]));
            hid.hidRequestSendCommand(report, nullptr);
            scheduler.advance(60);
            ++round;
        }
        hid.closeHIDDevice();
    }
    UserDefaults::setStandard(nullptr);
    AppPaths::setRootOverride({});
    return 0;
}

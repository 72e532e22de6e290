// Fuzzes the inbound reports of the USB receivers: routing by chip plan and
// prefix, key events, voice audio and setting replies, all behind one
// dispatcher with recording neighbours and virtual time.
//
// Input: six bytes of set-up, then reports.
//   byte 0  chip plan (0, 1, 2, 3, 4, 6, 7 by value modulo 7)
//   byte 1  device kind (1 to 5)
//   byte 2  flags: keyboard, connected, streaming, system microphone,
//           product code "113", a voice session runs, translation mode
//   byte 3  receiver (vendor and product id, from a table of the receivers
//           whose ids change what is read)
//   byte 4  firmware version byte of the device record
//   byte 5  chunk size of the audio hand-off (0 for the default, else × 16)
// Then length-prefixed reports: a length byte and that many bytes. A length
// of 0 instead advances the clock by the next byte × 10 ms.
//
// Checked after every report: the collected audio stays within a block and a
// report, the audio waiting for the sink stays below the chunk size, every
// chunk handed on is one the sink may receive, the voice chip's authorisation
// data stays bounded, the DPI step never goes below 0.
#include "device/QXAIWindowSwitch.h"
#include "device/QXHidCommandManager.h"
#include "device/QXHidCommandSink.h"
#include "device/QXInboundReportDispatcher.h"
#include "device/QXKeyPressService.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXVoiceRecordingSink.h"
#include "device/QXVoiceSessionControl.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_hid_inbound";
    static char *argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
        new QCoreApplication(argc, argv);
}

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

struct CountingSink : QXHidCommandSink {
    int frames = 0;
    void hidRequestSendCommand(const QByteArray &frame, Completion) override
    {
        check(frame.size() == QXHidCommandManager::kFrameBufferSize);
        ++frames;
    }
};

// A voice session that starts on a down press type and ends on an up one.
struct FollowingVoice : QXVoiceSessionControl {
    bool started = false;
    bool translate = false;
    qint64 held = 0;
    void hidCallbackType(qint64 t) override
    {
        if (t == 33 || t == 35 || t == 37) {
            started = true;
            held = t;
        } else if (t == 34 || t == 36 || t == 38) {
            started = false;
            held = t;
        }
    }
    void cancelAsr() override { started = false; }
    bool hadStart() const override { return started; }
    bool isTranslate() const override { return translate; }
    void setIsTranslate(bool t) override { translate = t; }
    void setIsResetKey(bool) override {}
    qint64 pressType() const override { return held; }
    void setHadStart(bool s) override { started = s; }
};

struct CountingRecording : QXVoiceRecordingSink {
    qint64 bytes = 0;
    void writeData(const QByteArray &data) override { bytes += data.size(); }
};

const HidDeviceIds kReceivers[] = {
    {0x248A, 0x64AB}, {0x248A, 0x68AC}, {0x248A, 0x67AC}, {0x248A, 0x60AB}, {0x248A, 0x80AB}, {0x248A, 0x61AB},
    {0x248A, 0x62AB}, {0x248A, 0x65AB}, {0x3151, 0x11AB}, {0x3151, 0x12AB}, {0x3151, 0x13AB}, {0x3151, 0x10AB},
    {0x3151, 0x22AB}, {0x4A4A, 0x5453}, {0x248A, 0x8373}, {0x0000, 0x0000},
};

constexpr qint64 kPlans[] = {0, 1, 2, 3, 4, 6, 7};
// Largest block a receiver decodes, and the longest report this input can hold.
constexpr qsizetype kMaxBlock = 128;
constexpr qsizetype kMaxReport = 255;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    constexpr size_t kSetup = 6;
    if (size < kSetup)
        return 0;

    auto info = std::make_unique<QXUserInfoData>();
    VirtualScheduler scheduler;
    NotificationCenter center;
    CountingSink sink;
    QXNullDeviceCommandTarget ble;
    QXHidCommandManager commands(*info, sink, scheduler);
    QXMouseCommandManager facade(*info, commands, ble, scheduler);
    commands.setFacade(&facade);

    const uint8_t flags = data[2];
    const HidDeviceIds ids = kReceivers[data[3] % std::size(kReceivers)];
    const qint64 chunkSize = qint64(data[5]) * 16;
    const qint64 limit = chunkSize > 0 ? chunkSize : 1280;
    info->setChipPlan(kPlans[data[0] % std::size(kPlans)]);
    info->mouseInfoItem().setDeviceType(1 + data[1] % 5);
    info->setIsKeyboard(flags & 0x01);
    info->setMouseIsConnect(flags & 0x02);
    commands.setIsStartVoice(flags & 0x04);
    facade.setIsFromMicData(flags & 0x08);
    info->setProductCode((flags & 0x10) ? QStringLiteral("113") : QStringLiteral("7"));
    info->setIsSupportKeySetting(true);
    info->mouseInfoItem().setFirmwareVersion(QStringLiteral("%1").arg(data[4], 2, 16, QLatin1Char('0')));

    qint64 chunks = 0;
    facade.setSendVoiceDataBlock([&](bool streaming, const QByteArray &chunk) {
        // During a stream a chunk is handed on once it reaches the chunk size.
        check(!streaming || chunk.size() >= limit);
        check(chunk.size() < limit + kMaxReport * 4);
        ++chunks;
    });

    QXInboundReportDispatcher::Collaborators c;
    c.info = info.get();
    c.notifications = &center;
    c.scheduler = &scheduler;
    c.commands = &commands;
    c.facade = &facade;
    c.receiverIds = [ids] { return ids; };
    c.chunkSize = [chunkSize] { return chunkSize; };
    c.log = [](const QString &) {};
    QXInboundReportDispatcher dispatcher(c);
    FollowingVoice voice;
    voice.started = flags & 0x20;
    voice.translate = flags & 0x40;
    QXNullKeyPressService keyPress;
    CountingRecording recording;
    QXAIWindowSwitch aiWindow(dispatcher.context());
    dispatcher.setVoiceSession(&voice);
    dispatcher.setKeyPressService(&keyPress);
    dispatcher.setAIWindowService(&aiWindow);
    dispatcher.setRecordingSink(&recording);

    size_t at = kSetup;
    while (at < size) {
        const size_t length = data[at++];
        if (length == 0) {
            if (at < size)
                scheduler.advance(qint64(data[at++]) * 10);
            continue;
        }
        const size_t take = std::min(length, size - at);
        const QByteArray report(reinterpret_cast<const char *>(data + at), qsizetype(take));
        at += take;
        dispatcher.eventTypeConvertDataToHexStr(report, [](qint64 command, qint64 status) {
            check(command >= 0 && command <= 0xFF);
            check(status >= -128 && status <= 127);
        });
        check(commands.audioData().size() < kMaxBlock + kMaxReport);
        check(commands.encodeData().size() < limit);
        check(info->IFlytekChip_AuthData().size() <= QXInboundReportDispatcher::kMaxAuthDataBytes);
        check(info->mouseInfoItem().dpi() >= 0);
    }
    scheduler.advance(5000);
    return 0;
}

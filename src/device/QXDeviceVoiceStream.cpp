/*
 * Turns each receiver chip plan's microphone reports into audio for two consumers: the voice
 * session's recording sink and the facade's device-audio block sink. Each audio entry point first
 * checks the start flag kept on the USB command manager. It then appends the report's audio bytes
 * to that manager's audioData buffer and, once enough bytes are collected, decodes the ADPCM. The
 * result goes to record and to handOff. handOff accumulates into encodeData and releases that
 * buffer to the sink once chunkSize bytes are waiting. endWithSink flushes whatever remains, with
 * the flag false. Every buffer is zero-filled before it is emptied.
 */
#include "device/QXDeviceVoiceStream.h"

#include "device/ADPCMCodec.h"
#include "device/QXHidCommandManager.h"
#include "device/QXInboundContext.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXReportBytes.h"
#include "device/QXVoiceRecordingSink.h"
#include "device/QXVoiceSessionControl.h"
#include "foundation/QXUserInfoData.h"

#include <algorithm>
#include <utility>

namespace {

using namespace QXReportBytes;

// Vendor ids compared against the receiver's. Together with product ids, they select the block
// layouts used below.
constexpr quint16 kVendor248A = 0x248A;
constexpr quint16 kVendor3151 = 0x3151;

// Zeroes the bytes before dropping them: the buffers held the user's voice.
void wipe(QByteArray &buffer)
{
    buffer.fill('\0');
    buffer.clear();
}

// 16-bit samples in host order, two per ADPCM byte, high code first,
// continuing from the process-wide decoder state.
QByteArray decodeHighFirst(const QByteArray &adpcm)
{
    // Four output bytes per input byte: two samples of two bytes each. For example, 50 ADPCM bytes
    // give 100 samples, or 200 bytes.
    QByteArray pcm(adpcm.size() * 4, '\0');
    ADPCMDecodeHighFirst(reinterpret_cast<int16_t *>(pcm.data()), reinterpret_cast<const uint8_t *>(adpcm.constData()),
                         int(adpcm.size()));
    return pcm;
}

} // namespace

QXDeviceVoiceStream::QXDeviceVoiceStream(QXInboundContext &context) : m_ctx(context) {}

qint64 QXDeviceVoiceStream::chunkSizeForLanguageRow(const QVariantMap &row)
{
    const QVariant value = row.value(QStringLiteral("formatSize")).toMap().value(QStringLiteral("adpcm"));
    // A missing entry or a null value gives 0, which chunkSize treats as unconfigured.
    if (!value.isValid() || value.isNull())
        return 0;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // A value that does not convert to an integer is read through leadingInteger on its string
    // form.
    return ok ? number : leadingInteger(value.toString());
}

qint64 QXDeviceVoiceStream::chunkSize() const
{
    // chunkSize on the context is an optional callable. For example, unset or 0 gives 1280, 640
    // stays 640, and 100000 is capped at 65536.
    const qint64 configured = m_ctx.chunkSize ? m_ctx.chunkSize() : 0;
    if (configured <= 0)
        return kDefaultChunkBytes;
    return std::min(configured, kMaxChunkBytes);
}

void QXDeviceVoiceStream::record(const QByteArray &audio)
{
    m_ctx.recording->writeData(audio);
}

void QXDeviceVoiceStream::handOff(const QByteArray &audio)
{
    QByteArray &waiting = m_ctx.commands.encodeData();
    waiting.append(audio);
    // The size is checked after appending, so a released chunk can exceed chunkSize. With T = 1280
    // and 200-byte pieces, the sixth piece leaves 1200 waiting and the seventh releases 1400.
    if (waiting.size() >= chunkSize()) {
        // The sink uses or copies the chunk before it returns.
        if (const auto &sink = m_ctx.facade.sendVoiceDataBlock())
            sink(m_ctx.commands.isStartVoice(), waiting);
        // The waiting buffer is wiped even when no sink is set, so audio is dropped rather than
        // piling up.
        wipe(waiting);
    }
    // The collected report bytes are cleared on every call, whether or not a chunk was released.
    wipe(m_ctx.commands.audioData());
}

void QXDeviceVoiceStream::endWithSink()
{
    QByteArray &waiting = m_ctx.commands.encodeData();
    if (const auto &sink = m_ctx.facade.sendVoiceDataBlock())
        sink(false, waiting);
    wipe(waiting);
    // A block the stream did not finish is not the start of the next one.
    wipe(m_ctx.commands.audioData());
}

void QXDeviceVoiceStream::plan2Start()
{
    m_ctx.commands.invalidateTimer();
    if (m_ctx.facade.isFromMicData()) {
        // Voice from the system microphone: the marker only starts the session.
        m_ctx.voice->hidCallbackType(m_ctx.commands.pressType());
        return;
    }
    m_ctx.commands.setIsStartVoice(true);
    // The decoder state kept on the command manager is reset, so a new stream does not continue
    // from the previous stream's predictor.
    ADPCMResetState(&m_ctx.commands.msg());
    wipe(m_ctx.commands.audioData());
    wipe(m_ctx.commands.encodeData());
}

void QXDeviceVoiceStream::plan2End()
{
    m_ctx.commands.startTimer();
    if (m_ctx.facade.isFromMicData()) {
        m_ctx.voice->hidCallbackType(m_ctx.commands.pressType());
        return;
    }
    m_ctx.commands.setIsStartVoice(false);
    endWithSink();
}

void QXDeviceVoiceStream::plan2Audio(const QByteArray &report)
{
    static constexpr int kAudioBytes = 50;
    static constexpr int kMinLength = 6 + kAudioBytes;
    // A report needs at least 56 bytes: 6 header bytes followed by 50 audio bytes.
    if (!m_ctx.commands.isStartVoice() || report.size() < kMinLength)
        return;
    // The sequence number is read from offset 4 and kept for lastNum.
    m_lastNum = le16(report, 4);
    QByteArray &collected = m_ctx.commands.audioData();
    collected.append(mid(report, 6, kAudioBytes));
    if (collected.size() < kAudioBytes)
        return;
    // The recording copy gets PCM; the sink gets the ADPCM bytes as they came.
    QByteArray pcm(kAudioBytes * 4, '\0');
    // The 50 collected bytes decode to 100 samples in the 200-byte PCM buffer.
    ADPCMDecode(&m_ctx.commands.msg(), reinterpret_cast<const uint8_t *>(collected.constData()), kAudioBytes * 2,
                reinterpret_cast<int16_t *>(pcm.data()));
    record(pcm);
    // A copy is passed because collected refers to the audioData buffer that handOff wipes.
    handOff(QByteArray(collected));
}

void QXDeviceVoiceStream::streamStart()
{
    m_ctx.commands.setIsStartVoice(true);
}

void QXDeviceVoiceStream::streamEnd()
{
    m_ctx.commands.setIsStartVoice(false);
    endWithSink();
}

void QXDeviceVoiceStream::plan7Audio(const QByteArray &report)
{
    static constexpr int kHeaderBytes = 7;
    // The report needs at least one byte after its 7-byte header.
    if (!m_ctx.commands.isStartVoice() || report.size() <= kHeaderBytes)
        return;
    // The top bit of byte 3 selects the sampling-rate flag, 1 or 0.
    m_ctx.info.setSamplingRate((at(report, 3) & 0x80) ? 1 : 0);
    QByteArray &collected = m_ctx.commands.audioData();
    collected.append(report.mid(kHeaderBytes));
    // The block is 114 bytes for that one receiver and 57 bytes for all others.
    const int block = m_ctx.isReceiver(kVendor248A, 0x68AC) ? 114 : 57;
    if (collected.size() < block)
        return;
    // A report's audio need not end where a block does: every whole block is
    // decoded and the bytes after the last one wait for the next report, so
    // no audio is lost and less than a block is ever held back.
    const qsizetype whole = collected.size() - collected.size() % block;
    // The decoder is seeded from this report's header, even when the first collected bytes came
    // from an earlier report.
    ADPCMSetDecoderState(signedBe16(report, 5), at(report, 4));
    const QByteArray pcm = decodeHighFirst(collected.left(whole));
    // The remainder is taken before handOff, because handOff wipes audioData.
    QByteArray rest = collected.mid(whole);
    record(pcm);
    handOff(pcm);
    collected = std::move(rest);
}

QXDeviceVoiceStream::Plan6Block QXDeviceVoiceStream::plan6BlockFor(quint16 vendorId, quint16 productId, qint64 firmware)
{
    // Product 64AB gets no blocks whatever its firmware. The four listed products use 32-byte
    // blocks. Other 248A products and all other vendors fall through to the firmware rules: 22 or
    // above gives 100, 12 to 21 gives 128, and below 12 gives 64. Descrambling applies only from
    // firmware 23.
    if (vendorId == kVendor248A) {
        if (productId == 0x64AB)
            return {0, false};
        if (productId == 0x60AB || productId == 0x80AB || productId == 0x62AB || productId == 0x65AB)
            return {32, firmware >= 23};
    }
    if (firmware >= 22)
        return {100, firmware >= 23};
    if (firmware >= 12)
        return {128, false};
    return {64, false};
}

void QXDeviceVoiceStream::plan6Audio(const QByteArray &report)
{
    static constexpr int kMinCollected = 32;
    // Reports shorter than 2 bytes are ignored. Byte 0 is never audio: only report.mid(1) is
    // collected.
    if (report.size() < 2)
        return;
    if (!m_ctx.commands.isStartVoice()) {
        // The device streams while no stream was started: tell it to stop.
        m_ctx.writeLog(QStringLiteral("self.isStartVoice=%1").arg(QStringLiteral("0")));
        m_ctx.voice->setHadStart(false);
        // Sent for every report that arrives while no stream is running.
        m_ctx.commands.sendCloseMicData();
        return;
    }
    QByteArray &collected = m_ctx.commands.audioData();
    collected.append(report.mid(1));
    if (collected.size() < kMinCollected)
        return;
    // Without a receiverIds callback the ids are zero, so the firmware rules decide the block.
    const HidDeviceIds ids = m_ctx.receiverIds ? m_ctx.receiverIds() : HidDeviceIds{};
    // The firmware number is the leading integer of the stored version string.
    const qint64 firmware = leadingInteger(m_ctx.info.mouseInfoItem().firmwareVersion());
    const Plan6Block block = plan6BlockFor(ids.vendorId, ids.productId, firmware);
    if (block.bytes == 0) {
        // This receiver's audio goes on undecoded: everything collected so
        // far, so the reports that waited are not lost.
        const QByteArray raw = collected;
        record(raw);
        handOff(raw);
        return;
    }
    if (collected.size() < block.bytes)
        return; // decoded only once the whole block is here
    QByteArray data = collected.left(block.bytes);
    if (block.descramble)
        ADPCMDescramble(reinterpret_cast<uint8_t *>(data.data()), std::min(block.bytes, kADPCMDescrambleTableBytes));
    // Each byte after the block header holds two samples, and the PCM buffer holds two bytes per
    // sample.
    const int samples = (block.bytes - kADPCMBlockHeaderBytes) * 2;
    QByteArray pcm(samples * 2, '\0');
    ADPCMDecodeBlock(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()),
                     reinterpret_cast<int16_t *>(pcm.data()), samples);
    record(pcm);
    handOff(pcm);
}

void QXDeviceVoiceStream::plan4Audio(const QByteArray &report, int removedByte1)
{
    if (report.size() < 2)
        return;
    if (!m_ctx.commands.isStartVoice()) {
        // Unlike plan 6, the microphone is asked to close only when the session had started.
        if (m_ctx.voice->hadStart())
            m_ctx.commands.sendCloseMicData();
        return;
    }
    const HidDeviceIds ids = m_ctx.receiverIds ? m_ctx.receiverIds() : HidDeviceIds{};
    const bool vendor = ids.vendorId == kVendor3151;
    QByteArray data;
    if (vendor && (ids.productId == 0x11AB || ids.productId == 0x13AB)) {
        // A report needs 101 bytes: a 5-byte header and 96 audio bytes.
        if (report.size() < 101)
            return;
        ADPCMSetDecoderState(signedLe16(report, 3), at(report, 2));
        // The sequence number is the top five bits of byte 1.
        m_lastNum = at(report, 1) >> 3;
        data = mid(report, 5, 96);
    } else if (vendor && ids.productId == 0x12AB) {
        if (report.size() < 32)
            return;
        // The decoder is reset only when the removed byte was 0. Both -1 and nonzero values keep
        // the running state.
        if (removedByte1 == 0)
            ADPCMSetDecoderState(0, 0);
        data = mid(report, 1, 31);
    } else {
        if (report.size() < 52)
            return;
        // If byte 1 is nonzero, 50 bytes from offset 2 continue the decoder state. If it is zero,
        // the state is seeded from bytes 3 to 5 and 46 bytes are taken from offset 6.
        if (at(report, 1) != 0) {
            data = mid(report, 2, 50);
        } else {
            ADPCMSetDecoderState(signedLe16(report, 4), at(report, 3));
            data = mid(report, 6, 46);
        }
    }
    // The block is this report's audio length, so every accepted report is decoded. handOff has
    // already emptied collected, so collected holds only this report's bytes.
    const int block = int(data.size());
    QByteArray &collected = m_ctx.commands.audioData();
    collected.append(data);
    if (collected.size() < block)
        return;
    const QByteArray pcm = decodeHighFirst(collected.left(block));
    record(pcm);
    handOff(pcm);
}
